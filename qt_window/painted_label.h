#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

namespace zorvane {

// A plain child window that paints its own text: face-coloured background, one line,
// left-aligned, centred vertically and cut off at its edges, never wrapped.
class PaintedLabel : public QWidget {
    Q_OBJECT
public:
    explicit PaintedLabel(QWidget* parent = nullptr);

    QString text() const { return text_; }
    // Takes effect on screen when the window next paints.
    void setText(const QString& text);
    void setTextColour(const QColor& colour);

signals:
    void textChanged(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    QColor textColour_{Qt::black};
};

} // namespace zorvane
