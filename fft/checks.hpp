// The arguments the FFT routines share: DIRECT, and the opening checks of
// the routines over M sequences of length N.
#pragma once

#include "frame/errors.hpp"
#include "frame/option.hpp"

namespace kiv::fft {

// The DIRECT argument: its first letter (for messages) and what it asks for.
struct Direction {
  bool valid;    // F, f, B or b
  bool forward;  // F or f
  char text[2];  // the letter as a text; blank when the argument is empty
};
inline Direction read_direction(const char* direct, int len) {
  const Option o(direct, len);
  return {o.is_one_of("FB"), o.letter() == 'F', {o.shown(' ').text[0], '\0'}};
}

// M >= 1 (IERR 1), N >= 1 (IERR 2) and a valid DIRECT (IERR 3), reported
// with the rows m_small, n_small and direct of MESSAGES; false after a
// failure.
template <class Messages>
bool sequences_ok(Reporter& rep, const Messages& messages, int m, int n, const Direction& dir) {
  if (m < 1)
    rep.fail(1, messages.m_small, m);
  else if (n < 1)
    rep.fail(2, messages.n_small, n);
  else if (!dir.valid)
    rep.fail(3, messages.direct, dir.text);
  else
    return true;
  return false;
}

}  // namespace kiv::fft
