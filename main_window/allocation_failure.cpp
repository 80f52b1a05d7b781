/*
 * Replaces the global operator new and delete so that a failed allocation ends the program through
 * the fatal report instead of throwing std::bad_alloc. The new forms go through one of two
 * helpers, plain or aligned, and the delete forms end in std::free, which takes memory from both
 * malloc and aligned_alloc. A change of allocator on one side therefore needs the same change on
 * the other.
 */
#include "allocation_failure.h"

#include "fatal_report.h"
#include "fatal_report_text.h"

#include <cstdlib>
#include <new>

namespace zorvane {

void reportAllocationFailure(std::size_t bytes)
{
    reportFatalError(allocationFailureMessage(bytes));
}

} // namespace zorvane

namespace {

void* allocateOrReport(std::size_t size)
{
    // malloc may answer a request for 0 bytes with null, which would pass for a failure here, so
    // one byte is asked for instead.
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    zorvane::reportAllocationFailure(size);
}

void* allocateAlignedOrReport(std::size_t size, std::align_val_t alignment)
{
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment.
    const std::size_t rounded = (size == 0 ? align : (size + align - 1) / align * align);
    // With an alignment of 16, a size of 20 is rounded to 32 and a size of 0 becomes 16.
    if (void* memory = std::aligned_alloc(align, rounded))
        return memory;
    // The report names the size the caller asked for, not the rounded one.
    zorvane::reportAllocationFailure(size);
}

} // namespace

void* operator new(std::size_t size)
{
    return allocateOrReport(size);
}

void* operator new[](std::size_t size)
{
    return allocateOrReport(size);
}

// The nothrow forms do not return null either: the helper ends the program first, so a caller's
// null check never sees a failure.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return allocateOrReport(size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return allocateOrReport(size);
}

void* operator new(std::size_t size, std::align_val_t alignment)
{
    return allocateAlignedOrReport(size, alignment);
}

void* operator new[](std::size_t size, std::align_val_t alignment)
{
    return allocateAlignedOrReport(size, alignment);
}

void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return allocateAlignedOrReport(size, alignment);
}

void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return allocateAlignedOrReport(size, alignment);
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory) noexcept
{
    std::free(memory);
}

// The size goes unused because free needs only the pointer.
void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::align_val_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::align_val_t) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t, std::align_val_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept
{
    std::free(memory);
}
