#pragma once
// The project's elevation limit: an elevation the user enters, in metres, must lie within
// -limit..limit. The limit is the project's setting "BgLimit" (metres, project
// information of connection 0), DefaultLimit when the project sets none or no usable one.
#include "MFC/Afx.h"

class CBgLimitOpr
{
public:
    static constexpr double DefaultLimit = 1000.0;
    static constexpr LPCTSTR LimitParm = _T("BgLimit");

    static CBgLimitOpr* GetInstance();

    // The limit of the open project, metres, read anew on each call.
    double GetLimitM() const;
    // 1 when the text is a number of metres within the limit; 0 otherwise.
    int CheckstrBgM(const CString& text) const;
    // What the user is told when CheckstrBgM refuses an entry.
    CString GetHintMsg() const;

private:
    CBgLimitOpr() = default;
};
