/*
 * Shows the component types' 2D and 3D colours in a grid and writes changed ones to drawing layers
 * and project records. The grid's data set is the working state: a double click or an opened
 * scheme changes its colours and sets per-row changed flags, and an apply reads those flags and
 * clears them on success. One apply handles the current floor, the other walks all floors and the
 * all-floors drawing. Drawings read from file are saved in place and then deleted, while those not
 * read from file are only changed in memory. The launcher keeps a single modeless dialog alive
 * through g_pChangeGjColorDlg.
 */
#include "dialogs/CDlg_ChangeGJColor.h"
#include "CFloorDwg_Control.h"
#include "DialogGlobals.h"
#include "ModuleGlobals.h"
#include "SL_UIFunction.h"
#include "resource.h"

#include "CommonBase/ZvMfcFun.h"
#include "CommonBase/zvcommon.h"
#include "ComponentService/CGJType_ListArray.h"
#include "ComponentService/CSL_GJComTypeTreeManager.h"
#include "CustomEntities/CZvAcEnt3D.h"
#include "CadBase/ZvLayer.h"
#include "DataSetLib/NDataModelDataSet.h"
#include "LogicData/UIFunction.h"
#include "LogicKernel/SLPubFun.h"
#include "ObjectARX/AcAp.h"
#include "ObjectARX/AcCmColor.h"
#include "ObjectARX/AcTransactionManager.h"
#include "ObjectARX/AcedAds.h"
#include "ProjectDataService/CAccessProject_LayerInfoTable.h"
#include "ProjectDataService/CAccessProject_ProjectInfoTable.h"
#include "ProjectDataService/CProjectFloorOpr.h"
#include "ProjectDataService/CProjectLayerInfoOpr.h"
#include "ProjectDataService/CSLComponentManager.h"
#include "SysDataService/CConnectManager.h"
#include "SysDataService/CZvDataBase.h"

#include <memory>

using LayerField = CProject_LayerInfoTable::CFieldInfo;

namespace
{
// The type and field codes of the data-set library.
constexpr int kIntegerField = 3;
constexpr int kTextField = 15;

// These fields exist beside the layer table's own: the display name, the two changed flags and the
// column the grid shows colours in.
constexpr LPCTSTR kComTypeName = _T("comtypename");
constexpr LPCTSTR kIsColorChanged = _T("iscolorchanged");
constexpr LPCTSTR kIsShowColorChanged = _T("isshowcolorchanged");
constexpr LPCTSTR kColorShow = _T("colorshow");

// The layer table has one axis row under the first name; FillColorDataSet shows it as two rows
// under the other names. Apply2D and ApplyAxis3D tell the two apart by these exact texts.
constexpr LPCTSTR kAxisName = _T("轴网");
constexpr LPCTSTR kAxisUnlocked = _T("轴网(解锁)");
constexpr LPCTSTR kAxisLocked = _T("轴网(上锁)");
constexpr LPCTSTR kAxisLayers[] = {_T("ZV_轴网"), _T("ZV_轴网dim"), _T("ZV_轴网Aid")};
constexpr int kAxisGroup = 1000;

// Column 0 is the type name and column 1 the colour. OnNMDblclkGrid and OnCbnSelchangeColorMode
// rely on that order.
constexpr LPCTSTR kGridLayout =
    _T("<GridSet>   <GridHeaderFace>    <Section Alignment=\"left\" Fix=\"FALSE\" Caption=\"构件类型\" ")
    _T("Width=\"202\" ColumnName=\"comtypename\" DisEnable=\"TRUE\"/>   <Section Alignment=\"center\" ")
    _T("Fix=\"FALSE\" Caption=\"二维颜色\" HeaderAlignment=\"center\" Width=\"396\" ")
    _T("ColumnName=\"colorshow\" ")
    _T("DisEnable=\"TRUE\" />   </GridHeaderFace>    </GridSet>   ");
constexpr LPCTSTR kSchemeFilter = _T("构件颜色配置文件(*.clr)|*.clr|所有文件(*.*)|*.*||");
constexpr DWORD kSchemeFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;

// The codes of the unlocked and the locked axis row: the second is the first plus 1, as
// FillColorDataSet builds it.
bool IsAxisRow(int comType)
{
    return comType == 1001 || comType == 1002;
}

CString Decimal(int value)
{
    CString text;
    text.Format(_T("%d"), value);
    return text;
}

// A database read from file for the apply, deleted however the apply is left.
struct SideDatabase
{
    AcDbDatabase* db = nullptr;
    int sideLoaded = 0;
    ~SideDatabase()
    {
        if (sideLoaded)
            delete db;
    }
};

// Saves a drawing read from file in place, with a backup: false (and logged) when that failed.
bool SaveInPlace(AcDbDatabase* db, const CString& path)
{
    const Acad::ErrorStatus es = db->saveAs(path, true, AcDb::kDHL_CURRENT);
    if (es == Acad::eOk)
        return true;
    CString text;
    text.Format(_T("构件颜色: 图纸%s保存失败(%d)"), path.GetString(), (int)es);
    SL_UIFunction::sendErrorMsg(text, 1000);
    return false;
}

void LogStop(LPCTSTR what)
{
    SL_UIFunction::sendErrorMsg(CString(_T("构件颜色: ")) + what, 1000);
}

void RefreshCurrentDocument()
{
    if (AcApDocument* doc = acDocManager->curDocument())
        if (AcTransactionManager* tm = doc->transactionManager())
            tm->flushGraphics();
    acedUpdateDisplay();
}
} // namespace

