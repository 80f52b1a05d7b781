/*
 * Sends keys, clicks, input method text and pasted text to the main window and checks focus,
 * caret, selection and what the boxes hold. Typed and committed text is filtered on its way into a
 * number box, whereas pasted text goes in whole and is only interpreted when the view reads the
 * number. Each test and data row starts with a new, active window whose focus is in the log and
 * whose carets stand at the start of the text. Focus is followed through QApplication, so the
 * window must be active before any key is sent.
 */
#include "qt_window/main_window_wiring.h"
#include "tests/qt_window/box_watcher.h"
#include "tests/qt_window/window_test_support.h"
#include "window_model/program_texts.h"
#include "window_model/window_template.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QScrollBar>
#include <QTest>

#include <memory>

using namespace zorvane;
using namespace zorvane::testing;

// Types each character as a key of its own; characters beyond Latin-1 come as text-only keys,
// as a keyboard layout or compose sequence delivers them.
void typeText(QWidget* widget, const QString& text)
{
    for (const QChar character : text) {
        // ASCII characters are sent through QTest's own mapping from character to key; from 0x80
        // up the event carries the text and an unknown key.
        if (character.unicode() < 0x80) {
            QTest::keyClick(widget, character.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(character), {});
            QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(character), {});
        }
    }
}

class WindowInputTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void tabAndShiftTabWalkTheFocusOrder();
    void tabKeepsTheCaretInsteadOfSelectingAll();
    void selectionSurvivesLeavingAndIsHiddenMeanwhile_data();
    void selectionSurvivesLeavingAndIsHiddenMeanwhile();
    void hidingTheLogSelectionKeepsTheView();
    void tabNeverInsertsATab_data();
    void tabNeverInsertsATab();
    void theMetaKeyLeavesTabAndEscapeAsTheyAre();
    void escapeClosesFromAnyControl_data();
    void escapeClosesFromAnyControl();
    void enterOnlyBreaksLinesInTheLog_data();
    void enterOnlyBreaksLinesInTheLog();
    void spacePressesTheFocusedButton();
    void arrowKeysLeaveTheFocusOnAButton_data();
    void arrowKeysLeaveTheFocusOnAButton();
    void focusComesBackAfterReactivation();

    void typedCharactersAreFiltered_data();
    void typedCharactersAreFiltered();
    void committedInputMethodTextIsFiltered_data();
    void committedInputMethodTextIsFiltered();
    void shortcutsAndPasteStillWork();
    void clickBesideTheLineKeepsTheCaret();
    void readersThroughTheBoxes_data();
    void readersThroughTheBoxes();

private:
    // Null while no window of the program is active, so the tests that send keys to it rely on the
    // wait in init.
    QWidget* focused() const { return QApplication::focusWidget(); }
    std::unique_ptr<MainWindowWiring> wiring_;
};

void WindowInputTest::init()
{
    wiring_ = std::make_unique<MainWindowWiring>(mainWindowTemplate());
    // Waits for activation rather than mere exposure, because without it there is no focus widget
    // to send keys to.
    QVERIFY(QTest::qWaitForWindowActive(&wiring_->window()));
}

void WindowInputTest::cleanup()
{
    wiring_.reset();
}

