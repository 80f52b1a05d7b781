/*
 * Drives the main window by clicks and compares what its caption, spent display and log show after
 * single batches, an automatic run, a refused run and the about box. A box runs its own event loop
 * inside the click that raises it, so a BoxWatcher is set up before such a click; its callback
 * looks at the window while the box is up, and what it saw is compared after the click returns.
 * Each test starts with a new window, whose log holds the about text and whose spent display reads
 * 标签.
 */
#include "qt_common/busy_pointer.h"
#include "qt_common/info_box.h"
#include "qt_window/main_window_wiring.h"
#include "simulation/random_source.h"
#include "simulation/simulator.h"
#include "tests/qt_window/box_watcher.h"
#include "tests/qt_window/window_test_support.h"
#include "tests/support/recording_view.h"
#include "window_model/program_texts.h"
#include "window_model/window_template.h"

#include <QApplication>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>

#include <memory>

using namespace zorvane;
using namespace zorvane::testing;

namespace {

// Records what 标签3 shows each time it is really painted.
class PaintRecorder : public QObject {
public:
    // The label is held by reference and must outlive the recording. Qt drops the filter by itself
    // when the recorder is destroyed.
    explicit PaintRecorder(PaintedLabel& label)
        : label_(label)
    {
        label.installEventFilter(this);
    }
    QStringList painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter sees the event before the label does, so the text noted is the one about to
        // be painted. A text that is set and replaced between two paints leaves no entry.
        if (watched == &label_ && event->type() == QEvent::Paint)
            painted << label_.text();
        // Returning true would swallow the event and the label would never be drawn.
        return false;
    }

private:
    PaintedLabel& label_;
};

// Input sent to the window's handle is placed in window coordinates, so the control's own centre
// is mapped up to its top-level window.
QPoint centreInWindow(QWidget* control)
{
    return control->mapTo(control->window(), control->rect().center());
}

} // namespace

class WindowDisplayTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void oneBatchOnScreen();
    void batchesAppendOneLineEach();
    void appendGoesToTheVeryEnd();
    void autoRunShowsOnlyItsTotal();
    void autoRunShowsWhatItsBatchesShowed();
    void autoRunRefusedWhenItCannotWin_data();
    void autoRunRefusedWhenItCannotWin();
    void aboutBoxBlocksTheWindow();

private:
    MainWindow& window() { return wiring_->window(); }
    // Sets the texts without key events, so the boxes can also be given an empty text or "-5" in
    // one step.
    void setInputs(const QString& n, const QString& m)
    {
        numberBox(window(), ControlRole::TotalPersonTimesBox)->setText(n);
        numberBox(window(), ControlRole::PersonTimesPerBatchBox)->setText(m);
    }
    std::unique_ptr<MainWindowWiring> wiring_;
};

void WindowDisplayTest::init()
{
    wiring_ = std::make_unique<MainWindowWiring>(mainWindowTemplate());
    // Paint events and input through the window handle need a window that is really on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(&window()));
}

void WindowDisplayTest::cleanup()
{
    wiring_.reset();
}

void WindowDisplayTest::oneBatchOnScreen()
{
    // Without a purchase the generator is never reseeded: its first output from the start
    // state gives the winning number 42.
    setInputs("7088", "0");
    // Each change signal adds its name, so the list shows both the order of the three effects and
    // that each came just once.
    QStringList effects;
    connect(&window(), &QWidget::windowTitleChanged, this, [&] { effects << "caption"; });
    connect(label(window(), ControlRole::SpentLabel), &PaintedLabel::textChanged, this,
            [&] { effects << "label"; });
    connect(logBox(window()), &QPlainTextEdit::textChanged, this, [&] { effects << "log"; });

    const BoxWatcher watcher;
    QTest::mouseClick(button(window(), ControlRole::BuyOnceButton), Qt::LeftButton);

    QCOMPARE(effects, QStringList({"caption", "label", "log"}));
    // The watcher would have noted a box; a batch of 0 person-times must bring up none.
    QVERIFY(watcher.seen().empty());
    QCOMPARE(window().windowTitle(), QString("Zorvane    本次中奖号：42"));
    QCOMPARE(label(window(), ControlRole::SpentLabel)->text(), QString("共花0元"));
    // The first line continues the about text's last line.
    QCOMPARE(logBox(window())->toPlainText(), qtext(kAboutText) + "正在第1购买……\n");
}

