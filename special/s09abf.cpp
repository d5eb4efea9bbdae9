// Inverse cosine: arcsin(x)/x as a polynomial in 4x^2 - 1 on x^2 <= 1/2,
// the complementary angle beyond.
#include <cmath>

#include "frame/constants.hpp"
#include "frame/errors.hpp"
#include "special/special.hpp"

namespace {

using kiv::kPi;
constexpr double kHalfPi = 1.570796326794897;

// P(4x^2 - 1) approximates arcsin(x)/x for x^2 <= 1/2; a0 = pi/3.
constexpr double kP[18] = {
    1.047197551196598,     0.05375149359132719,   0.007798902238957732,
    0.00151966853958242,   0.00034086372384306,   8.302317819598986e-5,
    2.134554822576075e-5,  5.701781046148566e-6,  1.566985123962741e-6,
    4.402076871418002e-7,  1.25781116259411e-7,   3.646577948300129e-8,
    1.081021746966715e-8,  3.212744286269388e-9,  8.515014302985799e-10,
    2.513296398553196e-10, 1.342121568282535e-10, 4.210346761190271e-11};

#define KIV_S09AB_MESSAGES(M) M(x_large, " ** On entry, ABS(X) .gt. 1.0: X =%12.4e.")
KIV_NAMED_MESSAGES(S09abMessages, KIV_S09AB_MESSAGES);
constexpr S09abMessages kMsg;

// An argument out of range gives IFAIL 1 and the value 0.
double arccos(double x, kiv::Reporter& rep) {
  if (std::fabs(x) > 1.0) {
    rep.fail(1, kMsg.x_large, x);
    return 0.0;
  }
  const double s = x * x;
  const bool small = s <= 0.5;
  // Both arms keep the argument of P in [-1, 1]: beyond x^2 = 1/2 the square of the complementary
  // sine, 1 - x^2, lies in [0, 1/2).
  const double t = 4.0 * (small ? s : 1.0 - s) - 1.0;
  double p = kP[17];
  for (int k = 16; k >= 0; --k) p = p * t + kP[k];
  // Uses arccos(x) = pi/2 - arcsin(x), with arcsin(x) = x P.
  if (small) return kHalfPi - x * p;
  // Uses arccos(|x|) = arcsin(sqrt(1 - x^2)), and pi minus that for negative x; x = 1 gives 0 and
  // x = -1 gives pi.
  const double r = std::sqrt(1.0 - s) * p;
  return x >= 0.0 ? r : kPi - r;
}

}  // namespace

double KIV_CALL S09ABF(double x, char* record, int* ifail, int record_len) {
  kiv::Reporter rep("S09ABF", record, record_len);
  // The value is taken before finish handles IFAIL.
  const double value = arccos(x, rep);
  rep.finish(ifail);
  return value;
}
