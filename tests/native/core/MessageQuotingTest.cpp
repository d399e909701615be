// Every message that quotes a value shows it readably: short printable values as they
// are, long ones cut in the middle, control characters by name.
#include <gtest/gtest.h>

#include <string>

#include "core/AppError.h"
#include "core/Conversions.h"

namespace qv {
namespace {

TEST(MessageQuoting, ShortPrintableValuesAreQuotedByteForByte) {
    const std::string values[] = {"12a", "", "C:\\Kit\\lock.qvp", "\xe9t\xe9 100% \"x\" '<b>'",
                                  std::string(kReadableValueMax, 'v')};
    for (const std::string& value : values) {
        EXPECT_EQ(FormatMessage1(kNotValidInteger, value), "'" + value + "' is not a valid integer value");
        EXPECT_EQ(FormatMessage1(kCannotOpenFile, value), "Cannot open file " + value);
    }
}

TEST(MessageQuoting, LongValuesKeepTheirEndsAndControlCharactersAreNamed) {
    struct Case { std::string value; std::string shown; };
    const std::string folder = "C:\\" + std::string(200, 'd') + "\\lock.qvp";
    const Case cases[] = {
        {std::string(1, '\0'), "<NUL>"},
        {"1\t2\r\n\x1b\x7f\x1f", "1<TAB>2<CR><LF><ESC><DEL><US>"},
        {std::string(kReadableValueMax + 1, 'v'), std::string(50, 'v') + "..." + std::string(50, 'v')},
        {folder, "C:\\" + std::string(47, 'd') + "..." + std::string(41, 'd') + "\\lock.qvp"},
        // The cut comes first, then the names: a long run of NULs stays short.
        {std::string(100 * 1024, '\0'), [] {
             std::string nuls;
             for (int i = 0; i < 100; ++i) nuls += i == 50 ? "...<NUL>" : "<NUL>";
             return nuls;
         }()},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadableValue(c.value), c.shown) << c.shown;
}

TEST(MessageQuoting, ConversionErrorsQuoteTheirTextReadably) {
    try {
        StrToInt(std::string(1, '\0'));
        ADD_FAILURE();
    } catch (const AppError& error) {
        EXPECT_STREQ(error.what(), "'<NUL>' is not a valid integer value");
    }
    try {
        StrToBool(std::string(100 * 1024, 'y'));
        ADD_FAILURE();
    } catch (const AppError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "'" + std::string(50, 'y') + "..." + std::string(50, 'y') + "' is not a valid boolean value");
    }
}

}  // namespace
}  // namespace qv
