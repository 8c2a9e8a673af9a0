#pragma once
// The transaction manager of a document: here only what draws pending graphics.
#include "ObjectARX/AcadStatus.h"

class AcTransactionManager
{
public:
    // Draws what entities closed since the last flush changed. eOk.
    Acad::ErrorStatus flushGraphics();
};
