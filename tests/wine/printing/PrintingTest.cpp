// Printing: the Print command composes the active page into MemoWork and prints its
// lines; the layout's arithmetic is covered by the native tests, here the window's road.
#include "support/MainWindowFixture.h"

#include <algorithm>

#include "core/Text.h"
#include "resources/ResourceIds.h"
#include "workbench/ui/PrintHandlers.h"

namespace qvtest {
namespace {

using qv::ui::Page;
using qv::print::Rect;

// One call on the canvas, kept in call order. rect holds the coordinates for text, band and rule
// events, and for a font event the point size in left.
struct Event {
    std::string what;  // "font", "begin", "text", "band", "rule", "page", "end"
    Rect rect;
    std::string text;
};

// A printer of 600 dpi with a printable area of 4800 x 6600 dots that records what is
// drawn on it.
class RecordingCanvas : public qv::ui::PrintCanvas {
public:
    RecordingCanvas(HDC dc, std::vector<Event>& events) : dc_(dc), events_(events) {}
    // The canvas owns the context that the print dialog answered with and deletes it once the
    // print code drops the canvas.
    ~RecordingCanvas() override { DeleteDC(dc_); }
    int DotsPerInchY() const override { return 600; }
    int PageWidth() const override { return 4800; }
    int PageHeight() const override { return 6600; }
    void SetFont(const qv::ui::FontSpec& font, int points) override {
        events_.push_back({"font", {points, 0, 0, 0}, font.name});
    }
    void BeginDoc(const std::string& title) override { events_.push_back({"begin", {}, title}); }
    void NewPage() override { events_.push_back({"page", {}, {}}); }
    void EndDoc() override { events_.push_back({"end", {}, {}}); }
    void TextAt(int x, int y, const std::string& text) override { events_.push_back({"text", {x, y, 0, 0}, text}); }
    void TextInBand(const Rect& band, const std::string& text) override { events_.push_back({"band", band, text}); }
    void Rule(const Rect& rule) override { events_.push_back({"rule", rule, {}}); }

private:
    HDC dc_;
    std::vector<Event>& events_;
};

class PrintingTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // Written before Start, so the window reads it as it starts.
        WriteSetting("Options", "Quick Start", "0");
        Start();
        // Courier New at 8 points for MemoWork: the first font event and the 93-dot line spacing
        // checked below follow from it.
        Form().MemoWork.SetOwnFont(qv::ui::FontSpec{"Courier New", 8});
        // No real printer is used: the print code gets a recording canvas, and the test keeps the
        // context it was given and the cursor shown at the moment printing opened it.
        Form().printing->OpenCanvas = [this](HDC dc) {
            openedWith_ = dc;
            cursorWhilePrinting_ = GetCursor();
            return std::make_unique<RecordingCanvas>(dc, events_);
        };
    }

    // Scripts the print dialog's OK with a device context of its own.
    HDC AcceptPrintDialog() {
        // A memory context compatible with the screen; the recording canvas never draws on it, and
        // it deletes the context when it goes.
        HDC dc = CreateCompatibleDC(nullptr);
        Boxes().AnswerPrintDialog(dc);
        return dc;
    }

    // The events of one kind, in the order they were drawn.
    std::vector<Event> Of(const std::string& what) const {
        std::vector<Event> found;
        std::copy_if(events_.begin(), events_.end(), std::back_inserter(found),
                     [&](const Event& e) { return e.what == what; });
        return found;
    }

    std::vector<Event> events_;
    HDC openedWith_ = nullptr;
    HCURSOR cursorWhilePrinting_ = nullptr;
};

