#include "FreeWatch.h"

#include <cstdlib>
#include <dlfcn.h>
#include <new>

namespace
{
struct Watch
{
    bool active = false;
    bool noting = false; // a free inside the note itself is not watched
    std::vector<const void*> pending;
    std::vector<const void*> freed;
    std::function<void(const void*)> onFree;
};

Watch& TheWatch()
{
    static Watch* w = new Watch; // never freed: frees may come after static destruction
    return *w;
}

void Note(void* p)
{
    Watch& w = TheWatch();
    if (!p || !w.active || w.noting)
        return;
    for (auto it = w.pending.begin(); it != w.pending.end(); ++it)
    {
        if (*it != p)
            continue;
        w.noting = true;
        w.pending.erase(it); // an address used again later is another object
        w.freed.push_back(p);
        if (w.onFree)
            w.onFree(p);
        w.noting = false;
        return;
    }
}

// The runtime's own operators, found behind this program's.
template <typename Fn> Fn Next(const char* symbol)
{
    return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, symbol));
}
} // namespace

namespace zvtest
{
FreeWatch::FreeWatch(std::vector<const void*> objects, std::function<void(const void*)> onFree)
{
    Watch& w = TheWatch();
    w.pending = std::move(objects);
    w.freed.clear();
    w.onFree = std::move(onFree);
    w.active = true;
}

FreeWatch::~FreeWatch()
{
    Watch& w = TheWatch();
    w.active = false;
    w.pending.clear();
    w.freed.clear();
    w.onFree = nullptr;
}

std::vector<const void*> FreeWatch::Freed() const
{
    return TheWatch().freed;
}
} // namespace zvtest

void operator delete(void* p) noexcept
{
    static auto next = Next<void (*)(void*)>("_ZdlPv");
    Note(p);
    if (next)
        next(p);
    else
        std::free(p);
}

void operator delete(void* p, std::size_t size) noexcept
{
    static auto next = Next<void (*)(void*, std::size_t)>("_ZdlPvm");
    Note(p);
    if (next)
        next(p, size);
    else
        std::free(p);
}