BEGIN_MESSAGE_MAP(CDlg_ChangeGJColor, CAcUiDialog)
ON_BN_CLICKED(IDC_BUTTON_APPLYFLOOR, OnBnClickedApplyFloor)
ON_BN_CLICKED(IDC_BUTTON_OPENSCHEME, OnBnClickedOpen)
ON_BN_CLICKED(IDC_BUTTON_SAVESCHEME, OnBnClickedSave)
ON_BN_CLICKED(IDC_BUTTON_SAVESCHEMEAS, OnBnClickedSaveAs)
ON_CBN_SELCHANGE(IDC_COMBO_COLORMODE, OnCbnSelchangeColorMode)
ON_NOTIFY(NM_DBLCLK, IDC_GRID_GJCOLOR, OnNMDblclkGrid)
ON_BN_CLICKED(IDC_BUTTON_APPLYPROJECT, OnBnClickedApplyProject)
END_MESSAGE_MAP()

CDlg_ChangeGJColor::CDlg_ChangeGJColor(CWnd* parent) : CAcUiDialog(IDD_DIALOG_CHANGEGJCOLOR, parent) {}

CDlg_ChangeGJColor::~CDlg_ChangeGJColor()
{
    // A window still up goes first, with its table.
    if (m_hWnd)
        DestroyWindow();
}

BOOL CDlg_ChangeGJColor::DestroyWindow()
{
    // The grid is handed its table by OnInitDialog but does not free it, so it is detached and
    // deleted here. Detaching first means the grid never holds a deleted table while its window
    // goes down. A second call finds null and deletes nothing.
    NDataModelDataSet* colors = m_gridColor.GetDataSet();
    m_gridColor.SetDataSet(nullptr);
    delete colors;
    return CAcUiDialog::DestroyWindow();
}

void CDlg_ChangeGJColor::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_GRID_GJCOLOR, m_gridColor);
    DDX_Control(dx, IDC_COMBO_COLORMODE, m_comboMode);
    DDX_Control(dx, IDC_STATIC_SCHEME, m_staticScheme);
}

BOOL CDlg_ChangeGJColor::OnInitDialog()
{
    CAcUiDialog::OnInitDialog();
    m_comboMode.SetCurSel(0);
    m_gridColor.EnableSelection(0);
    // There is nothing to apply or save until a colour is picked or a scheme is opened.
    EnableButton(IDC_BUTTON_APPLYFLOOR, FALSE);
    EnableButton(IDC_BUTTON_APPLYPROJECT, FALSE);
    EnableButton(IDC_BUTTON_SAVESCHEME, FALSE);
    m_gridColor.LoadGridXML(kGridLayout);

    std::unique_ptr<NDataModelDataSet> colors(CreateColorDataSet());
    std::unique_ptr<CProject_LayerInfoTable> layers(
        CAccessProject_LayerInfoTable().GetFloorID_DataSet(CSLComponentManager::Instance()->GetCurFloorID()));
    // Without layer records the grid gets no table and the unique_ptr frees the new one. The
    // handlers that use the table therefore test GetDataSet for null.
    if (layers)
    {
        std::vector<unsigned char> levels;
        FillColorDataSet(colors.get(), layers.get(), levels);
        layers.reset();
        m_gridColor.SetTreeInfo(0, levels.data(), (int)levels.size());
        // Ownership leaves the unique_ptr here; DestroyWindow takes the table back and deletes it.
        m_gridColor.SetDataSet(colors.release());
        m_gridColor.ReSetInputMode(0);
    }
    CenterWindow();
    return TRUE;
}

