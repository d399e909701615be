/*
 * Prints the window's work memo. PrinterCanvas implements PrintCanvas with GDI calls on a printer
 * DC; it owns the DC, the font it selects and the state of the job, and its destructor aborts an
 * unfinished job. FilePrint1Execute runs the Save As writer with printFlag set, so the active page
 * is composed into MemoWork instead of being written to a file, and then calls FilePrintClick.
 * FilePrintClick asks for a printer, lays out MemoWork's lines with print::LayOutPrintout and
 * replays the layout's operations on the canvas between BeginDoc and EndDoc. GDI failures throw
 * AppError.
 */
#include "workbench/ui/PrintHandlers.h"

#include "controls/BusyCursor.h"
#include "controls/Interaction.h"
#include "core/AppError.h"
#include "core/Text.h"
#include "resources/ResourceIds.h"
#include "workbench/ui/FormQuorvaneArtificerDialog.h"
#include "workbench/ui/ProjectFileHandlers.h"

namespace qv::ui {

namespace {

class PrinterCanvas : public PrintCanvas {
public:
    explicit PrinterCanvas(HDC dc) : dc_(dc) {}
    // A job still open is aborted first. The DC's original font is selected back before ours is
    // deleted, because a GDI object may not be deleted while it is selected. The DC is freed last.
    ~PrinterCanvas() override {
        if (inDoc_) AbortDoc(dc_);
        if (previousFont_) SelectObject(dc_, previousFont_);
        if (font_) DeleteObject(font_);
        DeleteDC(dc_);
    }
    PrinterCanvas(const PrinterCanvas&) = delete;
    PrinterCanvas& operator=(const PrinterCanvas&) = delete;

    int DotsPerInchY() const override { return GetDeviceCaps(dc_, LOGPIXELSY); }
    int PageWidth() const override { return GetDeviceCaps(dc_, HORZRES); }
    int PageHeight() const override { return GetDeviceCaps(dc_, VERTRES); }

    void SetFont(const FontSpec& font, int points) override {
        LOGFONTA lf{};
        // A negative height asks for character height: 10 points at 600 dpi gives -MulDiv(10, 600,
        // 72), which is -83.
        lf.lfHeight = -MulDiv(points, DotsPerInchY(), 72);
        lf.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
        lf.lfItalic = font.italic;
        lf.lfUnderline = font.underline;
        lf.lfStrikeOut = font.strikeout;
        lf.lfCharSet = DEFAULT_CHARSET;
        // A face name longer than LF_FACESIZE - 1 characters is cut short and still ends with a
        // null.
        lstrcpynA(lf.lfFaceName, font.name.c_str(), LF_FACESIZE);
        HFONT created = CreateFontIndirectA(&lf);
        if (!created) throw AppError("Cannot create the printer font");
        HGDIOBJ previous = SelectObject(dc_, created);
        // Only the DC's first font is kept, so the destructor restores that one and not a font of
        // ours.
        if (!previousFont_) previousFont_ = previous;
        // The earlier font is deleted only after the new one is selected in its place.
        if (font_) DeleteObject(font_);
        font_ = created;
        SetTextColor(dc_, font.color);
        SetBkMode(dc_, TRANSPARENT);
    }

    void BeginDoc(const std::string& title) override {
        DOCINFOA info{};
        info.cbSize = sizeof info;
        info.lpszDocName = title.c_str();
        if (StartDocA(dc_, &info) <= 0) throw AppError("Cannot start the print job");
        // Set as soon as StartDoc succeeds, so a failing StartPage still leads to AbortDoc in the
        // destructor.
        inDoc_ = true;
        if (StartPage(dc_) <= 0) throw AppError("Cannot start a printer page");
    }

    void NewPage() override {
        if (EndPage(dc_) <= 0 || StartPage(dc_) <= 0) throw AppError("Cannot start a printer page");
    }

    void EndDoc() override {
        if (EndPage(dc_) <= 0) throw AppError("Cannot end the printer page");
        // Cleared before ::EndDoc, so a job whose end fails is not also aborted.
        inDoc_ = false;
        if (::EndDoc(dc_) <= 0) throw AppError("Cannot end the print job");
    }

    void TextAt(int x, int y, const std::string& text) override {
        TextOutA(dc_, x, y, text.data(), static_cast<int>(text.size()));
    }

