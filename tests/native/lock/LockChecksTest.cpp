/*
 * Tests the field checks of the lock page: the price format rule, the exit handlers of the price
 * and splash-delay fields, the delay hint and the digits-only test. The exit handlers run against
 * a RecordingWorkbench, whose event list records reads, status changes, message-line writes and
 * focus moves as "kind:payload" strings in call order. The expectations therefore pin both what
 * each handler does and the order it does it in. Table-driven cases feed parameterized suites, and
 * the PrintTo overloads make a failure name the input text.
 */
#include "workbench/model/lock/LockChecks.h"

#include <gtest/gtest.h>

#include "RecordingWorkbench.h"
#include "core/AppError.h"
#include "workbench/model/lock/LockWorkbench.h"

namespace {

using Events = std::vector<std::string>;

// One input to IsValidLockPrice and whether it must pass.
struct PriceCase {
    const char* price;
    bool valid;
};

void PrintTo(const PriceCase& c, std::ostream* os) { *os << "\"" << c.price << "\""; }

// The cases accept only digits with at most one point, at most two digits after it and at most
// seven characters in all. "1234567" passes while "12345678" fails, and "12.345" fails on its
// third decimal although it is short. Empty text, "." and "12." all pass.
const PriceCase kPriceCases[] = {
    {"", true},         {"1234.56", true}, {"12345.6", true}, {"1234567", true},  {".5", true},
    {"12.", true},      {"0", true},       {".", true},       {"12.345", false},  {"12345678", false},
    {"1.2.3", false},   {"1,000", false},  {"-5", false},     {" 12", false},     {"12 ", false},
    {"1234.567", false}, {"$5", false},    {"1e3", false},
};

class Price : public testing::TestWithParam<PriceCase> {};

TEST_P(Price, IsJudgedByTheFormatRule) { EXPECT_EQ(qv::IsValidLockPrice(GetParam().price), GetParam().valid); }

INSTANTIATE_TEST_SUITE_P(Cases, Price, testing::ValuesIn(kPriceCases));

// A valid price only clears the message line; no focus move is recorded.
TEST(PriceExit, ClearsTheMessageLineForAValidPrice) {
    qvtest::RecordingWorkbench wb;
    wb.page.price = "1234.56";
    qv::EditLockPriceExit(wb);
    EXPECT_EQ(wb.Events("message"), Events{""});
    EXPECT_TRUE(wb.Events("focus").empty());
}

// An invalid price clears the message line, then writes the error, brings the Price control
// forward and switches the active page back to Lock. The typed text stays as it was.
TEST(PriceExit, ReportsAnInvalidPriceAndBringsTheFieldForward) {
    qvtest::RecordingWorkbench wb;
    wb.page.price = "12.345";
    wb.activePage = qvtest::Page::Messages;  // the user was on the way to another page
    qv::EditLockPriceExit(wb);
    EXPECT_EQ(wb.Events("message"),
              (Events{"", "ERROR: Price is invalid. Price must be in nnnn.nn format where n is a number."}));
    EXPECT_EQ(wb.Events("forward"), Events{"Price"});
    EXPECT_EQ(wb.activePage, qvtest::Page::Lock);
    EXPECT_EQ(wb.page.price, "12.345");
}

const char* const kTooShort =
    "WARNING: Splash Screen will not display very long. You should set display between 1000 and 8000.";
const char* const kTooLong =
    "WARNING: Splash Screen will display for too long. You should set display between 1000 and 8000.";
const char* const kInvalidDelay = "ERROR: Invalid delay - must be number between 1000 and 8000";

struct DelayExitCase {
    const char* delay;
    // Each recorded event after the initial "read".
    Events events;  // every call after the page was read
};

void PrintTo(const DelayExitCase& c, std::ostream* os) { *os << "\"" << c.delay << "\""; }

// Text with a sign, a letter or a leading blank is written as an error without a prior clear, and
// the field is brought forward. Digit-only text clears the message line and then adds a hint only
// where SplashDelayExitHint gives one. "0500" converts to 500, below 1000, so it is too short,
// while "9999" gets no hint. Empty text records nothing after the read, and every other case ends
// by clearing the status.
const DelayExitCase kDelayExitCases[] = {
    {"", {}},
    {"12a4", {"status:Editing Splash Screen Delay", "forward:SplashDelay", std::string("message:") + kInvalidDelay,
              "status:"}},
    {"-500", {"status:Editing Splash Screen Delay", "forward:SplashDelay", std::string("message:") + kInvalidDelay,
              "status:"}},
    {" 4000", {"status:Editing Splash Screen Delay", "forward:SplashDelay", std::string("message:") + kInvalidDelay,
               "status:"}},
    {"0500", {"status:Editing Splash Screen Delay", "message:", std::string("message:") + kTooShort, "status:"}},
    {"999", {"status:Editing Splash Screen Delay", "message:", std::string("message:") + kTooShort, "status:"}},
    {"1000", {"status:Editing Splash Screen Delay", "message:", "status:"}},
    {"4000", {"status:Editing Splash Screen Delay", "message:", "status:"}},
    {"8000", {"status:Editing Splash Screen Delay", "message:", "status:"}},
    {"8001", {"status:Editing Splash Screen Delay", "message:", std::string("message:") + kTooLong, "status:"}},
    {"9998", {"status:Editing Splash Screen Delay", "message:", std::string("message:") + kTooLong, "status:"}},
    {"9999", {"status:Editing Splash Screen Delay", "message:", "status:"}},
};

class DelayExit : public testing::TestWithParam<DelayExitCase> {};

// The expected list is "read" followed by the case's events, and the delay text must never be
// rewritten.
TEST_P(DelayExit, SetsTheMessageAndHoldsTheFocusOnlyForNonDigits) {
    qvtest::RecordingWorkbench wb;
    wb.page.splashDelay = GetParam().delay;
    qv::EditLockSplashScreenDelayExit(wb);
    Events expected = {"read"};
    expected.insert(expected.end(), GetParam().events.begin(), GetParam().events.end());
    EXPECT_EQ(wb.events, expected);
    EXPECT_EQ(wb.page.splashDelay, GetParam().delay);
}

INSTANTIATE_TEST_SUITE_P(Cases, DelayExit, testing::ValuesIn(kDelayExitCases));

// Eleven digits pass the digit test, so the message line is cleared before the conversion throws
// AppError. The closing status clear never runs, so the editing status remains.
TEST(DelayExit, DigitsBeyondThe32BitRangeFailAfterTheMessageLineWasCleared) {
    qvtest::RecordingWorkbench wb;
    wb.page.splashDelay = "99999999999";
    try {
        qv::EditLockSplashScreenDelayExit(wb);
        FAIL() << "no error";
    } catch (const qv::AppError& error) {
        EXPECT_STREQ(error.what(), "'99999999999' is not a valid integer value");
    }
    EXPECT_EQ(wb.events, (Events{"read", "status:Editing Splash Screen Delay", "message:"}));
    EXPECT_EQ(wb.status, "Editing Splash Screen Delay");
}

// The hint warns below 1000 and above 8000, with exactly 9999 as the one value above 8000 that
// gets no warning; 10000 warns again.
TEST(DelayExitHint, WarnsOutside1000To8000Except9999) {
    EXPECT_EQ(qv::SplashDelayExitHint(0), kTooShort);
    EXPECT_EQ(qv::SplashDelayExitHint(999), kTooShort);
    EXPECT_EQ(qv::SplashDelayExitHint(1000), "");
    EXPECT_EQ(qv::SplashDelayExitHint(8000), "");
    EXPECT_EQ(qv::SplashDelayExitHint(8001), kTooLong);
    EXPECT_EQ(qv::SplashDelayExitHint(9999), "");
    EXPECT_EQ(qv::SplashDelayExitHint(10000), kTooLong);
}

// Empty text counts as all digits; a sign or a blank fails.
TEST(HoldsOnlyDigits, AcceptsDigitsOnly) {
    EXPECT_TRUE(qv::HoldsOnlyDigits("0123456789"));
    EXPECT_TRUE(qv::HoldsOnlyDigits(""));
    EXPECT_FALSE(qv::HoldsOnlyDigits("+1"));
    EXPECT_FALSE(qv::HoldsOnlyDigits("1 "));
    EXPECT_FALSE(qv::HoldsOnlyDigits("1a"));
}

}  // namespace
