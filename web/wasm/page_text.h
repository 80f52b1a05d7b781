#pragma once

#include <emscripten/val.h>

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

} // namespace zorvane::web
