#pragma once
// A column of a grid: its caption, width, bound field, edit style and pick list.
#include "GridControlLib/GridTypes.h"

enum GridAlignment
{
    gaLeft = 0,
    gaCenter = 1,
    gaRight = 2
};

class CGridColumn
{
public:
    const CString& GetCaption() const { return m_strCaption; }
    void SetCaption(LPCTSTR caption) { m_strCaption = caption; }
    // The data-set field the column shows (the data-set grids bind by it).
    const CString& GetFieldName() const { return m_strFieldName; }
    void SetFieldName(LPCTSTR name) { m_strFieldName = name; }
    int GetWidth() const { return m_nWidth; }
    void SetWidth(int width) { m_nWidth = width < 0 ? 0 : width; }
    GridAlignment GetAlignment() const { return m_alignment; }
    void SetAlignment(GridAlignment alignment) { m_alignment = alignment; }
    // A read-only column's cells are never edited.
    BOOL GetReadOnly() const { return m_bReadOnly; }
    void SetReadOnly(BOOL readOnly) { m_bReadOnly = readOnly ? TRUE : FALSE; }

    GridEditStyle GetEditStyle() const { return m_editStyle; }
    void SetEditStyle(GridEditStyle style) { m_editStyle = style; }
    // The texts the drop-down list of a pick-list column offers, in order. An editor that
    // is open keeps the list it dropped until it closes.
    const CStringArray& GetPickList() const { return m_arrPickList; }
    void SetPickList(const CStringArray& items) { m_arrPickList.Copy(items); }

private:
    CString m_strCaption;
    CString m_strFieldName;
    int m_nWidth = ZV_GRID_DEFAULT_COL_WIDTH;
    GridAlignment m_alignment = gaLeft;
    BOOL m_bReadOnly = FALSE;
    GridEditStyle m_editStyle = geSimple;
    CStringArray m_arrPickList;
};
