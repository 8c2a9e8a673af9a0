#include "CRepareProject.h"
#include "shell/TZvSingleton.inl"

template class TZvSingleton<CRepareProject>;

CRepareProject::CRepareProject() = default;
CRepareProject::~CRepareProject() = default;
