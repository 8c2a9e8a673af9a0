#pragma once
// Small blocks from slabs shared by blocks of one size (src/ZvSlabs.cpp): for what is made
// and freed by the thousand, such as a drawing's objects and their texts, without a trip
// through malloc each. A block is given back with the size it was taken with.
#include <cstddef>

namespace Win32
{
void* SlabTake(size_t size);
void SlabGive(void* p, size_t size) noexcept;

// Holds the slabs' lock for this thread while it lives, so that the blocks a long run of work
// takes and gives (a drawing read, a database torn down) skip the lock each. Other threads
// wait meanwhile: the work in a batch must not wait for a thread that takes blocks. Nests.
class SlabBatch
{
public:
    SlabBatch();
    ~SlabBatch();
    SlabBatch(const SlabBatch&) = delete;
    SlabBatch& operator=(const SlabBatch&) = delete;

private:
    bool m_holds = false;
};

// The allocator of containers whose blocks come from the slabs.
template <class T> struct SlabAllocator
{
    using value_type = T;
    SlabAllocator() = default;
    template <class U> SlabAllocator(const SlabAllocator<U>&) noexcept {}
    T* allocate(size_t n) { return static_cast<T*>(SlabTake(n * sizeof(T))); }
    void deallocate(T* p, size_t n) noexcept { SlabGive(p, n * sizeof(T)); }
    template <class U> bool operator==(const SlabAllocator<U>&) const noexcept { return true; }
};
} // namespace Win32
