// The editor's user input, answered by the prompt agent.
#include "HostState.h"
#include "ObjectARX/AcedAds.h"

#include <cwchar>
#include <cwctype>

namespace ArxHost
{
namespace
{
IPromptAgent* g_agent = nullptr;

// A user who keeps giving replies that do not fit ends the prompt with an error.
constexpr int kMaxAsks = 50;
constexpr long long kSelectionSetTag = 0x5A5653;
constexpr long long kEntityTag = 0x5A5645;

std::wstring Upper(const std::wstring& text)
{
    std::wstring u = text;
    for (wchar_t& c : u)
        c = (wchar_t)std::towupper(c);
    return u;
}

std::vector<std::wstring> Keywords(const std::wstring& list)
{
    std::vector<std::wstring> out;
    std::wstring word;
    for (wchar_t c : list + L" ")
    {
        if (c == L' ' || c == L'\t')
        {
            if (!word.empty())
                out.push_back(word);
            word.clear();
        }
        else
            word += c;
    }
    return out;
}

// A keyword is typed in full or shortened to no fewer letters than its leading
// capitals, without regard to case.
bool MatchesKeyword(const std::wstring& typed, const std::wstring& keyword)
{
    if (typed.empty() || typed.size() > keyword.size())
        return false;
    size_t capitals = 0;
    while (capitals < keyword.size() && !std::iswlower(keyword[capitals]))
        ++capitals;
    if (typed.size() < std::max<size_t>(capitals, 1))
        return false;
    return Upper(keyword).compare(0, typed.size(), Upper(typed)) == 0;
}

bool FindKeyword(const std::wstring& typed, std::wstring& keyword)
{
    for (const std::wstring& k : Keywords(State().initKeywords))
        if (MatchesKeyword(typed, k))
        {
            keyword = k;
            return true;
        }
    return false;
}

// "x,y" or "x,y,z", numbers only.
bool ParsePoint(const std::wstring& text, AcGePoint3d& point)
{
    double v[3] = {0, 0, 0};
    int n = 0;
    const wchar_t* p = text.c_str();
    while (n < 3)
    {
        wchar_t* end = nullptr;
        v[n] = std::wcstod(p, &end);
        if (end == p)
            return false;
        ++n;
        p = end;
        while (*p == L' ')
            ++p;
        if (*p == 0)
            break;
        if (*p != L',')
            return false;
        ++p;
    }
    if (*p != 0 || n < 2)
        return false;
    point = AcGePoint3d(v[0], v[1], v[2]);
    return true;
}

void CopyOut(const std::wstring& text, ACHAR* result, size_t bufLen)
{
    if (!result || bufLen == 0)
        return;
    const size_t n = std::min(text.size(), bufLen - 1);
    std::wmemcpy(result, text.c_str(), n);
    result[n] = 0;
}

AcApDocument* CurrentDocument()
{
    return State().current;
}

bool OnLayerThatIsOff(AcDbEntity* entity)
{
    AcDbDatabase* db = entity->database();
    ACHAR* layer = entity->layer();
    bool off = false;
    AcDbLayerTable* table = nullptr;
    if (db && layer && db->getLayerTable(table, AcDb::kForRead) == Acad::eOk)
    {
        AcDbLayerTableRecord* record = nullptr;
        if (table->getAt(layer, record, AcDb::kForRead) == Acad::eOk)
        {
            off = record->isOff();
            record->close();
        }
        table->close();
    }
    acutDelString(layer);
    return off;
}

// What the user can pick of the ids: entities of the current drawing that can be seen.
AcDbObjectIdArray Pickable(const AcDbObjectIdArray& ids)
{
    AcDbObjectIdArray out;
    AcApDocument* doc = CurrentDocument();
    AcDbDatabase* db = doc ? doc->database() : nullptr;
    for (const AcDbObjectId& id : ids)
    {
        if (!db || id.database() != db || out.contains(id))
            continue;
        AcDbEntity* entity = nullptr;
        if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk)
            continue;
        const bool off = OnLayerThatIsOff(entity);
        entity->close();
        if (!off)
            out.append(id);
    }
    return out;
}

// Asks the agent until a reply fits. fit sets the record's answer and says whether the
// reply fits; every reply is recorded.
template <class Fit> PromptRecord Converse(PromptRecord base, Fit fit)
{
    HostState& st = State();
    base.keywords = st.initKeywords;
    base.initFlags = st.initFlags;
    base.windowFilters = (int)st.filters.size();
    base.documentLocks = LockCount(CurrentDocument());
    PromptRecord rec = base;
    for (int ask = 0; ask < kMaxAsks; ++ask)
    {
        rec = base;
        if (!g_agent)
        {
            rec.status = RTCAN;
            st.prompts.push_back(rec);
            break;
        }
        const PromptReply reply = g_agent->OnPrompt(rec);
        bool fits = true;
        if (reply.kind == PromptReply::Status)
            rec.status = reply.status;
        else
            fits = fit(reply, rec);
        rec.refused = !fits;
        st.prompts.push_back(rec);
        if (fits)
            break;
        rec.status = RTERROR;
    }
    // acedInitGet holds for one input call.
    st.initFlags = 0;
    st.initKeywords.clear();
    return rec;
}

// Enter alone answers RTNONE, unless the caller refused it.
bool EnterAlone(int flags, PromptRecord& r)
{
    r.status = RTNONE;
    return (flags & RSG_NONULL) == 0;
}

PromptRecord Base(PromptRecord::Kind kind, const ACHAR* prompt)
{
    PromptRecord rec;
    rec.kind = kind;
    rec.prompt = prompt ? prompt : L"";
    return rec;
}
} // namespace

} // namespace ArxHost

