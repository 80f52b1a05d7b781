#include "odds/command_line.h"
#include "odds_window/odds_window.h"
#include "qt_common/toolkit_translations.h"

#include <QApplication>

#include <algorithm>
#include <iostream>
#include <string_view>
#include <vector>

namespace {

// Asked before the options end; answered before the toolkit starts, so it needs no display.
bool helpAsked(const std::vector<std::string_view>& arguments)
{
    const auto optionsEnd = std::find(arguments.begin(), arguments.end(), "--");
    return std::any_of(arguments.begin(), optionsEnd,
                       [](std::string_view argument) { return argument == "--help" || argument == "-h"; });
}

} // namespace

// Without arguments the window opens idle; with the arguments of zorvane-odds it starts on them.
int main(int argc, char** argv)
{
    if (helpAsked({argv + 1, argv + argc})) {
        std::cout
            << "用法：zorvane-odds-gui [N M 选项……]，选项与 zorvane-odds 相同；不带参数时打开空闲的窗口。\n"
            << zorvane::kUsageLine << "\n"
            << zorvane::kHelpText;
        return 0;
    }
    QApplication application(argc, argv);
    zorvane::installToolkitTranslations(application);
    // Ties the window to its desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZORVANE_APPLICATION_ID));
    zorvane::OddsWindow window;
    // What is left once the toolkit has taken its own options.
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
