/*
 * Maps each Lock page field to the LockPage member that stores it, returning a reference so that
 * callers read and write through one switch. Text fields and choices have separate lookups. A
 * field outside a lookup's list throws std::invalid_argument, so LockSecure and every non-Lock
 * field are refused by both.
 */
#include "workbench/model/project/LockPageFields.h"

#include <stdexcept>

namespace qv {

std::string& LockText(LockPage& lock, ProjectField field) {
    switch (field) {
    case ProjectField::LockCallingProgram: return lock.callingProgram;
    case ProjectField::LockTitle: return lock.title;
    case ProjectField::LockProductName: return lock.productName;
    case ProjectField::LockURL: return lock.url;
    case ProjectField::LockURLHelp: return lock.urlHelp;
    case ProjectField::LockEmail: return lock.email;
    case ProjectField::LockContactName: return lock.contactName;
    case ProjectField::LockSplashScreenDelay: return lock.splashDelay;
    case ProjectField::LockGeneratedParameters: return lock.generated;
    case ProjectField::LockFormColor: return lock.formColor;
    case ProjectField::LockFontName: return lock.fontName;
    case ProjectField::LockFontSize: return lock.fontSize;
    case ProjectField::LockPrice: return lock.price;
    default: throw std::invalid_argument("LockText: not a Lock page text field");
    }
}

const std::string& LockText(const LockPage& lock, ProjectField field) {
    // The const overload reuses the mutable switch; the cast drops const only to pick the member,
    // and the reference is handed back as const.
    return LockText(const_cast<LockPage&>(lock), field);
}

int& LockChoice(LockPage& lock, ProjectField field) {
    switch (field) {
    case ProjectField::LockSplashScreen: return lock.splashScreen;
    case ProjectField::LockImage: return lock.image;
    case ProjectField::LockSplashShape: return lock.splashShape;
    case ProjectField::LockBevelInner: return lock.bevelInner;
    case ProjectField::LockBevelOuter: return lock.bevelOuter;
    case ProjectField::LockBevelWidth: return lock.bevelWidth;
    default: throw std::invalid_argument("LockChoice: not a Lock page choice");
    }
}

// Returns the index by value, so the caller gets its own int rather than a reference into the
// page.
int LockChoice(const LockPage& lock, ProjectField field) { return LockChoice(const_cast<LockPage&>(lock), field); }

}  // namespace qv
