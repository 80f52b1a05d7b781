/*
 * Caches the number for the last text, so the reader must depend on its text alone.
 */
#include "window_model/remembered_reading.h"

namespace zorvane {

RememberedReading::RememberedReading(Reader reader)
    : reader_(reader)
{
}

std::int32_t RememberedReading::read(const std::string& text)
{
    // An empty number_ forces the first reading even if the text is empty too.
    if (!number_ || text != text_) {
        number_ = reader_(text);
        text_ = text;
    }
    return *number_;
}

} // namespace zorvane
