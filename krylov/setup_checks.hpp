// The argument checks of the two families' set-ups, described as data: a
// family lists, in the order they run, which argument each rule speaks for;
// the first rule that fails names the argument reported.  The rules both
// families apply are written once here.
#pragma once

#include <algorithm>
#include <cmath>

#include "frame/option.hpp"
#include "krylov/krylov.hpp"

namespace kiv::krylov {

// The norm code of a NORM letter: '1' 0, 'I' 1, '2' 2; -1 when invalid.
inline int norm_letter_code(const Option& norm) {
  switch (norm.letter()) {
    case '1': return 0;
    case 'I': return 1;
    case '2': return 2;
    default: return -1;
  }
}

// What the checks read, formed once from a set-up's arguments.
struct SetupArgs {
  int method;  // the family's method code, 0 when the name is not one
  Option precon, sigcmp, weight;
  int norm_code;  // -1 when the NORM letter is not one
  int iterm, n, m, maxitn, monit, lwork, block;
  double tol, anorm, sigmax;
  // The symmetric family's estimate of sigma_1: its mode (2 estimated),
  // tolerance and number of rows.
  int sigma_mode, maxits;
  double sigtol;

  bool weighted() const { return weight.is_one_of("W"); }
};

// True when the arguments satisfy the rule.
using SetupRule = bool (*)(const SetupArgs&);
struct SetupCheck {
  int arg;  // the 1-based argument reported when the rule fails
  SetupRule ok;
};

// The position of the argument whose rule fails first, or 0.
template <std::size_t N>
int first_illegal(const SetupCheck (&checks)[N], const SetupArgs& a) {
  for (const SetupCheck& c : checks)
    if (!c.ok(a)) return c.arg;
  return 0;
}

namespace rules {

inline bool method_named(const SetupArgs& a) { return a.method != 0; }
inline bool precon_letter(const SetupArgs& a) { return a.precon.is_one_of("NP"); }
inline bool sigcmp_letter(const SetupArgs& a) { return a.sigcmp.is_one_of("NS"); }
inline bool norm_letter(const SetupArgs& a) { return a.norm_code >= 0; }
inline bool weight_letter(const SetupArgs& a) { return a.weight.is_one_of("NW"); }
inline bool order_positive(const SetupArgs& a) { return a.n >= 1; }
// A TOL of 0 or below asks for the default.
inline bool tol_below_one(const SetupArgs& a) { return (a.tol > 0.0 ? a.tol : 0.0) < 1.0; }
inline bool maxitn_positive(const SetupArgs& a) { return a.maxitn >= 1; }
inline bool monit_within_maxitn(const SetupArgs& a) { return a.monit <= a.maxitn; }
inline bool work_holds_block(const SetupArgs& a) { return a.lwork >= a.block; }
// The 2-norm test of ITERM = 1 needs ||A||: it is never estimated for it.
inline bool anorm_for_two_norm(const SetupArgs& a) {
  return !(a.iterm == 1 && a.norm_code == 2 && !(a.anorm > 0.0));
}
// A norm given as an infinity or a NaN could never enter a stopping test:
// refused here rather than by the first iteration.
inline bool anorm_finite(const SetupArgs& a) { return std::isfinite(a.anorm); }
inline bool sigmax_finite(const SetupArgs& a) { return std::isfinite(a.sigmax); }
// The test of ITERM = 2 is on the unweighted 2-norm.
inline bool unweighted_for_iterm2(const SetupArgs& a) { return !(a.iterm == 2 && a.weighted()); }
inline bool two_norm_for_iterm2(const SetupArgs& a) { return !(a.iterm == 2 && a.norm_code != 2); }

// The general family: TFQMR has no ITERM = 2; RGMRES and BiCGSTAB take an
// order M up to 50 and 10 (and N); CGS and BiCGSTAB need sigma_1 for ITERM = 2.
inline bool general_iterm(const SetupArgs& a) {
  return a.iterm == 1 || (a.iterm == 2 && a.method != kTfqmr);
}
inline bool general_order(const SetupArgs& a) {
  if (a.method != kRgmres && a.method != kBicgstab) return true;
  const int mmax = a.method == kRgmres ? 50 : 10;
  return a.m >= 1 && a.m <= std::min(mmax, a.n);
}
inline bool sigmax_for_iterm2(const SetupArgs& a) {
  return !(a.iterm == 2 && (a.method == kCgs || a.method == kBicgstab) && !(a.sigmax > 0.0));
}

// The symmetric family: only SYMMLQ has ITERM = 2; the estimate of sigma_1
// needs a tolerance below 1 and between 1 and MAXITN rows.
inline bool sym_iterm(const SetupArgs& a) {
  return a.iterm == 1 || (a.iterm == 2 && a.method == kSymmlq);
}
inline bool sigtol_below_one(const SetupArgs& a) {
  return !(a.sigma_mode == 2 && !(a.sigtol < 1.0));
}
inline bool maxits_within_maxitn(const SetupArgs& a) {
  return !(a.sigma_mode == 2 && (a.maxits < 1 || a.maxits > a.maxitn));
}

}  // namespace rules

// Positions the one-call drivers map back to their own arguments: the same
// in both set-ups (M is the general family's only; its 7 is N in the other).
inline constexpr int kArgM = 7, kArgTol = 8, kArgMaxitn = 9;

inline constexpr SetupCheck kGeneralChecks[] = {
    {1, rules::method_named},         {2, rules::precon_letter},
    {3, rules::norm_letter},          {4, rules::weight_letter},
    {5, rules::general_iterm},        {6, rules::order_positive},
    {kArgM, rules::general_order},    {kArgTol, rules::tol_below_one},
    {kArgMaxitn, rules::maxitn_positive}, {12, rules::monit_within_maxitn},
    {15, rules::work_holds_block},    {10, rules::anorm_finite},
    {10, rules::anorm_for_two_norm},  {11, rules::sigmax_finite},
    {4, rules::unweighted_for_iterm2}, {5, rules::two_norm_for_iterm2},
    {11, rules::sigmax_for_iterm2},
};

inline constexpr SetupCheck kSymmetricChecks[] = {
    {1, rules::method_named},          {2, rules::precon_letter},
    {3, rules::sigcmp_letter},         {4, rules::norm_letter},
    {5, rules::weight_letter},         {6, rules::sym_iterm},
    {7, rules::order_positive},        {kArgTol, rules::tol_below_one},
    {kArgMaxitn, rules::maxitn_positive}, {14, rules::monit_within_maxitn},
    {17, rules::work_holds_block},     {5, rules::unweighted_for_iterm2},
    {4, rules::two_norm_for_iterm2},   {10, rules::anorm_finite},
    {10, rules::anorm_for_two_norm},   {11, rules::sigmax_finite},
    {12, rules::sigtol_below_one},     {13, rules::maxits_within_maxitn},
};

}  // namespace kiv::krylov