Acad::ErrorStatus AcDbEntity::highlight() const
{
    if (!isDatabaseResident())
        return Acad::eNotInDatabase;
    ArxHost::State().highlighted.insert(objectId());
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::unhighlight() const
{
    if (!isDatabaseResident())
        return Acad::eNotInDatabase;
    ArxHost::State().highlighted.erase(objectId());
    return Acad::eOk;
}

namespace ArxHost
{
void SetPromptAgent(IPromptAgent* agent)
{
    g_agent = agent;
}
IPromptAgent* GetPromptAgent()
{
    return g_agent;
}
const std::vector<PromptRecord>& Prompts()
{
    return State().prompts;
}
void ClearPrompts()
{
    State().prompts.clear();
}
int GraphicsFlushes()
{
    return State().graphicsFlushes;
}
int DisplayUpdates()
{
    return State().displayUpdates;
}

void ResetUserInput(HostState& st)
{
    st.prompts.clear();
    st.initFlags = 0;
    st.initKeywords.clear();
    st.lastKeyword.clear();
    st.selectionSets.clear();
    st.nextSelectionSet = 1;
    st.entityNames.clear();
    st.pickfirst.removeAll();
    st.viewsMadeCurrent.clear();
    st.graphicsFlushes = 0;
    st.displayUpdates = 0;
    st.colorDialogs.clear();
    st.highlighted.clear();
}

bool IsHighlighted(AcDbObjectId id)
{
    return State().highlighted.count(id) != 0;
}

AcDbObjectIdArray HighlightedEntities()
{
    AcDbObjectIdArray ids;
    for (const AcDbObjectId& id : State().highlighted)
        ids.append(id);
    return ids;
}

const std::vector<ColorDialogRecord>& ColorDialogs()
{
    return State().colorDialogs;
}
} // namespace ArxHost

using namespace ArxHost;

Acad::ErrorStatus AcTransactionManager::flushGraphics()
{
    ++State().graphicsFlushes;
    return Acad::eOk;
}

AcTransactionManager* AcApDocument::transactionManager() const
{
    return &State().transactionManager;
}

int acedInitGet(int val, const ACHAR* kwl)
{
    State().initFlags = val;
    State().initKeywords = kwl ? kwl : L"";
    return RTNORM;
}

int acedGetString(int cronly, const ACHAR* prompt, ACHAR* result, size_t bufLen)
{
    PromptRecord base = Base(PromptRecord::String, prompt);
    base.cronly = cronly;
    PromptRecord rec = Converse(base,
                                [&](const PromptReply& reply, PromptRecord& r)
                                {
                                    if (reply.kind != PromptReply::Type)
                                        return false;
                                    std::wstring text = reply.text;
                                    if (!cronly && text.find(L' ') != std::wstring::npos)
                                        text.resize(text.find(L' '));
                                    if (bufLen > 0 && text.size() > bufLen - 1)
                                        text.resize(bufLen - 1);
                                    r.status = RTNORM;
                                    r.text = text;
                                    return true;
                                });
    if (rec.status == RTNORM)
        CopyOut(rec.text, result, bufLen);
    return rec.status;
}

int acedGetKword(const ACHAR* prompt, ACHAR* result, size_t bufLen)
{
    if (State().initKeywords.empty())
    {
        State().initFlags = 0;
        return RTERROR;
    }
    const int flags = State().initFlags;
    PromptRecord rec = Converse(Base(PromptRecord::Keyword, prompt),
                                [&](const PromptReply& reply, PromptRecord& r)
                                {
                                    if (reply.kind != PromptReply::Type)
                                        return false;
                                    if (reply.text.empty())
                                        return EnterAlone(flags, r);
                                    std::wstring keyword;
                                    if (FindKeyword(reply.text, keyword))
                                        r.text = keyword;
                                    else if (flags & RSG_OTHER)
                                        r.text = reply.text;
                                    else
                                        return false;
                                    r.status = RTNORM;
                                    return true;
                                });
    if (rec.status == RTNORM)
        CopyOut(rec.text, result, bufLen);
    return rec.status;
}

int acedGetPoint(const ads_point pt, const ACHAR* prompt, ads_point result)
{
    PromptRecord base = Base(PromptRecord::Point, prompt);
    if (pt)
    {
        base.hasBasePoint = true;
        base.basePoint = AcGePoint3d(pt[0], pt[1], pt[2]);
    }
    const int flags = State().initFlags;
    PromptRecord rec = Converse(base,
                                [&](const PromptReply& reply, PromptRecord& r)
                                {
                                    if (reply.kind == PromptReply::Pick)
                                    {
                                        r.status = RTNORM;
                                        r.point = reply.point;
                                        return true;
                                    }
                                    if (reply.kind != PromptReply::Type)
                                        return false;
                                    if (reply.text.empty())
                                        return EnterAlone(flags, r);
                                    std::wstring keyword;
                                    if (FindKeyword(reply.text, keyword))
                                    {
                                        r.status = RTKWORD;
                                        r.text = keyword;
                                        return true;
                                    }
                                    r.status = RTNORM;
                                    return ParsePoint(reply.text, r.point);
                                });
    State().lastKeyword = rec.status == RTKWORD ? rec.text : L"";
    if (rec.status == RTNORM && result)
        result[0] = rec.point.x, result[1] = rec.point.y, result[2] = rec.point.z;
    return rec.status;
}

int acedGetInput(ACHAR* str, size_t bufLen)
{
    if (State().lastKeyword.empty())
        return RTERROR;
    CopyOut(State().lastKeyword, str, bufLen);
    return RTNORM;
}

int acedSSGet(const ACHAR* str, const void*, const void*, const resbuf*, ads_name ss)
{
    if (str && *str)
        return RTERROR;
    PromptRecord rec = Converse(Base(PromptRecord::Selection, L"\n选择对象: "),
                                [&](const PromptReply& reply, PromptRecord& r)
                                {
                                    if (reply.kind == PromptReply::Type && reply.text.empty())
                                    {
                                        r.status = RTERROR;
                                        return true;
                                    }
                                    if (reply.kind != PromptReply::Select)
                                        return false;
                                    r.selection = Pickable(reply.selection);
                                    r.status = r.selection.isEmpty() ? RTERROR : RTNORM;
                                    return true;
                                });
    if (rec.status != RTNORM)
        return rec.status;
    HostState& st = State();
    const long long number = st.nextSelectionSet++;
    st.selectionSets[number] = rec.selection;
    ss[0] = number;
    ss[1] = kSelectionSetTag;
    return RTNORM;
}

namespace
{
const AcDbObjectIdArray* SelectionSet(const ads_name ss)
{
    if (!ss || ss[1] != kSelectionSetTag)
        return nullptr;
    auto it = State().selectionSets.find(ss[0]);
    return it == State().selectionSets.end() ? nullptr : &it->second;
}
} // namespace

int acedSSLength(const ads_name ss, Adesk::Int32* length)
{
    const AcDbObjectIdArray* set = SelectionSet(ss);
    if (!set || !length)
        return RTERROR;
    *length = set->length();
    return RTNORM;
}

int acedSSName(const ads_name ss, Adesk::Int32 i, ads_name entity)
{
    const AcDbObjectIdArray* set = SelectionSet(ss);
    if (!set || i < 0 || i >= set->length())
        return RTERROR;
    return acdbGetAdsName(*reinterpret_cast<ads_name*>(entity), set->at(i)) == Acad::eOk ? RTNORM : RTERROR;
}

int acedSSFree(const ads_name ss)
{
    if (!SelectionSet(ss))
        return RTERROR;
    State().selectionSets.erase(ss[0]);
    return RTNORM;
}

namespace
{
// The id of an entity name that names a live entity.
bool LiveEntity(const ads_name entity, AcDbObjectId& id)
{
    if (acdbGetObjectId(id, entity) != Acad::eOk || !id.isValid() || id.isErased())
        return false;
    AcRxClass* cls = id.objectClass();
    return cls && cls->isDerivedFrom(AcDbEntity::desc());
}
} // namespace

int acedSSAdd(const ads_name ename, const ads_name sname, ads_name result)
{
    HostState& st = State();
    AcDbObjectId id;
    if (ename && !LiveEntity(ename, id))
        return RTERROR;
    if (sname)
    {
        auto it = sname[1] == kSelectionSetTag ? st.selectionSets.find(sname[0]) : st.selectionSets.end();
        if (it == st.selectionSets.end())
            return RTERROR;
        if (ename && !it->second.contains(id))
            it->second.append(id);
        if (result)
            result[0] = sname[0], result[1] = sname[1];
        return RTNORM;
    }
    if (!result)
        return RTERROR;
    const long long number = st.nextSelectionSet++;
    AcDbObjectIdArray& set = st.selectionSets[number];
    if (ename)
        set.append(id);
    result[0] = number;
    result[1] = kSelectionSetTag;
    return RTNORM;
}

int acedSSSetFirst(const ads_name pset, const ads_name gset)
{
    HostState& st = State();
    AcApDocument* doc = CurrentDocument();
    if (gset || !doc)
        return RTERROR;
    AcDbObjectIdArray members;
    if (pset)
    {
        const AcDbObjectIdArray* set = SelectionSet(pset);
        if (!set)
            return RTERROR;
        for (const AcDbObjectId& id : *set)
        {
            AcRxClass* cls = id.objectClass();
            if (id.database() != doc->database() || id.isErased() || !cls ||
                !cls->isDerivedFrom(AcDbEntity::desc()))
                return RTERROR;
        }
        members = *set;
    }
    st.pickfirst = members;
    return RTNORM;
}

namespace ArxHost
{
AcDbObjectIdArray PickfirstSet()
{
    return State().pickfirst;
}
size_t LiveSelectionSets()
{
    return State().selectionSets.size();
}
} // namespace ArxHost

Acad::ErrorStatus acdbGetObjectId(AcDbObjectId& id, const ads_name entity)
{
    const std::vector<AcDbObjectId>& names = State().entityNames;
    if (!entity || entity[1] != kEntityTag || entity[0] < 1 || entity[0] > (long long)names.size())
        return Acad::eInvalidAdsName;
    id = names[(size_t)entity[0] - 1];
    return Acad::eOk;
}

Acad::ErrorStatus acdbGetAdsName(ads_name& entity, AcDbObjectId id)
{
    if (id.isNull())
        return Acad::eNullObjectId;
    std::vector<AcDbObjectId>& names = State().entityNames;
    size_t i = 0;
    while (i < names.size() && names[i] != id)
        ++i;
    if (i == names.size())
        names.push_back(id);
    entity[0] = (long long)i + 1;
    entity[1] = kEntityTag;
    return Acad::eOk;
}

void acedUpdateDisplay()
{
    ++State().displayUpdates;
}
