/*
 * Builds a Qt font from a template's font: the face and its substitutes become the family list,
 * which Qt tries in order, and the other properties are carried over one by one.
 */
#include "qt_common/template_fonts.h"

#include "window_model/font_substitutes.h"

namespace zorvane {

QStringList fontFamiliesFor(std::string_view face)
{
    // A string_view need not end in a null character, so the size is passed along.
    QStringList families{QString::fromUtf8(face.data(), static_cast<qsizetype>(face.size()))};
    for (const std::string_view substitute : fontSubstitutesFor(face))
        families.append(QString::fromUtf8(substitute.data(), static_cast<qsizetype>(substitute.size())));
    return families;
}

QFont fontFromTemplate(const TemplateFont& font)
{
    QFont result;
    result.setFamilies(fontFamiliesFor(font.face));
    // Set in pixels, not points, so the height does not depend on the screen's resolution.
    result.setPixelSize(font.pixelHeight);
    // The number is passed on unconverted, so it must already be on QFont's weight scale.
    result.setWeight(static_cast<QFont::Weight>(font.weight));
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    result.setStrikeOut(font.strikeOut);
    result.setStyleStrategy(QFont::PreferQuality);
    return result;
}

} // namespace zorvane
