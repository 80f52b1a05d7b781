/*
 * Checks the window template, and the window built from it, against figures written out here, so
 * that a change in either shows as a failed comparison. A slot ending in _data fills the columns,
 * and the slot of the same name then runs once per row and fetches them. Cases that need widgets
 * build their own window from mainWindowTemplate() and drop it at the end, so no widget state
 * passes from one case to the next. The remaining cases change a copy of the template or give
 * plain numbers to the placement functions.
 */
#include "qt_common/application_icon.h"
#include "qt_window/main_window_builder.h"
#include "tests/qt_window/window_test_support.h"
#include "window_model/program_texts.h"
#include "window_model/window_placement.h"
#include "window_model/window_template.h"

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include <limits>

using namespace zorvane;
using namespace zorvane::testing;

// Lets a test data column hold a ControlKind and QFETCH read it back as that type.
Q_DECLARE_METATYPE(ControlKind)

class WindowLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void controlsMatchTheLayoutTable_data();
    void controlsMatchTheLayoutTable();
    void windowRecord();
    void creationAndFocusOrder();
    void templateProblemsFound_data();
    void templateProblemsFound();
    void unknownControlKindFailsTheBuild();
    void centringFormula_data();
    void centringFormula();
    void clientAreaWithinTheOuterSize_data();
    void clientAreaWithinTheOuterSize();
    void spentLabelPaintsOneClippedLine();
    void iconIsDrawnAtTheScreensPixels();
    void editBoxesAtStart();
};

// One row per control, in the order of the template. The figures are literals, not read from the
// template, so that the comparison means something; only the long text of the log comes from
// kAboutText. Rows with an empty face carry 0 for height and weight, and those zeros are not
// compared.
void WindowLayoutTest::controlsMatchTheLayoutTable_data()
{
    QTest::addColumn<ControlRole>("role");
    QTest::addColumn<ControlKind>("kind");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("tabStop");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("face"); // empty: the default UI font
    QTest::addColumn<int>("pixelHeight");
    QTest::addColumn<int>("weight");
    QTest::addColumn<QColor>("textColour"); // invalid: the platform's own
    QTest::addColumn<QColor>("background"); // invalid: the system face colour

    const QColor platform;
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    QTest::newRow("编辑框1") << ControlRole::Log << ControlKind::EditBox << QRect(0, 0, 328, 232) << true
                             << qtext(kAboutText) << "微软雅黑" << 16 << 400 << QColor(255, 0, 0) << white;
    QTest::newRow("编辑框2") << ControlRole::TotalPersonTimesBox << ControlKind::EditBox
                             << QRect(456, 8, 80, 24) << true << "7088"
                             << "" << 0 << 0 << black << white;
    QTest::newRow("按钮1") << ControlRole::BuyOnceButton << ControlKind::PushButton << QRect(344, 72, 72, 40)
                           << true << "购买一次"
                           << "" << 0 << 0 << platform << platform;
    QTest::newRow("标签1") << ControlRole::TotalPersonTimesLabel << ControlKind::Label
                           << QRect(336, 8, 104, 24) << false << "商品所需总人次数"
                           << "" << 0 << 0 << black << platform;
    QTest::newRow("编辑框3") << ControlRole::PersonTimesPerBatchBox << ControlKind::EditBox
                             << QRect(456, 40, 80, 24) << true << "100"
                             << "" << 0 << 0 << black << white;
    QTest::newRow("标签2") << ControlRole::PersonTimesPerBatchLabel << ControlKind::Label
                           << QRect(344, 40, 88, 24) << false << "一次买几人次"
                           << "" << 0 << 0 << black << platform;
    QTest::newRow("按钮2") << ControlRole::AutoBuyButton << ControlKind::PushButton << QRect(440, 72, 80, 40)
                           << true << "自动买"
                           << "" << 0 << 0 << platform << platform;
    // This label ends at 352 + 192 = 544, which is the right edge of the minimum client area in
    // windowRecord(). Making it wider or moving it right needs a wider client area as well.
    QTest::newRow("标签3") << ControlRole::SpentLabel << ControlKind::Label << QRect(352, 144, 192, 48)
                           << false << "标签"
                           << "宋体" << 24 << 700 << black << platform;
    // The lowest control along with the log: 200 + 32 = 232, the full minimum client height.
    QTest::newRow("按钮3") << ControlRole::AboutButton << ControlKind::PushButton << QRect(392, 200, 88, 32)
                           << true << "说明"
                           << "" << 0 << 0 << platform << platform;
}

