/*
 * Cuts unwanted characters out of key presses and input method commits before Qt's handler gets
 * them. Events that lose nothing go on untouched; otherwise a changed copy travels in their place.
 */
#include "qt_window/typed_character_filter.h"

#include "window_model/typed_character_filter.h"

namespace zorvane {

QString filterTypedCharacters(const QString& typed)
{
    QString kept;
    kept.reserve(typed.size());
    for (const QChar character : typed)
        if (keepsTypedCharacter(character.unicode()))
            kept.append(character);
    return kept;
}

void TypedCharacterFilter::keyPress(QKeyEvent* event, const QtHandler<QKeyEvent>& qtHandler) const
{
    if (!on_)
        return qtHandler(event);
    const QString kept = filterTypedCharacters(event->text());
    // Keys without text, such as the arrows, compare equal here and pass unchanged.
    if (kept == event->text())
        return qtHandler(event);
    // The key itself stays, so shortcuts and editing keys still match; only its text is cut.
    QKeyEvent filtered(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                       event->nativeVirtualKey(), event->nativeModifiers(), kept, event->isAutoRepeat(),
                       static_cast<quint16>(event->count()));
    qtHandler(&filtered);
    // Qt's handler marks only the copy, so the original is accepted here and does not travel on to
    // the parent widget.
    event->accept();
}

void TypedCharacterFilter::inputMethod(QInputMethodEvent* event,
                                       const QtHandler<QInputMethodEvent>& qtHandler) const
{
    if (!on_)
        return qtHandler(event);
    const QString kept = filterTypedCharacters(event->commitString());
    if (kept == event->commitString())
        return qtHandler(event);
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    // The replacement range is carried over, so the commit still replaces the same text: "1a2"
    // goes in as "12".
    filtered.setCommitString(kept, event->replacementStart(), event->replacementLength());
    qtHandler(&filtered);
    event->accept();
}

} // namespace zorvane
