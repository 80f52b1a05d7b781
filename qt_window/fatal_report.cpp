#include "qt_window/fatal_report.h"

#include "qt_common/busy_pointer.h"
#include "window_model/event_hold.h"
#include "window_model/fatal_report_text.h"
#include "window_model/program_texts.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QScreen>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace zorvane {
namespace {

std::atomic_flag reporting = ATOMIC_FLAG_INIT;

bool windowSystemReady()
{
    // While QApplication is still being set up (a platform that failed to load) there is no
    // screen yet, and a box cannot be shown.
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr
           && QGuiApplication::primaryScreen() != nullptr;
}

void showReportBox(const std::string& text)
{
    // Closing the main window meanwhile must not end the report's loop early.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QtBusyPointer::endEarly();

    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(kFatalReportTitle), QString::fromStdString(text),
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    // The main window stays enabled under the report; the event hold keeps its buttons idle.
    box.setWindowModality(Qt::NonModal);
    QEventLoop loop;
    QObject::connect(&box, &QMessageBox::finished, &loop, &QEventLoop::quit);
    box.show();
    box.raise();
    box.activateWindow();
    while (box.isVisible())
        loop.exec();
}

} // namespace

void reportFatalError(std::string_view message)
{
    if (reporting.test_and_set())
        std::_Exit(-1);
    raiseEventHold();

    const std::string text = fatalReportText(message);
    if (windowSystemReady()) {
        showReportBox(text);
    } else {
        std::fputs(text.c_str(), stderr);
        std::fputc('\n', stderr);
    }
    std::fflush(nullptr);
    std::_Exit(-1);
}

} // namespace zorvane