void WindowInputTest::tabAndShiftTabWalkTheFocusOrder()
{
    MainWindow& window = wiring_->window();
    QCOMPARE(focused(), logBox(window));
    // Six Tabs from the log go through the other five stops and end in the log again, so the wrap
    // from the last control to the first is covered too.
    for (const ControlRole role :
         {ControlRole::TotalPersonTimesBox, ControlRole::BuyOnceButton, ControlRole::PersonTimesPerBatchBox,
          ControlRole::AutoBuyButton, ControlRole::AboutButton, ControlRole::Log}) {
        QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(focused(), window.control(role));
    }
    QTest::keyClick(focused(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focused(), window.control(ControlRole::AboutButton));
    // Shift with Tab can arrive as Backtab or as Tab with the Shift modifier; both forms must go
    // backwards.
    QTest::keyClick(focused(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focused(), window.control(ControlRole::AutoBuyButton));
}

void WindowInputTest::tabKeepsTheCaretInsteadOfSelectingAll()
{
    MainWindow& window = wiring_->window();
    QTest::keyClick(focused(), Qt::Key_Tab);
    SingleLineEdit* box = numberBox(window, ControlRole::TotalPersonTimesBox);
    QCOMPARE(focused(), box);
    // A QLineEdit normally selects all its text when Tab brings the focus. Here the caret stays at
    // 0, so the 5 goes in front of 7088 instead of replacing it.
    QVERIFY(!box->hasSelectedText());
    QTest::keyClicks(focused(), "5");
    QCOMPARE(box->text(), QString("57088"));
}

void WindowInputTest::selectionSurvivesLeavingAndIsHiddenMeanwhile_data()
{
    QTest::addColumn<ControlRole>("role");
    QTest::newRow("number box") << ControlRole::TotalPersonTimesBox;
    QTest::newRow("log") << ControlRole::Log;
}

void WindowInputTest::selectionSurvivesLeavingAndIsHiddenMeanwhile()
{
    QFETCH(ControlRole, role);
    MainWindow& window = wiring_->window();
    QWidget* box = window.control(role);
    box->setFocus(Qt::OtherFocusReason);

    // Selected right to left, so the caret stands at the selection's start.
    auto select = [&] {
        if (auto* line = qobject_cast<SingleLineEdit*>(box)) {
            // Starts at 3 and goes back by 2, so characters 1 and 2 are selected and the caret is
            // at 1.
            line->setSelection(3, -2);
        } else {
            QTextCursor cursor = logBox(window)->textCursor();
            cursor.setPosition(3);
            // The anchor stays at 3 while the caret moves to 1, the same selection as in the
            // number box.
            cursor.setPosition(1, QTextCursor::KeepAnchor);
            logBox(window)->setTextCursor(cursor);
        }
    };
    // Gives the selected text and the caret together. A selection restored in the other direction
    // would have the same text but its caret at 3, and the comparison would notice.
    auto selection = [&]() -> std::tuple<QString, int> {
        if (auto* line = qobject_cast<SingleLineEdit*>(box))
            return {line->selectedText(), line->cursorPosition()};
        const QTextCursor cursor = logBox(window)->textCursor();
        return {cursor.selectedText(), cursor.position()};
    };
    select();
    const auto before = selection();
    // Makes sure the selection was really made; otherwise two empty selections would compare equal
    // later on.
    QCOMPARE(std::get<0>(before).size(), 2);
    QCOMPARE(std::get<1>(before), 1);

    QTest::keyClick(box, Qt::Key_Tab);
    QVERIFY(focused() != box);
    QCOMPARE(std::get<0>(selection()), QString()); // hidden while away
    // Hiding the selection must not move the caret.
    QCOMPARE(std::get<1>(selection()), 1);

    QTest::keyClick(focused(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focused(), box);
    QCOMPARE(selection(), before);
    // The restored selection is live: typing replaces it.
    QTest::keyClicks(box, "9");
    const QString text = qobject_cast<SingleLineEdit*>(box) ? qobject_cast<SingleLineEdit*>(box)->text()
                                                            : logBox(window)->toPlainText();
    QVERIFY(text.startsWith(role == ControlRole::TotalPersonTimesBox ? QString("798")
                                                                     : qtext(kAboutText).left(1) + "9"));
}

void WindowInputTest::hidingTheLogSelectionKeepsTheView()
{
    MainWindow& window = wiring_->window();
    MultiLineEdit* log = logBox(window);
    // Sixty more lines give the log something to scroll, which the check on the scroll bar's
    // maximum confirms.
    for (int line = 0; line < 60; ++line)
        log->appendAtEnd(QStringLiteral("\r\nline"));
    QTextCursor cursor = log->textCursor();
    cursor.setPosition(1);
    // Selects two characters in the first line, far above where the view will be scrolled to.
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    log->setTextCursor(cursor);
    log->setFocus(Qt::OtherFocusReason);
    QScrollBar* scrollBar = log->verticalScrollBar();
    QVERIFY(scrollBar->maximum() > 0);

    // The user scrolls away from the selection, leaves, scrolls again and clicks back in.
    scrollBar->setValue(scrollBar->maximum() / 2);
    numberBox(window, ControlRole::TotalPersonTimesBox)->setFocus(Qt::MouseFocusReason);
    // Hiding the selection changes the cursor near the top; the view must not jump up there with
    // it.
    QCOMPARE(scrollBar->value(), scrollBar->maximum() / 2);
    scrollBar->setValue(scrollBar->maximum());
    // Gives the focus for the reason a click would, but without a mouse event, which would move
    // the caret and drop the selection.
    log->setFocus(Qt::MouseFocusReason);
    // The selection is back although it lies out of view, and the user's scroll position has not
    // changed.
    QCOMPARE(scrollBar->value(), scrollBar->maximum());
    QCOMPARE(log->textCursor().selectedText().size(), 2);
}

void WindowInputTest::tabNeverInsertsATab_data()
{
    QTest::addColumn<int>("modifiers");
    // The modifiers travel as int and are turned back into flags in the test.
    QTest::newRow("plain") << int(Qt::NoModifier);
    QTest::newRow("ctrl") << int(Qt::ControlModifier);
    QTest::newRow("alt") << int(Qt::AltModifier);
    QTest::newRow("ctrl+shift") << int(Qt::ControlModifier | Qt::ShiftModifier);
    QTest::newRow("meta") << int(Qt::MetaModifier);
}

void WindowInputTest::tabNeverInsertsATab()
{
    QFETCH(int, modifiers);
    MainWindow& window = wiring_->window();
    MultiLineEdit* log = logBox(window);
    QCOMPARE(focused(), log);
    // The key goes straight to the log. Where the focus ends up is not looked at here, only that
    // the text stays as it was.
    QTest::keyClick(log, Qt::Key_Tab, Qt::KeyboardModifiers(modifiers));
    QVERIFY(!log->toPlainText().contains('\t'));
    QCOMPARE(log->toPlainText(), qtext(kAboutText));
}

// The Windows or Command key is the system's: held down, it blocks neither Tab nor Esc.
void WindowInputTest::theMetaKeyLeavesTabAndEscapeAsTheyAre()
{
    MainWindow& window = wiring_->window();
    QTest::keyClick(focused(), Qt::Key_Tab, Qt::MetaModifier);
    QCOMPARE(focused(), window.control(ControlRole::TotalPersonTimesBox));
    QTest::keyClick(focused(), Qt::Key_Backtab, Qt::MetaModifier | Qt::ShiftModifier);
    QCOMPARE(focused(), logBox(window));
    QTest::keyClick(focused(), Qt::Key_Escape, Qt::MetaModifier);
    QVERIFY(!window.isVisible());
}

void WindowInputTest::escapeClosesFromAnyControl_data()
{
    QTest::addColumn<ControlRole>("role");
    // The three labels are left out, because the test needs a control that accepts the focus.
    for (const ControlRoleNames& control : kControlRoles)
        if (control.role != ControlRole::TotalPersonTimesLabel
            && control.role != ControlRole::PersonTimesPerBatchLabel
            && control.role != ControlRole::SpentLabel)
            QTest::newRow(control.templateName.data()) << control.role;
}

void WindowInputTest::escapeClosesFromAnyControl()
{
    QFETCH(ControlRole, role);
    MainWindow& window = wiring_->window();
    QWidget* control = window.control(role);
    control->setFocus(Qt::OtherFocusReason);
    // Proves that the control took the focus; otherwise the key would not be tested from where the
    // row says.
    QCOMPARE(focused(), control);
    QTest::keyClick(control, Qt::Key_Escape);
    QVERIFY(!window.isVisible());
}

void WindowInputTest::enterOnlyBreaksLinesInTheLog_data()
{
    QTest::addColumn<ControlRole>("role");
    QTest::addColumn<bool>("breaksLine");
    QTest::newRow("log") << ControlRole::Log << true;
    QTest::newRow("number box") << ControlRole::PersonTimesPerBatchBox << false;
    QTest::newRow("buy button") << ControlRole::BuyOnceButton << false;
    QTest::newRow("about button") << ControlRole::AboutButton << false;
}

void WindowInputTest::enterOnlyBreaksLinesInTheLog()
{
    QFETCH(ControlRole, role);
    QFETCH(bool, breaksLine);
    MainWindow& window = wiring_->window();
    QWidget* control = window.control(role);
    control->setFocus(Qt::OtherFocusReason);
    const QString logBefore = logBox(window)->toPlainText();
    const QString boxBefore = numberBox(window, ControlRole::PersonTimesPerBatchBox)->text();

    const BoxWatcher watcher;
    QTest::keyClick(control, Qt::Key_Return);
    // Return and the keypad's Enter are two different keys in Qt, so both are sent.
    QTest::keyClick(control, Qt::Key_Enter, Qt::KeypadModifier);

    QCOMPARE(focused(), control);
    QCOMPARE(window.windowTitle(), QString("Zorvane")); // no batch ran
    QVERIFY(watcher.seen().empty()); // no about box came up
    QCOMPARE(numberBox(window, ControlRole::PersonTimesPerBatchBox)->text(), boxBefore);
    // The caret of the log stands at 0, so the two keys put two empty lines in front of the text.
    QCOMPARE(logBox(window)->toPlainText(), breaksLine ? "\n\n" + logBefore : logBefore);
}

void WindowInputTest::spacePressesTheFocusedButton()
{
    MainWindow& window = wiring_->window();
    QPushButton* about = button(window, ControlRole::AboutButton);
    about->setFocus(Qt::OtherFocusReason);
    // Must exist before the key: the click raises the about box, which holds up keyClick until the
    // watcher has dismissed it.
    const BoxWatcher watcher;
    QTest::keyClick(about, Qt::Key_Space);
    QCOMPARE(watcher.seen().size(), std::size_t{1});
    QCOMPARE(watcher.seen().front().text, qtext(kAboutText));
}

void WindowInputTest::arrowKeysLeaveTheFocusOnAButton_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("left") << int(Qt::Key_Left);
    QTest::newRow("right") << int(Qt::Key_Right);
    QTest::newRow("up") << int(Qt::Key_Up);
    QTest::newRow("down") << int(Qt::Key_Down);
}

void WindowInputTest::arrowKeysLeaveTheFocusOnAButton()
{
    QFETCH(int, key);
    MainWindow& window = wiring_->window();
    // Qt by default lets arrow keys move the focus from one button to its neighbour; here the
    // focus must stay where it is for all three.
    for (const ControlRole role :
         {ControlRole::BuyOnceButton, ControlRole::AutoBuyButton, ControlRole::AboutButton}) {
        button(window, role)->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(focused(), static_cast<Qt::Key>(key));
        QCOMPARE(focused(), button(window, role));
    }
    // In an edit box the arrows still move the caret.
    SingleLineEdit* box = numberBox(window, ControlRole::TotalPersonTimesBox);
    box->setFocus(Qt::OtherFocusReason);
    // Position 2 lies in the middle of 7088, so both Left and Right have room to move.
    box->setCursorPosition(2);
    QTest::keyClick(box, static_cast<Qt::Key>(key));
    QCOMPARE(focused(), box);
    // Up and Down are excused, as there is no other line for them to go to; Left and Right must
    // have changed the position.
    QVERIFY(key == Qt::Key_Up || key == Qt::Key_Down || box->cursorPosition() != 2);
}

void WindowInputTest::focusComesBackAfterReactivation()
{
    MainWindow& window = wiring_->window();
    SingleLineEdit* box = numberBox(window, ControlRole::PersonTimesPerBatchBox);
    box->setFocus(Qt::OtherFocusReason);

    // A second top-level window takes the activation away. It lives until the end of the function,
    // so the main window gets the activation back by request and not because the other one closed.
    QWidget other;
    other.setFocusPolicy(Qt::StrongFocus);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The focus must return to the M box where it was, not to the log where a new window starts.
    QCOMPARE(focused(), box);
}

void WindowInputTest::typedCharactersAreFiltered_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letters dropped") << "12a3"
                                     << "123";
    // The filter looks at single characters and not at the number as a whole, so a minus passes in
    // any place and any number of times.
    QTest::newRow("minus anywhere") << "1-2--3"
                                    << "1-2--3";
    QTest::newRow("full-width digits dropped") << "７０８８"
                                               << "";
    // Dropping the point and the e leaves 1, 5 and 3. The typed text is not rejected as a whole,
    // nor is it read as 1500.
    QTest::newRow("point and exponent dropped") << "1.5e3"
                                                << "153";
    QTest::newRow("spaces and plus dropped") << " +7 "
                                             << "7";
    QTest::newRow("chinese dropped") << "五5"
                                     << "5";
}

void WindowInputTest::typedCharactersAreFiltered()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    MainWindow& window = wiring_->window();
    // Both boxes filter alike, so each row is typed into one and then the other, each time
    // starting from empty.
    for (const ControlRole role : kNumberBoxes) {
        SingleLineEdit* box = numberBox(window, role);
        box->clear();
        box->setFocus(Qt::OtherFocusReason);
        typeText(box, typed);
        QCOMPARE(box->text(), shown);
    }
}

