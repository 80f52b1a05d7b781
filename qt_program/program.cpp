#include "qt_program/program.h"

#include "qt_common/application_icon.h"
#include "qt_common/toolkit_translations.h"
#include "qt_program/heap_failure_report.h"
#include "qt_window/fatal_report.h"
#include "qt_window/main_window_wiring.h"
#include "window_model/event_hold.h"
#include "window_model/fatal_report_text.h"
#include "window_model/window_template.h"

#include <QApplication>

#include <cfenv>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <new>

namespace zorvane {
namespace {

void enterExecutableDirectory()
{
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
        std::filesystem::current_path(executable.parent_path(), error);
}

void setFloatingPointEnvironment()
{
    // Out-of-range conversions of N must yield a value, never trap.
    std::fesetround(FE_TONEAREST);
#if defined(__GLIBC__)
    fedisableexcept(FE_ALL_EXCEPT);
#endif
    std::feclearexcept(FE_ALL_EXCEPT);
}

QtMessageHandler qtDefaultHandler = nullptr;

void reportWindowSystemFailure(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (qtDefaultHandler)
        qtDefaultHandler(type == QtFatalMsg ? QtCriticalMsg : type, context, message);
    if (type == QtFatalMsg)
        reportFatalError(kWindowBuildFailedMessage);
}

// While the toolkit connects to the window system and the window is built, a fatal toolkit
// message means the window cannot be made.
class WindowSystemFailureReport {
public:
    WindowSystemFailureReport() { qtDefaultHandler = qInstallMessageHandler(reportWindowSystemFailure); }
    ~WindowSystemFailureReport() { qInstallMessageHandler(qtDefaultHandler); }
    WindowSystemFailureReport(const WindowSystemFailureReport&) = delete;
    WindowSystemFailureReport& operator=(const WindowSystemFailureReport&) = delete;
};

// Every event of the user-interface thread passes through notify, so a std::bad_alloc thrown by
// a handler or by the toolkit is reported here, while the window system still shows the box,
// instead of unwinding through the event loop.
class ProgramApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::bad_alloc&) {
            reportHeapFailureOfUnknownSize();
        }
    }
};

int runWholeProgram()
{
    reportHeapFailuresFromThisThread();
    enterExecutableDirectory();

    // The program ignores its own arguments, so the toolkit sees none either.
    static char programName[] = "zorvane";
    static char* arguments[] = {programName, nullptr};
    int argumentCount = 1;

    // The toolkit comes up before the window description is checked, so that every report from
    // here on is shown in its box.
    std::unique_ptr<WindowSystemFailureReport> failureReport = std::make_unique<WindowSystemFailureReport>();
    ProgramApplication application(argumentCount, arguments);
    try {
        installToolkitTranslations(application);
        const WindowTemplate& windowTemplate = mainWindowTemplate();
        if (!templateProblems(windowTemplate).empty())
            reportFatalError(kTemplateLoadFailedMessage);
        setFloatingPointEnvironment();

        QApplication::setWindowIcon(applicationIcon());
        // Ties the window to its desktop entry, for its icon and menu entry on X11 and Wayland.
        QGuiApplication::setDesktopFileName(QStringLiteral(ZORVANE_APPLICATION_ID));
        MainWindowWiring wiring(windowTemplate);
        failureReport.reset();

        const int exitCode = QApplication::exec();
        raiseEventHold();
        return exitCode;
    } catch (const std::bad_alloc&) {
        reportHeapFailureOfUnknownSize();
    }
}

} // namespace

int runProgram()
{
    try {
        return runWholeProgram();
    } catch (const std::bad_alloc&) {
        // Before the toolkit is up, or while it is being set up: the report goes to stderr.
        reportHeapFailureOfUnknownSize();
    }
}

} // namespace zorvane
