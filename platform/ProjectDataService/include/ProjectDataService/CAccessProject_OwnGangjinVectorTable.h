#pragma once
// The own rebar schematics (自定义钢筋) of components, one document image per component
// (table owngangjinvector) of a project connection (0 unless given: a public-component
// file and an extern project keep theirs alike), on the stack for one use. Images handed
// out are new[] arrays that the caller frees with delete[].
#include "MFC/Afx.h"
#include "SysDataService/CZvDataBase.h"

class CAccessProject_OwnGangjinVectorTable
{
public:
    explicit CAccessProject_OwnGangjinVectorTable(int dataBase = CZvDataBase::Project) : m_nDataBase(dataBase)
    {
    }

    // The component's image: 1 with image and length; 0 with image null and length 0
    // when it has none or the table cannot be read.
    int GetOwnGangjinVector(int comId, void*& image, long& length);
    // Replaces the component's image by length bytes of image; a null image or a length
    // of 0 or less removes it. 1 done, 0 without the connection or a failed write.
    int SetOwnGangJinVector(int comId, const void* image, long length);
    // Drops the component's image: 1 done (also when it had none), 0 without the
    // connection or a failed write.
    int RemoveOwnGangJinVector(int comId);

private:
    int m_nDataBase;
};
