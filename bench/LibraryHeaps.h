#pragma once
// SQLite and pugixml allocate with malloc, out of the heap passes' sight (RatioReporter.h):
// pointed at operator new instead, their memory counts as the rest does. Called at the start
// of main, before either library is first used.
#include <pugixml.hpp>
#include <sqlite3.h>

#include <cstring>
#include <malloc.h>
#include <new>

namespace zvbench
{
inline void CountPugixmlHeap()
{
    pugi::set_memory_management_functions([](size_t size) { return ::operator new(size, std::nothrow); },
                                          [](void* p) { ::operator delete(p); });
}

inline bool CountSqliteHeap()
{
    static const sqlite3_mem_methods methods = {
        [](int n) { return ::operator new((size_t)n, std::nothrow); },
        [](void* p) { ::operator delete(p); },
        [](void* p, int n) -> void*
        {
            void* q = ::operator new((size_t)n, std::nothrow);
            if (q && p)
            {
                std::memcpy(q, p, std::min((size_t)n, malloc_usable_size(p)));
                ::operator delete(p);
            }
            return q;
        },
        [](void* p) { return (int)malloc_usable_size(p); },
        [](int n) { return (n + 7) & ~7; },
        [](void*) { return SQLITE_OK; },
        [](void*) {},
        nullptr,
    };
    return sqlite3_config(SQLITE_CONFIG_MALLOC, &methods) == SQLITE_OK;
}
} // namespace zvbench
