/*
 * Checks that installing Qt's Chinese catalogue leaves the main window's own wording alone, while
 * texts that come from Qt, a message box's OK and the edit menu's Paste, do change. The comparing
 * tests record the words first, install the catalogue and record them again from the same window.
 * Installed translators outlive a test, being held by the application object, so the cleanup after
 * each test removes them and the next one starts untranslated.
 */
#include "qt_common/toolkit_translations.h"
#include "qt_window/main_window_wiring.h"
#include "tests/qt_window/box_watcher.h"
#include "tests/qt_window/window_test_support.h"
#include "window_model/window_template.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTranslator>

#include <memory>

using namespace zorvane;
using namespace zorvane::testing;

namespace {

// Everything the window says in words: its caption, and each control's name, value and
// description as a screen reader reads them (a button's or a label's text is its name, a box's
// text its value).
QStringList wordsOf(const MainWindow& window)
{
    QStringList words{window.windowTitle()};
    for (const ControlTemplate& control : mainWindowTemplate().controls) {
        QAccessibleInterface* accessible =
            QAccessible::queryAccessibleInterface(window.control(control.role));
        for (const QAccessible::Text text : {QAccessible::Name, QAccessible::Value, QAccessible::Description})
            words << qtext(templateName(control.role)) + ": " + accessible->text(text);
    }
    return words;
}

// Destroying a QTranslator also takes it out of the application, so deleting is enough. Only
// direct children of the application object are found, which is where an installed catalogue has
// to sit for the cleanup to reach it.
void removeToolkitTranslations()
{
    qDeleteAll(qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly));
}

enum class MessageBoxCause { About, Win, RefusedRun };

void causeMessageBox(MainWindow& window, MessageBoxCause cause)
{
    switch (cause) {
    case MessageBoxCause::About: button(window, ControlRole::AboutButton)->click(); return;
    // One number in the pool and one purchase: the number bought is the one drawn, so the win box
    // comes whatever the clock and generator give.
    case MessageBoxCause::Win:
        numberBox(window, ControlRole::TotalPersonTimesBox)->setText("1");
        numberBox(window, ControlRole::PersonTimesPerBatchBox)->setText("1");
        button(window, ControlRole::BuyOnceButton)->click();
        return;
    case MessageBoxCause::RefusedRun:
        numberBox(window, ControlRole::PersonTimesPerBatchBox)->setText("0");
        button(window, ControlRole::AutoBuyButton)->click();
        return;
    }
}

struct ShownMessageBox {
    SeenBox seen;
    QStringList buttonLabels;
};

ShownMessageBox showMessageBox(MainWindow& window, MessageBoxCause cause)
{
    QStringList labels;
    // The labels are copied in the callback because the box itself is handed over only there, and
    // the watcher must exist before the box is caused.
    const BoxWatcher watcher([&labels](QMessageBox& box) {
        for (const QAbstractButton* button : box.buttons())
            labels << button->text();
    });
    causeMessageBox(window, cause);
    // No box, or more than one, gives an empty result, which the caller's check for a non-empty
    // text turns into a failure.
    if (watcher.seen().size() != 1)
        return {};
    return {watcher.seen().front(), labels};
}

} // namespace

// With Qt's texts in Chinese, the window's own texts stay exactly as the program writes them.
class WindowTranslationsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void windowKeepsItsWords();
    void boxesKeepTheirWords_data();
    void boxesKeepTheirWords();
    void longPasteTakesTheChineseMenusPaste();
};

void WindowTranslationsTest::initTestCase()
{
    // Installed only to learn whether the catalogue can be loaded, and removed before the skip can
    // return, so the first test starts untranslated.
    const bool found = installToolkitTranslations(*qApp);
    removeToolkitTranslations();
    if (!found)
        QSKIP("Qt's Chinese catalogue is missing (qt6-translations-l10n is not installed)");
}

void WindowTranslationsTest::cleanup()
{
    removeToolkitTranslations();
}

