#define PCRE2_CODE_UNIT_WIDTH 32
#include "CommonBase/ZvRegex.h"

#include <pcre2.h>

static_assert(sizeof(wchar_t) == 4, "texts are UTF-32 code units");

namespace zvcommon
{
int RegexFullMatch(const CString& pattern, const CString& text)
{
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
    pcre2_match_data_free(match);
    pcre2_code_free(code);
    return rc >= 0 ? 1 : 0;
}
} // namespace zvcommon
