/*
 * Runs a kernel's check list over its arguments in order: first_failure returns the position of
 * the first check that fails, or 0, and check() and silent_info() turn that position into an error
 * or an INFO.
 */
#include "dense/checks.hpp"

#include <algorithm>

namespace kiv::dense {

void silent_error(const char (&)[14], int) {}

namespace {

bool passes(const Check& c, const Arg* args) {
  const Arg& a = args[c.pos - 1];
  switch (c.kind) {
    case Check::Kind::option: {
      return a.option.is_one_of(c.letters);
    }
    case Check::Kind::dim:
      return a.value >= 0;
    case Check::Kind::ld: {
      int pos = c.of.rows;
      // The row count can depend on an option. With rows_if(1, 'N', 2, 3), an option letter at
      // position 1 other than 'N' makes the bound come from argument 3 instead of argument 2.
      if (c.of.option != 0 && args[c.of.option - 1].option.letter() != c.of.letter)
        pos = c.of.else_rows;
      return a.value >= std::max(1, args[pos - 1].value);
    }
    case Check::Kind::inc:
      return a.value != 0;
    case Check::Kind::rule:
      return c.rule(args);
  }
  return false;
}

}  // namespace

int first_failure(const Check* list, std::size_t count, const Arg* args, std::size_t nargs) {
  for (std::size_t i = 0; i < count; ++i) {
    if (static_cast<std::size_t>(list[i].pos) > nargs) return list[i].pos;  // a bad description
    if (!passes(list[i], args)) return list[i].pos;
  }
  return 0;
}

}  // namespace kiv::dense
