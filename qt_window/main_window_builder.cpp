/*
 * Turns a window template into a hidden MainWindow filled with its controls. For each template
 * entry buildMainWindow picks a maker by kind, which creates a parentless widget with its colours
 * and text; the loop then adds the name, font and focus policy, hands the widget to the window and
 * finally sets geometry and state. That order matters, because the height depends on the font and
 * visibility on having a parent.
 */
#include "qt_window/main_window_builder.h"

#include "qt_common/template_fonts.h"
#include "qt_window/multi_line_edit.h"
#include "qt_window/painted_label.h"
#include "qt_window/single_line_edit.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <array>
#include <optional>

namespace zorvane {
namespace {

QString textOf(std::string_view text)
{
    // The view need not end in a zero byte, so its length is passed along.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The system face colour is a marker, looked up in the application palette under the given role;
// any other value is read as RGB and made fully opaque.
QColor colourOf(TemplateColour colour, QPalette::ColorRole faceRole)
{
    if (colour == kSystemFaceColour)
        return QApplication::palette().color(faceRole);
    return QColor::fromRgb(static_cast<QRgb>(colour));
}

void applyColours(QWidget& widget, const ControlTemplate& control, QPalette::ColorRole textRole,
                  QPalette::ColorRole backgroundRole)
{
    QPalette palette = widget.palette();
    // The marker resolves to the window's colours even for edit boxes, so a box marked that way
    // gets the window background instead of the usual Base colour.
    palette.setColor(textRole, colourOf(control.textColour, QPalette::WindowText));
    palette.setColor(backgroundRole, colourOf(control.backgroundColour, QPalette::Window));
    widget.setPalette(palette);
}

QWidget* makeMultiLineEdit(const ControlTemplate& control)
{
    auto* edit = new MultiLineEdit;
    edit->setVerticalScrollBarPolicy(control.verticalScrollBar ? Qt::ScrollBarAlwaysOn
                                                               : Qt::ScrollBarAlwaysOff);
    edit->setLineWrapMode(control.wrapsLines ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    edit->setFrameStyle(control.sunkenBorder ? QFrame::StyledPanel | QFrame::Sunken : QFrame::NoFrame);
    applyColours(*edit, control, QPalette::Text, QPalette::Base);
    edit->setInitialText(textOf(control.initialText));
    return edit;
}

QWidget* makeSingleLineEdit(const ControlTemplate& control)
{
    auto* edit = new SingleLineEdit;
    edit->setIntegerInput(control.integerInput);
    edit->setFrame(control.sunkenBorder);
    edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    applyColours(*edit, control, QPalette::Text, QPalette::Base);
    edit->setText(textOf(control.initialText));
    // setText leaves the cursor at the end, which would scroll a long text's beginning out of
    // sight.
    edit->setCursorPosition(0);
    return edit;
}

QWidget* makeEditBox(const ControlTemplate& control)
{
    return control.multiLine ? makeMultiLineEdit(control) : makeSingleLineEdit(control);
}

QWidget* makeLabel(const ControlTemplate& control)
{
    auto* label = new PaintedLabel;
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, colourOf(control.backgroundColour, QPalette::Window));
    label->setPalette(palette);
    // The label paints with a text colour of its own, not the palette's, so applyColours would not
    // reach it.
    label->setTextColour(colourOf(control.textColour, QPalette::WindowText));
    label->setText(textOf(control.initialText));
    return label;
}

QWidget* makePushButton(const ControlTemplate& control)
{
    auto* button = new QPushButton(textOf(control.initialText));
    // Enter is handled by the window, so no button takes it as a default button.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

struct ControlFactory {
    ControlKind kind;
    QWidget* (*make)(const ControlTemplate&);
};

// A control kind without an entry here makes makeControl return null, and with it the whole build.
constexpr std::array kFactories{
    ControlFactory{ControlKind::EditBox, makeEditBox},
    ControlFactory{ControlKind::Label, makeLabel},
    ControlFactory{ControlKind::PushButton, makePushButton},
};

QWidget* makeControl(const ControlTemplate& control)
{
    for (const ControlFactory& factory : kFactories)
        if (factory.kind == control.kind)
            return factory.make(control);
    return nullptr;
}

// A single-line box is at least one line of its font plus its border high.
int heightFor(const QWidget& widget, const ControlTemplate& control)
{
    if (control.kind != ControlKind::EditBox || control.multiLine)
        return control.height;
    // The frame counts twice, above and below the text: with a font 19 high and a frame of 2, a
    // template height of 20 becomes 23, while 30 stays 30.
    const int edge = widget.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &widget);
    return std::max(control.height, QFontMetrics(widget.font()).height() + 2 * edge);
}

// A control without a name of its own is named by its text: Qt's buttons by theirs, the painted
// labels by the one they show.
void nameForScreenReaders(QWidget& widget, const ControlTemplate& control,
                          const WindowTemplate& windowTemplate)
{
    // The label is looked up in the template, not among the widgets, so it may be created later
    // than the control it names. If it is not found, the control's own accessible name is used.
    const ControlTemplate* label = control.label ? findControl(windowTemplate, *control.label) : nullptr;
    if (label)
        widget.setAccessibleName(textOf(label->initialText));
    else if (!control.accessibleName.empty())
        widget.setAccessibleName(textOf(control.accessibleName));
}

} // namespace

std::unique_ptr<MainWindow> buildMainWindow(const WindowTemplate& windowTemplate)
{
    auto window = std::make_unique<MainWindow>(windowTemplate.window);
    for (const ControlTemplate& control : windowTemplate.controls) {
        QWidget* widget = makeControl(control);
        // Returning here destroys the window together with the controls it already owns.
        if (!widget)
            return nullptr;
        widget->setObjectName(textOf(templateName(control.role)));
        if (control.font)
            widget->setFont(fontFromTemplate(*control.font));
        widget->setFocusPolicy(control.tabStop ? Qt::StrongFocus : Qt::NoFocus);
        nameForScreenReaders(*widget, control, windowTemplate);
        window->addControl(control.role, widget, control.tabStop,
                           control.kind == ControlKind::EditBox && control.multiLine);
        // Needs the font set above, since heightFor measures it.
        widget->setGeometry(control.left, control.top, control.width, heightFor(*widget, control));
        widget->setEnabled(control.enabled);
        // A widget without a parent would open as a window of its own here, so this follows
        // addControl. Inside the still hidden window it takes effect when the window is shown.
        widget->setVisible(control.visible);
    }
    return window;
}

} // namespace zorvane