void WindowInputTest::committedInputMethodTextIsFiltered_data()
{
    QTest::addColumn<QString>("committed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("full-width digits") << "７０８８"
                                       << "";
    QTest::newRow("ascii digits") << "12"
                                  << "12";
    // A commit brings several characters at once; the full-width letter in the middle is dropped
    // and those around it are kept.
    QTest::newRow("mixed") << "1ａ-2"
                           << "1-2";
}

void WindowInputTest::committedInputMethodTextIsFiltered()
{
    QFETCH(QString, committed);
    QFETCH(QString, shown);
    SingleLineEdit* box = numberBox(wiring_->window(), ControlRole::TotalPersonTimesBox);
    box->clear();
    box->setFocus(Qt::OtherFocusReason);
    QInputMethodEvent event;
    event.setCommitString(committed);
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack.
    QApplication::sendEvent(box, &event);
    QCOMPARE(box->text(), shown);
}

void WindowInputTest::shortcutsAndPasteStillWork()
{
    SingleLineEdit* box = numberBox(wiring_->window(), ControlRole::TotalPersonTimesBox);
    box->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(box->selectedText(), QString("7088"));
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->text(), QString());
    // Undo brings the deleted text back, so the filter has neither blocked the shortcut nor cost
    // the box its history.
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box->text(), QString("7088"));
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_Home);
    // With the caret brought to the start by Home, Delete removes the 7 and leaves 088.
    QTest::keyClick(box, Qt::Key_Delete);
    QCOMPARE(box->text(), QString("088"));

    QApplication::clipboard()->setText("abc");
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    // Letters that would be dropped if typed go in when pasted, at the caret in front of 088.
    QCOMPARE(box->text(), QString("abc088"));
}