// Checks each row twice, first against the template record and then against the widget built from
// it. A failure in the first half points at the table, one in the second half at the builder.
void WindowLayoutTest::controlsMatchTheLayoutTable()
{
    QFETCH(ControlRole, role);
    QFETCH(ControlKind, kind);
    QFETCH(QRect, geometry);
    QFETCH(bool, tabStop);
    QFETCH(QString, text);
    QFETCH(QString, face);
    QFETCH(int, pixelHeight);
    QFETCH(int, weight);
    QFETCH(QColor, textColour);
    QFETCH(QColor, background);

    const WindowTemplate& windowTemplate = mainWindowTemplate();
    const auto record = std::find_if(windowTemplate.controls.begin(), windowTemplate.controls.end(),
                                     [&](const ControlTemplate& c) { return c.role == role; });
    // Must come before the record is read, since a role missing from the template leaves an end
    // iterator.
    QVERIFY(record != windowTemplate.controls.end());
    QCOMPARE(record->kind, kind);
    QCOMPARE(QRect(record->left, record->top, record->width, record->height), geometry);
    QCOMPARE(record->tabStop, tabStop);
    QVERIFY(record->visible && record->enabled);
    QCOMPARE(qtext(record->initialText), text);
    // A record has a font of its own exactly when the row names a face.
    QCOMPARE(record->font.has_value(), !face.isEmpty());

    const std::unique_ptr<MainWindow> window = buildMainWindow(windowTemplate);
    QVERIFY(window);
    QWidget* widget = window->control(role);
    QVERIFY(widget);
    QCOMPARE(widget->objectName(), qtext(templateName(role)));
    QCOMPARE(widget->geometry(), geometry);
    QCOMPARE(widget->focusPolicy(), tabStop ? Qt::StrongFocus : Qt::NoFocus);
    QVERIFY(!widget->isHidden() && widget->isEnabled());

    if (!face.isEmpty()) {
        // value(0) gives an empty string for an empty family list, so a missing face fails the
        // comparison instead of reading out of range.
        QCOMPARE(widget->font().families().value(0), face);
        QCOMPARE(widget->font().pixelSize(), pixelHeight);
        QCOMPARE(widget->font().weight(), weight);
        // A face that shows the same characters follows where the named one is missing.
        QVERIFY(widget->font().families().size() > 1);
    } else {
        // The font is asked for by widget because Qt can hold a different default font for each
        // widget class.
        QCOMPARE(widget->font(), QApplication::font(widget));
    }

    switch (kind) {
    case ControlKind::EditBox: {
        const QPalette palette = widget->palette();
        QCOMPARE(palette.color(QPalette::Text), textColour);
        QCOMPARE(palette.color(QPalette::Base), background);
        // The template has one kind for both edit boxes, so the class of the widget decides which
        // set of checks applies.
        if (auto* log = qobject_cast<MultiLineEdit*>(widget)) {
            QCOMPARE(log->toPlainText(), text);
            QCOMPARE(log->lineWrapMode(), QPlainTextEdit::WidgetWidth);
            QCOMPARE(log->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            QCOMPARE(log->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
            // Without this, Tab would go to the text instead of moving the focus on, and the
            // keyboard could not leave the log that way.
            QVERIFY(log->tabChangesFocus());
        } else {
            auto* edit = qobject_cast<SingleLineEdit*>(widget);
            QVERIFY(edit);
            QCOMPARE(edit->text(), text);
            QVERIFY(edit->integerInput());
            QVERIFY(edit->hasFrame());
        }
        break;
    }
    case ControlKind::Label: {
        auto* painted = qobject_cast<PaintedLabel*>(widget);
        QVERIFY(painted);
        QCOMPARE(painted->text(), text);
        // A label has to follow the system face colour, so the expected value is read from the
        // application palette at run time and not from the row.
        QCOMPARE(painted->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Window));
        break;
    }
    case ControlKind::PushButton: {
        auto* push = qobject_cast<QPushButton*>(widget);
        QVERIFY(push);
        QCOMPARE(push->text(), text);
        // A default or auto-default button is pressed by Enter. Both are off, so Enter buys
        // nothing, which the random action test also expects.
        QVERIFY(!push->isDefault());
        QVERIFY(!push->autoDefault());
        break;
    }
    }
}

void WindowLayoutTest::windowRecord()
{
    const WindowRecord& record = mainWindowTemplate().window;
    QCOMPARE(QSize(record.outerWidth, record.outerHeight), QSize(574, 268));
    QCOMPARE(QSize(record.minimumClientWidth, record.minimumClientHeight), QSize(544, 232));

    const std::unique_ptr<MainWindow> window = buildMainWindow(mainWindowTemplate());
    QVERIFY(window);
    // Building must not show the window; that is left to the caller.
    QVERIFY(window->isHidden());
    QVERIFY(window->windowTitle().isEmpty());
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(flags & Qt::WindowStaysOnTopHint));
    // Equal minimum and maximum sizes are what fix the window's size. The next check uses >=
    // because the client area may be larger than the minimum, depending on the frame.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(window->width() >= 544 && window->height() >= 232);
    QVERIFY(!window->parentWidget());
}

