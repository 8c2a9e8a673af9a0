#pragma once
// What every benchmark here prints: the console output, and the ratio of a measured
// operation to the bare work it cannot avoid, from the median times of their runs (the
// machine's memory makes single runs vary by some ten per cent).
#include <benchmark/benchmark.h>

#include <algorithm>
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

// Times of a measured operation and of the work it is compared with, taken in turns, one
// pair after the other, so that the machine's load weighs on both alike; what is printed is
// the median of the per-pair ratios.
class PairedTimes
{
public:
    void Add(double measuredMs, double bareMs)
    {
        m_measured.push_back(measuredMs);
        m_bare.push_back(bareMs);
    }
    // "ratio <what>, median of <n> pairs: <ratio> (medians <measured> ms against <bare> ms)";
    // nothing when no pair was taken.
    void PrintRatio(const std::string& what) const
    {
        std::vector<double> ratios;
        for (size_t i = 0; i < m_measured.size(); ++i)
            if (m_bare[i] > 0)
                ratios.push_back(m_measured[i] / m_bare[i]);
        if (ratios.empty())
            return;
        std::printf("ratio %s, median of %zu pairs: %.2f (medians %.1f ms against %.1f ms)\n", what.c_str(),
                    ratios.size(), Median(ratios), Median(m_measured), Median(m_bare));
    }

private:
    static double Median(std::vector<double> v)
    {
        std::sort(v.begin(), v.end());
        const size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }
    std::vector<double> m_measured;
    std::vector<double> m_bare;
};
