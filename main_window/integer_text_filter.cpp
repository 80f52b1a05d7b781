#include "integer_text_filter.h"

namespace zorvane {

QString keepIntegerCharacters(const QString& typed)
{
    QString kept;
    kept.reserve(typed.size());
    for (const QChar character : typed) {
        const char16_t code = character.unicode();
        if (code < u' ' || code == u'-' || (code >= u'0' && code <= u'9'))
            kept.append(character);
    }
    return kept;
}

} // namespace zorvane
