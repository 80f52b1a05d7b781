/*
 * Draws one line of text in a widget that takes no focus. A new text or colour is stored and a
 * repaint scheduled; the text is also announced by a signal.
 */
#include "painted_label.h"

#include <QPainter>

namespace zorvane {

PaintedLabel::PaintedLabel(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // With this attribute Qt does not erase the background, so paintEvent must fill the whole
    // rectangle before drawing.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintedLabel::setText(const QString& text)
{
    text_ = text;
    update();
    emit textChanged(text_);
}

void PaintedLabel::setTextColour(const QColor& colour)
{
    textColour_ = colour;
    update();
}

void PaintedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setClipRect(rect());
    painter.setFont(font());
    painter.setPen(textColour_);
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text_);
}

} // namespace zorvane
