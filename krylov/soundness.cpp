// The checks of a state block read back from the caller: every field that
// decides a memory access, a division or a loop bound in its legal range.
#include <algorithm>

#include "frame/constants.hpp"
#include "krylov/krylov.hpp"

namespace kiv::krylov {
namespace {

bool in(int v, int lo, int hi) { return v >= lo && v <= hi; }

// A norm or a bound kept between calls: finite and not negative.
bool kept_magnitude(double x) { return x >= 0.0 && x <= kMaxReal; }

// The reals the stopping test is formed from, as the set-up and the
// framework leave them: tau in [eps, 1), the norms and bounds finite and
// not negative, ANORM positive where the set-up demanded it.  (The
// thresholds derived from tau and N are formed again at every entry.)
template <class T>
bool framework_reals_sound(const T* work, const Layout& lay) {
  auto d = [work](int k) { return field(work, k); };
  const double tol = d(kTol);
  if (!(tol >= kEps && tol < 1.0)) return false;
  if (!kept_magnitude(d(kAnorm)) || !kept_magnitude(d(kSigmax))) return false;
  const int norm_code = int_field(work, lay.norm_code), iterm = int_field(work, lay.iterm);
  if (iterm == 1 && norm_code % 3 == 2 && !(d(kAnorm) > 0.0)) return false;
  for (int k = 0; k < kFrameworkReals; ++k) {
    const bool derived = k >= kOffTolTrue && k <= kOffReplace;
    if (!derived && !kept_magnitude(d(lay.real0 + k))) return false;
  }
  // The rows of the sigma_1 estimate are kept to this tolerance.
  if (lay.symmetric && int_field(work, kSigmaMode) == 2 &&
      !(d(kSigtol) >= kEps && d(kSigtol) < 1.0))
    return false;
  return true;
}

// The checks both families share: the group sizes, the sizes and the norm
// code as LAYOUT places them, the protocol's fields and the framework's own
// integers.  FAILURE_MAX is the largest failure code of the family.
template <class T>
bool block_is_sound(const T* work, const Layout& lay, int failure_max) {
  auto i = [work](int k) { return int_field(work, k); };
  if (i(kIntSize) != lay.ints || i(kRealSize) != lay.reals || i(kLogSize) != lay.logs)
    return false;
  const int n = i(lay.n), maxitn = i(kMaxitn);
  if (n < 1 || maxitn < 1 || i(kMonFreq) < 1 || !in(i(kStage), kReset, kFinishedStage))
    return false;
  // The norm code decides whether WGT is read at all: it must match its copy.
  if (!in(i(lay.norm_code), 0, 5) || i(lay.norm_copy) != i(lay.norm_code)) return false;
  if (!in(i(kLastRequest), kTransProduct, kDone)) return false;
  // The protocol's own fields: before the first entry the block is as the
  // set-up left it; after it, the entry code is formed from the last request
  // and its multiplier, and must never be the start code 0 again.
  const int mult = i(kMultiplier), last = i(kLastRequest), stage = i(kStage);
  if (bool_field(work, lay.log0 + kOffFirstEntry)) {
    if (stage == kIterating) return false;
  } else if (stage < kIterating || last == 0 || mult == 0) {
    return false;
  }
  if (mult != 0 && mult != 1 && mult != 10 && mult != 100) return false;
  if (!in(i(kScale), -kMaxScale, kMaxScale)) return false;

  const int failure = i(kFailure);
  if (!in(i(kItn), 0, maxitn) || !in(i(kResume), kAtStart, kAtEnd) || i(kPhase) < 0 ||
      !in(i(kEstimateIter), 0, 5) || !in(i(kEstimateIndex), 0, n - 1) ||
      !in(i(kTrueChecks), 0, 2) || !in(i(kEstimateStep), 0, 5))
    return false;
  if (!(failure == kOk || failure == kAccuracy || failure == kTidyStop ||
        failure == kNoConvergence || (failure >= kBreakdown && failure <= failure_max)))
    return false;
  return !iteration_goes_on(work) || framework_reals_sound(work, lay);
}

}  // namespace

template <class T>
bool iteration_goes_on(const T* work) {
  const int resume = int_field(work, kResume);
  return resume != kInFinalResidual && resume != kAtEnd;
}

template <class T>
bool state_is_sound(const T* work) {
  auto i = [work](int k) { return int_field(work, k); };
  if (!block_is_sound(work, kGeneral<T>, kBreakdown)) return false;
  const int method = i(kMethod), n = i(kN), m = i(kM), iterm = i(kIterm);
  if (!in(method, kRgmres, kTfqmr) || !in(iterm, 1, method == kTfqmr ? 1 : 2)) return false;
  const int mmax = method == kRgmres ? 50 : method == kBicgstab ? 10 : 0;
  if (mmax == 0 ? m != 0 : !in(m, 1, std::min(mmax, n))) return false;
  const long long need = required_work(kBlockLen<T>, method, iterm, bool_field(work, kPrecon), n, m);
  if (i(kLwreq) < need) return false;
  switch (method) {
    case kRgmres: return rgmres_sound(work);
    case kCgs: return cgs_sound(work);
    case kBicgstab: return bicgstab_sound(work);
    default: return tfqmr_sound(work);
  }
}

template <class T>
bool sym_state_is_sound(const T* work) {
  auto i = [work](int k) { return int_field(work, k); };
  if (!block_is_sound(work, kSymmetric, kMatrixIndefinite)) return false;
  const int method = i(kMethod), n = i(kSymN), maxitn = i(kMaxitn), mode = i(kSigmaMode);
  if (!in(method, kCg, kSymmlq) || !in(i(kSymIterm), 1, method == kCg ? 1 : 2) ||
      !in(mode, 0, 2))
    return false;
  // MAXITS sizes the store of the Lanczos matrix: set only when it is used.
  const int maxits = i(kMaxits);
  if (mode == 2 ? !in(maxits, 1, maxitn) : maxits != 0) return false;
  if (!in(i(kIts), 0, maxits) || i(kLwreq) < required_sym_work(method, n, maxits)) return false;
  return method == kCg ? cg_sound(work) : symmlq_sound(work);
}

#define KIV_INSTANTIATE(T)                     \
  template bool state_is_sound(const T*);      \
  template bool sym_state_is_sound(const T*);  \
  template bool iteration_goes_on(const T*);
KIV_FOR_SCALARS(KIV_INSTANTIATE)
#undef KIV_INSTANTIATE

}  // namespace kiv::krylov
