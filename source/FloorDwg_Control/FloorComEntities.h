#pragma once
// The component entities of a floor drawing that the component-id refresh binds and the
// consistency report checks: the entities of model space whose layer the project's layer
// table knows, other than beam supports, the types 1001 and 301, sub-entities and what
// the type's component operator does not take for its own.
#include "MFC/Afx.h"
#include "ObjectARX/AcDb.h"

#include <functional>

class CGjOp;
class CProject_CheckLayerCache;

struct CFloorComEntity
{
    AcDbObjectId id;
    int comType = 0; // the type of its layer
    CGjOp* pOp = nullptr;
};

class CFloorComEntities
{
public:
    explicit CFloorComEntities(CProject_CheckLayerCache& cache) : m_cache(cache) {}

    // Called for each entity on the beam supports' layer, which is not taken.
    std::function<void(AcDbObjectId id)> m_onSupport;
    // Called for an entity of a known layer whose type has no component operator.
    std::function<void(AcDbObjectId id, int comType)> m_onNoOperator;

    // Hands each taken entity of db's model space to fn, in model-space order. The
    // entities are only read. 1 done, 0 without model space.
    int ForEach(AcDbDatabase* db, const std::function<void(const CFloorComEntity&)>& fn);

private:
    // The entity's layer, read without opening it for write: entities of locked layers
    // are taken like the others. False when it does not open or has no layer.
    static bool ReadLayer(AcDbObjectId id, CString& layer);
    bool Take(AcDbObjectId id, CFloorComEntity& taken);

    CProject_CheckLayerCache& m_cache;
};