void WindowDisplayTest::batchesAppendOneLineEach()
{
    setInputs("7088", "100");
    const BoxWatcher watcher; // a batch may win; its box is dismissed
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(button(window(), ControlRole::BuyOnceButton), Qt::LeftButton);

    // Each batch adds its 100 person-times to the total: 3 × 100 = 300.
    QCOMPARE(label(window(), ControlRole::SpentLabel)->text(), QString("共花300元"));
    QVERIFY(window().windowTitle().startsWith("Zorvane    本次中奖号："));
    // The draw is not fixed here, so there may be no box at all; those that came must be win
    // boxes.
    for (const SeenBox& box : watcher.seen())
        QCOMPARE(box.text, QString("中奖了"));
    // One CR LF, one line break: no empty line between the lines.
    QCOMPARE(logBox(window())->toPlainText(),
             qtext(kAboutText) + "正在第1购买……\n正在第2购买……\n正在第3购买……\n");
    // Three line breaks make four blocks, the last of them empty. The about text is a single line
    // and adds none.
    QCOMPARE(logBox(window())->document()->blockCount(), 4);
}

void WindowDisplayTest::appendGoesToTheVeryEnd()
{
    MultiLineEdit* log = logBox(window());
    // Enough lines to overflow the log, so that the scroll bar has a range to move in.
    for (int i = 0; i < 200; ++i)
        wiring_->view().appendLog("行\r\n");
    log->setFocus();
    QTextCursor cursor = log->textCursor();
    cursor.setPosition(5);
    // Leaves a selection of 15 characters near the top; the x typed below replaces it, and the
    // caret stays there, far from the end.
    cursor.setPosition(20, QTextCursor::KeepAnchor);
    log->setTextCursor(cursor);
    log->verticalScrollBar()->setValue(0);
    QTest::keyClicks(log, "x"); // the user types in the middle

    wiring_->view().appendLog("最后\r\n");

    const QString text = log->toPlainText();
    QVERIFY(text.endsWith("行\n最后\n"));
    QVERIFY(text.contains('x'));
    QVERIFY(!log->textCursor().hasSelection());
    // Plain text has one character for each block break, so its size is also the last caret
    // position in the document.
    QCOMPARE(log->textCursor().position(), text.size());
    // Scrolled down from the top so that the caret, after the new line, is in view.
    QVERIFY(log->verticalScrollBar()->value() > 0);
    QVERIFY(log->viewport()->rect().contains(log->cursorRect()));
}

