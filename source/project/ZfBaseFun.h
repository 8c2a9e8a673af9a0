#pragma once
// What the construction-method base and the assignment from it share.
#include "MFC/Afx.h"

class NDataModelDataSet;

namespace ZfBaseFun
{
// The special-shaped (异形) variant of a type T of the families 1xx and 2xx is the
// base's template of type T x YxTypeFactor.
constexpr int YxTypeFactor = 1000;
inline bool HasYxVariant(int comType)
{
    return comType / 100 == 1 || comType / 100 == 2;
}

// Connection 8 for one operation: connected to the file at construction, disconnected
// when the scope ends, however it ends; also when the connect failed, so that no earlier
// connection of the slot is worked on by mistake.
class CExternConnectScope
{
public:
    explicit CExternConnectScope(const CString& path);
    ~CExternConnectScope();
    CExternConnectScope(const CExternConnectScope&) = delete;
    CExternConnectScope& operator=(const CExternConnectScope&) = delete;

    BOOL IsConnected() const { return m_bConnected; }
    // Disconnects before the scope ends.
    void Disconnect();

private:
    BOOL m_bConnected = FALSE;
};

// Sorts a set of the components table by id and gives the highest id: that of the last
// row, 0 for a set without rows.
int SortAndGetMaxId(NDataModelDataSet& components);

// Logs the text with code 1000 (the error log).
void LogError(const CString& text);
} // namespace ZfBaseFun
