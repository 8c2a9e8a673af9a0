#pragma once
// Which of the watched objects were freed, and in which order, by whoever freed them:
// how a test sees objects it holds only pointers to being destroyed (a service's
// release, a dialog's deletion) without their code telling it. A test program that
// uses it gets this file's operator delete, which notes each free while a watch lives
// and then hands the memory on to the runtime's own.
#include <functional>
#include <vector>

namespace zvtest
{
class FreeWatch
{
public:
    // onFree runs at the free of each watched object, before its memory is handed back:
    // what else the test can see at that moment.
    explicit FreeWatch(std::vector<const void*> objects, std::function<void(const void*)> onFree = {});
    ~FreeWatch();
    FreeWatch(const FreeWatch&) = delete;
    FreeWatch& operator=(const FreeWatch&) = delete;

    // The watched objects freed so far, each once, in the order they were freed.
    std::vector<const void*> Freed() const;
};
} // namespace zvtest