// ---- the colour table ----

NDataModelDataSet* CDlg_ChangeGJColor::CreateColorDataSet()
{
    // The caller owns the set. Opened schemes are read into a set with these same fields, so a
    // field added here becomes part of what is expected of a scheme as well.
    auto* set = new NDataModelDataSet;
    set->AddField(LayerField::floorid, kIntegerField, 0);
    set->AddField(LayerField::comtype, kIntegerField, 0);
    set->AddField(LayerField::layer, kTextField, 0);
    set->AddField(kComTypeName, kTextField, 0);
    set->AddField(LayerField::color, kIntegerField, 0);
    set->AddField(LayerField::showcolor, kIntegerField, 0);
    set->AddField(kIsColorChanged, kIntegerField, 0);
    set->AddField(kIsShowColorChanged, kIntegerField, 0);
    set->AddField(kColorShow, kTextField, 0);
    return set;
}

void CDlg_ChangeGJColor::FillColorDataSet(NDataModelDataSet* colors, NDataModelDataSet* layers,
                                          std::vector<unsigned char>& levels)
{
    if (!colors || !layers)
        return;
    // Sorting by type code brings the members of a group together, which the group change test
    // below depends on. Unsorted rows would start the same group several times.
    layers->ResetSortField();
    layers->AddSortField(_T("comtype"), 1);
    layers->Sort();
    int prevGroup = 0;
    for (int r = 1; r <= layers->GetRowCount(); ++r)
    {
        const int comType = layers->GetAsInteger(_T("comtype"), r);
        const int color = layers->GetAsInteger(_T("color"), r);
        const int showColor = layers->GetAsInteger(_T("showcolor"), r);
        const CString layer = layers->GetAsString(LayerField::layer, r);
        const CString name = CSL_GJComTypeTreeManager::Instance()->GetComTypeName(comType);
        // A type without a name is skipped before the group test, so a group with no named type
        // gets no heading row.
        if (name.IsEmpty())
            continue;
        // Integer division drops the last two digits: 302 and 308 both give 300, and 1001 gives
        // 1000, the auxiliary line group. Group rows are thus recognisable by a code divisible by
        // 100.
        const int group = comType / 100 * 100;
        if (group != prevGroup)
        {
            const int g = colors->InsertRow(0);
            colors->SetAsInteger(_T("comtype"), g, group);
            CString groupName;
            if (group == kAxisGroup)
                groupName = _T("辅助线");
            else
                CGJType_ListArray::Instance()->GetComTypeName(group, groupName);
            colors->SetAsString(kComTypeName, g, groupName);
            // levels must receive one entry for each inserted row, in the same order: 1 for a
            // group heading, 2 for a type below it. A row added without its entry would shift the
            // tree levels of the rows after it.
            levels.push_back(1);
            prevGroup = group;
        }
        const int row = colors->InsertRow(0);
        colors->SetAsInteger(_T("comtype"), row, comType);
        colors->SetAsString(kComTypeName, row, name);
        colors->SetAsString(LayerField::layer, row, layer);
        colors->SetAsInteger(_T("color"), row, color);
        colors->SetAsInteger(_T("showcolor"), row, showColor);
        levels.push_back(2);
        if (name == kAxisName)
        {
            colors->SetAsString(kComTypeName, row, kAxisUnlocked);
            // Axis rows carry one colour in both modes, so the 3D value is set from the 2D one.
            colors->SetAsInteger(_T("showcolor"), row, color);
            const int axisColor = CAccessProject_ProjectInfoTable().GetColorOfAxis();
            const int locked = colors->InsertRow(0);
            // The locked row is made up here and takes the next code, 1002 for an axis type of
            // 1001. Its colour comes from the project information and not from the layer record.
            colors->SetAsInteger(_T("comtype"), locked, comType + 1);
            colors->SetAsString(kComTypeName, locked, kAxisLocked);
            colors->SetAsString(LayerField::layer, locked, kAxisLayers[0]);
            colors->SetAsInteger(_T("color"), locked, axisColor);
            colors->SetAsInteger(_T("showcolor"), locked, axisColor);
            levels.push_back(2);
        }
    }
}

