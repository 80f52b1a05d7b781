/*
 * Shortens window tests by turning UTF-8 text into a QString and by looking up controls by name as
 * the widget type a test needs.
 */
#pragma once

#include "main_window.h"
#include "multi_line_edit.h"
#include "painted_label.h"
#include "single_line_edit.h"

#include <QPushButton>
#include <QString>

namespace zorvane::testing {

inline QString qtext(std::string_view text)
{
    // The length goes along because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline MultiLineEdit* logBox(const MainWindow& window)
{
    return window.controlAs<MultiLineEdit>("编辑框1");
}

inline SingleLineEdit* numberBox(const MainWindow& window, std::string_view name)
{
    return window.controlAs<SingleLineEdit>(name);
}

inline QPushButton* button(const MainWindow& window, std::string_view name)
{
    return window.controlAs<QPushButton>(name);
}

inline PaintedLabel* label(const MainWindow& window, std::string_view name)
{
    return window.controlAs<PaintedLabel>(name);
}

} // namespace zorvane::testing
