#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zorvane {

// A box's number as a reader makes it from the box's text, made again only when the text has
// changed: an automatic run reads both boxes before every batch, while nobody can type into them,
// and folding and parsing the same text thousands of times would cost more than the batches.
class RememberedReading {
public:
    using Reader = std::int32_t (*)(std::string_view text);

    explicit RememberedReading(Reader reader);

    std::int32_t read(const std::string& text);

private:
    Reader reader_;
    std::string text_;
    std::optional<std::int32_t> number_;
};

} // namespace zorvane
