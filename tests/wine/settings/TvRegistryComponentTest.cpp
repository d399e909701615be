// The settings store against the real registry of the test prefix.
#include "settings/TvRegistryComponent.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "TestRegistryKey.h"
#include "core/AppError.h"
#include "support/ScriptedInteraction.h"

namespace {

using qv::AppError;
using qv::TTvRegistry;
using qvtest::RawValue;
using qvtest::ReadRaw;
using qvtest::SzData;
using qvtest::WriteRaw;

// The message of the AppError the call throws ("" when it throws none).
std::string ErrorOf(const std::function<void()>& call) {
    // Only AppError is caught; any other exception escapes and fails the test. A call that reports
    // through a box and returns normally yields "".
    try {
        call();
    } catch (const AppError& e) {
        return e.what();
    }
    return "";
}

class TvRegistryTest : public testing::Test {
protected:
    // Built before root and destroyed after it. The tests read Boxes() here to see which message
    // boxes the store showed.
    qvtest::ScriptedInteraction boxes;
    qvtest::TestRegistryKey root;
};

// A key that the platform refuses to create: a lasting key cannot live below a volatile one
// (ERROR_CHILD_MUST_BE_VOLATILE, under Wine as under Windows).
std::string UnopenableKey(const qvtest::TestRegistryKey& root) {
    HKEY parent = nullptr, volatileKey = nullptr;
    EXPECT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, root.Path().c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &parent,
                              nullptr),
              ERROR_SUCCESS);
    // Only this key is volatile; the lasting "Settings" key that a store call later tries to
    // create below it is refused.
    EXPECT_EQ(RegCreateKeyExA(parent, "Volatile", 0, nullptr, REG_OPTION_VOLATILE, KEY_ALL_ACCESS, nullptr,
                              &volatileKey, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(volatileKey);
    RegCloseKey(parent);
    // Only the path is returned. Settings below Volatile is never created, so every store call on
    // it hits the open or create failure.
    return root.Sub("Volatile\\Settings");
}

// A load on a missing path creates the key path but adds no value, shows no box, and returns the
// caller's default for all four load kinds.
TEST_F(TvRegistryTest, LoadFromAMissingKeyGivesTheDefaultAndLeavesTheKeyBehindEmpty) {
    const std::string key = root.Sub("Options\\Fonts");
    EXPECT_EQ(TTvRegistry::LoadStringFromRegistry(key, "FontName", "Arial"), "Arial");
    EXPECT_TRUE(qvtest::KeyExists(key));
    EXPECT_EQ(qvtest::ValueCount(key), 0u);
    EXPECT_EQ(qvtest::SubKeyCount(key), 0u);
    EXPECT_EQ(TTvRegistry::LoadIntegerFromRegistry(key, "FontSize", 8), 8);
    EXPECT_TRUE(TTvRegistry::LoadBooleanFromRegistry(key, "Quick Start", true));
    EXPECT_EQ(TTvRegistry::LoadShortFromRegistry(key, "Short", "dflt"), "dflt");
    EXPECT_EQ(qvtest::ValueCount(key), 0u);
    EXPECT_TRUE(boxes.Boxes().empty());
}

// Trailing spaces and the %systemroot% marker come back as written, so the store neither trims nor
// expands. Empty stored text counts as no value.
TEST_F(TvRegistryTest, TextIsStoredUnchangedAndEmptyTextLoadsAsTheDefault) {
    const std::string key = root.Sub("Path");
    TTvRegistry::SaveStringToRegistry(key, "PathApp", "%systemroot%\\Tools  ");
    EXPECT_EQ(ReadRaw(key, "PathApp").type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(ReadRaw(key, "PathApp").data, SzData("%systemroot%\\Tools  "));
    EXPECT_EQ(TTvRegistry::LoadStringFromRegistry(key, "PathApp", "First Time"), "%systemroot%\\Tools  ");

    TTvRegistry::SaveStringToRegistry(key, "PathApp", "");
    EXPECT_EQ(ReadRaw(key, "PathApp").data, SzData(""));
    EXPECT_EQ(TTvRegistry::LoadStringFromRegistry(key, "PathApp", "First Time"), "First Time");
    TTvRegistry::SaveIntegerToRegistry(key, "Number", 3);
    // Replaces the stored 3 with empty text: integer and boolean loads then give their defaults
    // instead of a parse error.
    TTvRegistry::SaveStringToRegistry(key, "Number", "");
    EXPECT_EQ(TTvRegistry::LoadIntegerFromRegistry(key, "Number", 42), 42);
    EXPECT_FALSE(TTvRegistry::LoadBooleanFromRegistry(key, "Number", false));
}

TEST_F(TvRegistryTest, AnEmptyValueNameAddressesTheDefaultValue) {
    TTvRegistry::SaveStringToRegistry(root.Path(), "", "default value");
    EXPECT_EQ(ReadRaw(root.Path(), "").data, SzData("default value"));
    EXPECT_EQ(TTvRegistry::LoadStringFromRegistry(root.Path(), "", "x"), "default value");
}

// REG_EXPAND_SZ is accepted as text but not expanded. Reading stops at the first embedded zero, an
// unterminated REG_SZ reads whole, and a zero-length REG_BINARY counts as empty rather than as a
// wrong type.
TEST_F(TvRegistryTest, StoredTextIsReadUpToTheFirstZeroAndNotExpanded) {
    const std::string key = root.Path();
    WriteRaw(key, "Expand", REG_EXPAND_SZ, SzData("%SystemRoot%\\x"));
    WriteRaw(key, "Embedded", REG_SZ, std::string("ab\0cd\0", 6));
    WriteRaw(key, "Unterminated", REG_SZ, "abc");
    WriteRaw(key, "EmptyBinary", REG_BINARY, "");
    EXPECT_EQ(TTvRegistry::LoadStringFromRegistry(key, "Expand", "d"), "%SystemRoot%\\x");
    EXPECT_EQ(TTvRegistry::LoadStringFromRegistry(key, "Embedded", "d"), "ab");
    EXPECT_EQ(TTvRegistry::LoadStringFromRegistry(key, "Unterminated", "d"), "abc");
    EXPECT_EQ(TTvRegistry::LoadStringFromRegistry(key, "EmptyBinary", "d"), "d");  // no data reads as empty
}

// Text loads throw on REG_DWORD and on non-empty REG_BINARY, quote the value name, and show no
// box.
TEST_F(TvRegistryTest, AValueOfAnotherTypeWithDataIsRejected) {
    const std::string key = root.Path();
    // Four little-endian bytes holding 5, a real DWORD value.
    WriteRaw(key, "Width", REG_DWORD, std::string("\x05\0\0\0", 4));
    WriteRaw(key, "Blob", REG_BINARY, "ab");
    EXPECT_EQ(ErrorOf([&] { TTvRegistry::LoadIntegerFromRegistry(key, "Width", 1); }),
              "Invalid data type for 'Width'");
    EXPECT_EQ(ErrorOf([&] { TTvRegistry::LoadBooleanFromRegistry(key, "Width", true); }),
              "Invalid data type for 'Width'");
    EXPECT_EQ(ErrorOf([&] { TTvRegistry::LoadStringFromRegistry(key, "Blob", ""); }),
              "Invalid data type for 'Blob'");
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(TvRegistryTest, IntegersAreStoredAsDecimalText) {
    const std::string key = root.Path();
    struct Case { std::int32_t value; const char* stored; };
    // The two extremes check that saving and loading lose no digit and overflow in neither
    // direction.
    const Case cases[] = {{-5, "-5"}, {0, "0"}, {612, "612"}, {INT32_MIN, "-2147483648"}, {INT32_MAX, "2147483647"}};
    for (const Case& c : cases) {
        TTvRegistry::SaveIntegerToRegistry(key, "Top", c.value);
        RawValue raw = ReadRaw(key, "Top");
        EXPECT_EQ(raw.type, static_cast<DWORD>(REG_SZ));
        EXPECT_EQ(raw.data, SzData(c.stored));
        EXPECT_EQ(TTvRegistry::LoadIntegerFromRegistry(key, "Top", 60), c.value);
    }
    // Trailing characters make the whole text invalid; "12a" is not read as 12.
    WriteRaw(key, "Top", REG_SZ, SzData("12a"));
    EXPECT_EQ(ErrorOf([&] { TTvRegistry::LoadIntegerFromRegistry(key, "Top", 60); }),
              "'12a' is not a valid integer value");
}

TEST_F(TvRegistryTest, BooleansAreStoredAsMinusOneAndZeroAndReadFromNumbersAndWords) {
    const std::string key = root.Path();
    TTvRegistry::SaveBooleanToRegistry(key, "Quick Start", true);
    EXPECT_EQ(ReadRaw(key, "Quick Start").data, SzData("-1"));
    EXPECT_EQ(ReadRaw(key, "Quick Start").type, static_cast<DWORD>(REG_SZ));
    EXPECT_TRUE(TTvRegistry::LoadBooleanFromRegistry(key, "Quick Start", false));
    TTvRegistry::SaveBooleanToRegistry(key, "Quick Start", false);
    EXPECT_EQ(ReadRaw(key, "Quick Start").data, SzData("0"));
    EXPECT_FALSE(TTvRegistry::LoadBooleanFromRegistry(key, "Quick Start", true));

    struct Case { const char* stored; bool value; };
    // Any number other than zero reads as true, "2" and "2.5" included. "TRUE" and "true" both
    // read as true, and "false" reads as false. Any other word throws, as "yes" does below.
    const Case cases[] = {{"-1", true}, {"1", true},      {"2", true},      {"2.5", true},
                          {"TRUE", true}, {"true", true}, {"0", false},     {"false", false}};
    for (const Case& c : cases) {
        WriteRaw(key, "Quick Start", REG_SZ, SzData(c.stored));
        EXPECT_EQ(TTvRegistry::LoadBooleanFromRegistry(key, "Quick Start", !c.value), c.value) << c.stored;
    }
    WriteRaw(key, "Quick Start", REG_SZ, SzData("yes"));
    EXPECT_EQ(ErrorOf([&] { TTvRegistry::LoadBooleanFromRegistry(key, "Quick Start", true); }),
              "'yes' is not a valid boolean value");
}

TEST_F(TvRegistryTest, ShortStringsAreStoredAsTheirBytesOnly) {
    const std::string key = root.Path();
    std::string all255;
    // 255 bytes, every byte value from 0 up, is the longest short string accepted; 256 is refused
    // in the next test.
    for (int i = 0; i < 255; ++i) all255 += static_cast<char>(i);  // zero bytes included
    TTvRegistry::SaveShortToRegistry(key, "Short", all255);
    RawValue raw = ReadRaw(key, "Short");
    EXPECT_EQ(raw.type, static_cast<DWORD>(REG_BINARY));
    EXPECT_EQ(raw.data, all255);
    EXPECT_EQ(TTvRegistry::LoadShortFromRegistry(key, "Short", "d"), all255);

    // An empty short string is still written as a zero-length REG_BINARY value, yet it loads as
    // the default, as empty text does.
    TTvRegistry::SaveShortToRegistry(key, "Short", "");
    raw = ReadRaw(key, "Short");
    EXPECT_TRUE(raw.exists);
    EXPECT_EQ(raw.type, static_cast<DWORD>(REG_BINARY));
    EXPECT_EQ(raw.data.size(), 0u);
    EXPECT_EQ(TTvRegistry::LoadShortFromRegistry(key, "Short", "d"), "d");
}

TEST_F(TvRegistryTest, ShortStringsOverTheLimitOrOfATextTypeAreRefused) {
    const std::string key = root.Path();
    // The length is checked before any write, so the refused save leaves no value.
    EXPECT_EQ(ErrorOf([&] { TTvRegistry::SaveShortToRegistry(key, "Short", std::string(256, 'x')); }),
              "String too long to be stored as a short string for 'Short'");
    EXPECT_FALSE(ReadRaw(key, "Short").exists);

    // A stored binary value over 255 bytes is rejected as a wrong type, not cut short.
    WriteRaw(key, "Long", REG_BINARY, std::string(256, 'x'));
    WriteRaw(key, "Text", REG_SZ, SzData("abc"));
    WriteRaw(key, "Dword", REG_DWORD, std::string(4, '\0'));
    WriteRaw(key, "None", REG_NONE, "raw");
    WriteRaw(key, "Multi", REG_MULTI_SZ, std::string("a\0b\0\0", 5));
    EXPECT_EQ(ErrorOf([&] { TTvRegistry::LoadShortFromRegistry(key, "Long", ""); }), "Invalid data type for 'Long'");
    EXPECT_EQ(ErrorOf([&] { TTvRegistry::LoadShortFromRegistry(key, "Text", ""); }), "Invalid data type for 'Text'");
    EXPECT_EQ(ErrorOf([&] { TTvRegistry::LoadShortFromRegistry(key, "Dword", ""); }),
              "Invalid data type for 'Dword'");
    // Types the store does not know are read whole, like binary data.
    EXPECT_EQ(TTvRegistry::LoadShortFromRegistry(key, "None", ""), "raw");
    // REG_MULTI_SZ comes back with every zero, the closing double zero included.
    EXPECT_EQ(TTvRegistry::LoadShortFromRegistry(key, "Multi", ""), std::string("a\0b\0\0", 5));
}

// Backslashes at either end are stripped, so every spelling reaches the same key and no
// empty-named sub-key appears (SubKeyCount stays 0).
TEST_F(TvRegistryTest, LeadingAndTrailingBackslashesNameTheSameKey) {
    const std::string plain = root.Sub("Options");
    TTvRegistry::SaveStringToRegistry("\\" + plain, "WindowState", "Minimized");
    EXPECT_EQ(ReadRaw(plain, "WindowState").data, SzData("Minimized"));
    EXPECT_EQ(TTvRegistry::LoadStringFromRegistry(plain + "\\", "WindowState", "Normal"), "Minimized");
    EXPECT_EQ(TTvRegistry::LoadStringFromRegistry("\\" + plain + "\\", "WindowState", "Normal"), "Minimized");
    TTvRegistry::SaveIntegerToRegistry(plain + "\\", "Language", 4);
    EXPECT_EQ(TTvRegistry::LoadIntegerFromRegistry("\\" + plain, "Language", 8), 4);
    EXPECT_EQ(qvtest::SubKeyCount(plain), 0u);
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(TvRegistryTest, AddKeyCreatesTheWholePathAndWritesNothing) {
    const std::string key = root.Sub("A\\B\\C");
    // Creates all three levels in one call, with a leading backslash and a null first argument.
    EXPECT_TRUE(TTvRegistry::AddKeyToRegistry(nullptr, "\\" + key));
    EXPECT_TRUE(qvtest::KeyExists(key));
    EXPECT_EQ(qvtest::ValueCount(key), 0u);
    EXPECT_TRUE(TTvRegistry::AddKeyToRegistry(&boxes, key));  // an existing key is fine
}

TEST_F(TvRegistryTest, OperationsWorkThroughANullInstance) {
    TTvRegistry* never = nullptr;  // as the Settings dialog calls them
    TTvRegistry component;
    never->SaveIntegerToRegistry(root.Path(), "WebBrowser", 0);
    EXPECT_EQ(component.LoadIntegerFromRegistry(root.Path(), "WebBrowser", 1), 0);
    component.SaveBooleanToRegistry(root.Path(), "Quick Start", false);
    EXPECT_FALSE(never->LoadBooleanFromRegistry(root.Path(), "Quick Start", true));
}

// Each of the four saves shows exactly one Information box naming the full key, answered OK by the
// script, then returns without throwing.
TEST_F(TvRegistryTest, SaveToAKeyThatCannotBeOpenedTellsTheUserAndWritesNothing) {
    const std::string key = UnopenableKey(root);
    const std::function<void()> saves[] = {
        [&] { TTvRegistry::SaveStringToRegistry(key, "PathApp", "x"); },
        [&] { TTvRegistry::SaveIntegerToRegistry(key, "Top", 1); },
        [&] { TTvRegistry::SaveBooleanToRegistry(key, "Quick Start", true); },
        [&] { TTvRegistry::SaveShortToRegistry(key, "Short", "x"); },
    };
    for (const auto& save : saves) {
        boxes.Clear();
        // Scripted again before each save, because each save shows its own box.
        boxes.AnswerBox(qv::ui::BoxAnswer::Ok);
        EXPECT_EQ(ErrorOf(save), "");
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].kind, qv::ui::BoxKind::Information);
        EXPECT_EQ(boxes.Boxes()[0].caption, "Information");
        EXPECT_EQ(boxes.Boxes()[0].text, "The specified key does not exist: " + key);
    }
    // None of the saves created the key.
    EXPECT_FALSE(qvtest::KeyExists(key));
}

// Loads report the same failure differently: a plain box with the program's caption and the fixed
// text "Error opening key", after which the default is returned.
TEST_F(TvRegistryTest, LoadFromAKeyThatCannotBeOpenedShowsErrorOpeningKeyAndGivesTheDefault) {
    const std::string key = UnopenableKey(root);
    // "12a" would throw in an integer or boolean load, so getting the defaults shows that no load
    // read the parent key.
    WriteRaw(root.Sub("Volatile"), "Text", REG_SZ, SzData("12a"));  // the parent's values are not reached
    const std::function<bool()> loads[] = {
        [&] { return TTvRegistry::LoadStringFromRegistry(key, "Text", "dflt") == "dflt"; },
        [&] { return TTvRegistry::LoadIntegerFromRegistry(key, "Text", 612) == 612; },
        [&] { return TTvRegistry::LoadBooleanFromRegistry(key, "Text", true); },
        [&] { return TTvRegistry::LoadShortFromRegistry(key, "Text", "d") == "d"; },
    };
    for (const auto& load : loads) {
        boxes.Clear();
        boxes.AnswerBox(qv::ui::BoxAnswer::Ok);
        EXPECT_TRUE(load());
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].kind, qv::ui::BoxKind::Plain);
        EXPECT_EQ(boxes.Boxes()[0].caption, "Quorvane Artificer");
        EXPECT_EQ(boxes.Boxes()[0].text, "Error opening key");
    }
    EXPECT_FALSE(qvtest::KeyExists(key));
}

