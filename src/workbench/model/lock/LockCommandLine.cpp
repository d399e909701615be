/*
 * Builds the TVQVL.EXE command line from a copy of the Lock page. First the design combo boxes are
 * resolved to item indexes by matching their texts against the design lists. Then each filled
 * field is appended as a "/" switch in a fixed order. SelectDesignItems is public, so a caller can
 * apply the same resolution to the shown page. The file also words the log and message lines that
 * report a generation.
 */
#include "workbench/model/lock/LockCommandLine.h"

#include "core/Conversions.h"
#include "core/Text.h"
#include "workbench/model/lock/LockDesignLists.h"

namespace qv {

namespace {

// An unmatched text takes item 0 only when nothing is selected. A match fixes both index and text:
// "teal" on index 2 becomes "Teal" and returns true, because only the letter case differed.
bool SelectDesignItem(std::string& text, int& index, std::span<const std::string_view> items) {
    int chosen = ItemNamedBy(items, text);
    if (chosen == -1) {
        if (index != -1) return false;  // a selected box keeps its item
        chosen = 0;
    }
    const std::string chosenText(items[static_cast<std::size_t>(chosen)]);
    if (chosen == index && text == chosenText) return false;
    index = chosen;
    text = chosenText;
    return true;
}

void AppendSwitch(std::string& line, char letter, const std::string& value) {
    line += '/';
    line += letter;
    line += value;
    line += ' ';
}

std::string BlanksAsUnderscores(const std::string& text) { return ReplaceAll(text, " ", "_"); }

}  // namespace

int ItemNamedBy(std::span<const std::string_view> items, std::string_view text) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (EqualsIgnoreCase(items[i], text)) return static_cast<int>(i);
    return -1;
}

bool SelectDesignItems(LockPage& page) {
    bool changed = SelectDesignItem(page.formColor, page.formColorIndex, kLockFormColors);
    // Uses |= rather than || so the later boxes are still resolved after an earlier one changed.
    changed |= SelectDesignItem(page.fontName, page.fontNameIndex, kLockFontNames);
    changed |= SelectDesignItem(page.fontSize, page.fontSizeIndex, kLockFontSizes);
    return changed;
}

std::string BuildLockCommandLine(const LockPage& shown) {
    // Works on a copy, so the caller's page is left untouched while the digits still match what
    // SelectDesignItems would select.
    LockPage page = shown;
    SelectDesignItems(page);
    std::string line = "TVQVL.EXE ";

    const int design[] = {page.formColorIndex, page.fontNameIndex, page.fontSizeIndex,
                          page.bevelInner,     page.bevelOuter,    page.bevelWidth};
    std::string digits;
    bool anyDesign = false;
    // For example Teal, Verdana, 10, bevels 1 and 0, width 1 give "221101". An all-zero design
    // writes no /F at all.
    for (int index : design) {
        digits += IntToStr(index);
        anyDesign |= index != 0;
    }
    if (anyDesign) AppendSwitch(line, 'F', digits);

    if (!page.price.empty()) AppendSwitch(line, '$', page.price);

    if (page.splashScreen == kLockSplashYes) {
        // Only exactly "4000" writes a bare "/S ". Any other text, such as "04000" or an empty
        // one, is written as it stands.
        AppendSwitch(line, 'S', page.splashDelay == "4000" ? std::string() : page.splashDelay);
        if (page.splashShape == kLockSplashNarrow) AppendSwitch(line, 'V', "");
        else if (page.splashShape == kLockSplashWide) AppendSwitch(line, 'W', "");
        else if (page.splashShape == kLockSplashRound) AppendSwitch(line, 'X', "");
    }

    if (!page.urlHelp.empty()) AppendSwitch(line, 'H', page.urlHelp);
    if (!page.email.empty()) AppendSwitch(line, 'M', page.email);
    if (!page.contactName.empty()) AppendSwitch(line, 'N', BlanksAsUnderscores(page.contactName));
    if (!page.productName.empty()) AppendSwitch(line, 'O', BlanksAsUnderscores(page.productName));
    // Keeps at most the first 15 characters; a shorter name passes whole.
    if (!page.callingProgram.empty()) AppendSwitch(line, 'P', page.callingProgram.substr(0, 15));
    if (!page.url.empty()) AppendSwitch(line, page.secure ? 'Q' : 'U', page.url);
    if (!page.title.empty()) AppendSwitch(line, 'T', BlanksAsUnderscores(page.title));
    return line;
}

std::vector<std::string> LockGenerationLogLines(const std::string& commandLine, bool onClipboard) {
    std::vector<std::string> lines = {
        onClipboard ? "LOCK: Generated the Lock Parameters. They are currently in the clipboard."
                    : "LOCK WARNING: Generated the Lock Parameters, but the clipboard could not be opened. They are "
                      "not in the clipboard.",
        "LOCK: The Lock Parameters are " + IntToStr(static_cast<std::int64_t>(commandLine.size())) +
            " bytes in length.",
        "LOCK: The Lock Parameters are: " + commandLine,
    };
    // Counts bytes, so a line of exactly 255 gets no warning.
    if (commandLine.size() > 255)
        lines.push_back(
            "LOCK WARNING: The Lock Parameters are too long and may cause problems. You will have to split them "
            "up in your program via concatenation.");
    return lines;
}

std::string LockGeneratedMessageLine(bool onClipboard) {
    return onClipboard ? "Lock parameters generated. Check Messages Page."
                       : "WARNING: Lock parameters generated, but not put in the clipboard. Check Messages Page.";
}

}  // namespace qv