// Compares the order of the child widgets, and the focus order apart from it. The focus order is
// the creation order with the three labels left out, so moving a record in the template changes
// both.
void WindowLayoutTest::creationAndFocusOrder()
{
    const std::unique_ptr<MainWindow> window = buildMainWindow(mainWindowTemplate());
    // Turns roles into widget pointers, so that whole orders can be compared as vectors.
    auto controls = [&window](std::initializer_list<ControlRole> roles) {
        std::vector<QWidget*> widgets;
        for (const ControlRole role : roles)
            widgets.push_back(window->control(role));
        return widgets;
    };
    // children() lists objects in the order they were added, as long as no widget is raised or
    // lowered. Children that are not widgets are skipped, since they are no controls.
    std::vector<QWidget*> created;
    for (QObject* child : window->children())
        if (child->isWidgetType())
            created.push_back(static_cast<QWidget*>(child));
    QCOMPARE(created,
             controls({ControlRole::Log, ControlRole::TotalPersonTimesBox, ControlRole::BuyOnceButton,
                       ControlRole::TotalPersonTimesLabel, ControlRole::PersonTimesPerBatchBox,
                       ControlRole::PersonTimesPerBatchLabel, ControlRole::AutoBuyButton,
                       ControlRole::SpentLabel, ControlRole::AboutButton}));
    QCOMPARE(window->focusOrder(), controls({ControlRole::Log, ControlRole::TotalPersonTimesBox,
                                             ControlRole::BuyOnceButton, ControlRole::PersonTimesPerBatchBox,
                                             ControlRole::AutoBuyButton, ControlRole::AboutButton}));
}

