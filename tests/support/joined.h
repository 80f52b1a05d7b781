#pragma once

#include <sstream>
#include <string>
#include <string_view>

namespace zorvane {

// The values of a table case in one line, for the names of parameterised tests.
template <typename Values>
std::string joined(const Values& values, std::string_view separator = ",")
{
    std::ostringstream out;
    std::string_view between;
    for (const auto& value : values) {
        out << between << value;
        between = separator;
    }
    return out.str();
}

} // namespace zorvane
