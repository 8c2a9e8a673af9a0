#define PCRE2_CODE_UNIT_WIDTH 32
#include "CommonBase/ZvRegex.h"

#include <pcre2.h>

static_assert(sizeof(wchar_t) == 4, "texts are UTF-32 code units");

namespace zvcommon
{
namespace
{
int Match(const CString& pattern, const CString& text, CStringArray* groups)
{
    if (groups)
        groups->RemoveAll();
    int error = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code* code =
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.GetString()), (PCRE2_SIZE)pattern.GetLength(),
                      PCRE2_UTF | PCRE2_ANCHORED | PCRE2_ENDANCHORED, &error, &offset, nullptr);
    if (!code)
        return -1;
    pcre2_match_data* match = pcre2_match_data_create_from_pattern(code, nullptr);
    int rc = pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(text.GetString()), (PCRE2_SIZE)text.GetLength(),
                         0, 0, match, nullptr);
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
} // namespace zvcommon