// ---- the buttons and the grid ----

int CDlg_ChangeGJColor::Mode() const
{
    // Any choice other than the second, including no choice at all, counts as 2D mode.
    return m_comboMode.GetCurSel() == 1 ? 1 : 0;
}

void CDlg_ChangeGJColor::Repaint(int mode)
{
    m_gridColor.ReSetInputMode(mode);
    m_gridColor.Invalidate();
}

void CDlg_ChangeGJColor::EnableButton(int id, BOOL enable)
{
    if (CWnd* button = GetDlgItem(id))
        button->EnableWindow(enable);
}

void CDlg_ChangeGJColor::EnableSaveForScheme()
{
    CFileStatus status;
    // A path whose file no longer exists counts as writable; only an existing file marked
    // read-only, or no path at all, keeps the button off.
    const BOOL writable = !m_strSchemePath.IsEmpty() && !(CFile::GetStatus(m_strSchemePath, status) &&
                                                          (status.m_attribute & CFile::readOnly));
    EnableButton(IDC_BUTTON_SAVESCHEME, writable);
}

void CDlg_ChangeGJColor::OnNMDblclkGrid(NMHDR* hdr, LRESULT* result)
{
    *result = 0;
    const auto* info = reinterpret_cast<const NM_TREEGRIDVIEW*>(hdr);
    NDataModelDataSet* colors = m_gridColor.GetDataSet();
    // Row 0 is the header and data rows count from 1, so grid and table rows need no conversion
    // here. Column 0 holds the type name and is not editable.
    if (!colors || info->iRow <= 0 || info->iColumn == 0 || info->iRow > colors->GetRowCount())
        return;
    const int row = info->iRow;
    if (colors->GetAsInteger(_T("comtype"), row) % 100 == 0)
        return; // a group row
    const int mode = Mode();
    LPCTSTR field = mode == 0 ? _T("color") : _T("showcolor");
    colors->SetAsInteger(mode == 0 ? kIsColorChanged : kIsShowColorChanged, row, 1);
    AcCmColor color;
    // The integer is AutoCAD's packed colour value, with the colour method in the top byte, not a
    // bare index. Index 1 is 0xC3000001, which reads as -1023410175 in a signed field; the casts
    // both ways keep the bits.
    color.setColor((Adesk::UInt32)colors->GetAsInteger(field, row));
    if (acedSetColorDialogTrueColor(color, FALSE, color, 7) != 1)
        return;
    colors->SetAsInteger(field, row, (int)color.color());
    Repaint(mode);
    EnableButton(IDC_BUTTON_APPLYFLOOR, TRUE);
    EnableButton(IDC_BUTTON_APPLYPROJECT, TRUE);
    EnableSaveForScheme();
}

void CDlg_ChangeGJColor::OnCbnSelchangeColorMode()
{
    const int mode = Mode();
    m_gridColor.SetItemText(0, 1, mode == 0 ? _T("二维颜色") : _T("三维颜色"));
    Repaint(mode);
}

