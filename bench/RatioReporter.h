#pragma once
// What every benchmark here measures and prints: an operation against the bare work it cannot
// avoid, in pairs run one after the other in the same process (the order alternating from pair
// to pair), so that the load of a shared machine falls on both alike. Printed at the end, for
// each comparison: the median of the per-pair time ratios, and the peak of live heap bytes of
// each side, taken in a run of its own after the timed ones (see CHeapPass).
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
#include <chrono>
#include <cstdint>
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

// The blocks allocated through operator new while a heap pass runs, with their sizes: a block
// freed during the pass counts only if the pass allocated it, so that nothing made before the
// pass (by an earlier run, or by the order of the runs) shapes its peak. Outside a pass, new
// and delete do nothing more than malloc and free, and the timed runs carry no bookkeeping.
// The table lives in malloc's memory, not operator new's. The benchmarks run on one thread.
class CHeapPass
{
public:
    static CHeapPass*& Current()
    {
        static CHeapPass* current = nullptr;
        return current;
    }
    CHeapPass() { Current() = this; }
    ~CHeapPass()
    {
        Current() = nullptr;
        std::free(m_slots);
    }
    CHeapPass(const CHeapPass&) = delete;
    CHeapPass& operator=(const CHeapPass&) = delete;

    double PeakMB() const { return (double)m_peak / (1024.0 * 1024.0); }

    void Allocated(void* p)
    {
        if (!p)
            return;
        if (2 * (m_count + 1) > m_capacity)
            Grow();
        const size_t size = malloc_usable_size(p);
        Slot* s = Probe(p);
        *s = {p, size};
        ++m_count;
        m_live += size;
        m_peak = std::max(m_peak, m_live);
    }
    void Freed(void* p)
    {
        if (!p || !m_capacity)
            return;
        Slot* s = Probe(p);
        if (!s->p)
            return; // made before the pass
        m_live -= s->size;
        --m_count;
        Erase(s);
    }

private:
    struct Slot
    {
        void* p;
        size_t size;
    };
    size_t Home(void* p) const
    {
        return ((std::uintptr_t)p >> 4) * 0x9E3779B97F4A7C15ull >> 7 & (m_capacity - 1);
    }
    // The slot of p, or the empty slot where it would go.
    Slot* Probe(void* p) const
    {
        size_t i = Home(p);
        while (m_slots[i].p && m_slots[i].p != p)
            i = (i + 1) & (m_capacity - 1);
        return &m_slots[i];
    }
    // Linear probing's deletion: later entries of the run move back over the gap.
    void Erase(Slot* gap)
    {
        size_t i = (size_t)(gap - m_slots);
        size_t j = i;
        m_slots[i].p = nullptr;
        for (;;)
        {
            j = (j + 1) & (m_capacity - 1);
            if (!m_slots[j].p)
                return;
            const size_t home = Home(m_slots[j].p);
            // j's entry may fill the gap at i unless its home lies cyclically in (i, j]
            if (i <= j ? (i < home && home <= j) : (i < home || home <= j))
                continue;
            m_slots[i] = m_slots[j];
            m_slots[j].p = nullptr;
            i = j;
        }
    }
    void Grow()
    {
        Slot* old = m_slots;
        const size_t oldCapacity = m_capacity;
        m_capacity = m_capacity ? 2 * m_capacity : 1024;
        m_slots = static_cast<Slot*>(std::calloc(m_capacity, sizeof(Slot)));
        if (!m_slots)
            std::abort();
        for (size_t i = 0; i < oldCapacity; ++i)
            if (old[i].p)
                *Probe(old[i].p) = old[i];
        std::free(old);
    }

    Slot* m_slots = nullptr;
    size_t m_capacity = 0, m_count = 0;
    long long m_live = 0, m_peak = 0;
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
    bool heapTaken = false;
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
    Comparisons().push_back({name, what, {}, {}, {}, false});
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

// One side of a pair, timed.
inline double TimedRun(const Prepare& prepare, const std::function<void()>& run, Side& side)
{
    if (prepare)
        prepare();
    const auto start = std::chrono::steady_clock::now();
    run();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    side.ms.push_back(ms);
    return ms;
}

// One side once more, untimed, for its peak of live heap.
inline void HeapRun(const Prepare& prepare, const std::function<void()>& run, Side& side)
{
    if (prepare)
        prepare();
    double peak = 0;
    {
        CHeapPass pass;
        run();
        peak = pass.PeakMB();
    }
    side.peakMB = std::max(side.peakMB, peak);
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
    if (!c.heapTaken)
    {
        HeapRun(prepareMeasured, measured, c.measured);
        HeapRun(prepareBare, bare, c.bare);
        c.heapTaken = true;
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
        std::printf("memory %s: peak live heap %.1f MB against %.1f MB", c.name.c_str(), c.measured.peakMB,
                    c.bare.peakMB);
        if (c.bare.peakMB >= 0.1)
            std::printf(", ratio %.2f", c.measured.peakMB / c.bare.peakMB);
        std::printf("\n");
    }
}
} // namespace zvbench

// Every allocation through operator new counted while a heap pass runs.
void* operator new(std::size_t size)
{
    void* p = std::malloc(size ? size : 1);
    if (!p)
        throw std::bad_alloc();
    if (zvbench::CHeapPass* pass = zvbench::CHeapPass::Current())
        pass->Allocated(p);
    return p;
}
void* operator new[](std::size_t size)
{
    return ::operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    void* p = std::malloc(size ? size : 1);
    if (zvbench::CHeapPass* pass = zvbench::CHeapPass::Current())
        pass->Allocated(p);
    return p;
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept
{
    return ::operator new(size, tag);
}
// Out of line, so that the compiler does not see new's memory handed to free.
__attribute__((noinline)) void operator delete(void* p) noexcept
{
    if (zvbench::CHeapPass* pass = zvbench::CHeapPass::Current())
        pass->Freed(p);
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
