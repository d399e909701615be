#pragma once
// The main window: its pages and controls, its state and its handlers. The handlers
// are split into files by concern (FormLifecycle.cpp, PageNavigation.cpp, ...).
#include <windows.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>
#include <string>

#include "controls/ChoiceControls.h"
#include "controls/Containers.h"
#include "controls/FormHost.h"
#include "controls/TextControls.h"
#include "settings/TvRegistryComponent.h"
#include "workbench/ui/SharedFileDialog.h"
#include "workbench/ui/WindowPlacement.h"

namespace qv::ui {

class LockPageHandlers;
class ProjectFileHandlers;
class ToolsPageHandlers;
class QuickStartPageHandlers;
class EditActionHandlers;
class PrintHandlers;
class HelpHandlers;
class OptionsHandlers;

// The pages, in tab order. Operations branch on the page, never on its position.
enum class Page { Lock, Messages, LockBatchFile, Tools, QuickStart, Notes, None };

class TFormQuorvaneArtificer : public FormHost {
public:
    // Creates the window (FormCreate runs inside); `arguments` are the command line's
    // arguments after the program name.
    TFormQuorvaneArtificer(HINSTANCE instance, std::vector<std::string> arguments);
    ~TFormQuorvaneArtificer() override;

    HWND Handle() const { return frame_; }
    void Show(int showCommand);
    // Runs the message loop until the window closes.
    int Run();
    // Feeds one message through the window's keys, accelerators and dialog navigation;
    // returns true when it was consumed.
    bool PreTranslate(MSG& message);
    // Closes the window as its close box does (FormClose runs).
    void Close();
    bool Closed() const { return frame_ == nullptr; }

    // --- handlers (public so that the wiring and the tests can reach them) ---
    void FormCreate();
    void FormActivate();
    // False when the window is to stay open (the save offered on closing failed or its
    // dialog was cancelled).
    bool FormClose();
    void LoadParameters();
    void RegistrySave();
    int GetBrowser();

    void ActionPageLockExecute();
    void ActionMessagesExecute();
    void ActionLockBatchFileExecute();
    void ActionToolsExecute();
    void ActionQuickStartExecute();
    void ActionNotesExecute();
    void PageControl1Change();

    void ButtonMessagesClearClick();
    void ButtonLockBatchFileClearClick();
    void ButtonNotesClearClick();
    void ButtonMessagesSaveClick();
    void ButtonLockBatchFileSaveClick();
    void ButtonNotesSaveClick();

    // Whole-project commands that start-up and close run (the project file handlers do the work).
    bool FileSaveProjectExecute();  // false when its save dialog was cancelled
    bool FileOpenAll1Accept();  // false when the file does not exist

    // What the key preview does with a key press.
    enum class KeyUse {
        Open,                  // no say: the menu shortcuts and the dialog keys come next
        Taken,                 // handled here; nothing else sees the key
        ForTheFocusedControl,  // the focused control's own key, past the menu shortcuts
    };
    // The window's key preview: sees every key press before the menu shortcuts do, and
    // says in `use` what becomes of the key.
    std::function<void(WPARAM key, KeyUse& use)> OnShortCut;
    // Runs before a menu of the window opens.
    std::function<void(HMENU menu)> OnMenuPopup;
    // The program's own modeless windows (Settings dialogs): their keys are handled as
    // dialog keys, and coming back from one of them activates this window.
    void AddOwnWindow(HWND window);
    void RemoveOwnWindow(HWND window);

    // A menu or keyboard command; commands without a handler stay disabled.
    void AddCommand(int id, std::function<void()> handler) { commands_[id] = std::move(handler); }
    // Runs a menu command as the menu or its shortcut would.
    void RunCommand(int id);

    // The handlers of each concern, each in its own files.
    std::unique_ptr<LockPageHandlers> lockPage;
    std::unique_ptr<ProjectFileHandlers> projectFiles;
    std::unique_ptr<ToolsPageHandlers> toolsPage;
    std::unique_ptr<QuickStartPageHandlers> quickStartPage;
    std::unique_ptr<EditActionHandlers> editActions;
    std::unique_ptr<PrintHandlers> printing;
    std::unique_ptr<HelpHandlers> help;
    std::unique_ptr<OptionsHandlers> options;

