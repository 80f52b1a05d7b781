#include "odds/window_start_up.h"
#include "odds_window/odds_window.h"
#include "qt_common/toolkit_translations.h"

#include <QApplication>

#include <iostream>
#include <string_view>
#include <vector>

// Without arguments the window opens idle; with the arguments of zorvane-odds it starts on them.
int main(int argc, char** argv)
{
    // Help is answered before the toolkit starts, so it needs no display.
    const auto asked = zorvane::startUpFor(std::vector<std::string_view>(argv + 1, argv + argc), 1);
    if (const auto* help = std::get_if<zorvane::ShowAndEnd>(&asked); help && help->exitCode == 0) {
        std::cout << help->message;
        return 0;
    }
    QApplication application(argc, argv);
    zorvane::installToolkitTranslations(application);
    // Ties the window to its desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZORVANE_APPLICATION_ID));
    zorvane::OddsWindow window;
    // What is left once the toolkit has taken its own options.
    const auto startUp = zorvane::startUpFor(std::vector<std::string_view>(argv + 1, argv + argc), 1);
    if (const auto* end = std::get_if<zorvane::ShowAndEnd>(&startUp)) {
        std::cerr << "zorvane-odds-gui：" << end->message << "\n";
        return end->exitCode;
    }
    if (const auto* start = std::get_if<zorvane::StartOn>(&startUp))
        window.startWith(start->request);
    window.show();
    return QApplication::exec();
}
