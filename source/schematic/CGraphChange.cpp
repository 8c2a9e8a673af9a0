#include "CGraphChange.h"
#include "shell/TZvSingleton.inl"

template class TZvSingleton<CGraphChange>;

CGraphChange::CGraphChange() = default;
CGraphChange::~CGraphChange() = default;
