/*
 * Drives a real odds window through its boxes, button, mouse and clipboard, and compares what its
 * controls show with texts, rows and plot areas computed by the model's functions. The usual path
 * is to fill boxes, click start, handle messages until the run ends and read window_.report(),
 * from which the expected figures, captions and CSV are derived. Tests that need a run still under
 * way ask for too many runs to finish, then stop it with a second click on the same button. Saved
 * pictures are decoded and searched for the curves' colours.
 */
#include "odds/machine_grid.h"
#include "odds/number_texts.h"
#include "odds/report_csv.h"
#include "odds_window_model/chart_palette.h"
#include "odds_window_model/chart_series.h"
#include "odds_window_model/figures_rows.h"
#include "tests/win32_odds_window/odds_window_fixture.h"
#include "tests/win32_odds_window/png_reading.h"
#include "tests/win32_odds_window/temporary_folder.h"
#include "win32_common/font_metrics.h"
#include "win32_odds_window/chart_drawing.h"
#include "win32_odds_window/chart_ink.h"
#include "win32_odds_window/machine_grid_drawing.h"
#include "win32_odds_window/system_error_text.h"

#include <algorithm>
#include <fstream>
#include <iterator>

using namespace zorvane;
using namespace zorvane::testing;
using win32_odds::OddsControl;

