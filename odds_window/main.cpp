#include "odds/command_line.h"
#include "odds_window/odds_window.h"
#include "qt_common/toolkit_translations.h"

#include <QApplication>

#include <iostream>
#include <string_view>
#include <vector>

// Without arguments the window opens idle; with the arguments of zorvane-odds it starts on them.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    zorvane::installToolkitTranslations(application);
    // Ties the window to its desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZORVANE_APPLICATION_ID));
    zorvane::OddsWindow window;
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (!arguments.empty()) {
        const auto parsed = zorvane::parseCommandLine(arguments, 1);
        if (const auto* problem = std::get_if<std::string>(&parsed)) {
            std::cerr << "zorvane-odds-gui：" << *problem << "\n" << zorvane::kUsageLine << "\n";
            return 2;
        }
        const zorvane::OddsRequest& request = std::get<zorvane::CommandLine>(parsed).request;
        if (const auto reason = zorvane::refusalReason(request)) {
            std::cerr << "zorvane-odds-gui：" << *reason << "\n";
            return 2;
        }
        window.startWith(request);
    }
    window.show();
    return QApplication::exec();
}
