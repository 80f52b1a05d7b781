// Preloaded into the installed program, which has no test hooks: once the program's window is
// up and active it reports what it shows, then asks the window to close the way the window
// system's close button does, so the program's own exit code can be checked.
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <cstdio>

namespace {

QWidget* activeMainWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->isActiveWindow() && widget->windowHandle())
            return widget;
    return nullptr;
}

void say(const char* key, const QString& value)
{
    std::fprintf(stderr, "closer: %s=%s\n", key, value.toUtf8().constData());
}

void closeOnceShown()
{
    QWidget* window = activeMainWindow();
    if (!window) {
        QMetaObject::invokeMethod(qApp, closeOnceShown, Qt::QueuedConnection);
        return;
    }
    say("title", window->windowTitle());
    say("desktopFileName", QGuiApplication::desktopFileName());
    say("icon", window->windowIcon().pixmap(32).isNull() ? "none" : "shown");
    QCoreApplication::postEvent(window->windowHandle(), new QCloseEvent);
}

void armCloser()
{
    QMetaObject::invokeMethod(qApp, closeOnceShown, Qt::QueuedConnection);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(armCloser)
