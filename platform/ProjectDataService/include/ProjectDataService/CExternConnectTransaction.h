#pragma once
// The scoped transaction on the extern connection (8: an extern project, a project template
// or the construction-method base), as CZvConnectTransaction describes.
#include "SysDataService/CProjectConnectTransaction.h"

class CExternConnectTransaction : public CZvConnectTransaction
{
public:
    CExternConnectTransaction() : CZvConnectTransaction(CZvDataBase::Extern) {}
};