namespace {

// Reads a cell through a fixed buffer and cuts the string at the first null. Text beyond 511
// characters would come back shortened, so a longer cell needs a larger buffer here.
std::string listViewText(HWND list, int row, int column)
{
    std::wstring text(512, L'\0');
    ListView_GetItemText(list, row, column, text.data(), static_cast<int>(text.size()));
    text.resize(text.find(L'\0'));
    return win32::utf8FromWide(text);
}

// A multi-line edit control breaks its lines with a carriage return and a line feed, while the
// model's texts are compared with plain line feeds.
std::string withoutCarriageReturns(std::string text)
{
    std::erase(text, '\r');
    return text;
}

// Where a window lies in its parent's client area.
RECT placeOf(HWND child)
{
    RECT place{};
    GetWindowRect(child, &place);
    // The rectangle is passed as two points, its top left and bottom right corners, so both are
    // moved from screen to parent coordinates in one call. Places can only be compared between
    // windows that share a parent.
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

int widthOf(const RECT& area)
{
    return area.right - area.left;
}

struct NamedWindow {
    const char* name;
    HWND window;
};

class OddsWindowTest : public OddsWindowFixture {
protected:
    // Starts a run with whatever the boxes hold and handles messages until it is over. It checks
    // that a report is there, which the tests rely on when they dereference window_.report()
    // afterwards.
    void runToTheEnd()
    {
        // A short run on an idle machine may end while the click is still being handled.
        click(OddsControl::StartStop);
        ASSERT_TRUE(waitForTheEnd());
        ASSERT_TRUE(window_.report().has_value());
    }

    // Sets the three boxes that decide the amount of work and leaves the others as they are. With
    // 300 runs instead of the default 1000 a test can afford several runs in a row.
    void runOn(std::string_view goods, std::string_view perBatch)
    {
        setBox(fieldNamed("totalPersonTimes"), goods);
        setBox(fieldNamed("personTimesPerBatch"), perBatch);
        setBox(fieldNamed("runs"), "300");
        runToTheEnd();
    }

    // Whether the grid's chart is shown beside the histogram, each with half the band.
    bool gridChartShown() const
    {
        // The win-chance chart spans the full width, so a histogram narrower than it is sharing
        // its band. Width, visibility and the chart's data are read separately and must agree, so
        // a half-finished change of layout fails in whichever test calls this.
        const bool beside = widthOf(placeOf(window_.charts().histogramCanvas()))
                            < widthOf(placeOf(window_.charts().winChanceCanvas()));
        const bool visible = IsWindowVisible(window_.charts().machineGridCanvas()) != FALSE;
        EXPECT_EQ(beside, visible) << "the histogram makes room for the grid's chart only while it is shown";
        EXPECT_EQ(visible, window_.charts().machineGrid().has_value());
        return visible;
    }
};

TEST_F(OddsWindowTest, StartsIdleWithTheFormsTextsAndLabels)
{
    // The expected texts come from a default request, so changing a default in the model needs no
    // change here.
    const auto defaults = oddsFormTexts(OddsRequest{});
    for (std::size_t i = 0; i < kOddsFormFields.size(); ++i) {
        EXPECT_EQ(textOf(window_.box(i)), defaults[i]);
        EXPECT_EQ(textOf(window_.label(i)), kOddsFormFields[i].label);
        // Screen readers name a box after the static text just before it.
        EXPECT_EQ(GetWindow(window_.box(i), GW_HWNDPREV), window_.label(i)) << kOddsFormFields[i].role;
    }
    EXPECT_EQ(shown(OddsControl::StartStop), kStartText);
    EXPECT_FALSE(IsWindowEnabled(window_.control(OddsControl::SaveChart)));
    EXPECT_FALSE(IsWindowEnabled(window_.control(OddsControl::SaveFigures)));
    EXPECT_EQ(textOf(window_.charts().caption()), kNoFiguresYetText);
    EXPECT_NE(GetClassLongPtrW(window_.handle(), GCLP_HICON), 0u) << "the program's icon";
    EXPECT_NE(GetClassLongPtrW(window_.handle(), GCLP_HICONSM), 0u);
}

TEST_F(OddsWindowTest, ClosingLetsGoOfTheWindowsHandle)
{
    HWND window = window_.handle();
    // WM_CLOSE is sent, not posted, so it has been handled when the call returns; messages it left
    // in the queue are handled next, before the handle is looked at.
    SendMessageW(window, WM_CLOSE, 0, 0);
    handleMessages();
    EXPECT_FALSE(IsWindow(window));
    // Windows may hand the closed window's handle out again.
    EXPECT_EQ(window_.handle(), nullptr);
}

TEST_F(OddsWindowTest, ADefaultRunShowsItsFiguresToTheEnd)
{
    runToTheEnd();
    const OddsReport& report = *window_.report();
    EXPECT_FALSE(report.partial);
    EXPECT_EQ(report.afterAWin.runs.count(), 1000);

    HWND figures = window_.control(OddsControl::Figures);
    HWND headings = ListView_GetHeader(figures);
    // The table has one column more than kFiguresColumns because column 0 holds the row labels.
    // That is why the model's column i is read as the control's column i + 1 both here and in the
    // rows below.
    ASSERT_EQ(Header_GetItemCount(headings), static_cast<int>(kFiguresColumns.size()) + 1);
    for (std::size_t column = 0; column < kFiguresColumns.size(); ++column) {
        std::wstring heading(64, L'\0');
        HDITEMW item{};
        // The header writes its text into the caller's buffer, so the mask, the pointer and the
        // size must be set before asking. The heading is then cut at the null, or the 64 character
        // buffer would never equal the model's text.
        item.mask = HDI_TEXT;
        item.pszText = heading.data();
        item.cchTextMax = static_cast<int>(heading.size());
        ASSERT_TRUE(Header_GetItem(headings, static_cast<int>(column) + 1, &item));
        heading.resize(heading.find(L'\0'));
        EXPECT_EQ(win32::utf8FromWide(heading), kFiguresColumns[column].heading);
    }
    const std::vector<FiguresRow> rows = figuresRows(report);
    ASSERT_EQ(ListView_GetItemCount(figures), static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = static_cast<int>(i);
        EXPECT_EQ(listViewText(figures, row, 0), rows[i].label);
        for (std::size_t column = 0; column < rows[i].cells.size(); ++column)
            EXPECT_EQ(listViewText(figures, row, static_cast<int>(column) + 1), rows[i].cells[column])
                << rows[i].label << ", " << kFiguresColumns[column].heading;
    }
    // The mean cost of both kinds, each with its interval: the first runs are there beside the others.
    for (const int column : {1, 2, 3, 4})
        EXPECT_NE(listViewText(figures, 4, column), kUnknownFigure) << column;
    // Every column can be read whole within the table.
    RECT table{};
    GetClientRect(figures, &table);
    int columnsWidth = 0;
    for (int column = 0; column <= static_cast<int>(kFiguresColumns.size()); ++column)
        columnsWidth += ListView_GetColumnWidth(figures, column);
    // The width of a vertical scroll bar is kept free, so that the columns still fit should the
    // rows outgrow the table and bring the bar in.
    EXPECT_LE(columnsWidth, table.right - GetSystemMetrics(SM_CXVSCROLL));
    // At the window's first size on a screen of 1366 by 768, every row shows, a budget's too.
    if (win32::systemDpi() == win32::kLayoutDpi)
        EXPECT_GE(ListView_GetCountPerPage(figures), static_cast<int>(rows.size()) + 1);

    HWND progress = window_.control(OddsControl::Progress);
    EXPECT_EQ(SendMessageW(progress, PBM_GETPOS, 0, 0), 1000);
    // With FALSE as its argument PBM_GETRANGE returns the upper limit. Position and limit both at
    // 1000 mean a full bar with one step for each run.
    EXPECT_EQ(SendMessageW(progress, PBM_GETRANGE, FALSE, 0), 1000);
    EXPECT_EQ(shown(OddsControl::Status), finishedText(report));
    EXPECT_EQ(withoutCarriageReturns(shown(OddsControl::Verdict)), verdictText(report));
    EXPECT_FALSE(verdictText(report).empty());
    EXPECT_EQ(shown(OddsControl::StartStop), kStartText);
    EXPECT_EQ(textOf(window_.charts().caption()), chartCaption(report.request, false));
    EXPECT_TRUE(IsWindowEnabled(window_.control(OddsControl::SaveChart)));
    EXPECT_TRUE(IsWindowEnabled(window_.control(OddsControl::SaveFigures)));
}

TEST_F(OddsWindowTest, StopEndsALongRunWithWhatItGathered)
{
    // A million goods and ten million runs keep the run going well past the wait below, so the
    // second click meets a run under way and acts as stop.
    setBox(fieldNamed("totalPersonTimes"), "1000000");
    setBox(fieldNamed("runs"), "10000000");
    click(OddsControl::StartStop);
    ASSERT_TRUE(window_.running());
    EXPECT_EQ(shown(OddsControl::StartStop), kStopText);
    EXPECT_EQ(shown(OddsControl::Status), kRunningText);
    handleMessagesFor(std::chrono::milliseconds(1500));
    ASSERT_TRUE(window_.running()) << "ten million runs end in a second and a half";
    click(OddsControl::StartStop);
    // The stop is not immediate: the report is there only once the run has ended, so the test
    // waits for that before it reads anything.
    ASSERT_TRUE(waitForTheEnd(std::chrono::seconds(60)));

    const OddsReport& report = *window_.report();
    EXPECT_TRUE(report.partial);
    // The exact count depends on the machine's speed, so only the upper bound is fixed. The
    // progress bar is then held to the count the report gives.
    EXPECT_LT(report.afterAWin.runs.count(), 10'000'000);
    EXPECT_EQ(shown(OddsControl::Status), finishedText(report));
    // rfind with position 0 can match only at the very start, so this asks whether the status
    // begins with the words for a partial result.
    EXPECT_EQ(shown(OddsControl::Status).rfind("部分结果", 0), 0u);
    EXPECT_EQ(SendMessageW(window_.control(OddsControl::Progress), PBM_GETPOS, 0, 0),
              report.afterAWin.runs.count());
    EXPECT_EQ(ListView_GetItemCount(window_.control(OddsControl::Figures)),
              static_cast<int>(figuresRows(report).size()));
    EXPECT_EQ(shown(OddsControl::StartStop), kStartText);
}

// A box, named by its role, and a text it must refuse.
struct BadInput {
    const char* role;
    const char* text;
};

TEST_F(OddsWindowTest, BadInputInABoxSaysWhyAndRunsNothing)
{
    // The cases cover text that is no number, values below the least and above the most allowed,
    // and a range typed backwards. The pause comes twice because a backwards range and a negative
    // number are different mistakes.
    const BadInput cases[] = {
        {"totalPersonTimes", "abc"}, {"personTimesPerBatch", "0"}, {"runs", "20000000"}, {"start", "-1"},
        {"budget", "很多"},          {"clockTick", "0"},           {"pause", "5-1"},     {"pause", "-1"},
    };
    for (const BadInput& bad : cases) {
        SCOPED_TRACE(bad.role);
        const std::size_t field = fieldNamed(bad.role);
        setBox(field, bad.text);
        // The form reader returns either a request or the reason for refusing it. The same texts
        // are read here first, so the status line can be compared with the exact reason and not
        // just with some error.
        const auto read = readOddsForm(boxTexts(), 1);
        ASSERT_TRUE(std::holds_alternative<std::string>(read));
        click(OddsControl::StartStop);
        EXPECT_FALSE(window_.running());
        // No run has come before in this window, so a report here could only stem from the refused
        // input.
        EXPECT_FALSE(window_.report().has_value());
        EXPECT_EQ(shown(OddsControl::Status), std::get<std::string>(read));
        EXPECT_EQ(shown(OddsControl::StartStop), kStartText);
        // The default goes back in, so that the next case has one bad box only and its reason
        // cannot come from this one.
        setBox(field, oddsFormTexts(OddsRequest{})[field]);
    }
}

// Whether any pixel inside `area` of the picture has the colour.
bool holdsColourWithin(const DecodedPicture& picture, const RECT& area, COLORREF colour)
{
    // A COLORREF keeps red in its lowest byte, a BGRA pixel read as a number keeps blue there, so
    // the channels are put in the other order. RGB(0x12, 0x34, 0x56) becomes 0xFF123456. The top
    // byte is the alpha, so only fully opaque pixels match.
    const std::uint32_t bgra =
        0xFF000000u | GetRValue(colour) << 16 | GetGValue(colour) << 8 | GetBValue(colour);
    // The area is cut to the picture first, so one that reaches over an edge reads no pixel
    // outside it. Right and bottom are exclusive, as usual for a RECT, and an empty area holds no
    // colour.
    for (LONG y = std::max(0L, area.top); y < std::min(static_cast<LONG>(picture.height), area.bottom); ++y)
        for (LONG x = std::max(0L, area.left); x < std::min(static_cast<LONG>(picture.width), area.right);
             ++x)
            if (picture.bgra[static_cast<std::size_t>(y) * picture.width + static_cast<std::size_t>(x)]
                == bgra)
                return true;
    return false;
}

TEST_F(OddsWindowTest, SavesTheChartsAsPngAndTheFiguresAsCsv)
{
    runToTheEnd();
    TemporaryFolder folder;
    const std::wstring picturePath = folder.file(L"图表.png");
    const std::wstring figuresPath = folder.file(L"数据.csv");

    EXPECT_EQ(window_.saveChart(picturePath), std::nullopt);
    ASSERT_TRUE(fileExists(picturePath));
    const std::optional<DecodedPicture> picture = readPng(picturePath);
    ASSERT_TRUE(picture.has_value()) << "the picture decodes as PNG";
    RECT canvas{};
    GetClientRect(window_.charts().winChanceCanvas(), &canvas);
    EXPECT_EQ(picture->width, static_cast<unsigned>(canvas.right));
    // The picture is as wide as the win-chance canvas but taller, since the caption and the lower
    // band are stacked with it.
    EXPECT_GT(picture->height, static_cast<unsigned>(canvas.bottom));
    // Both curves lie inside the win-chance plot, below the caption; the legend and the bars
    // of the same colours lie outside it.
    RECT caption{};
    GetClientRect(window_.charts().caption(), &caption);
    RECT plot =
        win32_odds::winChancePlotArea(winChanceChart(*window_.report()), canvas, win32::systemDpi()).rect;
    // The plot area is measured within its own canvas, while in the picture the canvas starts
    // below the caption. With a caption 40 high, a plot top of 10 lies in row 50 of the picture.
    OffsetRect(&plot, 0, caption.bottom);
    EXPECT_TRUE(holdsColourWithin(*picture, plot, win32_odds::gdiColour(kAfterAWinColour)))
        << "Zorvane's draws are drawn";
    EXPECT_TRUE(holdsColourWithin(*picture, plot, win32_odds::gdiColour(kFirstRunColour)))
        << "the first runs are drawn";
    EXPECT_TRUE(holdsColourWithin(*picture, plot, win32_odds::gdiColour(kFairDrawColour)))
        << "the fair draw is drawn";

    EXPECT_EQ(window_.saveFigures(figuresPath), std::nullopt);
    // The whole file is compared byte for byte, including the byte order mark that goes before the
    // CSV text.
    EXPECT_EQ(fileBytes(figuresPath), kUtf8ByteOrderMark + formatCsv(*window_.report()));
}

// Both save methods share one signature, so a pointer to the member lets a single loop hold them
// to the same rule.
struct Saver {
    const char* name;
    std::optional<std::string> (win32_odds::OddsWindow::*save)(const std::wstring&) const;
};

TEST_F(OddsWindowTest, ASaveIntoAMissingFolderSaysWhy)
{
    runToTheEnd();
    TemporaryFolder folder;
    const Saver savers[] = {{"chart", &win32_odds::OddsWindow::saveChart},
                            {"figures", &win32_odds::OddsWindow::saveFigures}};
    for (const Saver& saver : savers) {
        SCOPED_TRACE(saver.name);
        // The folder part of the path does not exist, so Windows reports a missing path and not a
        // missing file. The temporary folder itself does exist, which leaves that as the one thing
        // wrong.
        const std::wstring path = folder.file(L"没有这个文件夹\\zorvane-odds");
        const std::optional<std::string> reason = (window_.*saver.save)(path);
        ASSERT_TRUE(reason.has_value());
        EXPECT_EQ(*reason, win32_odds::systemErrorText(ERROR_PATH_NOT_FOUND));
        EXPECT_FALSE(fileExists(path));
    }
}

TEST_F(OddsWindowTest, TypingIntoABoxAfterARunMarksTheFiguresStale)
{
    setBox(fieldNamed("runs"), "300");
    runToTheEnd();
    // A copy of the request that made the figures; the boxes differ from it after the edit, and
    // the caption and status must go on naming the old one.
    const OddsRequest shownRequest = window_.report()->request;
    typeInto(fieldNamed("personTimesPerBatch"), L"5");
    // The typed digit lands behind the default 1000, which shows that the box took it as typing
    // and did not replace its text.
    EXPECT_EQ(textOf(window_.box(fieldNamed("personTimesPerBatch"))), "1005");
    EXPECT_EQ(textOf(window_.charts().caption()), chartCaption(shownRequest, true));
    EXPECT_EQ(shown(OddsControl::Status), staleFiguresText(shownRequest));
    EXPECT_EQ(ListView_GetItemCount(window_.control(OddsControl::Figures)),
              static_cast<int>(figuresRows(*window_.report()).size()));
}

// A pause typed backwards after a run is refused, naming the box: the boxes keep what was typed and
// the figures on show stay. One typed right is run.
TEST_F(OddsWindowTest, ARefusedPauseLosesNothingAndAGoodOneIsRun)
{
    setBox(fieldNamed("runs"), "300");
    runToTheEnd();
    const OddsRequest shownRequest = window_.report()->request;
    HWND figures = window_.control(OddsControl::Figures);
    const int rows = ListView_GetItemCount(figures);
    // Row 4 is the mean cost and column 1 its first figure. The cell is kept to show later that
    // the refused start left the table's contents alone, not just its number of rows.
    const std::string meanCost = listViewText(figures, 4, 1);
    const std::size_t pause = fieldNamed("pause");
    EXPECT_EQ(textOf(window_.box(pause)), "1-5");
    // Typing adds to what is in the box, so it is emptied first; otherwise 5-1 would land behind
    // the default 1-5.
    setBox(pause, "");
    typeInto(pause, L"5-1");
    // Taken after the typing and before the click, so any box that the refusal resets or tidies
    // shows as a difference.
    const auto typed = boxTexts();
    click(OddsControl::StartStop);
    EXPECT_FALSE(window_.running());
    EXPECT_EQ(
        shown(OddsControl::Status),
        "无法开始：中奖后停顿应为 0 到 3600 秒之间的数，或 1-5 这样的范围（起点不大于终点），而不是“5-1”");
    EXPECT_EQ(boxTexts(), typed);
    EXPECT_EQ(ListView_GetItemCount(figures), rows);
    EXPECT_EQ(listViewText(figures, 4, 1), meanCost);
    EXPECT_EQ(window_.report()->request.pause, shownRequest.pause);

    setBox(pause, "");
    typeInto(pause, L"2.5");
    runToTheEnd();
    // A single number is a range whose ends are equal: 2.5 seconds is 2500 milliseconds, converted
    // to picoseconds at both ends.
    EXPECT_EQ(window_.report()->request.pause,
              (PauseRange{2'500 * kPicosecondsPerMillisecond, 2'500 * kPicosecondsPerMillisecond}));
    // The count takes both kinds together: 300 runs after a win and 300 first runs make 600.
    EXPECT_EQ(shown(OddsControl::Status), "完成 600 次自动买（两种各 300 次）");
}

// The boxes changed while the runs went on: once they end, the figures say they are old.
TEST_F(OddsWindowTest, TypingIntoABoxDuringARunMarksTheFiguresStaleWhenItEnds)
{
    setBox(fieldNamed("personTimesPerBatch"), "1");
    // The largest number of runs the form takes, with one purchase a batch, leaves time to type
    // while the run goes on. The second check of running() below proves that it did.
    setBox(fieldNamed("runs"), std::to_string(kMostRuns));
    click(OddsControl::StartStop);
    ASSERT_TRUE(window_.running());
    typeInto(fieldNamed("totalPersonTimes"), L"5");
    ASSERT_TRUE(window_.running()) << "the edit came after the runs";
    // The button now means stop. The report must be built from the request as it was at the start,
    // not from the boxes as they stand now.
    click(OddsControl::StartStop);
    ASSERT_TRUE(waitForTheEnd());
    ASSERT_TRUE(window_.report().has_value());
    const OddsRequest shownRequest = window_.report()->request;
    // The 5 was typed into this very box, yet the report keeps the 7088 the run was started with.
    EXPECT_EQ(shownRequest.totalPersonTimes, 7088);
    EXPECT_EQ(textOf(window_.charts().caption()), chartCaption(shownRequest, true));
    EXPECT_EQ(shown(OddsControl::Status), staleFiguresText(shownRequest));
}

// A megabyte pasted into N is refused in a few dozen characters, and the window keeps its size.
TEST_F(OddsWindowTest, AMegabytePasteIsRefusedShortAndTheWindowKeepsItsSize)
{
    RECT before{};
    GetWindowRect(window_.handle(), &before);
    // 1 << 20 is 1,048,576 characters, all of them digits, so nothing but the length makes the
    // text bad.
    const std::wstring pasted(1 << 20, L'7');
    ASSERT_TRUE(OpenClipboard(window_.handle()));
    EmptyClipboard();
    // The clipboard takes only movable memory, and CF_UNICODETEXT ends with a null, hence the one
    // character more. Once SetClipboardData succeeds the system owns the block, so the test must
    // not free it.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (pasted.size() + 1) * sizeof(wchar_t));
    ASSERT_NE(memory, nullptr);
    std::copy_n(pasted.c_str(), pasted.size() + 1, static_cast<wchar_t*>(GlobalLock(memory)));
    GlobalUnlock(memory);
    ASSERT_NE(SetClipboardData(CF_UNICODETEXT, memory), nullptr);
    CloseClipboard();

    HWND total = window_.box(fieldNamed("totalPersonTimes"));
    SetFocus(total);
    // Selecting from 0 to -1 takes the whole text, so the paste replaces the default instead of
    // joining it.
    SendMessageW(total, EM_SETSEL, 0, -1);
    PostMessageW(total, WM_PASTE, 0, 0);
    handleMessages();
    // Makes sure that a long text really arrived; with a failed paste the short status below would
    // prove nothing.
    ASSERT_GT(GetWindowTextLengthW(total), 1000);
    PostMessageW(window_.control(OddsControl::StartStop), BM_CLICK, 0, 0);
    handleMessages();

    EXPECT_FALSE(window_.running());
    const std::string status = shown(OddsControl::Status);
    EXPECT_EQ(status.rfind("无法开始：", 0), 0u) << status.substr(0, 200);
    // The size counts UTF-8 bytes, and a Chinese character takes three, so 200 bytes leave room
    // for about 66 of them. A status that repeated the pasted text would be thousands of times
    // longer.
    EXPECT_LT(status.size(), 200u);
    RECT after{};
    GetWindowRect(window_.handle(), &after);
    EXPECT_EQ(after.right - after.left, before.right - before.left);
    EXPECT_EQ(after.bottom - after.top, before.bottom - before.top);
}

TEST_F(OddsWindowTest, ThePointerOverTheWinChanceChartReadsItsValue)
{
    // Goods this large put the yuan axis in 万元, on a logarithmic scale.
    setBox(fieldNamed("totalPersonTimes"), "1000000");
    setBox(fieldNamed("runs"), "300");
    runToTheEnd();
    // With one yuan a unit the conversion below would multiply by 1, and a readout that forgot it
    // would still pass.
    ASSERT_NE(winChanceChart(*window_.report()).yuanPerUnit, 1);
    EXPECT_EQ(textOf(window_.charts().readout()), kReadoutHint);
    HWND canvas = window_.charts().winChanceCanvas();
    RECT bounds{};
    GetClientRect(canvas, &bounds);
    const WinChanceChart chart = winChanceChart(*window_.report());
    const win32_odds::PlotArea area = win32_odds::winChancePlotArea(chart, bounds, win32::systemDpi());
    for (const double share : {0.1, 0.5, 0.9}) {
        // Takes points near both ends and in the middle of the plot, not of the canvas. A plot
        // from 60 to 660 gives 120, 360 and 600.
        const int x = area.rect.left + static_cast<int>(share * (area.rect.right - area.rect.left));
        const int y = (area.rect.top + area.rect.bottom) / 2;
        SendMessageW(canvas, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
        // xAt turns the pixel back into the axis's unit and yuanPerUnit turns that into yuan: at
        // 10,000 yuan a unit, 2.5 on the axis is asked for as 25,000. Using the same whole pixel
        // that was sent keeps rounding out of the comparison.
        EXPECT_EQ(textOf(window_.charts().readout()),
                  chanceReadout(*window_.report(), area.xAt(x) * chart.yuanPerUnit))
            << share;
    }
}

// N = 50 and M = 7: the machine matters, and the twelve machines of the grid are run too.
TEST_F(OddsWindowTest, WhereTheMachineMattersItsChartStandsBesideTheHistogram)
{
    runOn("50", "7");
    const std::optional<MachineGridChart>& grid = window_.charts().machineGrid();
    ASSERT_TRUE(grid.has_value());
    // The chart has one line for each clock tick, and on it one point for each batch time, for the
    // runs after a win and the first runs alike. A machine left out would show as a missing point.
    ASSERT_EQ(grid->lines.size(), kGridTicks.size());
    for (const MachineGridChart::Line& line : grid->lines) {
        EXPECT_EQ(line.points.size(), kGridBatchTimes.size()) << line.name;
        EXPECT_EQ(line.firstRunPoints.size(), kGridBatchTimes.size()) << line.name;
    }
    EXPECT_TRUE(gridChartShown());

    const NamedWindow parts[] = {
        {"caption", window_.charts().caption()},
        {"win-chance chart", window_.charts().winChanceCanvas()},
        {"readout", window_.charts().readout()},
        {"histogram", window_.charts().histogramCanvas()},
        {"grid chart", window_.charts().machineGridCanvas()},
        {"figures", window_.control(OddsControl::Figures)},
    };
    const RECT histogram = placeOf(window_.charts().histogramCanvas());
    const RECT gridPlace = placeOf(window_.charts().machineGridCanvas());
    const RECT winChance = placeOf(window_.charts().winChanceCanvas());
    EXPECT_EQ(gridPlace.top, histogram.top);
    EXPECT_EQ(gridPlace.bottom, histogram.bottom);
    EXPECT_GT(gridPlace.left, histogram.right) << "apart from the histogram";
    EXPECT_EQ(histogram.left, winChance.left);
    EXPECT_EQ(gridPlace.right, winChance.right);
    RECT client{};
    GetClientRect(window_.handle(), &client);
    // A part lies within the window when cutting it to the client area changes nothing. Starting j
    // at i + 1 compares each pair once, 15 pairs for the six parts. Areas that merely touch do not
    // count as overlapping, since IntersectRect needs a shared inside.
    for (std::size_t i = 0; i < std::size(parts); ++i) {
        const RECT place = placeOf(parts[i].window);
        RECT within{};
        IntersectRect(&within, &place, &client);
        EXPECT_TRUE(EqualRect(&within, &place)) << parts[i].name << " lies within the window";
        for (std::size_t j = i + 1; j < std::size(parts); ++j) {
            const RECT other = placeOf(parts[j].window);
            RECT overlap{};
            EXPECT_FALSE(IntersectRect(&overlap, &place, &other))
                << parts[i].name << " and " << parts[j].name;
        }
    }
    const int dpi = win32::systemDpi();
    RECT bounds{};
    GetClientRect(window_.charts().machineGridCanvas(), &bounds);
    const RECT plot = win32_odds::machineGridPlotArea(*grid, bounds, dpi).rect;
    // The limits are given at the layout's density and scaled to the screen's, so the plot must
    // stay readable on dense screens too.
    EXPECT_GE(plot.bottom - plot.top, win32::scaledForDpi(100, dpi)) << "room for the ratios";
    EXPECT_GE(plot.right - plot.left, win32::scaledForDpi(180, dpi)) << "room for three decades";
    // The window as it opens fits a screen of 1366 by 768 at the layout's density.
    if (dpi == win32::kLayoutDpi) {
        RECT outer{};
        GetWindowRect(window_.handle(), &outer);
        EXPECT_LE(outer.right - outer.left, 1366);
        EXPECT_LE(outer.bottom - outer.top, 768);
    }
}

// The texts for the goods and the batch size, as they are typed into the boxes.
struct Goods {
    const char* total;
    const char* perBatch;
};

// With one purchase a batch the verdict adds the grid's lines, which can run longer than its
// place: the last of them must still be reachable.
TEST_F(OddsWindowTest, ALongVerdictScrollsToItsLastLine)
{
    runOn("7088", "1");
    HWND verdict = window_.control(OddsControl::Verdict);
    EXPECT_NE(withoutCarriageReturns(shown(OddsControl::Verdict)).find("其中在 Windows 电脑上"),
              std::string::npos);
    RECT place{};
    // EM_GETRECT gives the area the control formats its text in, which can be smaller than its
    // window, so borders and margins are not counted as room for lines.
    SendMessageW(verdict, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&place));
    const auto font = reinterpret_cast<HFONT>(SendMessageW(verdict, WM_GETFONT, 0, 0));
    // Whole-number division drops a line that is only partly visible: 100 pixels at 16 a line
    // count as 6.
    const auto linesShown = (place.bottom - place.top) / win32::lineHeight(verdict, font);
    const auto lines = SendMessageW(verdict, EM_GETLINECOUNT, 0, 0);
    // Asks for far more lines than the verdict should need; the control stops at the end of its
    // text by itself.
    SendMessageW(verdict, EM_LINESCROLL, 0, 100);
    const auto firstShown = SendMessageW(verdict, EM_GETFIRSTVISIBLELINE, 0, 0);
    EXPECT_GE(firstShown + linesShown, lines) << "the verdict's last line cannot be scrolled to";
}

// From 64 a batch on, or with the goods bought in one batch, the machine does not matter: the
// histogram takes the whole band again, even after a run that had the grid.

TEST_F(OddsWindowTest, WhereTheMachineDoesNotMatterThereIsNoGridChart)
{
    // The grid's chart has to be up first, or the runs below could not show that it is taken away
    // again.
    runOn("50", "7");
    ASSERT_TRUE(gridChartShown());
    // One case for each reason: 64 a batch is the least size at which the machine stops mattering,
    // and 50 of 50 buys everything in a single batch.
    const Goods cases[] = {{"1000", "64"}, {"50", "50"}};
    for (const Goods& goods : cases) {
        SCOPED_TRACE(std::string(goods.total) + " / " + goods.perBatch);
        runOn(goods.total, goods.perBatch);
        EXPECT_TRUE(window_.report()->grid.empty());
        EXPECT_FALSE(gridChartShown());
        // Equal right edges mean that the histogram has the full width back, not just that the
        // other chart is hidden.
        EXPECT_EQ(placeOf(window_.charts().histogramCanvas()).right,
                  placeOf(window_.charts().winChanceCanvas()).right);
    }
}

TEST_F(OddsWindowTest, ANewRunClearsTheGridChart)
{
    runOn("50", "7");
    ASSERT_TRUE(gridChartShown());
    // The batch size stays at 7 while the goods and runs grow, so the run is still going when the
    // chart is looked at. The old chart must therefore vanish at the start and not when new
    // results come.
    setBox(fieldNamed("totalPersonTimes"), "1000000");
    setBox(fieldNamed("runs"), std::to_string(kMostRuns));
    click(OddsControl::StartStop);
    ASSERT_TRUE(window_.running());
    EXPECT_FALSE(gridChartShown());
    // Stops the run and waits for its end, so that the test does not finish with one under way.
    click(OddsControl::StartStop);
    ASSERT_TRUE(waitForTheEnd());
}

TEST_F(OddsWindowTest, TheSavedChartsHoldTheGridChartBesideTheHistogram)
{
    runOn("50", "7");
    ASSERT_TRUE(gridChartShown());
    TemporaryFolder folder;
    const std::wstring path = folder.file(L"图表.png");
    ASSERT_EQ(window_.saveChart(path), std::nullopt);
    const std::optional<DecodedPicture> picture = readPng(path);
    ASSERT_TRUE(picture.has_value());

    RECT caption{};
    RECT winChance{};
    RECT histogram{};
    RECT grid{};
    GetClientRect(window_.charts().caption(), &caption);
    GetClientRect(window_.charts().winChanceCanvas(), &winChance);
    GetClientRect(window_.charts().histogramCanvas(), &histogram);
    GetClientRect(window_.charts().machineGridCanvas(), &grid);
    // The picture stacks the caption, the win-chance chart and the lower band without gaps, so the
    // band starts at the sum of the first two heights. Client rectangles start at 0, which makes
    // bottom the height.
    const int bandTop = caption.bottom + winChance.bottom;
    EXPECT_EQ(picture->width, static_cast<unsigned>(winChance.right));
    EXPECT_EQ(picture->height, static_cast<unsigned>(bandTop + histogram.bottom));
    EXPECT_TRUE(holdsColourWithin(*picture, {0, bandTop, histogram.right, bandTop + histogram.bottom},
                                  win32_odds::gdiColour(kAfterAWinColour)))
        << "the histogram keeps the band's left half";

    const win32_odds::PlotArea area =
        win32_odds::machineGridPlotArea(*window_.charts().machineGrid(), grid, win32::systemDpi());
    // The picture's left edge is that of the win-chance canvas, so the grid chart's column in it
    // is the distance between the two canvases in the window.
    const int gridLeft =
        placeOf(window_.charts().machineGridCanvas()).left - placeOf(window_.charts().winChanceCanvas()).left;
    RECT plot = area.rect;
    // Moves the plot from its canvas's coordinates into the picture's. The search is then confined
    // to it, so that the same colours in a legend outside the plot cannot stand in for a missing
    // line.
    OffsetRect(&plot, gridLeft, bandTop);
    for (std::size_t line = 0; line < kGridTicks.size(); ++line)
        EXPECT_TRUE(holdsColourWithin(*picture, plot, win32_odds::gdiColour(clockTickColour(line))))
            << "line " << line;
    // yPixel counts from the top of the grid's canvas, so only the band's top is added. The strip
    // searched runs from fairY - 1 up to but not including fairY + 2, three rows, which allows the
    // line to be one pixel off.
    const int fairY = bandTop + area.yPixel(window_.charts().machineGrid()->fairRatio);
    EXPECT_TRUE(holdsColourWithin(*picture, {plot.left, fairY - 1, plot.right, fairY + 2},
                                  win32_odds::gdiColour(kFairDrawColour)))
        << "the fair ratio is marked across at 1";
}

} // namespace
