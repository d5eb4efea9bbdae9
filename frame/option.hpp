// Character options.  Every routine reads its option arguments (TRANS,
// NORM, DIRECT, ...) through Option: only the first character counts, an
// empty or missing text is no letter at all, and a message shows the
// letter the caller passed.
//
//   const kiv::Option trans(trans_text, trans_len);
//   switch (trans.letter()) { case 'N': ...; case 'T': ...; }
//   if (!trans.is_one_of("NT")) rep.fail(1, kMsg.trans, trans.shown().text);
#pragma once

#include <cstring>

namespace kiv {

class Option {
 public:
  constexpr Option(const char* text, int len) : text_(text), len_(len) {}

  // The first character as passed; 0 when the option is empty.
  constexpr char first() const { return empty() ? '\0' : text_[0]; }

  // The first character, upper case; 0 when the option is empty.  Exact
  // letters only: a code 32 away from a letter is no letter.
  constexpr char letter() const {
    const char c = first();
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }

  // True when the letter (either case) is one of the upper-case LETTERS.
  bool is_one_of(const char* letters) const { return in(letter(), letters); }
  // True when the first character, exactly as passed, is one of CHARS.
  bool first_is_one_of(const char* chars) const { return in(first(), chars); }

  // True when there is no character to read.
  constexpr bool empty() const { return text_ == nullptr || len_ <= 0; }

  // The first character as a one-character text, for messages; IF_EMPTY
  // stands for an empty option.
  struct Shown {
    char text[2];
  };
  constexpr Shown shown(char if_empty = '\0') const {
    return {{empty() ? if_empty : first(), '\0'}};
  }

  // Up to N characters as passed, for a message that shows a whole name
  // (a METHOD); the text ends at the first NUL.
  template <int N>
  struct ShownName {
    char text[N + 1];
  };
  template <int N>
  ShownName<N> shown_name() const {
    ShownName<N> s{};
    if (text_ != nullptr && len_ > 0)
      std::memcpy(s.text, text_, static_cast<std::size_t>(len_ < N ? len_ : N));
    return s;
  }

  const char* text() const { return text_; }
  int len() const { return len_; }

 private:
  static bool in(char c, const char* set) { return c != '\0' && std::strchr(set, c) != nullptr; }

  const char* text_;
  int len_;
};

}  // namespace kiv
