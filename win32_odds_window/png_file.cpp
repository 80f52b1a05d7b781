/*
 * Writes a picture to a PNG file through a chain of WIC objects: factory, stream, encoder, then
 * one frame. savePng opens a COM apartment around encode, which stops at the first failing call
 * and returns its HRESULT; on failure savePng removes the file and turns the code into text.
 */
#include "win32_odds_window/png_file.h"

#include "win32_odds_window/system_error_text.h"

#include <windows.h>

// The codec's GUIDs are defined here rather than taken from an import library, so the program
// reaches WIC through COM alone.
#include <initguid.h>
#include <wincodec.h>

namespace zorvane::win32_odds {
namespace {

// Owns one COM reference and releases it at scope end, so each early return in encode cleans up.
template <typename Interface>
class ComPointer {
public:
    ComPointer() = default;
    ~ComPointer()
    {
        if (pointer_)
            pointer_->Release();
    }
    ComPointer(const ComPointer&) = delete;
    ComPointer& operator=(const ComPointer&) = delete;

    // For filling an empty pointer only: a reference already held would be overwritten without a
    // release.
    Interface** out() { return &pointer_; }
    Interface* operator->() const { return pointer_; }
    Interface* get() const { return pointer_; }

private:
    Interface* pointer_ = nullptr;
};

class ComApartment {
public:
    ComApartment()
        : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))
    {
    }
    ~ComApartment()
    {
        // Only a successful CoInitializeEx may be balanced, S_FALSE for an already initialised
        // thread included. A thread in another apartment mode gives a failure, and its COM must
        // stay up.
        if (SUCCEEDED(result_))
            CoUninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    HRESULT result_;
};

HRESULT encode(const BgraPicture& picture, const std::wstring& path)
{
    ComPointer<IWICImagingFactory> factory;
    HRESULT result = CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                      IID_IWICImagingFactory, reinterpret_cast<void**>(factory.out()));
    if (FAILED(result))
        return result;
    ComPointer<IWICStream> stream;
    if (FAILED(result = factory->CreateStream(stream.out())))
        return result;
    if (FAILED(result = stream->InitializeFromFilename(path.c_str(), GENERIC_WRITE)))
        return result;
    ComPointer<IWICBitmapEncoder> encoder;
    if (FAILED(result = factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.out())))
        return result;
    if (FAILED(result = encoder->Initialize(stream.get(), WICBitmapEncoderNoCache)))
        return result;
    ComPointer<IWICBitmapFrameEncode> frame;
    if (FAILED(result = encoder->CreateNewFrame(frame.out(), nullptr)))
        return result;
    if (FAILED(result = frame->Initialize(nullptr)))
        return result;
    if (FAILED(result = frame->SetSize(static_cast<UINT>(picture.width), static_cast<UINT>(picture.height))))
        return result;
    WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGR;
    if (FAILED(result = frame->SetPixelFormat(&format)))
        return result;
    // Rows have no padding: 800 by 600 gives a stride of 3200 and 1,920,000 bytes, which
    // picture.pixels must really hold.
    const UINT stride = static_cast<UINT>(picture.width) * 4;
    const UINT size = stride * static_cast<UINT>(picture.height);
    // WritePixels takes a non-const pointer for data it only reads.
    auto* bytes = reinterpret_cast<BYTE*>(const_cast<std::uint32_t*>(picture.pixels.data()));
    if (FAILED(result = frame->WritePixels(static_cast<UINT>(picture.height), stride, size, bytes)))
        return result;
    // The frame must be committed before the encoder, whose commit finishes the file.
    if (FAILED(result = frame->Commit()))
        return result;
    return encoder->Commit();
}

} // namespace

std::optional<std::string> savePng(const BgraPicture& picture, const std::wstring& path)
{
    const ComApartment apartment;
    // The WIC pointers are gone when encode returns, so the stream no longer holds the file open
    // when it is deleted, and the apartment outlives them.
    const HRESULT result = encode(picture, path);
    if (SUCCEEDED(result))
        return std::nullopt;
    // A half-written file would look like a picture that cannot be opened.
    DeleteFileW(path.c_str());
    return systemErrorText(static_cast<DWORD>(result));
}

} // namespace zorvane::win32_odds