TEST_F(PrintingTest, PrintsTheMessageLogLineByLineWithHeaderFootersAndPageBreaks) {
    auto& f = Form();
    std::vector<std::string> log;
    for (int i = 1; i <= 130; ++i) log.push_back("log line " + std::to_string(i));
    // One line of 400 characters; the count of 130 texts below holds only if it is neither wrapped
    // nor split.
    log[3] = std::string(400, 'w');  // wider than the page: printed as one line all the same
    f.MemoMessages.SetText(qv::JoinLines(log));
    f.OpenDialog1.fileName = "C:\\Art\\splash.bmp";
    f.ShowPage(Page::Messages);
    HDC dc = AcceptPrintDialog();

    f.RunCommand(IDM_FilePrint1);

    // Nothing went wrong, so no message box was shown.
    EXPECT_TRUE(Boxes().Boxes().empty());
    EXPECT_FALSE(f.printFlag);
    EXPECT_EQ(f.MemoWork.Text(), f.MemoMessages.Text());
    EXPECT_EQ(openedWith_, dc);
    ASSERT_GE(events_.size(), 3u);
    EXPECT_EQ(events_[0].what, "font");
    EXPECT_EQ(events_[0].text, "Courier New");
    // The font event carries the point size in rect.left.
    EXPECT_EQ(events_[0].rect.left, 8);
    EXPECT_EQ(events_[1].what, "begin");
    EXPECT_EQ(events_[1].text, "Quorvane - C:\\Art\\splash.bmp");
    EXPECT_EQ(events_.back().what, "end");

    // 8 points at 600 dpi: lines 93 dots apart, 61 lines on page 1, then 62 a page.
    auto texts = Of("text");
    // 130 lines make 61 + 62 + 7, which is three pages and matches the three footers below.
    ASSERT_EQ(texts.size(), 130u);
    for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i].text, log[i]) << i;
    // Page 1 runs from line slot 5 to slot 65, 61 lines, one slot lower than the pages after it
    // because of the header band.
    EXPECT_EQ(texts[0].rect, (Rect{0, 5 * 93, 0, 0}));
    EXPECT_EQ(texts[60].rect, (Rect{0, 65 * 93, 0, 0}));
    // texts[61] and texts[123] start pages 2 and 3, since 61 + 62 = 123; from page 2 on, text
    // starts at slot 4.
    EXPECT_EQ(texts[61].rect, (Rect{0, 4 * 93, 0, 0}));
    EXPECT_EQ(texts[123].rect, (Rect{0, 4 * 93, 0, 0}));

    auto bands = Of("band");
    ASSERT_EQ(bands.size(), 4u);
    // The header band is drawn once, on page 1 only, one line tall (93 to 186) and starting 20
    // dots in. It holds the open dialog's file name.
    EXPECT_EQ(bands[0].rect, (Rect{20, 93, 4800, 186}));
    EXPECT_EQ(bands[0].text, "C:\\Art\\splash.bmp");
    for (int page = 1; page <= 3; ++page) {
        // Each page's footer band is one line tall and ends at 6507, 93 dots above the 6600-dot
        // page height.
        EXPECT_EQ(bands[static_cast<std::size_t>(page)].rect, (Rect{20, 6414, 4800, 6507}));
        EXPECT_EQ(bands[static_cast<std::size_t>(page)].text, "Page " + std::to_string(page));
    }
    auto rules = Of("rule");
    ASSERT_EQ(rules.size(), 3u);
    // The rule runs across the whole width, two dots above the footer band.
    EXPECT_EQ(rules[0].rect, (Rect{0, 6412, 4800, 6412}));

    // Each footer closes its own page: after its page's last line, before the next page.
    std::vector<std::string> order;
    for (const Event& e : events_)
        if (e.what == "page" || (e.what == "band" && e.text.starts_with("Page"))) order.push_back(e.text.empty() ? "new page" : e.text);
    EXPECT_EQ(order, (std::vector<std::string>{"Page 1", "new page", "Page 2", "new page", "Page 3"}));
}

TEST_F(PrintingTest, TheLockPageIsPrintedAsItsKeyedLinesBeforeTheOpenDialogIsUsed) {
    auto& f = Form();
    f.ShowPage(Page::Lock);
    f.EditLockTitle.SetText("Killer Application Demo");
    // With no file name, the document title ends in "Quorvane - " and the header band is empty.
    ASSERT_EQ(f.OpenDialog1.fileName, "");
    AcceptPrintDialog();

    f.RunCommand(IDM_FilePrint1);

    // Word wrap is off, so each keyed line stays one printed line and the text events match the
    // lines one for one.
    EXPECT_FALSE(f.MemoWork.WordWrap());
    const auto lines = qv::SplitLines(f.MemoWork.Text());
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "L06Killer Application Demo"), lines.end());
    auto texts = Of("text");
    ASSERT_EQ(texts.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(texts[i].text, lines[i]);
    EXPECT_EQ(Of("begin").at(0).text, "Quorvane - ");
    EXPECT_EQ(Of("band").at(0).text, "");
}

