// The memory of the database objects. A drawing makes and frees its objects by the thousand,
// all of a few sizes: objects of one size class share slabs of 64 KB, each a free list of
// its slots and a mark up to which they were never handed out. A slab whose last object is
// freed goes back to the heap, but for one kept empty per class, so that the heap holds what
// the live objects need and the order of earlier work does not shape it. The host runs on
// one thread. Under a sanitizer every object is its own allocation, for the sanitizer to
// watch.
#include "ObjectARX/AcDb.h"

#include <cstdint>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define ZV_OBJECT_SLABS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZV_OBJECT_SLABS 0
#endif
#endif
#ifndef ZV_OBJECT_SLABS
#define ZV_OBJECT_SLABS 1
#endif

#if ZV_OBJECT_SLABS
namespace
{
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

void* Take(size_t index)
{
    SizeClass& c = g_classes[index];
    Slab* s = c.open;
    if (!s)
    {
        s = c.spare ? c.spare : NewSlab((index + 1) * kGrain);
        c.spare = nullptr;
        Link(c, s);
    }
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
    if (!s->HasRoom())
        Unlink(c, s);
    return p;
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

void* AcDbObject::operator new(size_t size)
{
    const size_t index = ClassOf(size);
    return index < kClasses ? Take(index) : ::operator new(size);
}

void AcDbObject::operator delete(void* p, size_t size) noexcept
{
    if (!p)
        return;
    const size_t index = ClassOf(size);
    if (index < kClasses)
        Give(p, index);
    else
        ::operator delete(p);
}
#else
void* AcDbObject::operator new(size_t size)
{
    return ::operator new(size);
}

void AcDbObject::operator delete(void* p, size_t) noexcept
{
    ::operator delete(p);
}
#endif
