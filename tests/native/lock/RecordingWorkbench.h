#pragma once
// A LockWorkbench that records every call as one event, in order, and simulates the
// page control: BringForward makes the Lock page the active page, so the Quick Start
// rule is decided from a page that really changes.
#include <string>
#include <vector>

#include "workbench/model/lock/LockWorkbench.h"

namespace qvtest {

enum class Page { Lock, QuickStart, Messages };

inline const char* FieldName(qv::LockField field) {
    switch (field) {
        case qv::LockField::CallingProgram: return "CallingProgram";
        case qv::LockField::Url: return "Url";
        case qv::LockField::UrlHelp: return "UrlHelp";
        case qv::LockField::Email: return "Email";
        case qv::LockField::SplashDelay: return "SplashDelay";
        case qv::LockField::Price: return "Price";
    }
    return "?";
}

class RecordingWorkbench : public qv::LockWorkbench {
public:
    // The window's state.
    qv::LockPage page;
    Page activePage = Page::Lock;
    std::string focused;                 // the field that has the focus ("" for none of them)
    std::string messageLine = "before";  // a text no handler sets, to see whether it changed
    std::string status = "Ready";
    std::vector<std::string> log;
    std::string generated;
    std::string clipboard;
    bool clipboardOpens = true;  // false: another program keeps the clipboard
    std::vector<std::string> batchFile;
    bool lockScreenOK = false;
    std::string lastLockParameters;
    int dateReadings = 0;

    // Every call, in order: "status:...", "log:...", "message:...", "forward:Field",
    // "focus:Field", "read", "design:i,j,k", "generated:...", "clipboard:...", "batch:N",
    // "ok:0|1", "last:...", "date".
    std::vector<std::string> events;

    qv::LockPage ReadLockPage() override {
        events.push_back("read");
        return page;
    }
    void ShowDesignSelection(const qv::LockPage& shown) override {
        page.formColorIndex = shown.formColorIndex;
        page.formColor = shown.formColor;
        page.fontNameIndex = shown.fontNameIndex;
        page.fontName = shown.fontName;
        page.fontSizeIndex = shown.fontSizeIndex;
        page.fontSize = shown.fontSize;
        events.push_back("design:" + std::to_string(shown.formColorIndex) + "," + std::to_string(shown.fontNameIndex) +
                         "," + std::to_string(shown.fontSizeIndex));
    }
    void ShowGenerated(const std::string& commandLine) override {
        generated = commandLine;
        page.generated = commandLine;
        events.push_back("generated:" + commandLine);
    }
    bool PutOnClipboard(const std::string& text) override {
        events.push_back("clipboard:" + text);
        if (clipboardOpens) clipboard = text;
        return clipboardOpens;
    }
    void ShowBatchFile(const std::vector<std::string>& lines) override {
        batchFile = lines;
        events.push_back("batch:" + std::to_string(lines.size()));
    }
    void AppendLog(const std::string& line) override {
        log.push_back(line);
        events.push_back("log:" + line);
    }
    void SetMessageLine(const std::string& text) override {
        messageLine = text;
        events.push_back("message:" + text);
    }
    void SetStatus(const std::string& text) override {
        status = text;
        events.push_back("status:" + text);
    }
    void BringForward(qv::LockField field) override {
        activePage = Page::Lock;
        focused = FieldName(field);
        events.push_back(std::string("forward:") + FieldName(field));
    }
    bool IsQuickStartPageActive() override { return activePage == Page::QuickStart; }
    std::string DateTimeText() override {
        events.push_back("date");
        return "12.03.2024 10:11:" + std::to_string(10 + dateReadings++);
    }
    bool LockScreenOK() override { return lockScreenOK; }
    void SetLockScreenOK(bool ok) override {
        lockScreenOK = ok;
        events.push_back(ok ? "ok:1" : "ok:0");
    }
    void SetLastLockParameters(const std::string& commandLine) override {
        lastLockParameters = commandLine;
        events.push_back("last:" + commandLine);
    }

    // The events of one kind, without their prefix ("log", "message", "forward", ...).
    std::vector<std::string> Events(const std::string& kind) const {
        std::vector<std::string> found;
        for (const std::string& event : events)
            if (event.rfind(kind + ":", 0) == 0) found.push_back(event.substr(kind.size() + 1));
        return found;
    }
};

}  // namespace qvtest