    // --- state ---
    Page ActivePage() const;
    void ShowPage(Page page);  // from code: no change handler
    void SetStatus(const std::string& text) { StatusBar1.SetSimpleText(text); }
    void SetMessageLine(const std::string& text) { LabelMessage.SetText(text); }
    std::string DateTimeText() const;
    // The hint of a control as its tooltip shows it (short and long hint): its own, else
    // the hint of the page it lies on.
    std::string HintOf(const Control& control) const;
    // The hint with a control's, a command's or a page's resource id; empty when none.
    std::string LoadHint(int id) const;
    // Gives every control that follows the window's font a copy of windowFont.
    void ApplyWindowFontToControls();
    // Gives the batch file page, the message log and the message line (maroon) a copy of
    // the window's font; the message line's height follows it.
    void CopyWindowFontToLogAndMessageLine();

    std::string settingsBaseKey;
    int browserChoice = 1;
    bool startupPageFlag = true;
    std::string windowStateString = "Maximized";
    std::string applicationFolder, initialFolder, currentFolder, projectFolder;
    bool loadingFlag = false;
    std::array<std::string, 6> rememberedFileNames{};
    // What a plain-text page knows of its remembered file, set and cleared with the name.
    struct TextPageFile {
        // The file started with a UTF-8 byte-order mark, which the page's saves write
        // again (the memo holds the text after the mark).
        bool utf8Mark = false;
        // The file's bytes as the page last read them from it or wrote them to it: Save
        // writes over the file without a dialog only while the file still holds them.
        std::string bytes;
    };
    std::array<TextPageFile, 6> rememberedTextFiles{};
    // What a text page's file starts with before its text: its UTF-8 mark, or nothing.
    std::string TextPageMark(Page page) const;
    std::string projectName;
    std::string LastLockParameters;
    bool LockScreenOK = false;
    bool printFlag = false;
    std::string openProjectFileName;  // the Open Project dialog's file name

    FontSpec windowFont;
    SharedFileDialog OpenDialog1, SaveDialog1;

    // --- controls ---
    PageControl PageControl1;
    Label LabelMessage;
    Button ButtonOK, ButtonCancel;
    StatusBar StatusBar1;
    Memo MemoWork, MemoBatchFile;

    // Lock page
    Label Label3, Label9;
    Label LabelCallingProgram, LabelTitle, LabelProductName, LabelPrice, LabelURL, LabelURLhelp, LabelEmail,
        LabelContactName, LabelFormColor, LabelFontName, LabelFontSize, LabelDisplayTime;
    Edit EditLockCallingProgram, EditLockTitle, EditLockProductName, EditLockPrice, EditLockURL, EditLockURLHelp,
        EditLockEmail, EditLockContactName, EditLockSplashScreenDelay, EditGeneratedLockParameters;
    CheckBox CheckBoxLockSecure;
    RadioGroup RadioGroupSplashScreen, RadioGroupImage, RadioGroupSplashShape, RadioGroupLockBevelInner,
        RadioGroupLockBevelOuter, RadioGroupLockBevelWidth;
    ComboBox ComboBoxLockFormColor, ComboBoxLockFontName, ComboBoxLockFontSize;
    Button ButtonLockGenerate;

    // Messages, Lock Batch File and Notes pages
    Memo MemoMessages, MemoLockBatchFile, MemoNotes;
    Button ButtonMessagesClear, ButtonMessagesSave, ButtonLockBatchFileClear, ButtonLockBatchFileSave,
        ButtonNotesClear, ButtonNotesSave;

    // Tools page
    Edit EditToolsFileName, EditToolsCRC;
    Button ButtonToolsOpenFile, ButtonToolsCRCFileCheck, ButtonToolsTestLock, ButtonToolsSimulate, ButtonToolsCode;
    RadioGroup RadioGroupToolsLanguage;
    Memo MemoToolsCode;

    // Quick Start page
    CheckBox CheckBox1;
    Edit EditQuickStartCallingProgram, EditQuickStartURL;
    Button ButtonQuickStartAll, ButtonQuickStartTestLock;
    Label Label30, Label38, Label39, Label42, Label43, Label45, Label46, Label47, Label48, Label50, Label51,
        Label52, Label53, Label54;

