// The scripted user at the host's command line.
#include "ScriptedUser.h"

#include <gtest/gtest.h>

namespace zvtest
{
ScriptedUser& ScriptedUser::ExpectPrompt(const std::wstring& promptContains,
                                         const ArxHost::PromptReply& reply)
{
    // The reply is captured by value, so the caller's object may be gone when the prompt comes.
    return ExpectPrompt(promptContains, [reply](const ArxHost::PromptRecord&) { return reply; });
}

ScriptedUser& ScriptedUser::ExpectPrompt(const std::wstring& promptContains, PromptAction action)
{
    Expectation e;
    e.isPrompt = true;
    e.text = promptContains;
    e.promptAction = std::move(action);
    m_expected.push_back(e);
    return *this;
}

std::vector<ShownRecord> ScriptedUser::Prompts() const
{
    std::vector<ShownRecord> out;
    for (const auto& s : m_shown)
        if (s.kind == ShownRecord::Prompt)
            out.push_back(s);
    return out;
}

ArxHost::PromptReply ScriptedUser::OnPrompt(const ArxHost::PromptRecord& prompt)
{
    m_shown.push_back(ShownRecord{ShownRecord::Prompt, L"", prompt.prompt, 0, 0, 0});
    // An index, not a reference: the action below may cause further records, which can move the
    // vector's storage and change its last element.
    const size_t shown = m_shown.size() - 1;
    // The expected text may stand anywhere in the prompt, and an empty one matches every prompt.
    // On a mismatch the expectation stays queued, so the destructor reports it too unless a later
    // prompt meets it.
    if (m_expected.empty() || !m_expected.front().isPrompt ||
        prompt.prompt.find(m_expected.front().text) == std::wstring::npos)
    {
        ADD_FAILURE() << "unexpected prompt \"" << Utf8(prompt.prompt) << "\"";
        m_shown[shown].answer = RTCAN;
        return ArxHost::PromptReply::Cancel();
    }
    PromptAction action = m_expected.front().promptAction;
    m_expected.erase(m_expected.begin());
    ArxHost::PromptReply reply = action ? action(prompt) : ArxHost::PromptReply::Cancel();
    // A status reply is recorded by its own code, any other kind as RTNORM.
    m_shown[shown].answer = reply.kind == ArxHost::PromptReply::Status ? reply.status : RTNORM;
    return reply;
}
} // namespace zvtest
