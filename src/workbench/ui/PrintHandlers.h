#pragma once
// Printing the active page: the page is composed into the hidden work memo MemoWork by
// the Save As writer, then MemoWork's lines are printed as plain lines on the printer
// chosen in the print dialog. The Print and Print Setup commands have no menu entries.
#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "controls/Font.h"
#include "workbench/model/print/PrintLayout.h"

namespace qv::ui {

class TFormQuorvaneArtificer;

// What printing draws on: the printer's device context, in printer dots of the
// printable area.
class PrintCanvas {
public:
    virtual ~PrintCanvas() = default;
    virtual int DotsPerInchY() const = 0;
    virtual int PageWidth() const = 0;
    virtual int PageHeight() const = 0;
    // The font of everything drawn afterwards; `points` is its size on the printer.
    virtual void SetFont(const FontSpec& font, int points) = 0;
    // Starts the print job with its title; page 1 is then begun.
    virtual void BeginDoc(const std::string& title) = 0;
    virtual void NewPage() = 0;
    virtual void EndDoc() = 0;
    virtual void TextAt(int x, int y, const std::string& text) = 0;
    // Centred horizontally, aligned to the band's top and clipped to the band.
    virtual void TextInBand(const print::Rect& band, const std::string& text) = 0;
    // A line with the current pen from (rule.left, rule.top) to (rule.right, rule.top).
    virtual void Rule(const print::Rect& rule) = 0;
};

// The canvas of a printer's device context; it owns the context. A job that an error
// interrupts is aborted.
std::unique_ptr<PrintCanvas> OpenPrinterCanvas(HDC printer);

class PrintHandlers {
public:
    explicit PrintHandlers(TFormQuorvaneArtificer& form);

    // Composes the active page into MemoWork with the Save As writer in print mode,
    // then prints it.
    void FilePrint1Execute();
    // Prints MemoWork's lines on the printer chosen in the print dialog.
    void FilePrintClick();

    // Makes the canvas for the device context that the print dialog returned.
    std::function<std::unique_ptr<PrintCanvas>(HDC)> OpenCanvas = OpenPrinterCanvas;

private:
    TFormQuorvaneArtificer& form_;
};

}  // namespace qv::ui