void CDlg_ChangeGJColor::OnBnClickedOpen()
{
    const int mode = Mode();
    CFileDialog dlg(TRUE, _T("clr"), nullptr, kSchemeFlags, kSchemeFilter, this);
    const CString folder = ZvMfc::Fun::GetSysDataPath() + _T("\\颜色方案");
    // The structure stores a bare pointer, so folder has to outlive DoModal and must not be
    // replaced by a temporary.
    dlg.m_ofn.lpstrInitialDir = folder;
    if (dlg.DoModal() != IDOK)
        return;
    const CString path = dlg.GetPathName();
    std::unique_ptr<NDataModelDataSet> file(CreateColorDataSet());
    CString text;
    // A scheme that does not read is not taken: the dialog stays as it was.
    if (!zvcommon::GetFileContent(path, text) || !ReadColorScheme(text, *file))
    {
        LogStop(CString(_T("颜色方案不能读取: ")) + path);
        return;
    }
    m_strSchemePath = path;
    m_staticScheme.SetWindowText(dlg.GetFileTitle());
    if (NDataModelDataSet* colors = m_gridColor.GetDataSet())
    {
        // Changing values in place and setting the same table again keeps its ownership as it was.
        // The table's types stay fixed: a scheme only brings colours for types already listed.
        TakeSchemeColors(colors, *file);
        m_gridColor.SetDataSet(colors);
        Repaint(mode);
    }
    EnableButton(IDC_BUTTON_APPLYFLOOR, TRUE);
    EnableButton(IDC_BUTTON_APPLYPROJECT, TRUE);
    // No colour has been edited since the scheme was read, so saving stays off until a picked
    // colour calls EnableSaveForScheme.
    EnableButton(IDC_BUTTON_SAVESCHEME, FALSE);
}

int CDlg_ChangeGJColor::ReadColorScheme(const CString& text, NDataModelDataSet& scheme)
{
    return scheme.LoadDataSetXMLBuf(text, 0) ? 1 : 0;
}

int CDlg_ChangeGJColor::TakeSchemeColors(NDataModelDataSet* colors, const NDataModelDataSet& scheme)
{
    int taken = 0;
    for (int r = 1; colors && r <= colors->GetRowCount(); ++r)
    {
        const int found =
            UIFunction::FindInt_DataSet(&scheme, _T("comtype"), colors->GetAsInteger(_T("comtype"), r), 0);
        // A type the scheme does not mention keeps its colours and its flags. Data-set rows count
        // from 1, so a result of 0 or less means not found.
        if (found <= 0)
            continue;
        colors->SetAsInteger(_T("color"), r, scheme.GetAsInteger(_T("color"), found));
        colors->SetAsInteger(_T("showcolor"), r, scheme.GetAsInteger(_T("showcolor"), found));
        // Both flags are set without comparing old and new colours, so the next apply writes every
        // row the scheme matched.
        colors->SetAsInteger(kIsColorChanged, r, 1);
        colors->SetAsInteger(kIsShowColorChanged, r, 1);
        ++taken;
    }
    return taken;
}

void CDlg_ChangeGJColor::OnBnClickedSave()
{
    NDataModelDataSet* colors = m_gridColor.GetDataSet();
    if (!colors || m_strSchemePath.IsEmpty())
        return;
    CString text;
    colors->SaveDataSetXMLBuf(text);
    if (zvcommon::SaveFileContent(m_strSchemePath, text))
        EnableButton(IDC_BUTTON_SAVESCHEME, FALSE);
    else
        UIFunction::ZVMessageBox(_T("保存配色方案失败!"), _T(""), 0);
}

void CDlg_ChangeGJColor::OnBnClickedSaveAs()
{
    NDataModelDataSet* colors = m_gridColor.GetDataSet();
    if (!colors)
        return;
    // The text is taken before the file dialog opens. m_strSchemePath is not changed here, so the
    // plain save still goes to the scheme opened last.
    CString text;
    colors->SaveDataSetXMLBuf(text);
    CFileDialog dlg(FALSE, _T("clr"), nullptr, kSchemeFlags, kSchemeFilter, this);
    const CString folder = ZvMfc::Fun::GetSysDataPath() + _T("\\颜色方案");
    dlg.m_ofn.lpstrInitialDir = folder;
    if (dlg.DoModal() != IDOK)
        return;
    if (!zvcommon::SaveFileContent(dlg.GetPathName(), text))
        UIFunction::ZVMessageBox(_T("保存配色方案失败!"), _T(""), 0);
}

// ---- applying ----

