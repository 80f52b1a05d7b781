#include "qt_window/main_window_wiring.h"
#include "tests/qt_window/heap_meter.h"
#include "tests/qt_window/window_test_support.h"
#include "window_model/program_texts.h"
#include "window_model/window_template.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <functional>
#include <memory>

using namespace zorvane;
using namespace zorvane::testing;

namespace {

// What the clipboard holds when Ctrl+V is pressed. A clipboard that nobody owns is what a
// desktop wiring starts with: the X clipboard then hands over data with no formats at all,
// and the offscreen platform hands over no data.
enum class Clipboard { NoData, NoFormats, PlainText, HtmlOnly, MarkdownFirst, ImageOnly, CrLfText };

void fillClipboard(Clipboard content)
{
    QClipboard* clipboard = QApplication::clipboard();
    auto* data = new QMimeData;
    switch (content) {
    case Clipboard::NoData:
        delete data;
        clipboard->clear();
        return;
    case Clipboard::NoFormats: break;
    case Clipboard::PlainText: data->setText("１２a"); break;
    case Clipboard::HtmlOnly: data->setHtml("<p><b>粗</b><i>12</i></p>"); break;
    case Clipboard::MarkdownFirst:
        data->setData("text/markdown", "**粗**12");
        data->setText("**粗**12");
        break;
    case Clipboard::ImageOnly: data->setImageData(QImage(4, 4, QImage::Format_RGB32)); break;
    case Clipboard::CrLfText: data->setText("1\r\n2"); break;
    }
    clipboard->setMimeData(data);
}

// The ways a user pastes into a number box: the last drops the clipboard's text from elsewhere
// at the end of the line.
enum class PasteRoute { ControlV, ShiftInsert, ContextMenu, DropAtTheEnd };

void pasteInto(SingleLineEdit* box, PasteRoute route)
{
    switch (route) {
    case PasteRoute::ControlV: QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier); return;
    case PasteRoute::ShiftInsert: QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier); return;
    case PasteRoute::ContextMenu: {
        QContextMenuEvent opening(QContextMenuEvent::Keyboard, box->rect().center(),
                                  box->mapToGlobal(box->rect().center()));
        QApplication::sendEvent(box, &opening);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        const QList<QAction*> actions = menu->actions();
        const auto paste = std::find_if(actions.begin(), actions.end(), [](const QAction* action) {
            return action->text().startsWith(QLineEdit::tr("&Paste"));
        });
        QVERIFY(paste != actions.end());
        QVERIFY((*paste)->isEnabled());
        (*paste)->trigger();
        menu->close();
        return;
    }
    case PasteRoute::DropAtTheEnd: {
        QMimeData dragged;
        dragged.setText(QApplication::clipboard()->text());
        const QPoint end(box->width() - 4, box->height() / 2);
        // The application hands a drop to the widget that took the drag's entry.
        QDragEnterEvent entry(end, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &entry);
        QVERIFY(entry.isAccepted());
        QDropEvent drop(end, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &drop);
        QVERIFY(drop.isAccepted());
        return;
    }
    }
}

// Qt keeps the whole line of a number box laid out, about 35 bytes a character, painting it takes
// about 29 more for a moment, and the text is held three times over: about 70 bytes in all. A
// paste that Qt also records for undo, character by character, takes about 100.
constexpr std::ptrdiff_t kMostHeapBytesPerPastedCharacter = 80;

} // namespace

class WindowPasteTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void anyClipboardPastesWithoutCrashing_data();
    void anyClipboardPastesWithoutCrashing();
    void hugeLineInTheLogStaysWrappedAndEditable_data();
    void hugeLineInTheLogStaysWrappedAndEditable();
    void hugeTextInANumberBoxStaysEditable();
    void longPasteIntoANumberBoxIsWholeAndLight_data();
    void longPasteIntoANumberBoxIsWholeAndLight();
    void pasteUndoesInOneStepUnlessLong_data();
    void pasteUndoesInOneStepUnlessLong();
    void caretStandsStillWhileALongTextHasTheFocus();
    void wordsWrapAtTheirBoundariesUntilAHugeLineComes();