void WindowDisplayTest::autoRunShowsOnlyItsTotal()
{
    // A batch of 10 out of 200 person-times costs 10, so the total to expect is ten times the
    // number of log lines.
    setInputs("200", "10");
    {
        // One batch in twenty wins at these inputs, and its box must not wait for a click forever.
        const BoxWatcher earlierBatch;
        QTest::mouseClick(button(window(), ControlRole::BuyOnceButton),
                          Qt::LeftButton); // a batch before the run
        // Lets the paint of the earlier batch's total happen now; left pending, it would be
        // recorded below as if it belonged to the run.
        QCoreApplication::processEvents();
    }

    PaintRecorder recorder(*label(window(), ControlRole::SpentLabel));
    QList<Qt::CursorShape> cursorsDuringRun;
    // The log changes while the run is under way, so its change signal serves as a probe for the
    // pointer shape at that moment.
    connect(logBox(window()), &QPlainTextEdit::textChanged, this, [&] {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        // Without an override pointer the arrow is noted, which fails the comparison with the wait
        // pointer below.
        cursorsDuringRun << (cursor ? cursor->shape() : Qt::ArrowCursor);
    });
    QStringList paintedWhileUp;
    bool cursorRestoredWhileUp = false;
    const BoxWatcher watcher([&](QMessageBox&) {
        cursorRestoredWhileUp = QGuiApplication::overrideCursor() == nullptr;
        // The box's own loop repaints the window; what it painted is checked after the box.
        static_cast<void>(QTest::qWaitFor([&] { return !recorder.painted.isEmpty(); }, 30000));
        paintedWhileUp = recorder.painted;
    });
    QTest::mouseClick(button(window(), ControlRole::AutoBuyButton), Qt::LeftButton);

    QCOMPARE(watcher.seen().size(), std::size_t{1});
    QCOMPARE(watcher.seen().front().text, QString("中奖了"));
    // The run starts the log afresh: neither the about text nor the earlier batch's line may
    // remain, and counting begins again at 1.
    const QStringList lines = logBox(window())->toPlainText().split('\n', Qt::SkipEmptyParts);
    QVERIFY(!lines.isEmpty());
    for (int i = 0; i < lines.size(); ++i)
        QCOMPARE(lines[i], QString("正在第%1购买……").arg(i + 1));
    // With 17 lines, for example, the display must read 共花170元; the 10 spent on the earlier batch
    // are not included.
    const QString total = QString("共花%1元").arg(10 * lines.size());
    QCOMPARE(label(window(), ControlRole::SpentLabel)->text(), total);

    QVERIFY(!cursorsDuringRun.isEmpty());
    for (Qt::CursorShape shape : cursorsDuringRun)
        QCOMPARE(shape, Qt::WaitCursor);
    QVERIFY(cursorRestoredWhileUp);
    QVERIFY(!QGuiApplication::overrideCursor());
    // Neither "0" nor any intermediate total ever reached the screen.
    QVERIFY(!paintedWhileUp.isEmpty());
    // The label may be painted several times while the box is up, and each time it must already
    // show the final total.
    for (const QString& painted : paintedWhileUp)
        QCOMPARE(painted, total);
}

void WindowDisplayTest::autoRunShowsWhatItsBatchesShowed()
{
    // The window's run and a run without a window read the same clock script from the same
    // start, so they buy and draw the same; the window gathers its log lines and its captions
    // during the run, and must end up showing what the batches showed, as they showed it.
    const auto script = [] { return [tick = 0u]() mutable { return 5000u + tick++ / 3; }; };
    // Takes the place of the window that init built, which read no script; the new one has to be
    // waited for again.
    wiring_ = std::make_unique<MainWindowWiring>(mainWindowTemplate(), script());
    QVERIFY(QTest::qWaitForWindowExposed(&window()));
    setInputs("3000", "1");

    RecordingView batches;
    batches.totalPersonTimes = 3000;
    batches.personTimesPerBatch = 1;
    RandomSource random(script());
    // Runs to its end without a window. The recorded calls then serve as the expected result for
    // the window's run.
    Simulator(batches, random).autoBuy();
    QString expectedLog;
    for (const RecordingView::Call& line : batches.callsOf("appendLog"))
        expectedLog += QString::fromStdString(line.text).replace("\r\n", "\n");
    // Every batch sets a caption; only the last one can still be standing at the end of the run.
    const QString expectedCaption = QString::fromStdString(batches.callsOf("setTitle").back().text);
    // Guards the comparison itself: with a very short run, gathering the lines would hardly be
    // tested.
    QVERIFY(batches.callsOf("appendLog").size() > 10);

    int logChanges = 0;
    connect(logBox(window()), &QPlainTextEdit::textChanged, this, [&] { ++logChanges; });
    QString logUnderBox;
    QString captionUnderBox;
    const BoxWatcher watcher([&](QMessageBox&) {
        // Read while the box is still up, because the user must find log and caption complete
        // then, not only after dismissing it.
        logUnderBox = logBox(window())->toPlainText();
        captionUnderBox = window().windowTitle();
    });
    QTest::mouseClick(button(window(), ControlRole::AutoBuyButton), Qt::LeftButton);

    QCOMPARE(watcher.seen().size(), std::size_t{1});
    QCOMPARE(logUnderBox, expectedLog);
    QCOMPARE(captionUnderBox, expectedCaption);
    QCOMPARE(logBox(window())->toPlainText(), expectedLog);
    QCOMPARE(window().windowTitle(), expectedCaption);
    QCOMPARE(label(window(), ControlRole::SpentLabel)->text(),
             QString::fromStdString(batches.callsOf("setSpentText").back().text));
    // Emptied once, then filled in one go.
    QCOMPARE(logChanges, 2);
}

