// Start-up, activation and close of the main window.
#include <windows.h>

#include <optional>
#include <utility>
#include <vector>

#include "core/AppError.h"
#include "core/Text.h"
#include "controls/Interaction.h"
#include "settings/DrivePlaceholder.h"
#include "settings/SettingsTable.h"
#include "workbench/model/lock/LockDesignLists.h"
#include "workbench/ui/SettingsAccess.h"
#include "workbench/ui/FormQuorvaneArtificerDialog.h"
#include "workbench/ui/WindowPlacement.h"

namespace qv::ui {

namespace {

std::string ProcessCurrentDirectory() {
    char buffer[MAX_PATH + 1] = {};
    DWORD length = GetCurrentDirectoryA(sizeof buffer, buffer);
    return length && length < sizeof buffer ? std::string(buffer, length) : std::string();
}

}  // namespace

int TFormQuorvaneArtificer::GetBrowser() { return LoadInteger(settings::kWebBrowser); }

void TFormQuorvaneArtificer::FormCreate() {
    // The window's own state
    windowStateString = std::string(settings::kStateMaximized);
    loadingFlag = false;
    rememberedFileNames.fill("");
    rememberedTextFiles.fill({});
    projectName.clear();
    projectFolder.clear();
    initialFolder.clear();
    currentFolder.clear();
    settingsBaseKey = std::string(settings::kBaseKey);

    // Browser choice and start-up page
    browserChoice = GetBrowser();
    browserReadAtStart_ = true;
    startupPageFlag = LoadBoolean(settings::kQuickStart);

    // Folders, the first-run rule and the drive placeholder. The window takes them only
    // once all four are read and resolved.
    std::string folders[std::size(settings::kFoldersLoadOrder)];
    for (std::size_t i = 0; i < std::size(folders); ++i) folders[i] = LoadText(settings::kFoldersLoadOrder[i]);
    const std::string directory = ProcessCurrentDirectory();
    for (std::size_t i = 0; i < std::size(folders); ++i)
        if (settings::ApplyFirstRunRule(folders[i], directory))
            SaveText(settings::kFoldersLoadOrder[i], folders[i], settings::kPathSlash);
    std::string* const fields[] = {&applicationFolder, &initialFolder, &currentFolder, &projectFolder};
    for (std::size_t i = 0; i < std::size(fields); ++i) *fields[i] = settings::ResolvePlaceholder(folders[i], directory);
    foldersReadAtStart_ = true;

    // The design lists
    ComboBoxLockFormColor.SetItemsFrom(kLockFormColors);
    ComboBoxLockFontName.SetItemsFrom(kLockFontNames);
    ComboBoxLockFontSize.SetItemsFrom(kLockFontSizes);

    // The window's font: bold replaces the design style, the others add to it
    windowFont.size = LoadInteger(settings::kFontSize);
    std::string fontName = LoadText(settings::kFontName);
    if (!fontName.empty()) windowFont.name = fontName;
    bool styles[std::size(settings::kFontStyles)];
    for (std::size_t i = 0; i < std::size(styles); ++i) styles[i] = LoadBoolean(settings::kFontStyles[i]);
    if (styles[0]) windowFont.bold = true, windowFont.italic = windowFont.underline = windowFont.strikeout = false;
    if (styles[1]) windowFont.italic = true;
    if (styles[2]) windowFont.underline = true;
    if (styles[3]) windowFont.strikeout = true;
    ApplyWindowFontToControls();

    // The sample-code language (a change of the choice stores it)
    RadioGroupToolsLanguage.SetItemIndex(LoadInteger(settings::kLanguage));

    CopyWindowFontToLogAndMessageLine();

    LockScreenOK = false;
    printFlag = false;

    // Placement: applied value by value; the client sizes, set last, decide the size
    std::string state = LoadText(settings::kWindowState);
    if (state == settings::kStateNormal) {
        WindowPlacement placement(frame_);
        void (WindowPlacement::*const setters[])(int) = {
            &WindowPlacement::SetTop,    &WindowPlacement::SetLeft,        &WindowPlacement::SetWidth,
            &WindowPlacement::SetHeight, &WindowPlacement::SetClientWidth, &WindowPlacement::SetClientHeight};
        WithLayoutHeld([&] {
            for (std::size_t i = 0; i < std::size(setters); ++i)
                (placement.*setters[i])(LoadInteger(settings::kPlacementLoadOrder[i]));
        });
        centreOnShow_ = placement.Top() == settings::kTop.integerDefault;
    } else if (state == settings::kStateMinimized) {
        minimisedAtStart_ = true;
    }
    windowStateString = state;

    LoadParameters();
    PageControl1Change();
    SetStatus("Ready");
}

void TFormQuorvaneArtificer::LoadParameters() {
    // Opens one project; the word why it did not open, when it did not: a file that does
    // not exist, or one that the open refuses. Either way start-up goes on.
    auto open = [this](const std::string& fileName) -> std::optional<std::string> {
        loadingFlag = true;
        openProjectFileName = fileName;
        std::optional<std::string> refusal;
        try {
            if (!FileOpenAll1Accept()) refusal = LabelMessage.Text();
        } catch (const AppError& error) {
            refusal = DefaultErrorBoxText(error.what());
        } catch (...) {
            loadingFlag = false;
            throw;
        }
        loadingFlag = false;
        return refusal;
    };
    // Every project gets its turn. What did not open is told in the message log once all
    // have had theirs (an open replaces the log). The message line keeps the latest word
    // that still holds: a later open clears it, and what it says of its own project
    // replaces a word about the project before it, but not one about a file that did
    // not open.
    std::vector<std::string> notOpened;
    std::string latestRefusal, latestWord;
    for (const std::string& argument : arguments_) {
        if (UpperCase(RightChars(argument, 3)) != "QVP") {
            ShowInformation("ERROR: Invalid filetype for QuorvaneArtificer. Filetype must be QVP");
            continue;
        }
        if (std::optional<std::string> refusal = open(argument)) {
            notOpened.push_back("ERROR: " + argument + ": " + *refusal);
            latestWord = latestRefusal = *refusal;
        } else {
            latestWord = LabelMessage.Text().empty() ? latestRefusal : LabelMessage.Text();
        }
    }
    for (const std::string& line : notOpened) MemoMessages.AppendLine(line);
    if (!latestWord.empty()) SetMessageLine(latestWord);
    startupWord_ = LabelMessage.Text();
}

void TFormQuorvaneArtificer::FormActivate() {
    ActionPageLockExecute();
    if (windowStateString == settings::kStateMaximized) {
        if (!IsZoomed(frame_)) ShowWindow(frame_, SW_MAXIMIZE);
    } else if (IsZoomed(frame_) || IsIconic(frame_)) {
        ShowWindow(frame_, SW_RESTORE);
    }
    if (startupPageFlag) ActionQuickStartExecute();
    // Leaving the calling-program field clears the message line: what opening the
    // command line's projects said ("File does not exist.") stays in view after start-up.
    if (!startupWord_.empty()) SetMessageLine(std::exchange(startupWord_, std::string()));
}

bool TFormQuorvaneArtificer::FormClose() {
    if (!EditGeneratedLockParameters.Text().empty() &&
        AskYesNo("Do you want to save the current project before closing the application?")) {
        // A save that fails is reported and keeps the window open, so that the project
        // can be saved elsewhere. So does a save dialog that is cancelled (the project has
        // no file yet, or its file now holds lines a save would drop): the user asked for
        // the project to be kept, and No still closes without saving.
        try {
            if (!FileSaveProjectExecute()) return false;
        } catch (const std::exception& error) {
            ShowDefaultErrorBox(error.what());
            return false;
        }
    }
    RegistrySave();
    return true;
}

void TFormQuorvaneArtificer::RegistrySave() {
    WindowPlacement placement(frame_);
    const std::string state = placement.StateText();
    const std::string* const folders[] = {&currentFolder, &initialFolder, &applicationFolder, &projectFolder};
    for (std::size_t i = 0; i < std::size(folders); ++i) {
        // A folder start-up never read is still empty until the user gives it a value.
        if (!foldersReadAtStart_ && folders[i]->empty()) continue;
        if (auto stored = settings::FolderToStoreAtClose(*folders[i]))
            SaveText(settings::kFoldersSaveOrder[i], *stored, settings::kPath);
    }
    // The window state is written at every close, also after a start-up that ended before
    // reading it: a value that could not be read is replaced, so the next start is clean.
    SaveText(settings::kWindowState, state);
    if (!browserReadAtStart_) SaveInteger(settings::kWebBrowser, browserChoice);
    if (state == settings::kStateMaximized) return;
    RECT panel{};
    GetWindowRect(PageControl1.Handle(), &panel);
    const int values[] = {placement.Top(),         placement.Left(),         placement.Width(),
                          placement.Height(),      placement.ClientWidth(),  placement.ClientHeight(),
                          panel.bottom - panel.top, panel.right - panel.left};
    for (std::size_t i = 0; i < std::size(values); ++i) SaveInteger(settings::kPlacementSaveOrder[i], values[i]);
}

}  // namespace qv::ui
