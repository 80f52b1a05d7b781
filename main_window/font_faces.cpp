/*
 * Builds a QFont from a template's description, with the named face first in its family list and
 * the substitutes from a fixed table after it.
 */
#include "font_faces.h"

#include <array>

namespace zorvane {
namespace {

struct FaceSubstitutes {
    std::string_view face;
    std::array<const char*, 2> substitutes;
};

constexpr std::array kSubstitutes{
    FaceSubstitutes{"微软雅黑", {"Microsoft YaHei", "WenQuanYi Micro Hei"}},
    FaceSubstitutes{"宋体", {"SimSun", "AR PL UMing CN"}},
};

} // namespace

QStringList fontFamiliesFor(std::string_view face)
{
    // A string_view need not be terminated, so its length is passed along.
    QStringList families{QString::fromUtf8(face.data(), static_cast<qsizetype>(face.size()))};
    // 宋体 gives 宋体, SimSun, AR PL UMing CN; a face without an entry stays alone in the list.
    for (const FaceSubstitutes& entry : kSubstitutes)
        if (entry.face == face)
            for (const char* substitute : entry.substitutes)
                families.append(QString::fromUtf8(substitute));
    return families;
}

QFont fontFromTemplate(const TemplateFont& font)
{
    QFont result;
    result.setFamilies(fontFamiliesFor(font.face));
    // A height in pixels does not vary with the screen's DPI, as one in points would.
    result.setPixelSize(font.pixelHeight);
    result.setWeight(static_cast<QFont::Weight>(font.weight));
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    result.setStrikeOut(font.strikeOut);
    result.setStyleStrategy(QFont::PreferQuality);
    return result;
}

} // namespace zorvane