int CDlg_ChangeGJColor::SetDwgLayerColor(AcDbLayerTable* table, const CString& layer, int color)
{
    // Returns 0 when there is no such layer or it cannot be opened, which callers may ignore
    // because a drawing need not contain each layer. The table itself may be open for read only,
    // since the layer record is opened for write by its id.
    AcDbObjectId id;
    if (!table || layer.IsEmpty() || table->getAt(layer, id) != Acad::eOk)
        return 0;
    AcDbLayerTableRecord* record = nullptr;
    if (acdbOpenObject(record, id, AcDb::kForWrite) != Acad::eOk)
        return 0;
    CString name;
    record->getName(name);
    // A locked axis layer shows the project's locked-axis colour, so it is left alone and the call
    // still returns 1. Other locked layers are coloured as usual, and so is an axis layer that is
    // not locked. Names are compared without regard to case.
    bool lockedAxis = false;
    if (record->isLocked())
        for (LPCTSTR axis : kAxisLayers)
            lockedAxis = lockedAxis || name.CompareNoCase(axis) == 0;
    if (!lockedAxis)
    {
        AcCmColor c;
        c.setColor((Adesk::UInt32)color);
        record->setColor(c);
    }
    // The record must be closed on this path whether or not it was coloured; left open for write,
    // it would block later opens.
    record->close();
    return 1;
}

void CDlg_ChangeGJColor::Apply2D(AcDbLayerTable* table, NDataModelDataSet* colors, int row)
{
    const int comType = colors->GetAsInteger(_T("comtype"), row);
    const CString name = colors->GetAsString(kComTypeName, row);
    const int c = colors->GetAsInteger(_T("color"), row);
    // The unlocked row colours all three axis layers, while the locked row only stores its colour
    // in the project information. Either way the 3D field follows the 2D one, because axis rows
    // have a single colour.
    if (IsAxisRow(comType))
    {
        if (name == kAxisUnlocked)
            for (LPCTSTR axis : kAxisLayers)
                SetDwgLayerColor(table, axis, c);
        else if (name == kAxisLocked)
            CAccessProject_ProjectInfoTable().SetColorOfAxis(Decimal(c));
        colors->SetAsInteger(_T("showcolor"), row, c);
    }
    else
        SetDwgLayerColor(table, colors->GetAsString(LayerField::layer, row), c);
    // The locked row has no layer record of its own, its code being made up in FillColorDataSet,
    // so it is kept out of the layer records.
    if (name != kAxisLocked)
        CProjectLayerInfoOpr::SetLayerColor(comType, c);
}

// The counterpart of Apply2D for axis rows: it writes the 3D colour s to the same layers and
// records, then copies it into the 2D field. No layer with the "3D" suffix is involved.
void CDlg_ChangeGJColor::ApplyAxis3D(AcDbLayerTable* table, NDataModelDataSet* colors, int row, int s)
{
    const int comType = colors->GetAsInteger(_T("comtype"), row);
    const CString name = colors->GetAsString(kComTypeName, row);
    if (name == kAxisUnlocked)
        for (LPCTSTR axis : kAxisLayers)
            SetDwgLayerColor(table, axis, s);
    else if (name == kAxisLocked)
        CAccessProject_ProjectInfoTable().SetColorOfAxis(Decimal(s));
    if (name == kAxisUnlocked)
        CProjectLayerInfoOpr::SetLayerColor(comType, s);
    colors->SetAsInteger(_T("color"), row, s);
}

