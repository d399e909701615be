/*
 * Checks the length-prefixed string. ToCountedString stores the length in the first byte and cuts
 * text past 255 characters, FromCountedString reads it back, and FitsCountedString tells whether
 * nothing would be cut.
 */
#include "tvqvcrc/CountedString.h"

#include <gtest/gtest.h>

namespace {

TEST(CountedString, RoundTripsWithLengthByte) {
    const qv::CountedString counted = qv::ToCountedString("C:\\Data\\file.bin");
    EXPECT_EQ(counted[0], 16);
    EXPECT_EQ(qv::FromCountedString(counted.data()), "C:\\Data\\file.bin");
    EXPECT_EQ(qv::FromCountedString(qv::ToCountedString("").data()), "");
}

TEST(CountedString, LongTextIsCutTo255Characters) {
    std::string text(300, 'x');
    // Index 254 is the last character kept, so the mark shows the cut keeps exactly 255.
    text[254] = 'L';
    const qv::CountedString counted = qv::ToCountedString(text);
    EXPECT_EQ(counted[0], 255);
    EXPECT_EQ(qv::FromCountedString(counted.data()), text.substr(0, 255));
}

TEST(CountedString, OnlyTextsOfAtMost255CharactersFitWhole) {
    EXPECT_TRUE(qv::FitsCountedString(""));
    EXPECT_TRUE(qv::FitsCountedString(std::string(255, 'x')));
    EXPECT_FALSE(qv::FitsCountedString(std::string(256, 'x')));
}

}  // namespace
