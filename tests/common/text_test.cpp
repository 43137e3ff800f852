/*
 * Checks that text and code page bytes convert both ways and how letters are capitalised.
 */
#include "common/text.h"

#include <gtest/gtest.h>

namespace lexzell {
namespace {

TEST(TextTest, EveryByteSurvivesTheCodePageBothWays) {
  for (int code = 0; code < 256; ++code) {
    const char byte = static_cast<char>(code);
    EXPECT_EQ(ToCodePage(FromCodePage(byte)), byte) << code;
  }
  EXPECT_EQ(ToText(FixedText<5>{'\x80', '\x8A', '\x92', '\x9F', '\xE9'}), U"€Š’Ÿé");
  EXPECT_EQ(ToCodePage(U'Ł'), std::nullopt);
  EXPECT_EQ(ToCodePage(U'\x80'), std::nullopt);
}

TEST(TextTest, UpperCaseMapsOneCharacterToOneAndNeverIntoTheCodePage) {
  EXPECT_EQ(UpperCase(U"az1 éþšÿ"), U"AZ1 ÉÞŠŸ");
  EXPECT_EQ(UpperCase(U"ß÷µıſ"), U"ß÷µıſ");
}

}  // namespace
}  // namespace lexzell
