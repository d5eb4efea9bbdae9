// Character options: the first character decides, an empty or missing
// text is no letter, and only the 26 lower-case letters fold.
#include "frame/option.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

struct OptionCase {
  const char* text;
  int len;
  char first, letter;
  bool in_nt;  // is_one_of("NT")
  bool exact;  // first_is_one_of("NT")
  std::string shown;
};

TEST(Option, FirstCharacterDecides) {
  const OptionCase cases[] = {
      {"Transpose", 9, 'T', 'T', true, true, "T"},
      {"no", 2, 'n', 'N', true, false, "n"},
      {"N", 1, 'N', 'N', true, true, "N"},
      {"Xyz", 3, 'X', 'X', false, false, "X"},
      // The declared length counts, not the text: no letter at all.
      {"N", 0, '\0', '\0', false, false, ""},
      {"N", -1, '\0', '\0', false, false, ""},
      {nullptr, 1, '\0', '\0', false, false, ""},
      // Codes 32 away from a letter are no letter: '{' is not '[', '@' not '`'.
      {"{", 1, '{', '{', false, false, "{"},
      {"`", 1, '`', '`', false, false, "`"},
      {"n", 1, 'n', 'N', true, false, "n"},
  };
  for (const OptionCase& c : cases) {
    const kiv::Option o(c.text, c.len);
    const std::string at = std::string(c.text ? c.text : "(null)") + "/" + std::to_string(c.len);
    EXPECT_EQ(o.first(), c.first) << at;
    EXPECT_EQ(o.letter(), c.letter) << at;
    EXPECT_EQ(o.is_one_of("NT"), c.in_nt) << at;
    EXPECT_EQ(o.first_is_one_of("NT"), c.exact) << at;
    EXPECT_EQ(std::string(o.shown().text), c.shown) << at;
    EXPECT_EQ(o.empty(), c.shown.empty()) << at;
  }
}

TEST(Option, AnEmptyOptionIsShownAsAskedAndMatchesNothing) {
  const kiv::Option none(nullptr, 0), blank("", 0);
  EXPECT_EQ(std::string(none.shown(' ').text), " ");
  EXPECT_EQ(std::string(blank.shown('?').text), "?");
  // A NUL passed as the character is a character, not an empty option.
  const kiv::Option nul("\0", 1);
  EXPECT_FALSE(nul.empty());
  EXPECT_EQ(nul.shown(' ').text[0], '\0');
  EXPECT_FALSE(nul.is_one_of("NT"));
}

}  // namespace
