#pragma once
// The kernel's pick of component entities in the editor: the user selects entities of
// the current drawing at the selection prompt, and the pick keeps those that belong to
// one of the given component operators.
#include "LogicKernel/CGjOp.h"

class CGjSelBase
{
public:
    CGjSelBase() = default;
    CGjSelBase(const CGjSelBase&) = delete;
    CGjSelBase& operator=(const CGjSelBase&) = delete;

    // The operators whose entities a pick keeps (the registry owns them).
    void SetGjOp(const AcArray<CGjOp*>& ops) { m_ops = ops; }
    // Non-zero: a pick keeps only the entities of the first component picked (those that
    // carry its ComId).
    void SetOnlyForOneGj(int only) { m_bOnlyForOne = only; }

    // One pick at the selection prompt; mode 0 is the only one known. RTNORM (5100) when
    // the user picked, the kept entities then read with GetSelIdArr (there may be none);
    // otherwise the prompt's status: RTCAN when cancelled, RTERROR when the user pressed
    // Enter with nothing picked.
    int DoUserSingleSel(int mode);
    // The same for a pick of several components.
    int DoUserMultiSel();
    // 1 and the entities the last pick kept, in the order picked; 0 (ids untouched)
    // before a pick was made.
    int GetSelIdArr(AcDbObjectIdArray& ids) const;

private:
    int Pick();
    AcArray<CGjOp*> m_ops;
    int m_bOnlyForOne = 0;
    bool m_bPicked = false;
    AcDbObjectIdArray m_picked;
};
