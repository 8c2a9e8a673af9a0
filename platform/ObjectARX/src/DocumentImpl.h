#pragma once
// The inside of a document of the editor.
#include "ObjectARX/AcAp.h"

#include <memory>
#include <string>

struct AcApDocument::Impl
{
    std::wstring fileName;
    std::wstring title;
    std::unique_ptr<AcDbDatabase> db;
    std::unique_ptr<CMDIChildWnd> window;
    int locks = 0;
    AcAp::DocLockMode lockMode = AcAp::kNotLocked;
    unsigned serial = 0;
};
