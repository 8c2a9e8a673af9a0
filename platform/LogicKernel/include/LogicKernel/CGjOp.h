#pragma once
// A component operator: what the logic kernel knows of the entities of one component
// type. Entities of the type are CZvAcEntity objects that carry the type; beams (3xx)
// are drawn as CZvAcLiang and openings (6xx) as CZvAcDwhEnt, every other type as any
// component entity.
#include "MFC/Afx.h"
#include "ObjectARX/AcDb.h"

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

protected:
    int m_nComType;
};
