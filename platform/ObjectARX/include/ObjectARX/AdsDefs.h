#pragma once
// Result buffers and the host's system variables.
#include "Win32/WinDef.h"

typedef wchar_t ACHAR;

#define RTNONE 5000
#define RTREAL 5001
#define RTPOINT 5002
#define RTSHORT 5003
#define RTANG 5004
#define RTSTR 5005
#define RTENAME 5006
#define RTPICKS 5007
#define RTORINT 5008
#define RT3DPOINT 5009
#define RTLONG 5010
#define RTNORM 5100
#define RTERROR (-5001)
#define RTCAN (-5002)
#define RTREJ (-5003)
#define RTFAIL (-5004)
#define RTKWORD (-5005)

typedef double ads_real;
typedef ads_real ads_point[3];
typedef long long ads_name[2];

struct resbuf
{
    resbuf* rbnext = nullptr;
    short restype = RTNONE;
    union
    {
        ads_real rreal;
        ads_real rpoint[3];
        short rint;
        wchar_t* rstring;
        long long rlong;
        long long rlname[2];
    } resval{};
};

// Reads a system variable; a text value is a new array that the caller frees with
// acutDelString or delete[]. RTNORM, or RTERROR for an unknown name.
int acedGetVar(const wchar_t* name, resbuf* result);
// Writes a system variable; the value keeps the variable's own type. RTNORM or RTERROR.
int acedSetVar(const wchar_t* name, const resbuf* value);
void acutDelString(wchar_t*& text);
resbuf* acutNewRb(int type);
int acutRelRb(resbuf* rb);
