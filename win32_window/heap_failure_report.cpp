// Linked only into zorvane.exe: every global operator new of the program takes its memory from
// the process heap, and a request the heap cannot supply ends the program through the fatal
// report with the size asked for. The nothrow forms return null instead, as the standard says,
// since library code relies on that to fall back.
#include "win32_window/fatal_report.h"
#include "window_model/fatal_report_text.h"

#include <windows.h>

#include <new>

namespace {

void* heapAllocate(std::size_t bytes) noexcept
{
    return HeapAlloc(GetProcessHeap(), 0, bytes == 0 ? 1 : bytes);
}

void* heapAllocateOrReport(std::size_t bytes)
{
    if (void* memory = heapAllocate(bytes))
        return memory;
    zorvane::reportFatalError(zorvane::heapFailureMessage(bytes));
}

void heapFree(void* memory) noexcept
{
    if (memory)
        HeapFree(GetProcessHeap(), 0, memory);
}

} // namespace

void* operator new(std::size_t bytes)
{
    return heapAllocateOrReport(bytes);
}

void* operator new[](std::size_t bytes)
{
    return heapAllocateOrReport(bytes);
}

void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept
{
    return heapAllocate(bytes);
}

void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept
{
    return heapAllocate(bytes);
}

void operator delete(void* memory) noexcept
{
    heapFree(memory);
}

void operator delete[](void* memory) noexcept
{
    heapFree(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    heapFree(memory);
}

void operator delete[](void* memory, std::size_t) noexcept
{
    heapFree(memory);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept
{
    heapFree(memory);
}

void operator delete[](void* memory, const std::nothrow_t&) noexcept
{
    heapFree(memory);
}
