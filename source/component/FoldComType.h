#pragma once
// Beams of the types 313 and 314 are stored as 302 and 304: every insertion and every
// search by type folds them first, so that a name sent under either finds one component.
inline int FoldComType(int comType)
{
    if (comType == 313)
        return 302;
    if (comType == 314)
        return 304;
    return comType;
}
