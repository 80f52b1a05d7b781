/*
 * Decodes the first frame of a PNG file into 32-bit BGRA pixels through the Windows Imaging
 * Component. One function runs the chain of factory, decoder, container check, frame, format
 * converter and pixel copy, and the first step that fails ends it with an empty result. The
 * calling thread must have COM initialised beforehand, because nothing here does it.
 */
#include "tests/win32_odds_window/png_reading.h"

#include <windows.h>

#include <initguid.h>
#include <wincodec.h>

namespace zorvane::testing {
namespace {

template <typename Interface>
struct Released {
    // Starts null so that a failed creation call leaves nothing to release; otherwise the
    // reference it handed over is given back at scope exit.
    Interface* pointer = nullptr;
    ~Released()
    {
        if (pointer)
            pointer->Release();
    }
};

} // namespace

std::optional<DecodedPicture> readPng(const std::wstring& path)
{
    Released<IWICImagingFactory> factory;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IWICImagingFactory, reinterpret_cast<void**>(&factory.pointer))))
        return std::nullopt;
    Released<IWICBitmapDecoder> decoder;
    if (FAILED(factory.pointer->CreateDecoderFromFilename(path.c_str(), nullptr, GENERIC_READ,
                                                          WICDecodeMetadataCacheOnLoad, &decoder.pointer)))
        return std::nullopt;
    // WIC also opens formats such as BMP and JPEG, so the container is compared to keep those from
    // passing as PNG.
    GUID container{};
    if (FAILED(decoder.pointer->GetContainerFormat(&container)) || container != GUID_ContainerFormatPng)
        return std::nullopt;
    Released<IWICBitmapFrameDecode> frame;
    if (FAILED(decoder.pointer->GetFrame(0, &frame.pointer)))
        return std::nullopt;
    Released<IWICFormatConverter> converter;
    if (FAILED(factory.pointer->CreateFormatConverter(&converter.pointer))
        || FAILED(converter.pointer->Initialize(frame.pointer, GUID_WICPixelFormat32bppBGRA,
                                                WICBitmapDitherTypeNone, nullptr, 0,
                                                WICBitmapPaletteTypeCustom)))
        return std::nullopt;
    DecodedPicture picture;
    if (FAILED(converter.pointer->GetSize(&picture.width, &picture.height)))
        return std::nullopt;
    // One element per pixel: a 3 by 2 picture gets 6 elements, a stride of 12 bytes and a buffer
    // of 24.
    picture.bgra.resize(static_cast<std::size_t>(picture.width) * picture.height);
    if (FAILED(converter.pointer->CopyPixels(nullptr, picture.width * 4,
                                             static_cast<UINT>(picture.bgra.size() * 4),
                                             reinterpret_cast<BYTE*>(picture.bgra.data()))))
        return std::nullopt;
    return picture;
}

} // namespace zorvane::testing
