#pragma once
// What every benchmark here measures and prints: an operation against the bare work it cannot
// avoid, in pairs run one after the other in the same process (the order alternating from pair
// to pair), so that the load of a shared machine falls on both alike. Printed at the end, for
// each comparison: the median of the per-pair time ratios, and the peak of live heap bytes
// (allocated through operator new and not yet freed) above what was live when each run began,
// which no earlier run can shape.
//
// Under callgrind (scripts/bench-count) the runs are counted instead of timed: each side runs
// once to warm up and once more with instructions collected, and the counts are dumped under
// "<comparison>|measured" and "<comparison>|bare" for the script to divide.
//
// Include this header in one source file of a benchmark program: it replaces the global
// operator new and delete to count live bytes.
#include <benchmark/benchmark.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define ZV_BENCH_CALLGRIND 1
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <malloc.h>
#include <new>
#include <string>
#include <vector>

namespace zvbench
{
// ---- live heap bytes ---------------------------------------------------------------------

inline std::atomic<long long> g_liveBytes{0};
inline std::atomic<long long> g_peakBytes{0};
// Off while instructions are counted: the count is of the work, not of this bookkeeping.
inline bool g_countHeap = true;

inline void CountAllocated(void* p)
{
    if (!p || !g_countHeap)
        return;
    const long long now = g_liveBytes += (long long)malloc_usable_size(p);
    long long peak = g_peakBytes.load(std::memory_order_relaxed);
    while (now > peak && !g_peakBytes.compare_exchange_weak(peak, now, std::memory_order_relaxed))
    {
    }
}
inline void CountFreed(void* p)
{
    if (p && g_countHeap)
        g_liveBytes -= (long long)malloc_usable_size(p);
}

// The peak of live bytes above those live now, from now until Peak() is read.
class CLiveHeapProbe
{
public:
    CLiveHeapProbe() : m_start(g_liveBytes.load()) { g_peakBytes = m_start; }
    double PeakMB() const { return (double)(g_peakBytes.load() - m_start) / (1024.0 * 1024.0); }

private:
    long long m_start;
};

// ---- paired runs ---------------------------------------------------------------------------

inline bool Counting()
{
#ifdef ZV_BENCH_CALLGRIND
    return RUNNING_ON_VALGRIND;
#else
    return false;
#endif
}

struct Side
{
    std::vector<double> ms;
    double peakMB = 0;
};

struct Comparison
{
    std::string name, what;
    Side measured, bare;
    std::vector<double> ratios;
};

inline std::vector<Comparison>& Comparisons()
{
    static std::vector<Comparison> all;
    return all;
}

inline Comparison& Find(const std::string& name, const std::string& what)
{
    for (Comparison& c : Comparisons())
        if (c.name == name)
            return c;
    Comparisons().push_back({name, what, {}, {}, {}});
    return Comparisons().back();
}

inline double Median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// What runs untimed before a side (setting up what it works on); may be empty.
using Prepare = std::function<void()>;

// One side of a pair, timed, with its peak of live heap.
inline double TimedRun(const Prepare& prepare, const std::function<void()>& run, Side& side)
{
    if (prepare)
        prepare();
    CLiveHeapProbe probe;
    const auto start = std::chrono::steady_clock::now();
    run();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    side.ms.push_back(ms);
    side.peakMB = std::max(side.peakMB, probe.PeakMB());
    return ms;
}

// One side counted under callgrind: a warm-up run, then the counted one.
inline void CountedRun(const std::string& label, const Prepare& prepare, const std::function<void()>& run)
{
#ifdef ZV_BENCH_CALLGRIND
    if (prepare)
        prepare();
    run();
    if (prepare)
        prepare();
    // Collecting is on from the start (callgrind's default): only instrumentation is switched.
    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_ZERO_STATS;
    run();
    CALLGRIND_DUMP_STATS_AT(label.c_str());
    CALLGRIND_STOP_INSTRUMENTATION;
#else
    (void)label;
    if (prepare)
        prepare();
    run();
#endif
}

// The body of a benchmark: each iteration is one pair, measured and bare, their order
// alternating. The iteration's time is the measured run's.
inline void RunPairs(benchmark::State& state, const std::string& name, const std::string& what,
                     const std::function<void()>& measured, const std::function<void()>& bare,
                     const Prepare& prepareMeasured = {}, const Prepare& prepareBare = {})
{
    Comparison& c = Find(name, what);
    if (Counting())
    {
        g_countHeap = false;
        bool counted = false; // once: the counts do not vary
        for (auto _ : state)
        {
            if (!counted)
            {
                CountedRun(name + "|measured", prepareMeasured, measured);
                CountedRun(name + "|bare", prepareBare, bare);
                counted = true;
            }
            state.SetIterationTime(1e-3);
        }
        return;
    }
    for (auto _ : state)
    {
        double m, b;
        if (c.ratios.size() % 2 == 0)
            m = TimedRun(prepareMeasured, measured, c.measured), b = TimedRun(prepareBare, bare, c.bare);
        else
            b = TimedRun(prepareBare, bare, c.bare), m = TimedRun(prepareMeasured, measured, c.measured);
        c.ratios.push_back(b > 0 ? m / b : 0);
        state.SetIterationTime(m / 1000.0);
    }
    state.counters["ratio"] = Median(c.ratios);
}

// "ratio <what>: <median of per-pair ratios> (...)" and the memory line, for each comparison.
inline void PrintRatios()
{
    if (Counting())
    {
        std::printf("counted under callgrind: scripts/bench-count prints the ratios\n");
        return;
    }
    for (const Comparison& c : Comparisons())
    {
        if (c.ratios.empty())
            continue;
        const auto [lo, hi] = std::minmax_element(c.ratios.begin(), c.ratios.end());
        std::printf("ratio %s: %.2f (median of %zu pairs, %.2f to %.2f; median %.1f ms against %.1f ms)\n",
                    c.what.c_str(), Median(c.ratios), c.ratios.size(), *lo, *hi, Median(c.measured.ms),
                    Median(c.bare.ms));
        std::printf("memory %s: peak live heap %.1f MB against %.1f MB above the start, ratio %.2f\n",
                    c.name.c_str(), c.measured.peakMB, c.bare.peakMB,
                    c.bare.peakMB > 0 ? c.measured.peakMB / c.bare.peakMB : 0.0);
    }
}
} // namespace zvbench

// Every allocation through operator new counted as live until it is freed.
void* operator new(std::size_t size)
{
    void* p = std::malloc(size ? size : 1);
    if (!p)
        throw std::bad_alloc();
    zvbench::CountAllocated(p);
    return p;
}
void* operator new[](std::size_t size)
{
    return ::operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    void* p = std::malloc(size ? size : 1);
    zvbench::CountAllocated(p);
    return p;
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept
{
    return ::operator new(size, tag);
}
// Out of line, so that the compiler does not see new's memory handed to free.
__attribute__((noinline)) void operator delete(void* p) noexcept
{
    zvbench::CountFreed(p);
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    ::operator delete(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    ::operator delete(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    ::operator delete(p);
}
