#pragma once

#include <span>
#include <string_view>

namespace zorvane {

// Faces that show the same characters where a face the template names is missing (the Debian
// fonts the install script brings, and the Windows faces' English names); empty for other faces.
std::span<const std::string_view> fontSubstitutesFor(std::string_view face);

} // namespace zorvane