private:
    std::unique_ptr<MainWindowWiring> wiring_;
};

void WindowPasteTest::init()
{
    wiring_ = std::make_unique<MainWindowWiring>(mainWindowTemplate());
    QVERIFY(QTest::qWaitForWindowActive(&wiring_->window()));
}

void WindowPasteTest::cleanup()
{
    wiring_.reset();
}

void WindowPasteTest::anyClipboardPastesWithoutCrashing_data()
{
    QTest::addColumn<ControlRole>("control");
    QTest::addColumn<Clipboard>("content");
    QTest::addColumn<QString>("inserted"); // at the caret, which stands at the start

    const struct {
        const char* name;
        Clipboard content;
        const char* inLog;
        const char* inNumberBox;
    } cases[] = {
        {"no data", Clipboard::NoData, "", ""},
        {"no formats", Clipboard::NoFormats, "", ""},
        {"plain text", Clipboard::PlainText, "１２a", "１２a"},
        {"rich text alone", Clipboard::HtmlOnly, "粗12", ""},
        {"markdown before plain text", Clipboard::MarkdownFirst, "**粗**12", "**粗**12"},
        {"image alone", Clipboard::ImageOnly, "", ""},
        {"CR LF", Clipboard::CrLfText, "1\n2", "1\r\n2"},
    };
    for (const auto& c : cases) {
        QTest::addRow("log, %s", c.name) << ControlRole::Log << c.content << QString(c.inLog);
        for (const ControlRole box : kNumberBoxes)
            QTest::addRow("%s, %s", templateName(box).data(), c.name)
                << box << c.content << QString(c.inNumberBox);
    }
}

void WindowPasteTest::anyClipboardPastesWithoutCrashing()
{
    QFETCH(ControlRole, control);
    QFETCH(Clipboard, content);
    QFETCH(QString, inserted);
    MainWindow& window = wiring_->window();
    QWidget* widget = window.control(control);
    widget->setFocus(Qt::OtherFocusReason);
    fillClipboard(content);

    if (MultiLineEdit* log = qobject_cast<MultiLineEdit*>(widget)) {
        log->moveCursor(QTextCursor::Start);
        const QString before = log->toPlainText();
        QTest::keyClick(log, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(log->toPlainText(), inserted + before);
        // Pasted text takes the log's own face and colour, whatever the source's formatting.
        for (QTextBlock::iterator it = log->document()->firstBlock().begin(); !it.atEnd(); ++it) {
            QCOMPARE(it.fragment().charFormat().fontWeight(), int(QFont::Normal));
            QVERIFY(!it.fragment().charFormat().fontItalic());
        }
    } else {
        auto* box = qobject_cast<SingleLineEdit*>(widget);
        box->setCursorPosition(0);
        const QString before = box->text();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box->text(), inserted + before);
    }
}

void WindowPasteTest::hugeLineInTheLogStaysWrappedAndEditable_data()
{
    QTest::addColumn<QString>("line");
    QTest::newRow("digits") << QString(1 << 20, u'7');
    QTest::newRow("Chinese") << QString(1 << 19, u'中');
    QTest::newRow("Latin word") << QString(1 << 20, u'x');
}

// One line of a mebibyte without a break point, pasted before the about text at start and then
// typed after. The suite's timeout is what catches a log that lays such a line out in quadratic
// time.
void WindowPasteTest::hugeLineInTheLogStaysWrappedAndEditable()
{
    QFETCH(QString, line);
    MultiLineEdit* log = logBox(wiring_->window());
    log->setFocus(Qt::OtherFocusReason);
    QApplication::clipboard()->setText(line);
    QTest::keyClick(log, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(log, Qt::Key_5);
    QCoreApplication::processEvents();

    QCOMPARE(log->toPlainText(), line + "5" + qtext(kAboutText));
    const QTextBlock block = log->document()->firstBlock();
    QVERIFY(block.layout()->lineCount() > 1000); // wrapped, not one endless line
    QCOMPARE(log->horizontalScrollBar()->maximum(), 0);
    QVERIFY(log->verticalScrollBar()->maximum() > 0);
}

void WindowPasteTest::hugeTextInANumberBoxStaysEditable()
{
    SingleLineEdit* box = numberBox(wiring_->window(), ControlRole::PersonTimesPerBatchBox);
    box->setFocus(Qt::OtherFocusReason);
    box->clear();
    QApplication::clipboard()->setText(QString(1 << 20, u'1'));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_Minus);
    QCOMPARE(box->text().size(), (1 << 20) + 1);
    // M is 2^20 ones modulo 2^32, negated: 954,437,177 read as a signed 32-bit value.
    QCOMPARE(wiring_->view().readPersonTimesPerBatch(), 954437177);
}

