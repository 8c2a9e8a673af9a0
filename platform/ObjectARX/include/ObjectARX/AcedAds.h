#pragma once
// The editor's user input: prompts on the command line, keywords, points and selection
// sets, and the display refresh. Headless, the user is the prompt agent of
// ObjectARX/UserInput.h; without one every prompt is cancelled (RTCAN).
#include "ObjectARX/AcDb.h"
#include "ObjectARX/AdsDefs.h"

#include <cstddef>

// acedInitGet flags: they hold for the next input call only.
#define RSG_NONULL 0x0001 // Enter alone is refused
#define RSG_NOZERO 0x0002
#define RSG_NONEG 0x0004
#define RSG_NOLIM 0x0008
#define RSG_GETZ 0x0010
#define RSG_DASH 0x0020
#define RSG_2D 0x0040
#define RSG_OTHER 0x0080 // any text is taken at a keyword prompt

// Keywords (blank-separated; the capitals of each are what the user must type at least)
// and flags for the next acedGetKword or acedGetPoint. RTNORM.
int acedInitGet(int val, const ACHAR* kwl);
// A text: with cronly 0 a blank ends it, otherwise only Enter. At most bufLen - 1
// characters go into result. RTNORM (Enter alone gives ""), RTCAN, RTERROR.
int acedGetString(int cronly, const ACHAR* prompt, ACHAR* result, size_t bufLen);
// A keyword of the acedInitGet list: RTNORM with the keyword as the list spells it,
// RTNONE for Enter alone (unless RSG_NONULL), RTCAN, RTERROR. Text that is no keyword
// is asked again. Without a keyword list: RTERROR.
int acedGetKword(const ACHAR* prompt, ACHAR* result, size_t bufLen);
// A point, picked or typed as "x,y" or "x,y,z"; pt is the base point of a rubber band
// (nullptr: none). RTNORM, RTNONE for Enter alone (unless RSG_NONULL), RTKWORD for a
// keyword of the acedInitGet list (read it with acedGetInput), RTCAN, RTERROR.
int acedGetPoint(const ads_point pt, const ACHAR* prompt, ads_point result);
// The keyword the last input call answered with RTKWORD. RTNORM, or RTERROR.
int acedGetInput(ACHAR* str, size_t bufLen);

// Selection: the user picks entities of the current drawing. Entities on layers that are
// off cannot be seen and are never picked. RTNORM with a new set in ss (free it with
// acedSSFree), RTERROR when nothing was picked, RTCAN, RTREJ. Only a null mode (str) is
// known; points and filter are passed over.
int acedSSGet(const ACHAR* str, const void* pt1, const void* pt2, const resbuf* filter, ads_name ss);
int acedSSLength(const ads_name ss, Adesk::Int32* length);
// The entity name of the i-th member. RTNORM, or RTERROR out of range.
int acedSSName(const ads_name ss, Adesk::Int32 i, ads_name entity);
int acedSSFree(const ads_name ss);
// With no entity and no set: a new empty set in result. With an entity and no set: a new
// set of that entity. With both: the entity added to the set (once), result naming the
// set. RTNORM, or RTERROR for an entity name of no live entity or an unknown set.
int acedSSAdd(const ads_name ename, const ads_name sname, ads_name result);
// Makes the members of pset the pickfirst selection, the entities shown selected with
// their grips, in place of the previous one; a null or empty pset clears it. gset (the
// grips-only set) is not known and must be null. RTNORM; RTERROR (the selection kept) when
// no drawing is current or a member is no live entity of the current drawing.
int acedSSSetFirst(const ads_name pset, const ads_name gset);
Acad::ErrorStatus acdbGetObjectId(AcDbObjectId& id, const ads_name entity);
Acad::ErrorStatus acdbGetAdsName(ads_name& entity, AcDbObjectId id);

// Redraws the drawing window with what the databases hold now.
void acedUpdateDisplay();
