#pragma once
// The person at the command line; not part of ObjectARX. Headless, every prompt of the
// editor (ObjectARX/AcedAds.h) goes to the installed prompt agent (the tests' scripted
// user) and is recorded with the answer it got. Everything here is reset when the host
// starts, except the agent.
#include "ObjectARX/AcCmColor.h"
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

// The host's colour dialog (acedSetColorDialogTrueColor) as it was shown and left.
struct ColorDialogRecord
{
    AcCmColor initial;
    bool allowMetaColor = false;
    AcCmColor curLayerColor;
    int tabs = 0;
    int documentLocks = 0; // locks on the current document while it was up
    bool ok = false;       // the user pressed OK with a colour the dialog offers
    bool refused = false;  // OK with a meta colour that was not on offer: taken as cancel
    AcCmColor chosen;
};
// What the user does in it: OK with a colour, or cancel.
struct ColorDialogReply
{
    bool ok = false;
    AcCmColor color;
    static ColorDialogReply Picked(const AcCmColor& color) { return {true, color}; }
    static ColorDialogReply Cancel() { return {}; }
};

class IPromptAgent
{
public:
    virtual ~IPromptAgent() = default;
    // The colour dialog is up; an agent that does not answer it cancels it.
    virtual ColorDialogReply OnColorDialog(const ColorDialogRecord&) { return ColorDialogReply::Cancel(); }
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

// Whether the editor shows the entity highlighted (AcDbEntity::highlight).
bool IsHighlighted(AcDbObjectId id);
// The entities shown highlighted, in id order.
AcDbObjectIdArray HighlightedEntities();

// Every colour dialog since the host started, with what it gave.
const std::vector<ColorDialogRecord>& ColorDialogs();

// How often the pending graphics were flushed (AcTransactionManager::flushGraphics) and
// the display updated (acedUpdateDisplay).
int GraphicsFlushes();
int DisplayUpdates();
} // namespace ArxHost
