/*
 * Gives the window tests the controls under their concrete widget types, looked up by role, and
 * turns UTF-8 text into QString.
 */
#pragma once

#include "qt_window/main_window.h"
#include "qt_window/multi_line_edit.h"
#include "qt_window/painted_label.h"
#include "qt_window/single_line_edit.h"

#include <QMetaType>
#include <QPushButton>
#include <QString>

#include <array>

namespace zorvane::testing {

inline constexpr std::array kNumberBoxes{ControlRole::TotalPersonTimesBox,
                                         ControlRole::PersonTimesPerBatchBox};

inline QString qtext(std::string_view text)
{
    // The length is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline MultiLineEdit* logBox(const MainWindow& window)
{
    return window.controlAs<MultiLineEdit>(ControlRole::Log);
}

inline SingleLineEdit* numberBox(const MainWindow& window, ControlRole role)
{
    return window.controlAs<SingleLineEdit>(role);
}

inline QPushButton* button(const MainWindow& window, ControlRole role)
{
    return window.controlAs<QPushButton>(role);
}

inline PaintedLabel* label(const MainWindow& window, ControlRole role)
{
    return window.controlAs<PaintedLabel>(role);
}

} // namespace zorvane::testing

// Lets a ControlRole travel in a QVariant, as a test data column needs; the macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(zorvane::ControlRole)
