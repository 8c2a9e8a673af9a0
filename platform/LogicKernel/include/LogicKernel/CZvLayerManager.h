#pragma once
// Layers switched for the length of an operation: what a manager changes it puts back
// when it ends.
#include "MFC/Afx.h"
#include "ObjectARX/AcDb.h"

#include <vector>

class CZvLayerManager
{
public:
    enum Operation
    {
        Hide = 0, // the layers are turned off
        Show = 1  // the layers are turned on
    };

    // db null: the working database at the time of each operation.
    explicit CZvLayerManager(AcDbDatabase* db = nullptr);
    ~CZvLayerManager();
    CZvLayerManager(const CZvLayerManager&) = delete;
    CZvLayerManager& operator=(const CZvLayerManager&) = delete;

    // Applies the operation to the layers of the kinds. A kind is a component type; its
    // layers are those the project's layer information gives it on the current floor,
    // as far as the drawing has them. The number of layers changed; an unknown operation
    // changes nothing.
    int LayersOperate(const CUIntArray& kinds, int operation);

private:
    struct Saved
    {
        AcDbObjectId layer;
        bool off;
    };
    AcDbDatabase* m_pDb;
    std::vector<Saved> m_saved; // each layer's state before the manager first changed it
};
