#pragma once
// The chooser of a whole building's tidy ("整栋整理"): the floors and the component types
// to tidy, and through "设置" the tidy passes to run as a bit mask. The tidy itself is
// the caller's.
#include "CGJType_TreeCtrl.h"

#include "MFC/Afx.h"
#include "ObjectARX/AcUi.h"

// The tidy passes, as the option dialog's boxes set them.
enum RectifyOption
{
    RECTIFY_CLEAR_SHORT = 0x01,      // "清除短小构件"
    RECTIFY_REBUILD_ATTACH = 0x02,   // "重建附属关系"
    RECTIFY_MATCH_GRAPHICS = 0x04,   // "图形属性对应"
    RECTIFY_CORNERS = 0x08,          // "线性构件倒角纠正"
    RECTIFY_AXIS_GRID = 0x10,        // "构件相对轴网纠偏"
    RECTIFY_DELETE_DUPLICATE = 0x20, // "删除重复构件"
    RECTIFY_ALL_OPTIONS = 63
};

class CDialog_Choose_Floor_Rectify : public CAcUiDialog
{
    DECLARE_DYNAMIC(CDialog_Choose_Floor_Rectify)
public:
    explicit CDialog_Choose_Floor_Rectify(CWnd* parent = nullptr);
    ~CDialog_Choose_Floor_Rectify() override;

    CGJType_TreeCtrl m_treeFloor;
    CGJType_TreeCtrl m_treeType;
    CUIntArray m_arrRemovedTypes; // codes taken out of the type tree when it opens
    CUIntArray m_arrFloors;       // after OK: the checked floors, in list order
    CUIntArray m_arrTypes;        // after OK: the checked leaf type codes, as they are
    int m_nOptions = RECTIFY_ALL_OPTIONS;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnSelectAllFloors();
    void OnSelectNoFloors();
    void OnBnClickedOptions();
    void OnBnClickedOk();
    DECLARE_MESSAGE_MAP()

private:
    void FillTypeTree(int curFloor);
};