int CDlg_ChangeGJColor::ApplyColorsToFloor(int floorId, NDataModelDataSet* colors)
{
    // Declared before side, so the lock is released last, after a database read from file has been
    // deleted.
    AcAxDocLock lock;
    SideDatabase side;
    side.db = CFloorDwg_Control::Instance()->GetDWGFileDataBase_FloorID(floorId, side.sideLoaded);
    if (!side.db)
    {
        LogStop(_T("本层没有图纸, 未应用"));
        return 0;
    }
    AcDbLayerTable* table = nullptr;
    if (side.db->getLayerTable(table, AcDb::kForRead) != Acad::eOk)
    {
        LogStop(_T("图层表打不开, 未应用"));
        return 0;
    }
    // The flags as they were, put back when the drawing cannot be saved.
    std::vector<std::pair<int, int>> flags;
    for (int r = 1; r <= colors->GetRowCount(); ++r)
    {
        const int changed = colors->GetAsInteger(kIsColorChanged, r);
        const int showChanged = colors->GetAsInteger(kIsShowColorChanged, r);
        flags.emplace_back(changed, showChanged);
        if (changed != 0)
        {
            // This runs before the 3D part for a reason: on an axis row it overwrites showcolor.
            // When both flags are set, with 2D colour 1 and 3D colour 5, the s read below is
            // already 1, so the 2D colour wins.
            Apply2D(table, colors, r);
            colors->SetAsInteger(kIsColorChanged, r, 0);
        }
        if (showChanged != 0)
        {
            const int s = colors->GetAsInteger(_T("showcolor"), r);
            const int comType = colors->GetAsInteger(_T("comtype"), r);
            if (IsAxisRow(comType))
                ApplyAxis3D(table, colors, r, s);
            else
            {
                // Ordinary types keep their 3D colour on a separate layer named after the 2D one
                // with "3D" added.
                SetDwgLayerColor(table, colors->GetAsString(LayerField::layer, r) + _T("3D"), s);
                CProjectLayerInfoOpr::SetLayerShowColor(comType, s);
            }
            colors->SetAsInteger(kIsShowColorChanged, r, 0);
        }
    }
    // The table has to be closed before the save below and before side deletes the database.
    table->close();
    // A database that was not read from file is changed in memory and not saved here.
    if (side.sideLoaded)
    {
        CString path;
        if (!CFloorDwg_Control::Instance()->GetDWGFilePath_FloorID(floorId, path) ||
            !SaveInPlace(side.db, path))
        {
            // Rows count from 1 and the vector from 0, so row 1 takes flags[0]. Only the flags go
            // back; colours already written to the project records stay, and the next apply writes
            // them again.
            for (int r = 1; r <= (int)flags.size() && r <= colors->GetRowCount(); ++r)
            {
                colors->SetAsInteger(kIsColorChanged, r, flags[(size_t)r - 1].first);
                colors->SetAsInteger(kIsShowColorChanged, r, flags[(size_t)r - 1].second);
            }
            return 0;
        }
    }
    return 1;
}

int CDlg_ChangeGJColor::ApplyColorsToCurFloor()
{
    NDataModelDataSet* colors = m_gridColor.GetDataSet();
    if (!colors)
        return 0;
    // The display is refreshed even after a failure, since some layers may have been changed by
    // then.
    const int done = ApplyColorsToFloor(CSLComponentManager::Instance()->GetCurFloorID(), colors);
    RefreshCurrentDocument();
    return done;
}

void CDlg_ChangeGJColor::OnBnClickedApplyFloor()
{
    // The button stays on after a failure so that the user can try again.
    if (ApplyColorsToCurFloor())
        EnableButton(IDC_BUTTON_APPLYFLOOR, FALSE);
}

