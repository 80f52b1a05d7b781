#include "odds/processor_count.h"
#include "odds_window/odds_window.h"
#include "odds_window_model/window_start_up.h"
#include "qt_common/toolkit_translations.h"

#include <QApplication>

#include <algorithm>
#include <iostream>
#include <string_view>
#include <vector>

namespace {

std::vector<std::string_view> argumentsOf(int argc, char** argv)
{
    return {argv + 1, argv + argc};
}

// The toolkit's own options (-platform, -style and the like) start with one dash.
bool mayHoldToolkitOptions(const std::vector<std::string_view>& arguments)
{
    return std::any_of(arguments.begin(), arguments.end(), [](std::string_view argument) {
        return argument.size() > 1 && argument[0] == '-' && argument[1] != '-'
               && (argument[1] < '0' || argument[1] > '9');
    });
}

} // namespace

// Without arguments the window opens idle; with the arguments of zorvane-odds it starts on them.
int main(int argc, char** argv)
{
    using namespace zorvane;
    // Help and arguments that cannot be run are answered before the toolkit starts, so they need
    // no display; only toolkit options wait for the toolkit to take them away.
    const auto asked = startUpFor(argumentsOf(argc, argv), processorCount());
    if (const auto* end = std::get_if<ShowAndEnd>(&asked)) {
        if (end->exitCode == 0) {
            std::cout << end->message;
            return 0;
        }
        if (!mayHoldToolkitOptions(argumentsOf(argc, argv))) {
            std::cerr << "zorvane-odds-gui：" << end->message << "\n";
            return end->exitCode;
        }
    }
    QApplication application(argc, argv);
    installToolkitTranslations(application);
    // Ties the window to its desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZORVANE_APPLICATION_ID));
    OddsWindow window;
    // What is left once the toolkit has taken its own options.
    const auto startUp = startUpFor(argumentsOf(argc, argv), processorCount());
    if (const auto* end = std::get_if<ShowAndEnd>(&startUp)) {
        std::cerr << "zorvane-odds-gui：" << end->message << "\n";
        return end->exitCode;
    }
    if (const auto* start = std::get_if<StartOn>(&startUp))
        window.startWith(start->request);
    window.show();
    return QApplication::exec();
}