    void TextInBand(const print::Rect& band, const std::string& text) override {
        RECT area{band.left, band.top, band.right, band.bottom};
        // DT_NOPREFIX prints '&' as it is instead of underlining the next character.
        DrawTextA(dc_, text.data(), static_cast<int>(text.size()), &area, DT_CENTER | DT_TOP | DT_NOPREFIX);
    }

    void Rule(const print::Rect& rule) override {
        MoveToEx(dc_, rule.left, rule.top, nullptr);
        // Only the top edge is drawn; rule.bottom is not used.
        LineTo(dc_, rule.right, rule.top);
    }

private:
    HDC dc_;
    HFONT font_ = nullptr;
    HGDIOBJ previousFont_ = nullptr;
    bool inDoc_ = false;
};

// The size in points of a window font (a font given in pixels is taken at the
// screen's resolution).
int PointSize(const FontSpec& font) {
    // A pixel height is converted at screen dpi: 16 pixels at 96 dpi gives MulDiv(16, 72, 96),
    // which is 12 points.
    if (font.pixelHeight == 0) return font.size;
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return MulDiv(font.pixelHeight, 72, dpi);
}

void ProcessPendingMessages(TFormQuorvaneArtificer& form) {
    MSG message;
    // Empties the queue so that the window repaints and handles input after the print dialog
    // closes. WM_QUIT is posted again so that the main loop still ends.
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        // Messages that PreTranslate handles are not translated or dispatched again.
        if (form.PreTranslate(message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

}  // namespace

std::unique_ptr<PrintCanvas> OpenPrinterCanvas(HDC printer) { return std::make_unique<PrinterCanvas>(printer); }

PrintHandlers::PrintHandlers(TFormQuorvaneArtificer& form) : form_(form) {
    form_.AddCommand(IDM_FilePrint1, [this] { FilePrint1Execute(); });
    // Print Setup only runs its dialog; the chosen setup is not read here.
    form_.AddCommand(IDM_FilePrintSetup1, [this] { CurrentInteraction().RunPrintSetupDialog(form_.Handle()); });
}

void PrintHandlers::FilePrint1Execute() {
    // Sets the flag on construction and clears it in the destructor, so printFlag is true only
    // during the call below, even if that call throws.
    struct PrintMode {
        bool& flag;
        explicit PrintMode(bool& f) : flag(f) { flag = true; }
        ~PrintMode() { flag = false; }
    };
    {
        PrintMode printMode(form_.printFlag);
        form_.projectFiles->FileSaveAs1Accept();
    }
    FilePrintClick();
}

void PrintHandlers::FilePrintClick() {
    BusyCursor busy;  // before the dialog, restored on every road out
    HDC printer = CurrentInteraction().RunPrintDialog(form_.Handle());
    // A null DC means the print dialog was cancelled; nothing is composed and nothing is printed.
    if (!printer) return;
    // Goes through OpenCanvas, so a different canvas can be put in its place; by default the
    // canvas owns the DC.
    std::unique_ptr<PrintCanvas> canvas = OpenCanvas(printer);
    ProcessPendingMessages(form_);

    // The header printed on the pages is OpenDialog1's current file name.
    const std::string header = form_.OpenDialog1.fileName;
    const FontSpec& font = form_.MemoWork.CurrentFont();
    const int points = PointSize(font);
    canvas->SetFont(font, points);
    const std::vector<std::string> lines = SplitLines(form_.MemoWork.Text());
    // The whole layout is built before the job starts, so a layout failure leaves no job open.
    const print::PrintLayout layout =
        print::LayOutPrintout(static_cast<int>(lines.size()), print::TextHeight(points, canvas->DotsPerInchY()),
                              canvas->PageWidth(), canvas->PageHeight(), header);

    canvas->BeginDoc("Quorvane - " + header);
    for (const print::PrintOp& op : layout.ops) {
        switch (op.kind) {
        case print::PrintOpKind::BandText: canvas->TextInBand(op.rect, op.text); break;
        // op.line is an index into the lines taken from MemoWork.
        case print::PrintOpKind::Line: canvas->TextAt(op.rect.left, op.rect.top, lines[static_cast<std::size_t>(op.line)]); break;
        case print::PrintOpKind::Rule: canvas->Rule(op.rect); break;
        case print::PrintOpKind::NewPage: canvas->NewPage(); break;
        }
    }
    // If any operation throws, EndDoc is not reached and the canvas's destructor aborts the job.
    canvas->EndDoc();
}

}  // namespace qv::ui