TEST_F(PrintingTest, AnEmptyPagePrintsOnePageWithHeaderAndFooter) {
    auto& f = Form();
    f.MemoNotes.SetText("");
    f.ShowPage(Page::Notes);
    AcceptPrintDialog();
    f.RunCommand(IDM_FilePrint1);
    std::vector<std::string> kinds;
    for (const Event& e : events_) kinds.push_back(e.what + (e.what == "band" ? " " + e.text : ""));
    // No text events at all, yet the page keeps its empty header band, its "Page 1" footer and its
    // rule.
    EXPECT_EQ(kinds, (std::vector<std::string>{"font", "begin", "band ", "band Page 1", "rule", "end"}));
}

TEST_F(PrintingTest, CancellingThePrintDialogPrintsNothingAndRestoresTheCursor) {
    auto& f = Form();
    f.ShowPage(Page::Notes);
    f.MemoNotes.SetText("notes");
    HCURSOR cross = LoadCursorA(nullptr, MAKEINTRESOURCEA(32515));  // IDC_CROSS
    SetCursor(cross);

    // No answer is scripted for the print dialog this time, so it is cancelled.
    f.RunCommand(IDM_FilePrint1);

    EXPECT_EQ(Boxes().PrintDialogs(), 1);
    EXPECT_EQ(openedWith_, nullptr);
    EXPECT_TRUE(events_.empty());
    EXPECT_EQ(GetCursor(), cross);
    // MemoWork already holds the notes although nothing was printed: the page is composed into it
    // before the print dialog is answered.
    EXPECT_EQ(f.MemoWork.Text(), "notes");

    // Printed, the hourglass shows while printing and the cursor comes back afterwards.
    AcceptPrintDialog();
    // Calls the handler directly rather than going through the command.
    f.printing->FilePrintClick();
    EXPECT_EQ(cursorWhilePrinting_, LoadCursorA(nullptr, MAKEINTRESOURCEA(32514)));  // IDC_WAIT
    EXPECT_EQ(GetCursor(), cross);
}

TEST_F(PrintingTest, APrinterThatCannotStartTheJobEndsInTheDefaultErrorBox) {
    // The real printer canvas on a context that is not a printer's: the job cannot start.
    auto& f = Form();
    // Restores the real printer canvas in place of the recording one set up in SetUp.
    f.printing->OpenCanvas = qv::ui::OpenPrinterCanvas;
    f.ShowPage(Page::Notes);
    f.MemoNotes.SetText("notes");
    HCURSOR cross = LoadCursorA(nullptr, MAKEINTRESOURCEA(32515));
    SetCursor(cross);
    AcceptPrintDialog();
    // Answers the error box that the failed start brings up.
    Boxes().AnswerBox(qv::ui::BoxAnswer::Ok);

    f.RunCommand(IDM_FilePrint1);

    ASSERT_EQ(Boxes().Boxes().size(), 1u);
    EXPECT_EQ(Boxes().Boxes()[0].kind, qv::ui::BoxKind::Error);
    EXPECT_EQ(Boxes().Boxes()[0].text, "Cannot start the print job.");
    EXPECT_EQ(GetCursor(), cross);
    // printFlag is cleared after a failed job too.
    EXPECT_FALSE(f.printFlag);
}

TEST_F(PrintingTest, PrintAndPrintSetupAreCommandsWithoutMenuEntries) {
    HMENU menu = GetMenu(Form().Handle());
    for (int id : {IDM_FilePrint1, IDM_FilePrintSetup1})
        EXPECT_EQ(GetMenuState(menu, static_cast<UINT>(id), MF_BYCOMMAND), static_cast<UINT>(-1)) << id;
    Form().RunCommand(IDM_FilePrintSetup1);
    EXPECT_EQ(Boxes().PrintDialogs(), 1);
    // Print setup opens the print dialog but never opens a canvas.
    EXPECT_TRUE(events_.empty());
}

}  // namespace
}  // namespace qvtest
