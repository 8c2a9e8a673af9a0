#pragma once
// What every benchmark here prints: the console output, and the ratio of a measured
// operation to the bare work it cannot avoid, from the median times of their runs (the
// machine's memory makes single runs vary by some ten per cent).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            if (!r.error_occurred && (r.run_type == Run::RT_Iteration ||
                                      (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")))
                m_times[r.run_name.function_name] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    // "ratio <what>: <measured / bare> (<measured> ms against <bare> ms)", by the names the
    // benchmarks were registered under; nothing when either did not run.
    void PrintRatio(const std::string& what, const std::string& measured, const std::string& bare) const
    {
        auto m = m_times.find(measured), b = m_times.find(bare);
        if (m != m_times.end() && b != m_times.end() && b->second > 0)
            std::printf("ratio %s: %.2f (%.1f ms against %.1f ms)\n", what.c_str(), m->second / b->second,
                        m->second, b->second);
    }

private:
    std::map<std::string, double> m_times;
};
