// Small blocks of memory (database objects, texts): a drawing makes and frees them by the
// thousand, all of a few sizes. Blocks of one size class share slabs of 64 KB, each a free list
// of its slots and a mark up to which they were never handed out. A slab whose last block is
// freed goes back to the heap, but for one kept empty per class, so that the heap holds what
// the live blocks need and the order of earlier work does not shape it. One lock guards them
// (the host runs on one thread: it is never contended). Under a sanitizer every block is its
// own allocation, for the sanitizer to watch.
#include "Win32/ZvSlabs.h"

#include <atomic>
#include <cstdint>
#include <new>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#define ZV_SLABS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZV_SLABS 0
#endif
#endif
#ifndef ZV_SLABS
#define ZV_SLABS 1
#endif

#if ZV_SLABS
namespace
{
std::atomic_flag g_lock = ATOMIC_FLAG_INIT;
// Whether this thread holds the lock for a batch (SlabBatch). Initial-exec: one load, no call.
thread_local bool t_inBatch __attribute__((tls_model("initial-exec"))) = false;

void Lock()
{
    while (g_lock.test_and_set(std::memory_order_acquire))
        std::this_thread::yield();
}

void Unlock()
{
    g_lock.clear(std::memory_order_release);
}

// The lock for one call, unless this thread holds it for a batch already: an atomic exchange
// costs more than the rest of a small block's taking.
class Locked
{
public:
    Locked() : m_taken(!t_inBatch)
    {
        if (m_taken)
            Lock();
    }
    ~Locked()
    {
        if (m_taken)
            Unlock();
    }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

private:
    bool m_taken;
};

constexpr size_t kSlabBytes = 64 * 1024;
constexpr size_t kGrain = 16;
constexpr size_t kClasses = 32; // slots up to 512 bytes; larger objects are allocated alone

struct Slot
{
    Slot* next;
};

struct Slab
{
    Slab* prev = nullptr; // in its class's list of slabs with a free slot
    Slab* next = nullptr;
    Slot* free = nullptr; // slots given back
    char* fresh;          // from here on, slots never handed out
    char* end;
    size_t slotBytes;
    size_t used = 0;

    bool HasRoom() const { return free || fresh + slotBytes <= end; }
};
constexpr size_t kHeaderBytes = (sizeof(Slab) + kGrain - 1) / kGrain * kGrain;

struct SizeClass
{
    Slab* open = nullptr;  // the slabs with room
    Slab* spare = nullptr; // one empty slab kept
};
SizeClass g_classes[kClasses]; // plain data: alive until the process ends

void Link(SizeClass& c, Slab* s)
{
    s->prev = nullptr;
    s->next = c.open;
    if (c.open)
        c.open->prev = s;
    c.open = s;
}

void Unlink(SizeClass& c, Slab* s)
{
    (s->prev ? s->prev->next : c.open) = s->next;
    if (s->next)
        s->next->prev = s->prev;
    s->prev = s->next = nullptr;
}

Slab* NewSlab(size_t slotBytes)
{
    void* memory = ::operator new(kSlabBytes, std::align_val_t(kSlabBytes));
    auto* s = new (memory) Slab;
    s->fresh = static_cast<char*>(memory) + kHeaderBytes;
    s->end = static_cast<char*>(memory) + kSlabBytes;
    s->slotBytes = slotBytes;
    return s;
}

// A slot of a slab of the class that has room, the slab made or found first; kept out of line
// so that the common take, from the open slab, stays a few instructions.
[[gnu::noinline]] void* TakeSlow(size_t index);

inline void* Take(size_t index)
{
    SizeClass& c = g_classes[index];
    Slab* s = c.open;
    if (!s)
        return TakeSlow(index);
    void* p;
    if (s->free)
    {
        p = s->free;
        s->free = s->free->next;
    }
    else
    {
        p = s->fresh;
        s->fresh += s->slotBytes;
    }
    ++s->used;
    if (!s->HasRoom()) [[unlikely]]
        Unlink(c, s);
    return p;
}

void* TakeSlow(size_t index)
{
    SizeClass& c = g_classes[index];
    Slab* s = c.spare ? c.spare : NewSlab((index + 1) * kGrain);
    c.spare = nullptr;
    Link(c, s);
    return Take(index);
}

void Give(void* p, size_t index)
{
    SizeClass& c = g_classes[index];
    auto* s =
        reinterpret_cast<Slab*>(reinterpret_cast<std::uintptr_t>(p) & ~(std::uintptr_t)(kSlabBytes - 1));
    const bool wasFull = !s->HasRoom();
    auto* slot = static_cast<Slot*>(p);
    slot->next = s->free;
    s->free = slot;
    --s->used;
    if (wasFull)
        Link(c, s);
    if (s->used)
        return;
    Unlink(c, s);
    if (!c.spare)
    {
        s->free = nullptr;
        s->fresh = reinterpret_cast<char*>(s) + kHeaderBytes;
        c.spare = s;
        return;
    }
    s->~Slab();
    ::operator delete(static_cast<void*>(s), std::align_val_t(kSlabBytes));
}

size_t ClassOf(size_t size)
{
    return size ? (size - 1) / kGrain : 0;
}
} // namespace

namespace Win32
{
void* SlabTake(size_t size)
{
    const size_t index = ClassOf(size);
    if (index >= kClasses)
        return ::operator new(size);
    if (t_inBatch) [[likely]]
        return Take(index);
    Locked lock;
    return Take(index);
}

void SlabGive(void* p, size_t size) noexcept
{
    if (!p)
        return;
    const size_t index = ClassOf(size);
    if (index >= kClasses)
    {
        ::operator delete(p);
        return;
    }
    Locked lock;
    Give(p, index);
}

SlabBatch::SlabBatch()
{
    if (t_inBatch)
        return; // within a batch of this thread already
    Lock();
    t_inBatch = true;
    m_holds = true;
}

SlabBatch::~SlabBatch()
{
    if (!m_holds)
        return;
    t_inBatch = false;
    Unlock();
}
} // namespace Win32
#else
namespace Win32
{
void* SlabTake(size_t size)
{
    return ::operator new(size);
}

void SlabGive(void* p, size_t) noexcept
{
    ::operator delete(p);
}

SlabBatch::SlabBatch() = default;
SlabBatch::~SlabBatch() = default;
} // namespace Win32
#endif
