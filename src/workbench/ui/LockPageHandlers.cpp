/*
 * Wires the Lock page's controls in the main window to handlers and does the splash screen work
 * itself. The constructor first sets the design's first selections and then attaches click and
 * exit handlers. Field checks, generation and the whole-page check are passed to the free
 * functions of the same names in qv. They run on a LockWorkbenchAdapter that this object owns, and
 * the adapter reads and writes the same window. Three of the four plain exit handlers clear the
 * message line and nothing more. The splash screen choice switches the splash fields on or off,
 * and choosing an image runs an open dialog, then a save dialog, then a copy. The window is held
 * by reference and must outlive this object and its handlers.
 */
#include "workbench/ui/LockPageHandlers.h"

#include <utility>

#include "controls/Interaction.h"
#include "workbench/model/lock/LockDesignLists.h"
#include "workbench/model/lock/LockWorkbench.h"
#include "workbench/ui/FormQuorvaneArtificerDialog.h"
#include "workbench/ui/LockWorkbenchAdapter.h"
#include "workbench/ui/SplashImageCopy.h"

namespace qv::ui {

namespace {

// Compared with RadioGroupImage's ItemIndex; picking item 0 copies nothing and removes no image
// already saved.
constexpr int kChooseImage = 1;  // RadioGroupImage: "Default", "Choose"

// Pairs of description and pattern separated by '|'; both dialogs set filterIndex 1, so they open
// on the JPEG pair.
constexpr const char* kImageFilter = "JPEG files (*.jpg)|*.jpg|Bitmap files (*.bmp)|*.bmp";

// Shown before the open dialog, so the user knows where the program will look for the image.
constexpr const char* kChooseImageText =
    "Select the image to appear in the Splash Screen. The program looks in the subdirectory IMAGES for "
    "SPLASH.JPG and if not found then SPLASH.BMP and if not found then uses the default image.";

// Shown after a source file is picked and before the save dialog asks where to put the copy.
constexpr const char* kSaveImageText =
    "Save the image in the subdirectory IMAGES below the folder where the Quorvane programs are, as "
    "SPLASH.JPG or SPLASH.BMP. If you want SPLASH.BMP to be used, SPLASH.JPG must not exist.";

}  // namespace

// The adapter is built on the same window, so the delegated checks see the same controls these
// handlers do.
LockPageHandlers::LockPageHandlers(TFormQuorvaneArtificer& form)
    : form_(form), workbench_(std::make_unique<LockWorkbenchAdapter>(form)) {
    // The selections of the window's design: the first item of every Lock page choice and
    // of the language choice. They are made before the click handlers are in place, so
    // that nothing but the selection changes; the language choice's handler, already
    // wired by the window, is set aside meanwhile.
    for (RadioGroup* group : {&form_.RadioGroupSplashScreen, &form_.RadioGroupImage, &form_.RadioGroupSplashShape,
                              &form_.RadioGroupLockBevelInner, &form_.RadioGroupLockBevelOuter,
                              &form_.RadioGroupLockBevelWidth})
        group->SetItemIndex(0);
    // std::exchange hands back the window's handler and leaves nullptr in OnClick, so the
    // selection below runs no language logic; the handler is put back straight after.
    auto languageClick = std::exchange(form_.RadioGroupToolsLanguage.OnClick, nullptr);
    form_.RadioGroupToolsLanguage.SetItemIndex(0);
    form_.RadioGroupToolsLanguage.OnClick = std::move(languageClick);

    // Each lambda captures this, so the handlers must not fire after this object is destroyed;
    // copying is deleted so no second object holds these captures.
    form_.ButtonLockGenerate.OnClick = [this] { ButtonLockGenerateClick(); };
    form_.ButtonOK.OnClick = [this] { ButtonOKClick(); };
    form_.EditLockCallingProgram.OnExit = [this] { EditLockCallingProgramExit(); };
    form_.EditLockURL.OnExit = [this] { EditLockURLExit(); };
    form_.EditLockURLHelp.OnExit = [this] { EditLockURLHelpExit(); };
    form_.EditLockEmail.OnExit = [this] { EditLockEmailExit(); };
    form_.EditLockPrice.OnExit = [this] { EditLockPriceExit(); };
    form_.EditLockSplashScreenDelay.OnExit = [this] { EditLockSplashScreenDelayExit(); };
    form_.RadioGroupSplashScreen.OnClick = [this] { RadioGroupSplashScreenClick(); };
    form_.RadioGroupImage.OnClick = [this] { RadioGroupImageClick(); };
}

// Defaulted here, where LockWorkbenchAdapter is a complete type, because the header only
// forward-declares it for the unique_ptr.
LockPageHandlers::~LockPageHandlers() = default;

// --- generation ---

void LockPageHandlers::ButtonLockGenerateClick() { qv::ButtonLockGenerateClick(*workbench_); }

// Generation and the whole-page check live in the qv free functions; only the adapter ties them to
// this window.
void LockPageHandlers::ButtonOKClick() { qv::ButtonOKClick(*workbench_); }

void LockPageHandlers::EditLockScreen() { qv::EditLockScreen(*workbench_); }

// --- leaving a field ---

void LockPageHandlers::EditLockCallingProgramExit() { form_.SetMessageLine(""); }
void LockPageHandlers::EditLockURLExit() { form_.SetMessageLine(""); }
void LockPageHandlers::EditLockURLHelpExit() { form_.SetMessageLine(""); }
void LockPageHandlers::EditLockEmailExit() { form_.SetMessageLine(""); }

// The price check runs in the model code through the adapter, which can bring the field back with
// BringForward.
void LockPageHandlers::EditLockPriceExit() { qv::EditLockPriceExit(*workbench_); }

void LockPageHandlers::EditLockSplashScreenDelayExit() {
    // A project being opened from the command line fills the field; it is not judged then.
    if (form_.loadingFlag) return;
    // Reached only when the user leaves the field, not while loadingFlag is set.
    qv::EditLockSplashScreenDelayExit(*workbench_);
}

// --- splash screen choices ---

void LockPageHandlers::RadioGroupSplashScreenClick() {
    // display is true only for the kLockSplashYes item; any other index, including -1, disables
    // the four splash controls.
    const bool display = form_.RadioGroupSplashScreen.ItemIndex() == kLockSplashYes;
    for (Control* control : {static_cast<Control*>(&form_.RadioGroupImage),
                             static_cast<Control*>(&form_.EditLockSplashScreenDelay),
                             static_cast<Control*>(&form_.RadioGroupSplashShape),
                             static_cast<Control*>(&form_.LabelDisplayTime)})
        control->SetEnabled(display);
    // Runs whichever way the choice went, so the rest of the page ends up enabled after either
    // choice.
    FormPartialEnable();
}

// Surrounds the enabling with status texts and ends with an empty status line.
void LockPageHandlers::FormPartialEnable() {
    form_.SetStatus("Enabling fields now applicable");
    Control* const formGroup[] = {
        &form_.LabelCallingProgram,  &form_.LabelTitle,           &form_.LabelProductName,
        &form_.LabelPrice,           &form_.LabelURL,             &form_.LabelURLhelp,
        &form_.LabelEmail,           &form_.LabelContactName,     &form_.LabelFormColor,
        &form_.LabelFontName,        &form_.LabelFontSize,        &form_.EditLockCallingProgram,
        &form_.EditLockTitle,        &form_.EditLockProductName,  &form_.EditLockPrice,
        &form_.EditLockURL,          &form_.EditLockURLHelp,      &form_.EditLockEmail,
        &form_.EditLockContactName,  &form_.CheckBoxLockSecure,   &form_.ComboBoxLockFormColor,
        &form_.ComboBoxLockFontName, &form_.ComboBoxLockFontSize, &form_.RadioGroupLockBevelInner,
        &form_.RadioGroupLockBevelOuter, &form_.RadioGroupLockBevelWidth,
    };
    // Only enables; nothing here disables a control, so a control switched off elsewhere is
    // switched back on.
    for (Control* control : formGroup) control->SetEnabled(true);
    form_.SetStatus("");
}

void LockPageHandlers::RadioGroupImageClick() {
    form_.SetStatus("Editing Splash Screen Option selected");
    // The dialogs open only when the user picks "Choose"; a project load that sets the same item
    // does not open them.
    if (form_.RadioGroupImage.ItemIndex() == kChooseImage && !form_.loadingFlag) ChooseSplashImage();
    form_.SetStatus("");
}

// Runs in order: the hint, the open dialog, a second hint, the save dialog, then the copy.
// Cancelling either dialog ends it without copying.
void LockPageHandlers::ChooseSplashImage() {
    ShowInformation(kChooseImageText);

    SharedFileDialog& open = form_.OpenDialog1;
    open.fileName = "SPLASH.JPG";
    open.filter = kImageFilter;
    open.filterIndex = 1;
    // Cancelling the open dialog stops here, before the second hint.
    if (!open.Execute(form_.Handle())) return;
    const std::string source = open.fileName;

    ShowInformation(kSaveImageText);

    SharedFileDialog& save = form_.SaveDialog1;
    // The save dialog starts in the Images subfolder of currentFolder.
    save.initialDir = form_.currentFolder + "\\Images";
    // Proposes SPLASH followed by whatever FileExtensionOf returns for the chosen source, so the
    // copy keeps the source's file type.
    save.fileName = "SPLASH" + FileExtensionOf(source);
    save.filter = kImageFilter;
    save.filterIndex = 1;
    if (!save.Execute(form_.Handle())) return;

    // The target is the name the save dialog returned, which the user may have changed from the
    // proposed one.
    CopyFile(source, save.fileName);
}

void LockPageHandlers::CopyFile(const std::string& source, const std::string& target) {
    form_.SetStatus("Copying file...");
    // The bytes are copied unchanged; no image conversion takes place, so a BMP stays a BMP.
    CopyWholeFile(source, target);
    form_.SetStatus("Done");
}

}  // namespace qv::ui
