#include "platform_console/console_output.h"

namespace zorvane {
namespace {

constexpr std::size_t kFlushAt = 4096;

// The length of the longest prefix that ends on a whole UTF-8 sequence.
std::size_t wholeCharacters(const std::string& text)
{
    std::size_t end = text.size();
    // A lead byte among the last three whose sequence runs past the end holds the cut.
    for (std::size_t back = 1; back <= 3 && back <= text.size(); ++back) {
        const auto byte = static_cast<unsigned char>(text[text.size() - back]);
        if ((byte & 0xC0) == 0x80)
            continue;
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        if (length > back)
            end = text.size() - back;
        break;
    }
    return end;
}

} // namespace

ConsoleStreamBuffer::int_type ConsoleStreamBuffer::overflow(int_type character)
{
    if (traits_type::eq_int_type(character, traits_type::eof()))
        return sync() == 0 ? traits_type::not_eof(character) : traits_type::eof();
    pending_.push_back(traits_type::to_char_type(character));
    if (pending_.size() >= kFlushAt)
        sync();
    return character;
}

std::streamsize ConsoleStreamBuffer::xsputn(const char* text, std::streamsize count)
{
    pending_.append(text, static_cast<std::size_t>(count));
    if (pending_.size() >= kFlushAt)
        sync();
    return count;
}

int ConsoleStreamBuffer::sync()
{
    const std::size_t whole = wholeCharacters(pending_);
    if (whole > 0) {
        const std::error_code failure = writeUtf8(stream_, std::string_view(pending_).substr(0, whole));
        if (failure && !failure_)
            failure_ = failure;
        pending_.erase(0, whole);
    }
    return failure_ ? -1 : 0;
}

} // namespace zorvane
