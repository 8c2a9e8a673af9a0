#pragma once
// A component operator: what the logic kernel knows of the entities of one component
// type. Entities of the type are CZvAcEntity objects that carry the type; beams (3xx)
// are drawn as CZvAcLiang and openings (6xx) as CZvAcDwhEnt, every other type as any
// component entity.
#include "MFC/Afx.h"
#include "ObjectARX/AcDb.h"

class AcDbIdMapping;
class AcDbPolyline;
class CZvAcEntity;

class CGjOp
{
public:
    explicit CGjOp(int comType) : m_nComType(comType) {}
    virtual ~CGjOp() = default;
    CGjOp(const CGjOp&) = delete;
    CGjOp& operator=(const CGjOp&) = delete;

    int GetComType() const { return m_nComType; }
    // The class the type's entities are drawn with.
    virtual AcRxClass* GetEntityClass() const;
    // Nonzero when the entity is one of this operator's: of its class and its type.
    virtual int IsMyObject(AcDbObjectId id) const;
    // The same test on an entity open already.
    virtual bool IsMyEntity(const CZvAcEntity& e) const;
    // The operator's own ComId reader: 1 with comId set when the entity is one of its own
    // and carries a ComId; else 0 and comId untouched.
    virtual int GetComId(AcDbObjectId id, int& comId) const;
    // Re-reads the listed entities that are its own from the database: in mode
    // kUpdateNameAndType each takes its component's type and name from the components
    // table (entities that do not open for write, or whose ComId names no component, are
    // left). No other mode is known (0). The number of entities re-read.
    virtual int UpDateFromDb(const AcDbObjectIdArray& ids, int mode);
    static const int kUpdateNameAndType = 35;
    // The operator's own work after a floor's entities were cloned into a new floor's
    // drawing, over the clone's mapping; it is written to the kernel's trace
    // (LogicKernel/KernelTrace.h). The number of cloned pairs of the mapping.
    virtual int AfterCopyFloor(AcDbIdMapping& mapping);
    // The entity's outline in plan, when it is one of this operator's and has one (a
    // section outline, or a beam's rectangle around its axis): 1 and outline filled;
    // else 0.
    virtual int GetBoundary(AcDbObjectId id, AcDbPolyline& outline) const;
    // The kind of an operator of the registry's kinds (CRegistOpSingle::GetMe); 0 for the
    // operator of a component type.
    int GetKind() const { return m_nKind; }

protected:
    int m_nComType;
    int m_nKind = 0;
};
