/*
 * Finds the substitutes for a face by an exact match of its name in a constant table.
 */
#include "window_model/font_substitutes.h"

#include <array>

namespace zorvane {
namespace {

struct FaceSubstitutes {
    std::string_view face;
    std::array<std::string_view, 2> substitutes;
};

constexpr std::array kSubstitutes{
    FaceSubstitutes{"微软雅黑", {"Microsoft YaHei", "WenQuanYi Micro Hei"}},
    FaceSubstitutes{"宋体", {"SimSun", "AR PL UMing CN"}},
};

} // namespace

std::span<const std::string_view> fontSubstitutesFor(std::string_view face)
{
    // The reference matters: the returned span must point into the table, as one into a copied
    // entry would dangle.
    for (const FaceSubstitutes& entry : kSubstitutes)
        if (entry.face == face)
            return entry.substitutes;
    return {};
}

} // namespace zorvane
