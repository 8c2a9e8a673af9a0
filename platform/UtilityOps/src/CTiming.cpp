/*
 * Each enabled probe adds its elapsed time to one shared store when it is destroyed; Records hands
 * out a copy, which later probes do not change.
 */
#include "UtilityOps/CTiming.h"

namespace
{
std::vector<CTiming::Record>& Store()
{
    static std::vector<CTiming::Record> records;
    return records;
}
} // namespace

CTiming::CTiming(const CString& name, bool enabled, const CString& group, bool)
    : m_name(name), m_group(group), m_enabled(enabled), m_start(std::chrono::steady_clock::now())
{
}

CTiming::~CTiming()
{
    if (!m_enabled)
        return;
    auto elapsed = std::chrono::steady_clock::now() - m_start;
    Store().push_back(Record{m_name, m_group, std::chrono::duration<double, std::milli>(elapsed).count()});
    // The oldest records sit at the front: the 100001st triggers the cut and 50001 remain.
    if (Store().size() > 100000)
        Store().erase(Store().begin(), Store().begin() + 50000); // a long session keeps the recent ones
}

std::vector<CTiming::Record> CTiming::Records()
{
    return Store();
}
void CTiming::ClearRecords()
{
    Store().clear();
}