void WindowLayoutTest::templateProblemsFound_data()
{
    // "control" is an index into the template's controls, and "change" is written as field=value.
    // The index depends on the template order: 1 is 编辑框2, 2 is 按钮1, 3 is 标签1 and 8 is 按钮3.
    QTest::addColumn<int>("control");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("problem");
    // The number is taken from the enum, so the row still means the log if the enum values are
    // reordered.
    const QString logRole = "role=" + QString::number(static_cast<int>(ControlRole::Log));
    QTest::newRow("duplicate role") << 1 << logRole << "duplicate control 编辑框1";
    // With left=0 the button covers x 0 to 71 and y 72 to 111, all inside the 328 by 232 log.
    QTest::newRow("overlap") << 2 << "left=0"
                             << "按钮1 overlaps 编辑框1";
    // 500 + 88 = 588 goes past the client width of 544.
    QTest::newRow("outside") << 8 << "left=500"
                             << "按钮3 outside the client area";
    QTest::newRow("unknown role") << 3 << "role=42"
                                  << "control without a known role";
}

// Starts by showing that the unchanged template has no problems, so a problem found later comes
// from the one changed field.
void WindowLayoutTest::templateProblemsFound()
{
    QFETCH(int, control);
    QFETCH(QString, change);
    QFETCH(QString, problem);

    QVERIFY(templateProblems(mainWindowTemplate()).empty());
    WindowTemplate broken = mainWindowTemplate();
    // A reference into the copy; the shared template stays as it was for the other cases.
    ControlTemplate& record = broken.controls[static_cast<std::size_t>(control)];
    const QStringList parts = change.split('=');
    if (parts[0] == "role") {
        record.role = static_cast<ControlRole>(parts[1].toInt());
    } else {
        record.left = parts[1].toInt();
    }
    std::vector<std::string> problems = templateProblems(broken);
    // Looks for the expected text among all problems instead of comparing the list, because one
    // change may break several rules at once.
    QVERIFY2(std::find(problems.begin(), problems.end(), problem.toStdString()) != problems.end(),
             qPrintable(QString::number(problems.size()) + " problems"));
}

// An unknown kind must give a null pointer, not a window that lacks a control.
void WindowLayoutTest::unknownControlKindFailsTheBuild()
{
    WindowTemplate broken = mainWindowTemplate();
    broken.controls[4].kind = static_cast<ControlKind>(42);
    QVERIFY(!buildMainWindow(broken));
}

// The corner is (screen - outer size) / 2 on each axis, for an outer size of 574 by 268. For
// 1920x1080 that is 1346 / 2 = 673 and 812 / 2 = 406.
void WindowLayoutTest::centringFormula_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QPoint>("corner");
    QTest::newRow("1920x1080") << QSize(1920, 1080) << QPoint(673, 406);
    QTest::newRow("1366x768") << QSize(1366, 768) << QPoint(396, 250);
    // Here (573 - 574) / 2 is -1 / 2, which integer division makes 0. Rounding down, as a right
    // shift would, gives -1 and fails this row.
    QTest::newRow("573 wide truncates toward zero") << QSize(573, 269) << QPoint(0, 0);
    // Negative corners are kept and not raised to 0: -74 / 2 = -37 and -68 / 2 = -34.
    QTest::newRow("500 wide goes off the screen") << QSize(500, 200) << QPoint(-37, -34);
}

void WindowLayoutTest::centringFormula()
{
    QFETCH(QSize, screen);
    QFETCH(QPoint, corner);
    const PixelPoint position = centredFramePosition({screen.width(), screen.height()}, {574, 268});
    QCOMPARE(QPoint(position.x, position.y), corner);
}

// The client size is the outer size less the frame, but never below the minimum. The thin frame
// gives 574 - 3 - 3 = 568 and 268 - 26 - 3 = 239.
void WindowLayoutTest::clientAreaWithinTheOuterSize_data()
{
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QSize>("client");
    QTest::newRow("no frame known") << QMargins() << QSize(574, 268);
    QTest::newRow("thin frame") << QMargins(3, 26, 3, 3) << QSize(568, 239);
    // Subtracting gives 534 by 208. Both are under the minimum, so 544 by 232 wins and the whole
    // window becomes larger than 574 by 268.
    QTest::newRow("thick frame keeps the minimum") << QMargins(20, 40, 20, 20) << QSize(544, 232);
}

