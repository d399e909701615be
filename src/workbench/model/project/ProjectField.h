#pragma once
// The fields that project files hold, and how each one is stored.
#include <cstddef>

namespace qv {

// Each keyed line of a project file targets one of these fields.
enum class ProjectField {
    LockCallingProgram,        // EditLockCallingProgram
    LockTitle,                 // EditLockTitle
    LockProductName,           // EditLockProductName
    LockURL,                   // EditLockURL
    LockURLHelp,               // EditLockURLHelp
    LockEmail,                 // EditLockEmail
    LockContactName,           // EditLockContactName
    LockSplashScreen,          // RadioGroupSplashScreen
    LockImage,                 // RadioGroupImage
    LockSplashShape,           // RadioGroupSplashShape
    LockSplashScreenDelay,     // EditLockSplashScreenDelay
    LockGeneratedParameters,   // EditGeneratedLockParameters
    LockFormColor,             // ComboBoxLockFormColor (text)
    LockFontName,              // ComboBoxLockFontName (text)
    LockFontSize,              // ComboBoxLockFontSize (text)
    LockBevelInner,            // RadioGroupLockBevelInner
    LockBevelOuter,            // RadioGroupLockBevelOuter
    LockBevelWidth,            // RadioGroupLockBevelWidth
    LockPrice,                 // EditLockPrice
    LockSecure,                // CheckBoxLockSecure
    ToolsLanguage,             // RadioGroupToolsLanguage
    ToolsCode,                 // MemoToolsCode
    QuickStartCallingProgram,  // EditQuickStartCallingProgram
    QuickStartURL,             // EditQuickStartURL
    Messages,                  // MemoMessages
    LockBatchFile,             // MemoLockBatchFile
    Notes,                     // MemoNotes
};

// The number of fields above (Notes is the last).
inline constexpr std::size_t kProjectFieldCount = static_cast<std::size_t>(ProjectField::Notes) + 1;

enum class FieldKind {
    Text,      // the value is the control's text, unchanged
    Choice,    // one decimal digit: the selected item's index
    CheckBox,  // "1" ticked, "0" unticked
    MemoLine,  // one line per memo line; each line read is appended to the memo
};

}  // namespace qv