    TTvRegistry* TvRegistry1 = nullptr;  // the settings store: every operation is static

private:
    static LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT FrameMessage(UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR ChildDialogMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) override;
    void CreateControls();
    void AttachControls();
    void WireHandlers();
    void WireCommands();
    bool HasCommandHandler(int id) const { return commands_.count(id) != 0; }
    void EnableMenuCommands();
    void CreateTooltips();
    void AddTooltip(Control& control);
    // The hint of one window of a control, as its tooltip shows it (the short hint).
    void AddTooltip(HWND part, std::string hint);
    bool IsOwnModelessWindow(HWND window) const;
    void LayoutClient();
    // Window layout for the fonts the controls show (WindowLayout.cpp): the pages laid out
    // again, the minimum size that shows them whole, the bottom buttons' size.
    void ArrangePages();
    void FitWindowToLayout();
    // Runs `change` (a series of resizes) with the client laid out once afterwards, for the
    // size it leaves, instead of at every resize.
    void WithLayoutHeld(const std::function<void()>& change);
    SIZE BottomButtonSize() const;
    FontSpec QuickStartFont() const;
    // The least size of the window: the laid-out pages' size, cut to the work area (on a
    // screen smaller than that the window may fill it).
    POINT LeastSize() const;
    void FocusEntered(Control& control, HWND part) override;
    // A control's window made anew keeps its design place on its page and its hint.
    void PartReplaced(Control& control, HWND old, HWND replacement) override;
    // Gives the focus back to the control that had it last (the page's own field when
    // that one is gone or out of sight).
    void RestoreFocus();
    void KeepKeysOnAVisibleControl(MSG& message);
    // Readdresses a key message of the window while it is an icon to the window itself.
    void GiveKeyToTheIcon(MSG& message);
    // Mnemonics and Enter (KeyboardRouting.cpp); true when the key was taken.
    bool RouteDialogKey(const MSG& message);
    Button* VisibleDefaultButton() const;
    void ApplyQuickStartFontSize();
    void MenuCommand(int id);
    Control* FocusTargetOf(Page page);
    HWND PageDialog(Page page) const;
    void AttachTo(Control& control, int id);
    Label& AttachUnnamed(int id);
    void ApplyDesignFonts();
    void RunPageAction(Page page);
    void CheckViewItem(Page page);
    void ClearMemoPage(Memo& memo, const char* statusText);
    void SaveMemoPage(Page page, Memo& memo, const char* statusText, const char* proposedName);

    HINSTANCE instance_;
    std::vector<std::string> arguments_;
    HWND frame_ = nullptr;
    HWND client_ = nullptr;       // the dialog that holds the pages and the bottom panel
    HMENU menu_ = nullptr;
    HACCEL accelerators_ = nullptr;
    HWND tooltips_ = nullptr;
    bool activatedOnce_ = false;
    bool centreOnShow_ = true;  // the design position: centred on the desktop
    bool minimisedAtStart_ = false;
    // The message line's word that opening the command line's projects left: the first
    // activation puts it back after its page changes, which clear the line.
    std::string startupWord_;
    int closeResult_ = 0;
    bool closing_ = false;
    SIZE minimumSize_{kMinimumWidth, kMinimumHeight};  // grows with the laid-out pages
    bool layoutHeld_ = false;     // resizes only note that the client is to be laid out
    bool layoutPending_ = false;
    HWND attachParent_ = nullptr;  // the template that held the control attached last
    std::vector<HWND> pages_;
    std::map<int, std::function<void()>> commands_;
    // The headings, group boxes and plain labels that no handler names.
    std::vector<std::unique_ptr<Label>> unnamedControls_;
    std::vector<HWND> modelessWindows_;  // the program's own modeless windows (Settings dialogs)
    // Whether start-up read the folders before an error could end it: the close writes
    // back no folder that start-up never read, unless the user has given it a value since.
    bool foldersReadAtStart_ = false;
    // Whether start-up could read the browser choice: a stored value it could not read
    // (of another type) is replaced at the close by the choice in use, as the window
    // state is, or its error box would end every later start-up.
    bool browserReadAtStart_ = false;
};

}  // namespace qv::ui