void WindowTranslationsTest::windowKeepsItsWords()
{
    auto wiring = std::make_unique<MainWindowWiring>(mainWindowTemplate());
    const QStringList untranslated = wordsOf(wiring->window());

    QVERIFY(installToolkitTranslations(*qApp));
    QCoreApplication::processEvents(); // the open window takes the language change
    QCOMPARE(wordsOf(wiring->window()), untranslated);
    // The first window met the catalogue while open; this one is built under it, so texts set
    // during construction are covered too.
    wiring = std::make_unique<MainWindowWiring>(mainWindowTemplate());
    QCOMPARE(wordsOf(wiring->window()), untranslated);
}

void WindowTranslationsTest::boxesKeepTheirWords_data()
{
    QTest::addColumn<MessageBoxCause>("cause");
    QTest::newRow("about box") << MessageBoxCause::About;
    QTest::newRow("win box") << MessageBoxCause::Win;
    QTest::newRow("refused automatic run") << MessageBoxCause::RefusedRun;
}

// Only the box's button is Qt's, and speaks as Qt's catalogue does.
void WindowTranslationsTest::boxesKeepTheirWords()
{
    QFETCH(MessageBoxCause, cause);
    MainWindowWiring wiring(mainWindowTemplate());
    const ShownMessageBox untranslated = showMessageBox(wiring.window(), cause);
    QVERIFY(installToolkitTranslations(*qApp));
    const ShownMessageBox translated = showMessageBox(wiring.window(), cause);

    QVERIFY(!untranslated.seen.text.isEmpty());
    QCOMPARE(translated.seen.title, untranslated.seen.title);
    QCOMPARE(translated.seen.text, untranslated.seen.text);
    QCOMPARE(translated.seen.icon, untranslated.seen.icon);
    QCOMPARE(translated.seen.buttons, untranslated.seen.buttons);
    QCOMPARE(translated.seen.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    // translate() hands back its source text when no catalogue has an entry, so without the check
    // against plain OK an untranslated button would pass.
    const QString ok = QCoreApplication::translate("QPlatformTheme", "OK");
    QVERIFY(ok != "OK");
    QCOMPARE(translated.buttonLabels, QStringList{ok});
}

// A number box takes a paste too long to undo whole through its menu's Paste, whatever
// language the menu speaks.
void WindowTranslationsTest::longPasteTakesTheChineseMenusPaste()
{
    QVERIFY(installToolkitTranslations(*qApp));
    MainWindowWiring wiring(mainWindowTemplate());
    QVERIFY(QTest::qWaitForWindowActive(&wiring.window()));
    SingleLineEdit* box = numberBox(wiring.window(), ControlRole::TotalPersonTimesBox);
    box->setFocus(Qt::OtherFocusReason);
    // End drops any selection and puts the cursor last, so the paste appends and the result is the
    // old text plus the pasted one.
    QTest::keyClick(box, Qt::Key_End);
    const QString before = box->text();
    const QString pasted(SingleLineEdit::kLongestUndoablePaste + 1, u'3');
    QApplication::clipboard()->setText(pasted);

    QContextMenuEvent opening(QContextMenuEvent::Keyboard, box->rect().center(),
                              box->mapToGlobal(box->rect().center()));
    QApplication::sendEvent(box, &opening);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    const QString label = QLineEdit::tr("&Paste");
    QVERIFY(label != "&Paste");
    QAction* paste = nullptr;
    // A menu entry may carry its shortcut after a tab, as in Paste, tab, Ctrl+V; only the part
    // before the tab is compared.
    for (QAction* action : menu->actions())
        if (action->text().section(u'\t', 0, 0) == label)
            paste = action;
    QVERIFY(paste);
    paste->trigger();
    menu->close();

    QVERIFY2(box->text() == before + pasted, "the paste is not whole");
    // Qt's own paste would have kept an undo record of it.
    QVERIFY(!box->isUndoAvailable());
}

QTEST_MAIN(WindowTranslationsTest)
#include "tst_window_translations.moc"