void WindowInputTest::clickBesideTheLineKeepsTheCaret()
{
    SingleLineEdit* box = numberBox(wiring_->window(), ControlRole::PersonTimesPerBatchBox);
    // The caret's rectangle gives the height of the text line; the strips of the box above and
    // below it are what this test clicks on.
    const QRect line = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    QVERIFY2(line.top() > 0 && line.bottom() < box->height() - 1, "the box has no room beside its line");
    // Near the right edge, beyond the end of the text, where a click at the height of the line
    // would move the caret to the end.
    const int x = box->width() - 4;

    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(x, line.top() - 1));
    // The click still gives the box the focus, although it must leave the caret at 0.
    QCOMPARE(focused(), box);
    QCOMPARE(box->cursorPosition(), 0);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(x, line.bottom() + 1));
    QCOMPARE(box->cursorPosition(), 0);

    // A double click beside the line must not select the text either.
    QTest::mouseDClick(box, Qt::LeftButton, {}, QPoint(x, line.top() - 1));
    QVERIFY(!box->hasSelectedText());
    QCOMPARE(box->cursorPosition(), 0);
    // A drag that begins below the line must stay without effect even when the pointer then moves
    // into the line.
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(x, line.bottom() + 1));
    QTest::mouseMove(box, QPoint(2, line.center().y()));
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(2, line.center().y()));
    QVERIFY(!box->hasSelectedText());
    QCOMPARE(box->cursorPosition(), 0);

    // The counterpart: the same x at the height of the line does move the caret, so the clicks
    // above failed to move it only because of their height.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(x, line.center().y()));
    QCOMPARE(box->cursorPosition(), box->text().size());
}