void WindowLayoutTest::clientAreaWithinTheOuterSize()
{
    QFETCH(QMargins, frame);
    QFETCH(QSize, client);
    const PixelSize size =
        clientSizeWithin({574, 268}, {frame.left(), frame.top(), frame.right(), frame.bottom()}, {544, 232});
    QCOMPARE(QSize(size.width, size.height), client);
}

// Renders the label into an image and measures the box around its dark pixels, which tells
// clipping, wrapping and vertical position apart without a stored reference picture.
void WindowLayoutTest::spentLabelPaintsOneClippedLine()
{
    const std::unique_ptr<MainWindow> window = buildMainWindow(mainWindowTemplate());
    PaintedLabel* spent = label(*window, ControlRole::SpentLabel);
    // Three amounts in a row at 24 pixels are far wider than the 192 pixel label, so the text has
    // to be cut or wrapped.
    spent->setText("共花2147483647元共花2147483647元共花2147483647元");
    const QImage image = spent->grab().toImage();
    const QColor face = QApplication::palette().color(QPalette::Window);
    // The corner pixel shows that the label fills its own background.
    QCOMPARE(image.pixelColor(0, 0), face);

    // Start values that any dark pixel replaces. If none is found, bottom stays -1, which the
    // check after the loop catches.
    int top = image.height();
    int bottom = -1;
    int right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 96) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                right = std::max(right, x);
            }
    QVERIFY2(bottom >= 0, "nothing painted");
    // Cut off at the right edge instead of wrapped onto a second line.
    QVERIFY(right >= image.width() - 4);
    // The picture has the screen's pixels, the font's metrics the window's.
    const int lineHeight = qRound(QFontMetrics(spent->font()).height() * image.devicePixelRatio());
    // A second line would add a whole line height to the distance between the first and last inked
    // rows.
    QVERIFY(bottom - top < lineHeight);
    // Centred vertically: about as much room above the ink as below it.
    QVERIFY(qAbs(top - (image.height() - 1 - bottom)) <= lineHeight / 3);
}

// Drawn from its SVG at every size and pixel ratio, not a small bitmap blown up.
void WindowLayoutTest::iconIsDrawnAtTheScreensPixels()
{
    const std::unique_ptr<MainWindow> window = buildMainWindow(mainWindowTemplate());
    // At a ratio of 1.5 the 16 pixel icon must come out as 24 by 24 pixels. An icon holding only
    // small bitmaps would return a smaller pixmap, as QIcon does not scale them up.
    const qreal ratio = window->devicePixelRatio();
    for (const int size : {16, 32, 48, 256}) {
        const QPixmap pixmap = applicationIcon().pixmap(QSize(size, size), ratio);
        QCOMPARE(pixmap.size(), QSize(size, size) * ratio);
    }
}

// The start state is checked before setText(), which moves the cursor to the end of the box.
void WindowLayoutTest::editBoxesAtStart()
{
    const std::unique_ptr<MainWindow> window = buildMainWindow(mainWindowTemplate());
    for (const ControlRole role : kNumberBoxes) {
        SingleLineEdit* box = numberBox(*window, role);
        QCOMPARE(box->cursorPosition(), 0);
        QVERIFY(!box->hasSelectedText());
        QCOMPARE(box->maxLength(), std::numeric_limits<int>::max());
        // Longer than QLineEdit's default limit of 32767 characters, beyond which setText() would
        // cut the text.
        const QString longText(40000, QChar('7'));
        box->setText(longText);
        QCOMPARE(box->text().size(), longText.size());
    }
    MultiLineEdit* log = logBox(*window);
    // Setting the long text must leave the log at its first line, not scrolled to the end.
    QCOMPARE(log->textCursor().position(), 0);
    QVERIFY(!log->textCursor().hasSelection());
    QCOMPARE(log->verticalScrollBar()->value(), 0);
}

QTEST_MAIN(WindowLayoutTest)
#include "tst_window_layout.moc"