void WindowPasteTest::longPasteIntoANumberBoxIsWholeAndLight_data()
{
    QTest::addColumn<PasteRoute>("route");
    QTest::addColumn<QString>("before"); // what stands before and after the pasted text
    QTest::addColumn<QString>("after");
    QTest::newRow("Ctrl+V") << PasteRoute::ControlV << "1"
                            << "4";
    QTest::newRow("Shift+Insert") << PasteRoute::ShiftInsert << "1"
                                  << "4";
    QTest::newRow("context menu") << PasteRoute::ContextMenu << "1"
                                  << "4";
    QTest::newRow("drop") << PasteRoute::DropAtTheEnd << "1234"
                          << "";
}

// A mebibyte of text pasted over the selection "23" of "1234", then a key typed after it: the
// text is taken whole, the caret stands after it, and the heap never holds much more than the
// layout needs.
void WindowPasteTest::longPasteIntoANumberBoxIsWholeAndLight()
{
    QFETCH(PasteRoute, route);
    QFETCH(QString, before);
    QFETCH(QString, after);
    SingleLineEdit* box = numberBox(wiring_->window(), ControlRole::PersonTimesPerBatchBox);
    box->setFocus(Qt::OtherFocusReason);
    box->setText("1234");
    box->setSelection(1, 2);
    // Pasted text is not filtered as typed text is.
    const QString pasted = QStringLiteral("9a９-").repeated(1 << 18);
    QApplication::clipboard()->setText(pasted);
    QCoreApplication::processEvents();

    const HeapMeter meter;
    pasteInto(box, route);
    QTest::keyClick(box, Qt::Key_5);
    QCoreApplication::processEvents();
    const std::ptrdiff_t peakGrowth = meter.peakGrowth();

    QVERIFY2(box->text() == before + pasted + "5" + after, "the pasted text is not whole where it belongs");
    QCOMPARE(box->cursorPosition(), before.size() + pasted.size() + 1);
    QVERIFY(box->isModified());
    if (!HeapMeter::available())
        QSKIP("the heap is the sanitizer's and is not counted");
    const std::ptrdiff_t perCharacter = peakGrowth / pasted.size();
    QVERIFY2(perCharacter <= kMostHeapBytesPerPastedCharacter,
             qPrintable(QString("%1 heap bytes per pasted character").arg(perCharacter)));
}

void WindowPasteTest::pasteUndoesInOneStepUnlessLong_data()
{
    QTest::addColumn<PasteRoute>("route");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("undoable");
    const struct {
        const char* name;
        PasteRoute route;
    } routes[] = {{"Ctrl+V", PasteRoute::ControlV},
                  {"Shift+Insert", PasteRoute::ShiftInsert},
                  {"context menu", PasteRoute::ContextMenu},
                  {"drop", PasteRoute::DropAtTheEnd}};
    for (const auto& r : routes) {
        QTest::addRow("%s, short", r.name) << r.route << 100 << true;
        QTest::addRow("%s, longest undoable", r.name)
            << r.route << SingleLineEdit::kLongestUndoablePaste << true;
        QTest::addRow("%s, longer", r.name) << r.route << SingleLineEdit::kLongestUndoablePaste + 1 << false;
    }
}

