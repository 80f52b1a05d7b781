#include "qt_window/painted_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

namespace zorvane {

namespace {

// A painted label is static text to screen readers, as a platform label would be.
QAccessibleInterface* accessibleLabel(const QString& className, QObject* object)
{
    if (className == QLatin1String(PaintedLabel::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StaticText);
    return nullptr;
}

} // namespace

PaintedLabel::PaintedLabel(QWidget* parent)
    : QWidget(parent)
{
    static const bool factoryInstalled = (QAccessible::installFactory(accessibleLabel), true);
    Q_UNUSED(factoryInstalled);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintedLabel::setText(const QString& text)
{
    text_ = text;
    // Screen readers say what the label shows; Qt tells them when the name changes.
    setAccessibleName(text_);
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
