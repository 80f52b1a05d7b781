#pragma once

#include "odds_window/odds_window.h"

#include <QString>
#include <QtGlobal>

namespace zorvane {

// The window's control with this object name; a suite that asks for one the window lacks ends.
template <typename Control>
Control* control(OddsWindow& window, const QString& role)
{
    auto* found = window.findChild<Control*>(role);
    if (!found)
        qFatal("no control %s", qPrintable(role));
    return found;
}

template <typename Control>
Control* control(OddsWindow& window, const char* role)
{
    return control<Control>(window, QString::fromLatin1(role));
}

} // namespace zorvane
