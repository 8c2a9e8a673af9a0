#pragma once
// A timing probe: measures the time from its construction to its destruction and
// records it under its name and group. It changes nothing else.
#include "MFC/Afx.h"

#include <chrono>
#include <vector>

class CTiming
{
public:
    struct Record
    {
        CString name;
        CString group;
        double milliseconds;
    };
    // name: what is measured ("Class::Member"); group: the class name or a short text.
    CTiming(const CString& name, bool enabled = true, const CString& group = _T(""), bool report = false);
    ~CTiming();
    CTiming(const CTiming&) = delete;
    CTiming& operator=(const CTiming&) = delete;

    // What the probes measured since the last clear, in the order they ended.
    static std::vector<Record> Records();
    static void ClearRecords();

private:
    CString m_name;
    CString m_group;
    bool m_enabled;
    std::chrono::steady_clock::time_point m_start;
};
