#pragma once

#include <QMessageBox>
#include <QObject>
#include <QTimer>

#include <functional>
#include <vector>

namespace zorvane::testing {

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QMessageBox::StandardButton> buttons;
    bool owned = false;
    Qt::WindowModality modality = Qt::NonModal;
};

// Finds every message box that comes up while it lives, records it, runs `whileUp` with the box
// still shown and presses the box's first button. A box that never appears is simply not
// recorded, so the test fails on its expectations instead of hanging.
class BoxWatcher : public QObject {
    Q_OBJECT
public:
    explicit BoxWatcher(std::function<void(QMessageBox&)> whileUp = {});

    const std::vector<SeenBox>& seen() const { return seen_; }

private:
    void look();

    std::function<void(QMessageBox&)> whileUp_;
    std::vector<SeenBox> seen_;
    QTimer timer_;
};

} // namespace zorvane::testing
