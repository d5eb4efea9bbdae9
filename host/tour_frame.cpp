// Tour stops of the frame and the special functions.
#include "tour.hpp"

namespace {

void details() { KIVHOST_ENTRY(IMPLEMENTATION_DETAILS)(); }

void constants() {
  // The %.17g format prints enough significant digits to tell any two doubles apart.
  std::printf("pi                 %.17g\n", KIVHOST_ENTRY(CONST_PI)());
  std::printf("machine precision  %.17g\n", KIVHOST_ENTRY(MACHINE_PRECISION)());
  std::printf("safe minimum       %.17g\n", KIVHOST_ENTRY(SAFE_MINIMUM)());
  std::printf("largest real       %.17g\n", KIVHOST_ENTRY(LARGEST_REAL)());
}

void random_numbers() {
  // GENERATOR starts at -1 and is passed with STATE to RANDOM_INIT; the same pair then drives all
  // four uniform draws.
  int generator = -1, state[4];
  KIVHOST_ENTRY(RANDOM_INIT)(&generator, state);
  auto uniform = KIVHOST_ENTRY(RANDOM_UNIFORM_BYREF);
  for (int i = 0; i < 4; ++i) std::printf("%.15f\n", uniform(&generator, state));
}

using Gamma = double(KIV_CALL*)(const double*, int*);

void gamma_values() {
  auto gamma = KIVHOST_ENTRY(S14AAF_HOST);
  // The list includes a negative non-integer and 170, near the top of the range where gamma stays
  // below the largest double.
  for (double x : {0.5, 1.0, 4.0, 10.1, -2.5, 170.0}) {
    // IFAIL is reset for every argument so that one call's outcome does not carry into the next.
    int ifail = 1;
    const double g = gamma(&x, &ifail);
    std::printf("gamma(%7.2f) = %-24.16g IFAIL = %d\n", x, g, ifail);
  }
}

void gamma_error() {
  // The value -3 is a pole of gamma, the error case stop 81 shows with IFAIL starting at -1.
  double x = -3.0;
  int ifail = -1;
  const double g = KIVHOST_ENTRY(S14AAF_HOST)(&x, &ifail);
  std::printf("returned %.4g with IFAIL = %d\n", g, ifail);
}

}  // namespace

KIVHOST_STOP(10, "Implementation details", details, IMPLEMENTATION_DETAILS);
// Stop 11 names no exports, so its heading has no parenthesised list.
KIVHOST_STOP(11, "Machine constants", constants);
KIVHOST_STOP(12, "Basic random generator", random_numbers, RANDOM_INIT, RANDOM_UNIFORM_BYREF);
KIVHOST_STOP(80, "Gamma function through its host wrapper", gamma_values, S14AAF_HOST);
KIVHOST_STOP(81, "An error reported with IFAIL = -1: gamma(-3)", gamma_error);