// Qt's own paste or drop is one undo step; a longer one empties the history instead, so an undo
// never leaves part of a paste behind.
void WindowPasteTest::pasteUndoesInOneStepUnlessLong()
{
    QFETCH(PasteRoute, route);
    QFETCH(int, length);
    QFETCH(bool, undoable);
    SingleLineEdit* box = numberBox(wiring_->window(), ControlRole::TotalPersonTimesBox);
    box->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_1);
    QTest::keyClick(box, Qt::Key_Left);
    const QString pasted(length, u'3');
    QApplication::clipboard()->setText(pasted);
    pasteInto(box, route);
    // A drop lands where it is let go, the end of the line, not at the caret.
    const QString afterPaste = route == PasteRoute::DropAtTheEnd ? "70881" + pasted : "7088" + pasted + "1";
    QVERIFY(box->text() == afterPaste);

    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(box->text() == (undoable ? QString("70881") : afterPaste));
    QCOMPARE(box->isUndoAvailable(), undoable);
}

// Each step leaves the caret blinking at the desktop's pace or standing still.
void WindowPasteTest::caretStandsStillWhileALongTextHasTheFocus()
{
    const int desktopFlashTime = QApplication::cursorFlashTime();
    QVERIFY(desktopFlashTime > 0);
    MainWindow& window = wiring_->window();
    SingleLineEdit* box = numberBox(window, ControlRole::PersonTimesPerBatchBox);
    SingleLineEdit* otherBox = numberBox(window, ControlRole::TotalPersonTimesBox);
    const QString longText(SingleLineEdit::kLongestBlinkingLine + 1, u'1');

    const struct {
        const char* step;
        std::function<void()> act;
        bool still;
    } steps[] = {
        {"long text set without the focus", [&] { box->setText(longText); }, false},
        {"focus comes in", [&] { box->setFocus(Qt::TabFocusReason); }, true},
        {"focus goes to the other box", [&] { otherBox->setFocus(Qt::TabFocusReason); }, false},
        {"focus comes back", [&] { box->setFocus(Qt::BacktabFocusReason); }, true},
        {"text deleted to a short one",
         [&] {
             QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClick(box, Qt::Key_Backspace);
         },
         false},
        {"long text pasted",
         [&] {
             QApplication::clipboard()->setText(longText);
             QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
         },
         true},
        {"window closed with the focus in the box", [&] { wiring_.reset(); }, false},
    };
    for (const auto& step : steps) {
        step.act();
        QCoreApplication::processEvents();
        QVERIFY2(QApplication::cursorFlashTime() == (step.still ? 0 : desktopFlashTime), step.step);
    }

    // A box deleted while it has the focus sees no focus leave.
    auto loose = std::make_unique<SingleLineEdit>();
    loose->setText(longText);
    loose->show();
    QVERIFY(QTest::qWaitForWindowActive(loose.get()));
    loose->setFocus(Qt::OtherFocusReason);
    QCOMPARE(QApplication::cursorFlashTime(), 0);
    loose.reset();
    QCOMPARE(QApplication::cursorFlashTime(), desktopFlashTime);
}

namespace {

// Whether every line of the log's first paragraph after the first starts a word.
bool linesStartWords(const MultiLineEdit& log)
{
    const QTextBlock block = log.document()->firstBlock();
    const QString text = block.text();
    QTextLayout* layout = block.layout();
    if (layout->lineCount() < 2)
        return false;
    for (int i = 1; i < layout->lineCount(); ++i)
        if (text.at(layout->lineAt(i).textStart() - 1) != u' ')
            return false;
    return true;
}

} // namespace

void WindowPasteTest::wordsWrapAtTheirBoundariesUntilAHugeLineComes()
{
    MultiLineEdit* log = logBox(wiring_->window());
    QStringList words;
    for (int i = 0; i < 60; ++i)
        words << "word" + QString::number(i * 7919);
    const QString sentence = words.join(' ');
    log->clearText();
    log->appendAtEnd(sentence);
    QVERIFY(linesStartWords(*log));

    log->appendAtEnd("\r\n" + QString(1 << 16, u'7'));
    QVERIFY(!linesStartWords(*log)); // the whole log now wraps anywhere

    log->clearText(); // as an automatic run starts
    log->appendAtEnd(sentence);
    QVERIFY(linesStartWords(*log));
}

QTEST_MAIN(WindowPasteTest)
#include "tst_window_paste.moc"
