#pragma once
// The person at the command line; not part of ObjectARX. Headless, every prompt of the
// editor (ObjectARX/AcedAds.h) goes to the installed prompt agent (the tests' scripted
// user) and is recorded with the answer it got. Everything here is reset when the host
// starts, except the agent.
#include "ObjectARX/AcDb.h"
#include "ObjectARX/AdsDefs.h"

#include <string>
#include <vector>

namespace ArxHost
{
struct PromptRecord
{
    enum Kind
    {
        String,
        Keyword,
        Point,
        Selection
    } kind = String;
    std::wstring prompt;   // as the caller gave it ("\n" included)
    std::wstring keywords; // the acedInitGet keywords in force ("" none)
    int initFlags = 0;     // the acedInitGet flags in force
    int cronly = 0;        // acedGetString's
    bool hasBasePoint = false;
    AcGePoint3d basePoint;
    // What held while the prompt waited.
    int windowFilters = 0; // window-message filters registered
    int documentLocks = 0; // locks on the current document
    // What the caller got; a refused reply is recorded with refused set, and the prompt
    // is asked again.
    bool refused = false;
    int status = RTNORM;
    std::wstring text; // a string or keyword
    AcGePoint3d point;
    AcDbObjectIdArray selection;
};

// What the user does at a prompt.
struct PromptReply
{
    enum Kind
    {
        Type,   // types text, then Enter ("" is Enter alone)
        Pick,   // picks a point in the drawing
        Select, // picks entities, then Enter
        Status  // the host answers the status itself (RTCAN for Esc, RTERROR, RTNONE, RTREJ)
    } kind = Type;
    std::wstring text;
    AcGePoint3d point;
    AcDbObjectIdArray selection;
    int status = RTNORM;

    static PromptReply Typed(const std::wstring& text) { return {Type, text, {}, {}, RTNORM}; }
    static PromptReply Enter() { return Typed(L""); }
    static PromptReply Picked(const AcGePoint3d& point) { return {Pick, L"", point, {}, RTNORM}; }
    static PromptReply Selected(const AcDbObjectIdArray& ids) { return {Select, L"", {}, ids, RTNORM}; }
    static PromptReply Cancel() { return WithStatus(RTCAN); }
    static PromptReply WithStatus(int status) { return {Status, L"", {}, {}, status}; }
};

class IPromptAgent
{
public:
    virtual ~IPromptAgent() = default;
    // The prompt is up; the reply is what the user does. A reply that does not fit the
    // prompt (a point at a text prompt, a word that is no keyword) is refused as the
    // host refuses it, and the prompt is asked again.
    virtual PromptReply OnPrompt(const PromptRecord& prompt) = 0;
};

void SetPromptAgent(IPromptAgent* agent);
IPromptAgent* GetPromptAgent();

// Every prompt since the host started or the last clear, with its answer; a prompt asked
// again after a refused reply is recorded each time.
const std::vector<PromptRecord>& Prompts();
void ClearPrompts();

// How often the pending graphics were flushed (AcTransactionManager::flushGraphics) and
// the display updated (acedUpdateDisplay).
int GraphicsFlushes();
int DisplayUpdates();
} // namespace ArxHost