// The two boxes are read by different rules. N is read as a decimal number with fraction and
// exponent, whose fraction is cut off, so 7088.9 gives 7088. M takes the leading digits and stops
// at the first other character, so 1e3 gives 1000 for N but 1 for M. Full-width characters count
// like their ASCII forms for both.
void WindowInputTest::readersThroughTheBoxes_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("m");
    QTest::newRow("full-width digits") << "７０８８" << 7088 << 7088;
    QTest::newRow("ideographic space first") << "　７０８８" << 7088 << 7088;
    QTest::newRow("full-width 1.5e2") << "１．５ｅ２" << 150 << 1;
    QTest::newRow("1e3") << "1e3" << 1000 << 1;
    QTest::newRow("7088.9") << "7088.9" << 7088 << 7088;
    // Values beyond 32 bits wrap around: 3000000000 - 4294967296 = -1294967296.
    QTest::newRow("3e9 as digits") << "3000000000" << -1294967296 << -1294967296;
    QTest::newRow("3e9") << "3e9" << -1294967296 << 3;
    // 1e19 is beyond even a signed 64-bit integer, whose limit is about 9.22e18; N then reads 0,
    // while M stops at the e and reads 1.
    QTest::newRow("1e19") << "1e19" << 0 << 1;
    // 4294967297 - 4294967296 = 1, the same wrap-around for both boxes.
    QTest::newRow("2^32+1") << "4294967297" << 1 << 1;
    QTest::newRow("empty") << "" << 0 << 0;
    QTest::newRow("trailing text") << "7088abc" << 7088 << 7088;
}

void WindowInputTest::readersThroughTheBoxes()
{
    QFETCH(QString, pasted);
    QFETCH(int, n);
    QFETCH(int, m);
    MainWindow& window = wiring_->window();
    // Goes through the clipboard because typing would lose the full-width digits, points and
    // letters that the readers have to cope with.
    QApplication::clipboard()->setText(pasted);
    for (const ControlRole role : kNumberBoxes) {
        SingleLineEdit* box = numberBox(window, role);
        box->setFocus(Qt::OtherFocusReason);
        // Selecting everything makes the paste replace the starting number instead of being added
        // to it.
        box->selectAll();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        // The box must hold the pasted text unchanged, so the numbers below come from the readers
        // and not from a filter.
        QCOMPARE(box->text(), pasted);
    }
    QCOMPARE(wiring_->view().readTotalPersonTimes(), n);
    QCOMPARE(wiring_->view().readPersonTimesPerBatch(), m);
}

QTEST_MAIN(WindowInputTest)
#include "tst_window_input.moc"
