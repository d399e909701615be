/*
 * Builds the lines of a batch file that starts the lock program with the last generated lock
 * parameters: a boxed REM banner, the Lock page's product and contact values, the given date text,
 * then one START line. Page values and the date go into REM lines with every percent sign doubled.
 * The parameters go through EscapeBatchCommand so that cmd's variable expansion and special
 * characters leave them as given.
 */
#include "workbench/model/lock/LockBatchFile.h"

#include "core/Text.h"

namespace qv {

namespace {

// A box line: "REM * ", the text padded with blanks, and "*" as the 57th character.
std::string Boxed(std::string_view text) {
    std::string line = "REM * ";
    line += text;
    // Padding to 56 characters puts the closing star 57th; text longer than 50 characters is not
    // cut, so its star comes later.
    if (line.size() < 56) line.append(56 - line.size(), ' ');
    return line + "*";
}

std::string StarLine() {
    std::string line = "REM";
    // 27 pairs of blank and star after "REM" make a line of 57 characters, as wide as a boxed
    // line.
    for (int i = 0; i < 27; ++i) line += " *";
    return line;
}

}  // namespace

std::string DoubleBatchPercents(std::string_view text) { return ReplaceAll(std::string(text), "%", "%%"); }

std::string EscapeBatchCommand(std::string_view command) {
    std::string line;
    line.reserve(command.size() * 2);
    bool quoted = false;
    for (char c : command) {
        switch (c) {
            case '"':
                // Quotes pass through and toggle the state; cmd takes the special characters
                // literally inside quotes, so only those outside get a caret.
                quoted = !quoted;
                break;
            case '%':
                // A percent is doubled whether quoted or not, since cmd expands variables inside
                // quotes too: "50%" becomes "50%%".
                line += '%';
                break;
            case '&': case '|': case '<': case '>': case '^': case '(': case ')':
                if (!quoted) line += '^';
                break;
            default:
                break;
        }
        line += c;
    }
    return line;
}

std::vector<std::string> ComposeLockBatchFile(const LockPage& page, const std::string& lastLockParameters,
                                              const std::string& dateTimeText) {
    const std::string star = StarLine();
    const std::string empty = Boxed("");
    return {
        "@ECHO OFF",
        star,
        empty,
        Boxed("PROGRAM:"),
        Boxed("QuorvaneLock Batch File"),
        empty,
        Boxed("Automatically generated code for QuorvaneLock"),
        empty,
        Boxed("Copyright (c) Tervan Software"),
        Boxed("All rights reserved."),
        empty,
        Boxed("NOTE:"),
        "REM * The TVQVL.EXE must exist in the same path    *",  // ragged: 52 characters
        Boxed("as this batch file."),
        empty,
        Boxed("WARNING:"),
        Boxed("It is an offense to illegally copy software."),
        Boxed("Do not distribute this file unless authorized by"),
        Boxed("the software vendor."),
        empty,
        Boxed("*** IMPORTANT ***"),
        Boxed("DO NOT DISTRIBUTE THIS BATCH FILE."),
        Boxed("You need to add WINEXEC command inside your"),
        Boxed("program using these parameters once you are"),
        Boxed("satisfied with the results."),
        empty,
        "REM * PRODUCT NAME: " + DoubleBatchPercents(page.productName),
        "REM * VENDOR URL:   http://" + DoubleBatchPercents(page.url),
        "REM * HELP URL:     http://" + DoubleBatchPercents(page.urlHelp),
        "REM * E-MAIL:       " + DoubleBatchPercents(page.email),
        "REM * CONTACT:      " + DoubleBatchPercents(page.contactName),
        empty,
        "REM * DATE GENERATED: " + DoubleBatchPercents(dateTimeText),
        empty,
        star,
        "START " + EscapeBatchCommand(lastLockParameters),
    };
}

}  // namespace qv
