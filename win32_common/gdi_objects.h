#pragma once

#include <windows.h>

#include <utility>

namespace zorvane::win32 {

// A pen, brush, font or bitmap that is deleted with its owner; it stands in for the handle, and
// an empty one holds nullptr. Whatever selected it into a device context must have put it back
// first, so an owner is made before the selector that uses it.
template <class Handle>
class GdiObject {
public:
    explicit GdiObject(Handle handle = nullptr)
        : handle_(handle)
    {
    }
    ~GdiObject()
    {
        if (handle_)
            DeleteObject(handle_);
    }
    GdiObject(GdiObject&& other) noexcept
        : handle_(std::exchange(other.handle_, nullptr))
    {
    }
    GdiObject& operator=(GdiObject&& other) noexcept
    {
        if (this != &other) {
            if (handle_)
                DeleteObject(handle_);
            handle_ = std::exchange(other.handle_, nullptr);
        }
        return *this;
    }

    operator Handle() const { return handle_; }

private:
    Handle handle_;
};

// Selects an object into a device context and puts back the one it replaced when it goes.
class SelectedObject {
public:
    SelectedObject(HDC dc, HGDIOBJ object)
        : dc_(dc)
        , previous_(SelectObject(dc, object))
    {
    }
    ~SelectedObject() { SelectObject(dc_, previous_); }
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;

private:
    HDC dc_;
    HGDIOBJ previous_;
};

// A memory device context compatible with `like` (the screen's for nullptr), deleted with its owner.
class MemoryDc {
public:
    explicit MemoryDc(HDC like)
        : dc_(CreateCompatibleDC(like))
    {
    }
    ~MemoryDc() { DeleteDC(dc_); }
    MemoryDc(const MemoryDc&) = delete;
    MemoryDc& operator=(const MemoryDc&) = delete;

    operator HDC() const { return dc_; }

private:
    HDC dc_;
};

} // namespace zorvane::win32
