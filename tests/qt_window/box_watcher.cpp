/*
 * Polls the top-level widgets from a zero-interval timer, records a visible message box before
 * whileUp_ can change it, then closes it and goes on looking for the next.
 */
#include "tests/qt_window/box_watcher.h"

#include <QAbstractButton>
#include <QApplication>

namespace zorvane::testing {

BoxWatcher::BoxWatcher(std::function<void(QMessageBox&)> whileUp)
    : whileUp_(std::move(whileUp))
{
    // The timer only fires while some event loop runs, which during a test is the box's own.
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, &BoxWatcher::look);
    timer_.start();
}

void BoxWatcher::look()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (!box || !box->isVisible())
            continue;
        // whileUp_ may run an event loop, in which a running timer would find the same box again.
        timer_.stop();
        SeenBox seen{box->windowTitle(),   box->text(), box->icon(), {}, box->parentWidget() != nullptr,
                     box->windowModality()};
        for (QAbstractButton* button : box->buttons())
            seen.buttons.append(box->standardButton(button));
        seen_.push_back(seen);
        if (whileUp_)
            whileUp_(*box);
        // A box without buttons is rejected instead, so its event loop still ends.
        if (!box->buttons().isEmpty())
            box->buttons().first()->click();
        else
            box->reject();
        timer_.start();
        return;
    }
}

} // namespace zorvane::testing