int CDlg_ChangeGJColor::ApplyColorsToAllFloors()
{
    std::unique_ptr<CProject_FloorTable> floors(CProjectFloorOpr::GetSortDataSet());
    NDataModelDataSet* colors = m_gridColor.GetDataSet();
    if (!floors || !colors)
    {
        LogStop(_T("没有楼层或颜色表, 未应用到整个工程"));
        return 0;
    }
    const CString allPath =
        CConnectManager::Instance()->GetFileDir(CZvDataBase::Project) + _T("\\AllFloor.Dwg");
    SideDatabase all;
    // The all-floors drawing is optional: with a null db the first pass skips it and the floors
    // are still done.
    all.db = CFloorDwg_Control::Instance()->GetDWGFileDataBase(allPath, all.sideLoaded);
    bool allChanged = false; // the first pass reached the all-floors drawing
    bool saved = true;
    for (int f = 1; f <= floors->GetRowCount(); ++f)
    {
        const bool firstPass = f == 1;
        const int floorId = floors->GetAsInteger(_T("id"), f);
        AcAxDocLock lock;
        CAcEnt3DEdit::Plane3D();
        // Scoped to one pass, so each floor's drawing is freed before the next is read and only
        // the all-floors one stays open throughout.
        SideDatabase floor;
        floor.db = CFloorDwg_Control::Instance()->GetDWGFileDataBase_FloorID(floorId, floor.sideLoaded);
        AcDbLayerTable* table = nullptr;
        if (floor.db)
            SLPubFun::RemoveAllEnt3D(floor.db);
        // An unusable drawing ends the whole run, whereas a failed save further down only clears
        // saved and lets the remaining floors go on. If the first floor already fails, allChanged
        // is still false and the all-floors drawing is not written.
        if (!floor.db || floor.db->getLayerTable(table, AcDb::kForRead) != Acad::eOk)
        {
            // The floors handled stay changed and saved; no flag is reset and nothing refreshed.
            LogStop(CString(floor.db ? _T("图层表打不开") : _T("楼层没有图纸")) +
                    _T(", 应用到整个工程中止于楼层 ") + Decimal(floorId));
            if (allChanged && all.sideLoaded)
                SaveInPlace(all.db, allPath);
            return 0;
        }
        for (int r = 1; r <= colors->GetRowCount(); ++r)
        {
            // The flags are tested but not cleared inside the loop, because every later floor
            // needs them too. The 3D layers are coloured without looking at the flag, so a floor
            // that missed an earlier apply catches up.
            if (colors->GetAsInteger(kIsColorChanged, r) != 0)
                Apply2D(table, colors, r);
            const int s = colors->GetAsInteger(_T("showcolor"), r);
            const CString layer3D = colors->GetAsString(LayerField::layer, r) + _T("3D");
            SetDwgLayerColor(table, layer3D, s);
            // What follows concerns the project as a whole and not one floor, so it is done once,
            // with the first floor.
            if (!firstPass)
                continue;
            if (all.db)
            {
                AcCmColor c;
                c.setColor((Adesk::UInt32)s);
                ZvLayer::SetLayerColor(all.db, layer3D, c);
                allChanged = true;
            }
            const int comType = colors->GetAsInteger(_T("comtype"), r);
            if (IsAxisRow(comType))
                ApplyAxis3D(table, colors, r, s);
            else
                CProjectLayerInfoOpr::SetLayerShowColor(comType, s);
        }
        table->close();
        CString path;
        // The path lookup comes first because it fills the path that SaveInPlace writes to.
        if (floor.sideLoaded && !(CFloorDwg_Control::Instance()->GetDWGFilePath_FloorID(floorId, path) &&
                                  SaveInPlace(floor.db, path)))
            saved = false;
    }
    // The all-floors drawing read from file keeps the 3D colours of the first pass.
    if (allChanged && all.sideLoaded && !SaveInPlace(all.db, allPath))
        saved = false;
    // What was not saved is still to be applied.
    if (saved)
        for (int r = 1; r <= colors->GetRowCount(); ++r)
        {
            colors->SetAsInteger(kIsColorChanged, r, 0);
            colors->SetAsInteger(kIsShowColorChanged, r, 0);
        }
    RefreshCurrentDocument();
    return saved ? 1 : 0;
}

void CDlg_ChangeGJColor::OnBnClickedApplyProject()
{
    if (ApplyColorsToAllFloors())
        EnableButton(IDC_BUTTON_APPLYPROJECT, FALSE);
}

// ---- the launcher ----

int SL_UIFunction::ShowChangeGjColorDlg()
{
    CModuleResourceScope resources;
    if (g_pChangeGjColorDlg)
    {
        // Closing a modeless dialog may only hide its window, hence the separate test.
        // DestroyWindow must run before the delete so that the colour table is released with the
        // window.
        g_pChangeGjColorDlg->SendMessage(WM_CLOSE);
        if (::IsWindow(g_pChangeGjColorDlg->m_hWnd))
            g_pChangeGjColorDlg->DestroyWindow();
        delete g_pChangeGjColorDlg;
        g_pChangeGjColorDlg = nullptr;
    }
    // The global pointer is the dialog's owner from here on; the object lives until the next
    // launch deletes it or other code does so through the pointer.
    g_pChangeGjColorDlg = new CDlg_ChangeGJColor;
    g_pChangeGjColorDlg->Create(IDD_DIALOG_CHANGEGJCOLOR, nullptr);
    g_pChangeGjColorDlg->CenterWindow();
    g_pChangeGjColorDlg->ShowWindow(SW_SHOW);
    return 1;
}
