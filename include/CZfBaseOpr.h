#pragma once
// The construction-method base: "\project.zvzf" in the project folder, an SQLite copy of a
// project template (or of the open project) reduced to one template component per type
// with the bill and quota items that the project's components of that type are to get.
// Built and checked here, with the project's bill and quota settings compared and copied
// between it and the project; read by CZvAutoSetQdde. The name of the template the base
// came from is kept in the project ini ("Project", "TemplateName").
//
// An object holds nothing between calls. Connection 8 is connected only inside
// ClearUpZfBase, CheckProjectInfo and ModifyProjectInfo and disconnected before they
// return, however they end: nobody may hold it across these calls.
#include "MFC/Afx.h"

class CZfBaseOpr
{
public:
    CZfBaseOpr();
    ~CZfBaseOpr();
    CZfBaseOpr& operator=(const CZfBaseOpr&);

    // Copies the template of that name from the application's "\工程模板库" (the open
    // project's database when the name is empty or no such file exists) to the base and
    // reduces it. 1 built; 0 when nothing was built: no open project, a name that is not a
    // plain file name, a failed copy (an earlier base stays as it was), or a copy that
    // could not be opened or reduced (it is removed). Failures are logged.
    int BuildZfBase(const CString& templateName);
    // Builds the base from GetTemplateName() when there is no file at the base path:
    // 1 when the base is there afterwards, else 0.
    int CheckZfBase();
    // 1 when the six bill and quota settings stored in the database file agree with the
    // open project's (settings the file lacks pass); 0 when one differs or the file cannot
    // be opened.
    int CheckProjectInfo(const CString& path);
    // Copies the six settings (value and pick list) from the base into the open project,
    // all or none: 1 done, 0 when the base cannot be opened or a write failed.
    int ModifyProjectInfo();

    // The project ini's "TemplateName" ("" when absent).
    static CString GetTemplateName();
    // 1 written, 0 failed (no open project).
    static int SetTemplateName(const CString& name);

protected:
    int CreateZfBaseFile(const CString& templateName);
    // The four reductions of a fresh copy, in order, each in its own transaction: 1 when all
    // of them were done.
    int ClearUpZfBase();
    int GetTableName(CStringArray& names);
    int DelNoNeedTable();
    int DelNoNeedComponents();
    int DelInvalidQdde();
    int InsertYxComponent();
};
