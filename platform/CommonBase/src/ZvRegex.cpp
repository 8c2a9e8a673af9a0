#define PCRE2_CODE_UNIT_WIDTH 32
#include "CommonBase/ZvRegex.h"

#include <pcre2.h>

static_assert(sizeof(wchar_t) == 4, "texts are UTF-32 code units");

namespace zvcommon
{
namespace
{
bool Compiles(const CString& pattern)
{
    int error = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.GetString()),
                                     (PCRE2_SIZE)pattern.GetLength(), PCRE2_UTF, &error, &offset, nullptr);
    pcre2_code_free(code);
    return code != nullptr;
}

int Match(const CString& pattern, const CString& text, CStringArray* groups, bool prefix = false)
{
    if (groups)
        groups->RemoveAll();
    int error = 0;
    PCRE2_SIZE offset = 0;
    // Partial matching takes no end anchor as an option: the prefix form ends the pattern
    // with one of its own, once the pattern is known to stand on its own ("a)|(b" does not).
    if (prefix && !Compiles(pattern))
        return -1;
    const CString source = prefix ? _T("(?:") + pattern + _T(")\\z") : pattern;
    pcre2_code* code = pcre2_compile(
        reinterpret_cast<PCRE2_SPTR>(source.GetString()), (PCRE2_SIZE)source.GetLength(),
        PCRE2_UTF | PCRE2_ANCHORED | (prefix ? 0 : PCRE2_ENDANCHORED), &error, &offset, nullptr);
    if (!code)
        return -1;
    pcre2_match_data* match = pcre2_match_data_create_from_pattern(code, nullptr);
    int rc = pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(text.GetString()), (PCRE2_SIZE)text.GetLength(),
                         0, prefix ? PCRE2_PARTIAL_HARD : 0, match, nullptr);
    if (prefix && rc == PCRE2_ERROR_PARTIAL)
        rc = 0; // the text runs out before the pattern does: more input can complete it
    if (rc >= 0 && groups)
    {
        uint32_t count = 0;
        pcre2_pattern_info(code, PCRE2_INFO_CAPTURECOUNT, &count);
        const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(match);
        for (uint32_t g = 1; g <= count; ++g)
        {
            const PCRE2_SIZE start = g < (uint32_t)rc ? ovector[2 * g] : PCRE2_UNSET;
            if (start == PCRE2_UNSET)
                groups->Add(CString());
            else
                groups->Add(text.Mid((int)start, (int)(ovector[2 * g + 1] - start)));
        }
    }
    pcre2_match_data_free(match);
    pcre2_code_free(code);
    return rc >= 0 ? 1 : 0;
}
} // namespace

int RegexFullMatch(const CString& pattern, const CString& text)
{
    return Match(pattern, text, nullptr);
}

int RegexFullMatch(const CString& pattern, const CString& text, CStringArray& groups)
{
    return Match(pattern, text, &groups);
}

int RegexPrefixMatch(const CString& pattern, const CString& text)
{
    return Match(pattern, text, nullptr, true);
}
} // namespace zvcommon
