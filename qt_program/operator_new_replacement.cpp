#include "qt_program/heap_failure_report.h"

#include <cstdint>
#include <cstdlib>
#include <new>

#if ZORVANE_REPLACES_HEAP
#include "qt_program/glibc_heap.h"
#endif

// The global operator new and delete are replaced so that a throwing new that cannot get its
// memory ends the program through the heap report instead of throwing std::bad_alloc.
//
// Why the replacement is sound:
// - All eight forms of new and all twelve of delete are replaced together, so every block the
//   program's delete sees came from one of these news.
// - The unaligned forms take their blocks from malloc and the aligned ones from aligned_alloc;
//   the C library's free releases both, so every delete is free, and the size and alignment
//   arguments some forms of delete get are not needed.
// - new must give a distinct, non-null block even for 0 bytes, so 0 is asked as 1 byte (or as
//   one alignment's worth).
// - aligned_alloc wants a size that is a multiple of the alignment, so the size is rounded up;
//   a size that would wrap round when rounded up (the whole address space, as an overflowing
//   array length asks for) fails instead.
// - The nothrow forms fail with null, as the standard has them: code that asks for them has a
//   way on without the memory. So they go round the reporting malloc (glibc_allocation_hooks.cpp)
//   and round the report here.
// - Once the user interface thread has armed the hooks, a throwing new's failing malloc on that
//   thread reports inside malloc; elsewhere malloc returns null and the report is made here.
// Sanitizer builds keep their runtime's operator new and delete (heap_failure_report.h).

#if ZORVANE_REPLACES_OPERATOR_NEW
namespace {

void* allocateOrReport(std::size_t size)
{
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    zorvane::reportHeapFailure(size);
}

void* allocateAligned(std::size_t size, std::align_val_t alignment) noexcept
{
    const auto align = static_cast<std::size_t>(alignment);
    if (size > SIZE_MAX - (align - 1))
        return nullptr;
    const std::size_t rounded = (size == 0 ? align : (size + align - 1) / align * align);
    return std::aligned_alloc(align, rounded);
}

void* allocateAlignedOrReport(std::size_t size, std::align_val_t alignment)
{
    if (void* memory = allocateAligned(size, alignment))
        return memory;
    zorvane::reportHeapFailure(size);
}

void* allocateOrNull(std::size_t size) noexcept
{
#if ZORVANE_REPLACES_HEAP
    return __libc_malloc(size == 0 ? 1 : size);
#else
    return std::malloc(size == 0 ? 1 : size);
#endif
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

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return allocateOrNull(size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return allocateOrNull(size);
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
    return allocateAligned(size, alignment);
}

void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return allocateAligned(size, alignment);
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory) noexcept
{
    std::free(memory);
}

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
#endif
