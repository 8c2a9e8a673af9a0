#pragma once
// The 3D display of the application's components: a CZvAcEnt3D stands for a component in
// the 3D view, on its type's 3D layer (the 2D layer's name followed by "3D"). The 3D view
// makes them and the plan view takes them away again.
#include "CustomEntities/CZvAcEntity.h"

class CZvAcEnt3D : public CZvAcEntity
{
public:
    ACRX_DECLARE_MEMBERS(CZvAcEnt3D)
    using CZvAcEntity::CZvAcEntity;
};

class CAcEnt3DEdit
{
public:
    // Puts the editor's view of the working drawing back into the plan (looking down the
    // z axis, the view's other fields kept); nothing without a working drawing.
    static void Plane3D();
};
