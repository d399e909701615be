#pragma once
// The values of the Lock page, as the generators and the project files see them.
#include <string>

namespace qv {

struct LockPage {
    std::string callingProgram;   // EditLockCallingProgram
    std::string title;            // EditLockTitle
    std::string productName;      // EditLockProductName
    std::string price;            // EditLockPrice
    std::string url;              // EditLockURL (registration address)
    bool secure = false;          // CheckBoxLockSecure ("SSL")
    std::string urlHelp;          // EditLockURLHelp (information address)
    std::string email;            // EditLockEmail
    std::string contactName;      // EditLockContactName
    int splashScreen = 0;         // RadioGroupSplashScreen: 0 "No", 1 "Yes"
    std::string splashDelay = "4000";  // EditLockSplashScreenDelay
    int image = 0;                // RadioGroupImage: 0 "Default", 1 "Choose"
    int splashShape = 0;          // RadioGroupSplashShape: 0 Rectangle, 1 Narrow, 2 Wide, 3 Round
    // Design combo boxes: the text shown and the selected item (-1: none selected).
    std::string formColor;        // ComboBoxLockFormColor
    int formColorIndex = -1;
    std::string fontName;         // ComboBoxLockFontName
    int fontNameIndex = -1;
    std::string fontSize;         // ComboBoxLockFontSize
    int fontSizeIndex = -1;
    int bevelInner = 0;           // RadioGroupLockBevelInner
    int bevelOuter = 0;           // RadioGroupLockBevelOuter
    int bevelWidth = 0;           // RadioGroupLockBevelWidth
    std::string generated;        // EditGeneratedLockParameters (the runtime command line shown)
};

}  // namespace qv
