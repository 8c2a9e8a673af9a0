// The host's system variables, typed as the host keeps them.
#include "ObjectARX/AdsDefs.h"
#include "DatabaseImpl.h"
#include "HostState.h"

#include <cwctype>

namespace
{
std::wstring Upper(const wchar_t* s)
{
    std::wstring r = s ? s : L"";
    for (auto& c : r)
        c = (wchar_t)std::towupper(c);
    return r;
}
} // namespace

namespace ArxHost
{
void ResetSystemVariables(HostState& st)
{
    st.sysvars.clear();
    auto shortVar = [&](const wchar_t* n, short v)
    {
        SysVar s;
        s.type = RTSHORT;
        s.number = v;
        st.sysvars[n] = s;
    };
    shortVar(L"SDI", 0);
    shortVar(L"PROXYNOTICE", 1);
    shortVar(L"DEMANDLOAD", 3);
    shortVar(L"CMDECHO", 1);
    shortVar(L"FILEDIA", 1);
    shortVar(L"DBMOD", 0);
    shortVar(L"TILEMODE", 1);
    shortVar(L"CVPORT", 2);
    SysVar real;
    real.type = RTREAL;
    real.real = 0.0;
    st.sysvars[L"VIEWTWIST"] = real;
    SysVar text;
    text.type = RTSTR;
    st.sysvars[L"DWGNAME"] = text;
    st.sysvars[L"CLAYER"] = SysVar{RTSTR, 0, 0.0, L"0"};
}
} // namespace ArxHost

int acedGetVar(const wchar_t* name, resbuf* result)
{
    auto& st = ArxHost::State();
    if (Upper(name) == L"DBMOD" && result)
    {
        // the current drawing's modified flag
        result->restype = RTSHORT;
        result->resval.rint = st.current ? st.current->database()->impl().dbmod : 0;
        return RTNORM;
    }
    auto it = st.sysvars.find(Upper(name));
    if (it == st.sysvars.end() || !result)
        return RTERROR;
    const ArxHost::SysVar& v = it->second;
    result->restype = (short)v.type;
    switch (v.type)
    {
    case RTSHORT:
        result->resval.rint = (short)v.number;
        break;
    case RTLONG:
        result->resval.rlong = v.number;
        break;
    case RTREAL:
        result->resval.rreal = v.real;
        break;
    case RTSTR:
    {
        auto* copy = new wchar_t[v.text.size() + 1];
        std::wmemcpy(copy, v.text.c_str(), v.text.size() + 1);
        result->resval.rstring = copy;
        break;
    }
    default:
        return RTERROR;
    }
    return RTNORM;
}

int acedSetVar(const wchar_t* name, const resbuf* value)
{
    auto& st = ArxHost::State();
    auto it = st.sysvars.find(Upper(name));
    if (it == st.sysvars.end() || !value)
        return RTERROR;
    ArxHost::SysVar& v = it->second;
    long long number = 0;
    double real = 0;
    bool numeric = true;
    switch (value->restype)
    {
    case RTSHORT:
        number = value->resval.rint, real = (double)number;
        break;
    case RTLONG:
        number = value->resval.rlong, real = (double)number;
        break;
    case RTREAL:
        real = value->resval.rreal, number = (long long)real;
        break;
    default:
        numeric = false;
    }
    if (v.type == RTSTR)
    {
        if (value->restype != RTSTR)
            return RTERROR;
        v.text = value->resval.rstring ? value->resval.rstring : L"";
        return RTNORM;
    }
    if (!numeric)
        return RTERROR;
    if (v.type == RTREAL)
        v.real = real;
    else
        v.number = number;
    ++st.sysvarWrites[Upper(name)];
    return RTNORM;
}

void acutDelString(wchar_t*& text)
{
    delete[] text;
    text = nullptr;
}

resbuf* acutNewRb(int type)
{
    auto* rb = new resbuf;
    rb->restype = (short)type;
    return rb;
}

int acutRelRb(resbuf* rb)
{
    while (rb)
    {
        resbuf* next = rb->rbnext;
        if (rb->restype == RTSTR)
            delete[] rb->resval.rstring;
        delete rb;
        rb = next;
    }
    return RTNORM;
}