// With M at 0 or below no person-times are bought, and with N at 0 there is nothing to win. The
// last row leaves the N box empty, which reads as 0.
void WindowDisplayTest::autoRunRefusedWhenItCannotWin_data()
{
    QTest::addColumn<QString>("n");
    QTest::addColumn<QString>("m");
    QTest::newRow("M is 0") << "7088"
                            << "0";
    QTest::newRow("M negative") << "7088"
                                << "-5";
    QTest::newRow("N is 0") << ""
                            << "100";
}

void WindowDisplayTest::autoRunRefusedWhenItCannotWin()
{
    QFETCH(QString, n);
    QFETCH(QString, m);
    setInputs(n, m);
    bool cursorRestoredWhileUp = false;
    // The refusal must not come up under a wait pointer, since the user has to click it away.
    const BoxWatcher watcher(
        [&](QMessageBox&) { cursorRestoredWhileUp = QGuiApplication::overrideCursor() == nullptr; });
    QTest::mouseClick(button(window(), ControlRole::AutoBuyButton), Qt::LeftButton);

    QCOMPARE(watcher.seen().size(), std::size_t{1});
    QCOMPARE(watcher.seen().front().text, QString::fromUtf8(kAutoBuyRefusedText));
    QCOMPARE(watcher.seen().front().title, QString("信息："));
    QVERIFY(cursorRestoredWhileUp);
    QVERIFY(!QGuiApplication::overrideCursor());
    // A refused run leaves no trace: log, spent display and caption still hold their starting
    // texts.
    QCOMPARE(logBox(window())->toPlainText(), qtext(kAboutText));
    QCOMPARE(label(window(), ControlRole::SpentLabel)->text(), QString("标签"));
    QCOMPARE(window().windowTitle(), QString("Zorvane"));
}

void WindowDisplayTest::aboutBoxBlocksTheWindow()
{
    QString titleAfterClick;
    bool stillVisibleAfterEscape = false;
    const BoxWatcher watcher([&](QMessageBox&) {
        // Real input through the platform: the box keeps it off the main window.
        QTest::mouseClick(window().windowHandle(), Qt::LeftButton, {},
                          centreInWindow(button(window(), ControlRole::BuyOnceButton)));
        QTest::keyClick(window().windowHandle(), Qt::Key_Escape);
        // Delivers what the click and the key may have left in the queue, so that anything that
        // got past the box would show in the two reads below.
        QCoreApplication::processEvents();
        // A batch would have put a winning number into the caption, and Escape would have hidden
        // the window; the two values tell whether either input got through.
        titleAfterClick = window().windowTitle();
        stillVisibleAfterEscape = window().isVisible();
    });
    QTest::mouseClick(button(window(), ControlRole::AboutButton), Qt::LeftButton);

    QCOMPARE(watcher.seen().size(), std::size_t{1});
    const SeenBox& box = watcher.seen().front();
    QCOMPARE(box.title, QString("信息："));
    QCOMPARE(box.text, qtext(kAboutText));
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.buttons, QList<QMessageBox::StandardButton>({QMessageBox::Ok}));
    // The box has no owner, so it is the application-wide modality checked next that has to keep
    // input off the window.
    QVERIFY(!box.owned);
    QCOMPARE(box.modality, Qt::ApplicationModal);
    QCOMPARE(titleAfterClick, QString("Zorvane"));
    QVERIFY(stillVisibleAfterEscape);

    // Once the box is gone the window reacts again.
    QTest::mouseClick(window().windowHandle(), Qt::LeftButton, {},
                      centreInWindow(button(window(), ControlRole::BuyOnceButton)));
    QVERIFY(window().windowTitle().startsWith("Zorvane    本次中奖号："));
}

QTEST_MAIN(WindowDisplayTest)
#include "tst_window_display.moc"