// Creating a key reports the failure by throwing, with no box, unlike saves and loads.
TEST_F(TvRegistryTest, AddKeyThatCannotBeCreatedRaisesWithoutABox) {
    const std::string key = UnopenableKey(root);
    EXPECT_EQ(ErrorOf([&] { TTvRegistry::AddKeyToRegistry(nullptr, key); }), "Failed to create key " + key);
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(TvRegistryTest, AWriteThePlatformRefusesRaisesFailedToSetData) {
    // Value names are limited to 16383 characters.
    // The message quotes so long a name cut in the middle.
    const std::string name(20000, 'n');
    // The 20000-character name is over the limit. The message keeps its first and last 50
    // characters around "...".
    const std::string message = "Failed to set data for '" + std::string(50, 'n') + "..." + std::string(50, 'n') + "'";
    EXPECT_EQ(ErrorOf([&] { TTvRegistry::SaveStringToRegistry(root.Path(), name, "x"); }), message);
    EXPECT_EQ(ErrorOf([&] { TTvRegistry::SaveShortToRegistry(root.Path(), name, "x"); }), message);
    // Neither refused write left a value behind.
    EXPECT_EQ(qvtest::ValueCount(root.Path()), 0u);
    EXPECT_TRUE(boxes.Boxes().empty());
}

}  // namespace
