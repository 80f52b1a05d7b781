#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zorvane {

// The most characters of an entry a refusal repeats; a longer one is cut there, with "…".
inline constexpr std::size_t kMostQuotedCharacters = 32;

// What the user typed, between Chinese quotes, as a refusal repeats it: "“abc”". A pasted page or
// a stray binary argument must not flood the message nor make it unreadable, so the entry is cut
// after kMostQuotedCharacters code points (never inside one) and each byte that does not belong
// to valid UTF-8 shows as U+FFFD: the result is always valid UTF-8.
std::string quotedEntry(std::string_view entry);

} // namespace zorvane
