/*
 * Checks the text conversions. StrToInt takes only a whole signed decimal within the 32-bit range,
 * leading zeros and a plus sign included, and throws AppError with a fixed message for anything
 * else. StrToBool accepts any number (nonzero is true) or the words true and false in any case.
 * BoolToStr writes -1 and 0, and DefaultErrorBoxText may add a final full stop.
 */
#include "core/Conversions.h"

#include <gtest/gtest.h>

#include "core/AppError.h"

namespace qv {
namespace {

TEST(StrToInt, AcceptsSignedDecimalsWithinThe32BitRange) {
    EXPECT_EQ(StrToInt("0"), 0);
    EXPECT_EQ(StrToInt("-5"), -5);
    EXPECT_EQ(StrToInt("+17"), 17);
    EXPECT_EQ(StrToInt("0400"), 400);
    EXPECT_EQ(StrToInt("2147483647"), 2147483647);
    EXPECT_EQ(StrToInt("-2147483648"), -2147483647 - 1);
}

TEST(StrToInt, RejectsOtherTextWithTheIntegerMessage) {
    // Blanks on either side, a lone sign, a fraction and values one past either end of the range
    // are all refused, and the message quotes the text exactly as given.
    for (const char* text : {"", "12a", " 12", "12 ", "-", "2147483648", "-2147483649", "1.5", "99999999999999999999"}) {
        try {
            StrToInt(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const AppError& error) {
            EXPECT_EQ(std::string(error.what()), std::string("'") + text + "' is not a valid integer value");
        }
    }
}

TEST(StrToBool, NumbersAndWords) {
    struct Case { const char* text; bool value; };
    for (Case c : {Case{"-1", true}, {"1", true}, {"2.5", true}, {"TRUE", true}, {"true", true},
                   {"0", false}, {"0.0", false}, {"false", false}, {"FaLsE", false}}) {
        EXPECT_EQ(StrToBool(c.text), c.value) << c.text;
    }
    try {
        StrToBool("yes");
        ADD_FAILURE();
    } catch (const AppError& error) {
        EXPECT_STREQ(error.what(), "'yes' is not a valid boolean value");
    }
    EXPECT_EQ(BoolToStr(true), "-1");
    EXPECT_EQ(BoolToStr(false), "0");
}

// A stop is added when the last character's code is above '.': 'r' gets one, while '.' and '!'
// (which sorts before it) do not, and an empty text stays empty.
TEST(DefaultErrorBox, AddsAFullStopOnlyAfterCharactersSortingAfterThePoint) {
    EXPECT_EQ(DefaultErrorBoxText("Stream read error"), "Stream read error.");
    EXPECT_EQ(DefaultErrorBoxText("'12a' is not a valid integer value"), "'12a' is not a valid integer value.");
    EXPECT_EQ(DefaultErrorBoxText("Done."), "Done.");
    EXPECT_EQ(DefaultErrorBoxText("Ready!"), "Ready!");
    EXPECT_EQ(DefaultErrorBoxText(""), "");
}

}  // namespace
}  // namespace qv
