#pragma once

#include <emscripten/val.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace zorvane::web {

// A UTF-8 text as the page's string, decoded by the browser's TextDecoder in one go. Embind's own
// conversion of a std::string looks at every byte in JavaScript, which for the log of a long
// automatic run, hundreds of kilobytes, costs more than the run's batches.
inline emscripten::val pageText(std::string_view text)
{
    static const emscripten::val decoder = emscripten::val::global("TextDecoder").new_();
    return decoder.call<emscripten::val>(
        "decode", emscripten::val(emscripten::typed_memory_view(text.size(), text.data())));
}

// The page's string as UTF-8, encoded by the browser's TextEncoder straight into the module's
// memory. Embind's own conversion walks the string character by character in JavaScript, which
// for a box holding a paste of megabytes cost several times what the core takes to read it. A
// lone surrogate, which UTF-8 cannot hold, becomes U+FFFD.
inline std::string textFromPage(const emscripten::val& text)
{
    static const emscripten::val encoder = emscripten::val::global("TextEncoder").new_();
    // A UTF-16 unit takes at most three bytes of UTF-8. The buffer is left uncleared: clearing
    // megabytes costs a loop of stores in WebAssembly.
    const std::size_t room = text["length"].as<std::size_t>() * 3;
    const std::unique_ptr<char[]> buffer(new char[room]);
    const emscripten::val written = encoder.call<emscripten::val>(
        "encodeInto", text,
        emscripten::val(emscripten::typed_memory_view(room, reinterpret_cast<unsigned char*>(buffer.get()))));
    return std::string(buffer.get(), written["written"].as<std::size_t>());
}

} // namespace zorvane::web
