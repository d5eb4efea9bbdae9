// The framework of the Krylov method kernels: the reverse-communication
// estimate of ||A|| and the states every method passes through (start,
// norms, residual, iterate, test, monitor, finish).
#include <algorithm>
#include <cmath>

#include "frame/constants.hpp"
#include "krylov/krylov.hpp"
#include "krylov/lanczos_sigma.hpp"

namespace kiv::krylov {
namespace {

// What a state returns when the iteration goes on without a request.
constexpr int kGoOn = 1000;
// Steps one entry may end without a request: the step the answered request
// completes, and one more on a zero residual, before a request, a
// monitoring return or the end.
constexpr int kMaxStepsPerEntry = 4;

// Steps of the estimate of ||A||.
enum EstimateKase : int { kOnes = 1, kSigns, kUnit, kSignsAgain, kAlternating };

template <class T>
T sign_of(T y) {
  if constexpr (kIsComplex<T>) {
    const double a = std::abs(y);
    return a == 0.0 ? T(1.0) : y / a;
  } else {
    return y >= 0.0 ? 1.0 : -1.0;
  }
}

}  // namespace

template <class T>
Solver<T>::Solver(Scalars<T>& sc, T* u_, T* v_, const double* wgt_, T* work_)
    : s(sc),
      u(u_),
      v(v_),
      wgt(wgt_),
      work(work_),
      n(sc.I(sc.layout.n)),
      norm_code(sc.I(sc.layout.norm_code)),
      iterm(sc.I(sc.layout.iterm)),
      maxitn(sc.I(kMaxitn)),
      monfreq(sc.I(kMonFreq)),
      precon(sc.L(sc.layout.log0 + kOffPrecon)),
      itn(sc.I(kItn)),
      phase(sc.I(kPhase)),
      tol(sc.D(kTol)),
      anorm(sc.D(kAnorm)),
      sigmax(sc.D(kSigmax)),
      bnorm(sc.D(sc.layout.real0 + kOffBnorm)),
      xnorm(sc.D(sc.layout.real0 + kOffXnorm)),
      r0bar(sc.D(sc.layout.real0 + kOffR0bar)),
      plain2(sc.L(sc.layout.log0 + kOffPlain2)),
      tidy(sc.L(sc.layout.log0 + kOffTidy)),
      x(work_ + sc.layout.block),
      b(work_ + sc.layout.block + n),
      resume_(sc.I(kResume)),
      scale_(sc.I(kScale)),
      est_iter_(sc.I(kEstimateIter)),
      est_j_(sc.I(kEstimateIndex)),
      counter_(sc.I(kTrueChecks)),
      failure_(sc.I(kFailure)),
      est_kase_(sc.I(kEstimateStep)),
      tol_true_(sc.D(sc.layout.real0 + kOffTolTrue)),
      sqrt_eps_(sc.D(sc.layout.real0 + kOffSqrtEps)),
      cancel_(sc.D(sc.layout.real0 + kOffCancel)),
      replace_(sc.D(sc.layout.real0 + kOffReplace)),
      xmax_(sc.D(sc.layout.real0 + kOffXmax)),
      rhs_max_(sc.D(sc.layout.real0 + kOffRhsMax)),
      r0norm_(sc.D(sc.layout.real0 + kOffR0norm)),
      est_(sc.D(sc.layout.real0 + kOffEstimate)),
      rec_passed_(sc.L(sc.layout.log0 + kOffRecPassed)),
      fresh_(sc.L(sc.layout.log0 + kOffFresh)),
      have_r0_(sc.L(sc.layout.log0 + kOffHaveR0)),
      have_residual_(sc.L(sc.layout.log0 + kOffHaveResidual)) {
  // Formed from tau and N at every entry rather than trusted from the block.
  tol_true_ = std::max(tol, kEps * std::max(std::sqrt(static_cast<double>(n)), 10.0));
  sqrt_eps_ = std::sqrt(kEps);
  cancel_ = 0.01 * sqrt_eps_;
  replace_ = std::max(tol / kEps, 1.0);
}

template <class T>
int Solver<T>::run(int code, int* failure) {
  // States that go on without a request return kGoOn to this loop rather
  // than calling the next state, so nothing recurses; and an entry that
  // keeps ending steps without a request (a stopping test that can never
  // pass) stops instead of spinning.
  int q = dispatch(code);
  for (int steps = 0; q == kGoOn; ++steps)
    q = steps < kMaxStepsPerEntry ? continue_iteration() : finish(nonfinite(), false);
  // The next entry checks the block this one leaves; a state it would refuse
  // (a scalar of the method grown beyond range) ends the iteration here
  // instead, with x as it is.
  if (iteration_goes_on_now() && !leaves_sound_block(q)) q = finish(nonfinite(), false);
  *failure = q == kDone ? failure_ : kOk;
  // No result is certified from a right side changed between calls.
  if (q == kDone && (damaged_ || s.I(kRhsHash) != vector_hash(n, b))) *failure = kDamaged;
  return q;
}

// Asks for A x (a residual to start from, to test or to hand back), noting
// x so that the answer is known to be the product of the iterate still kept.
template <class T>
int Solver<T>::product_of_iterate(int resume) {
  resume_ = resume;
  s.I(kIterateHash) = vector_hash(n, x);
  return request(kProduct, x);
}

// The iterate changed while its product was formed: nothing is certified.
template <class T>
int Solver<T>::iterate_changed() {
  damaged_ = true;
  resume_ = kAtEnd;
  hand_back(u, x);
  return kDone;
}

template <class T>
bool Solver<T>::iteration_goes_on_now() const {
  return resume_ != kInFinalResidual && resume_ != kAtEnd;
}

// The block as the iteration entry will store it after returning Q.
template <class T>
bool Solver<T>::leaves_sound_block(int q) const {
  std::array<T, std::max(kBlockLen<Complex>, kSymBlockLen)> block{};
  s.store(block.data());
  set_field(block.data(), kLastRequest, q);
  set_field(block.data(), kMultiplier, 1);
  set_bool(block.data(), s.layout.log0 + kOffFirstEntry, false);
  return s.layout.symmetric ? sym_state_is_sound(block.data()) : state_is_sound(block.data());
}

template <class T>
int Solver<T>::nonfinite() const {
  return s.layout.nonfinite;
}

template <class T>
int Solver<T>::dispatch(int code) {
  if (code == 0) return start();
  if (std::abs(code) >= 100) {
    // Stopped at once: when the request just answered was the product A x,
    // V can still be made the residual of the iterate handed back.
    const bool product_of_x =
        resume_ == kInResidual || resume_ == kInTrueResidual || resume_ == kInFinalResidual;
    if (product_of_x && s.I(kIterateHash) != vector_hash(n, x)) return iterate_changed();
    if (product_of_x) {
      for (int i = 0; i < n; ++i) v[i] = b[i] - v[i];
      have_residual_ = true;
    }
    return finish_now(kOk, product_of_x);
  }
  if (std::abs(code) >= 10) tidy = true;

  switch (resume_) {
    case kInEstimate:
      return estimate(false);
    case kInResidual: {
      if (s.I(kIterateHash) != vector_hash(n, x)) return iterate_changed();
      T* r = residual();
      for (int i = 0; i < n; ++i) r[i] = b[i] - v[i];
      have_residual_ = true;
      const bool initial = !have_r0_;
      if (initial) {
        choose_scale();
        r0norm_ = norm(r);
        have_r0_ = true;
      }
      residual_renewed();
      if (initial) return test();
      return kGoOn;
    }
    case kInStep:
    case kInMonitor:
      return kGoOn;
    case kInTestPrecon:
      stplhs = norm2(v);
      if (itn == 0) r0bar = stplhs;
      return test();
    case kInTrueResidual:
      if (s.I(kIterateHash) != vector_hash(n, x)) return iterate_changed();
      return s.layout.symmetric ? replacement_true_residual_test() : true_residual_test();
    case kInFinalResidual:
      if (s.I(kIterateHash) != vector_hash(n, x)) return iterate_changed();
      for (int i = 0; i < n; ++i) v[i] = b[i] - v[i];
      return finish_now(failure_, true);
    default:
      // Entered again after the end: hand back the same result.
      return finish_now(failure_, false);
  }
}

// The vectors are kept as 2^-e times the caller's when the initial residual
// is far from 1 in size (e its exponent), so that the methods' inner
// products of residuals and their images stay in range whatever the scale
// of the problem; a power of 2 changes no bit of the iteration.  x and b
// move with it, and go back in the caller's units.
template <class T>
void Solver<T>::choose_scale() {
  scale_ = 0;
  T* r = residual();
  const double big = abs1(r[iamax(n, r) - 1]);
  if (!(big < 0x1p-100 || big > 0x1p100) || big == 0.0 || !(big <= kMaxReal)) return;
  int e = std::ilogb(big);
  // x and b stay well within range in the new units.
  const double xb = std::max(abs1(x[iamax(n, x) - 1]), abs1(b[iamax(n, b) - 1]));
  if (xb > 0.0 && xb <= kMaxReal) e = std::max(e, std::ilogb(xb) - 1000);
  e = std::clamp(e, -kMaxScale, kMaxScale);
  if (e == 0) return;
  scale_ = e;
  const double f = std::ldexp(1.0, -e);
  scal(n, f, x);
  scal(n, f, b);
  s.I(kRhsHash) = vector_hash(n, b);
  scal(n, f, r);
  bnorm = norm(b);
  xnorm = norm(x);
}

// DST = SRC in the caller's units (DST may be SRC).
template <class T>
void Solver<T>::hand_back(T* dst, const T* src) const {
  if (scale_ == 0) {
    if (dst != src) copy(n, src, dst);
    return;
  }
  const double f = std::ldexp(1.0, scale_);
  for (int i = 0; i < n; ++i) dst[i] = src[i] * f;
}

template <class T>
int Solver<T>::start() {
  copy(n, u, x);
  copy(n, v, b);
  s.I(kRhsHash) = vector_hash(n, b);
  plain2 = std::lround(std::log(kSafeMin)) <= -230;
  itn = 0;
  scale_ = 0;
  counter_ = 0;
  xmax_ = rhs_max_ = 0.0;
  have_r0_ = have_residual_ = false;
  fresh_ = rec_passed_ = tidy = false;
  phase = 0;
  if (iterm == 1 && anorm <= 0.0) return estimate(true);
  return residual_request();
}

// Hager's estimator of the 1-norm as refined by Higham; the infinity norm is
// the 1-norm of the transpose, so its products start with A^T.
template <class T>
int Solver<T>::estimate(bool first) {
  const bool infinity = norm_code % 3 == 1;
  const int forward = infinity ? kTransProduct : kProduct;
  const int backward = -forward;
  T* xi = residual();  // free until the iteration starts
  auto sum_abs = [&] {
    double sum = 0.0;
    for (int i = 0; i < n; ++i) sum += std::abs(v[i]);
    return sum;
  };
  auto unit = [&](int j) {
    std::fill(u, u + n, T(0.0));
    u[j] = 1.0;
    est_kase_ = kUnit;
    return forward;
  };
  auto alternating = [&] {
    for (int i = 0; i < n; ++i)
      u[i] = (i % 2 == 0 ? 1.0 : -1.0) * (1.0 + static_cast<double>(i) / (n - 1));
    est_kase_ = kAlternating;
    return forward;
  };
  auto largest = [&] { return iamax(n, v) - 1; };
  // A product that overflows or is not a number leaves nothing to estimate.
  auto unusable = [&] { return !(est_ <= kMaxReal); };

  resume_ = kInEstimate;
  if (first) {
    std::fill(u, u + n, T(1.0 / n));
    est_kase_ = kOnes;
    return forward;
  }
  switch (est_kase_) {
    case kOnes:
      est_ = sum_abs();
      if (unusable()) return finish(nonfinite(), false);
      if (n == 1) break;
      for (int i = 0; i < n; ++i) xi[i] = u[i] = sign_of(v[i]);
      est_kase_ = kSigns;
      return backward;
    case kSigns:
      est_j_ = largest();
      est_iter_ = 2;
      return unit(est_j_);
    case kUnit: {
      const double old = est_;
      est_ = sum_abs();
      if (unusable()) return finish(nonfinite(), false);
      bool same = true;
      for (int i = 0; i < n && same; ++i) same = sign_of(v[i]) == xi[i];
      if (same || est_ <= old) return alternating();
      for (int i = 0; i < n; ++i) xi[i] = u[i] = sign_of(v[i]);
      est_kase_ = kSignsAgain;
      return backward;
    }
    case kSignsAgain: {
      const int last = est_j_;
      est_j_ = largest();
      if (std::abs(v[last]) != std::abs(v[est_j_]) && est_iter_ < 5) {
        ++est_iter_;
        return unit(est_j_);
      }
      return alternating();
    }
    default:
      est_ = std::max(est_, 2.0 * sum_abs() / (3.0 * n));
      if (unusable()) return finish(nonfinite(), false);
      break;
  }
  anorm = est_;
  return residual_request();
}

// State 1 and the request of state 2: the norms of b and x0, then r0.
template <class T>
int Solver<T>::residual_request() {
  if (!have_r0_) {
    bnorm = norm(b);
    // b = 0 exactly: the solution is x = 0.  (A norm that underflows, or
    // weights that hide b, do not make b zero.)
    if (bnorm == 0.0 && std::all_of(b, b + n, [](T e) { return e == T(0.0); })) {
      std::fill(x, x + n, T(0.0));
      std::fill(u, u + n, T(0.0));
      std::fill(v, v + n, T(0.0));
      failure_ = kOk;
      resume_ = kAtEnd;
      have_residual_ = false;
      return kDone;
    }
    xnorm = norm(x);
    if (!(bnorm <= kMaxReal && xnorm <= kMaxReal)) return finish(nonfinite(), false);
  }
  return product_of_iterate(kInResidual);
}

template <class T>
int Solver<T>::continue_iteration() {
  if (fresh_) {
    fresh_ = false;
    return residual_request();
  }
  resume_ = kInStep;
  const int q = step();
  switch (q) {
    case kStepComplete:
      u_from_step_ = true;
      return test();
    case kStepBreakdown: return finish(kBreakdown, false);
    case kStepPreconIndefinite: return finish(kPreconIndefinite, false);
    case kStepMatrixIndefinite: return finish(kMatrixIndefinite, false);
    default: return q;
  }
}

template <class T>
int Solver<T>::test() {
  if (s.layout.symmetric && iterm == 1) return replacement_test();
  T* r = residual();
  if (iterm == 2) {
    if (resume_ != kInTestPrecon) {
      if (gmres_test() && itn > 0) {
        stplhs = gmres_estimate();
      } else if (precon) {
        resume_ = kInTestPrecon;
        return request(kPrecondition, r);
      } else {
        stplhs = have_sums_ ? root(rr_, r) : norm2(r);
        if (itn == 0) r0bar = stplhs;
      }
    }
    xnorm = have_sums_ ? root(xx_, x) : norm2(x);
    have_sums_ = false;
    stprhs = tol * (sigmax * xnorm + (gmres_test() ? r0bar : 0.0));
    if (stopping_test_unusable()) return finish(nonfinite(), false);
    if (stplhs <= stprhs) return finish(kOk, false);
    if (gmres_test()) fresh_ = true;  // the next cycle starts from b - A x
    return after_test(kNoConvergence, false);
  }

  if (gmres_test() && itn > 0) {
    return product_of_iterate(kInTrueResidual);
  }
  if (!recurrence_sides(r)) return finish(nonfinite(), false);
  if (stplhs <= stprhs) {
    rec_passed_ = true;
    if (itn == 0) return finish(kOk, false);
    return product_of_iterate(kInTrueResidual);
  }
  rec_passed_ = false;
  counter_ = 0;
  if (tidy) {
    return product_of_iterate(kInTrueResidual);
  }
  fresh_ = stplhs < rhs_max_ && (sqrt_eps_ * xmax_ >= xnorm || cancel_ * r0norm_ >= stplhs);
  return after_test(kNoConvergence, false);
}

template <class T>
int Solver<T>::true_residual_test() {
  if (!true_sides()) return finish(nonfinite(), true);
  if (stplhs <= stprhs) return finish(kOk, true);
  if (gmres_test()) {
    copy(n, v, residual());
    return after_test(kNoConvergence, true);
  }
  if (!rec_passed_) return after_test(kNoConvergence, true);
  if (++counter_ >= 2) return finish(kAccuracy, true);
  if (xmax_ / xnorm / replace_ > 2.0) {
    copy(n, v, residual());
    counter_ = 0;
    residual_renewed();
  }
  return after_test(kAccuracy, true);
}

// The two sides of the test on the recurrence residual R (ITERM = 1), and
// the largest ||x|| and STPRHS seen; false when they are not finite.
template <class T>
bool Solver<T>::recurrence_sides(const T* r) {
  if (have_sums_ && norm_code == 2) {
    xnorm = root(xx_, x);
    stplhs = root(rr_, r);
  } else {
    xnorm = norm(x);
    stplhs = norm(r);
  }
  have_sums_ = false;
  stprhs = tol * (anorm * xnorm + bnorm);
  if (stopping_test_unusable()) return false;
  xmax_ = std::max(xmax_, xnorm);
  rhs_max_ = std::max(rhs_max_, stprhs);
  return true;
}

// V = b - A x from the product in V, and the two sides of its test.
template <class T>
bool Solver<T>::true_sides() {
  for (int i = 0; i < n; ++i) v[i] = b[i] - v[i];
  xnorm = norm(x);
  stplhs = norm(v);
  stprhs = tol_true_ * (anorm * xnorm + bnorm);
  return !stopping_test_unusable();
}

// The test of the symmetric methods (ITERM = 1): the recurrence residual is
// checked against the true one before convergence is declared, and replaced
// by it when the iterate has shrunk far below the largest seen, since the
// recurrence then carries the rounding errors of that larger scale.  The
// largest ||x|| and STPRHS restart (from 0, so from the next values) at
// every replacement.
template <class T>
int Solver<T>::replacement_test() {
  T* r = residual();
  if (!recurrence_sides(r)) return finish(nonfinite(), false);
  if (stplhs > std::max(stprhs, rhs_max_)) {
    counter_ = 0;
    return after_test(kNoConvergence, false);
  }
  if (itn == 0) return finish(kOk, false);
  if (stplhs <= stprhs) {
    return product_of_iterate(kInTrueResidual);
  }
  if (xmax_ / xnorm / replace_ > 2.0) {
    fresh_ = true;
    xmax_ = rhs_max_ = 0.0;
  } else {
    counter_ = 0;
  }
  return after_test(kNoConvergence, false);
}

template <class T>
int Solver<T>::replacement_true_residual_test() {
  if (!true_sides()) return finish(nonfinite(), true);
  if (stplhs <= stprhs) return finish(kOk, true);
  if (++counter_ >= 2) return finish(kAccuracy, true);
  if (xmax_ / xnorm / replace_ > 1.0625) {
    copy(n, v, residual());
    xmax_ = rhs_max_ = 0.0;
    residual_renewed();
  }
  return after_test(kAccuracy, true);
}

template <class T>
void Solver<T>::record_lanczos(int k, double diag, double offdiag_sq) {
  // Row MAXITS + 1 is kept for its coupling to row MAXITS only: it gives
  // the estimate from MAXITS rows its residual bound.
  if (!s.layout.symmetric || s.I(kSigmaMode) != 2 || k < 1 || k > s.I(kMaxits) + 1) return;
  T* t = work + s.layout.block + static_cast<long>(sym_vectors(s.I(kMethod))) * n;
  t[2 * (k - 1)] = diag;
  t[2 * (k - 1) + 1] = offdiag_sq;
  // An estimate that overflowed keeps the last finite one.
  double sigma = sigmax;
  sigma_from_rows(t, k, s.D(kSigtol), &sigma, &s.D(kSigerr), &s.I(kIts));
  if (sigma <= kMaxReal) sigmax = sigma;
}

// The end of state 4: stop, monitor or go on (kGoOn).  STOPPED is the
// failure if the iteration stops now for its limit (5, or 2 when the
// recurrence passed but the true residual did not).
template <class T>
int Solver<T>::after_test(int stopped, bool true_in_v) {
  if (tidy) return finish(stopped == kAccuracy ? kAccuracy : kTidyStop, true_in_v);
  if (itn >= maxitn) return finish(stopped, true_in_v);
  const int count = monitor_count();
  if (count > 0 && count % monfreq == 0) {
    hand_back(u, x);
    hand_back(v, true_in_v ? v : residual());
    resume_ = kInMonitor;
    return kMonitor;
  }
  return kGoOn;
}

// An infinity or a NaN on either side of the test is never convergence: the
// iteration cannot go on meaningfully and stops as a breakdown.  The sides
// go to the block in the caller's units, and must be finite there too: a
// test met in scaled units whose residual the caller cannot represent is no
// convergence.
template <class T>
bool Solver<T>::stopping_test_unusable() {
  s.D(kStplhs) = std::ldexp(stplhs, scale_);
  s.D(kStprhs) = std::ldexp(stprhs, scale_);
  return !(std::isfinite(s.D(kStplhs)) && std::isfinite(s.D(kStprhs)));
}

// State 6.  V hands back b - A U: once a step has moved x the recurrence
// residual has drifted from that, and after a failure it need not be the
// residual of x at all (a failure before the first residual, a
// preconditioned residual): one more product A x comes first.
template <class T>
int Solver<T>::finish(int failure, bool true_in_v) {
  if (!true_in_v && (itn > 0 || failure != kOk)) {
    failure_ = failure;
    return product_of_iterate(kInFinalResidual);
  }
  return finish_now(failure, true_in_v);
}

// U = x, V = r (unless V already holds the true residual, which then also
// becomes the stored residual, so that an entry after the end hands back
// the same V), in the caller's units.
template <class T>
int Solver<T>::finish_now(int failure, bool true_in_v) {
  failure_ = failure;
  resume_ = kAtEnd;
  hand_back(u, x);
  if (true_in_v) {
    if (have_residual_) copy(n, v, residual());
    hand_back(v, v);
  } else if (have_residual_) {
    hand_back(v, residual());
  }
  return kDone;
}

template <class T>
int method_kernel(int code, T* u, T* v, const double* wgt, T* work, int* failure) {
  switch (int_field(work, kMethod)) {
    case kRgmres: return rgmres_kernel(code, u, v, wgt, work, failure);
    case kCgs: return cgs_kernel(code, u, v, wgt, work, failure);
    case kBicgstab: return bicgstab_kernel(code, u, v, wgt, work, failure);
    default: return tfqmr_kernel(code, u, v, wgt, work, failure);
  }
}

template <class T>
int sym_method_kernel(int code, T* u, T* v, const double* wgt, T* work, int* failure) {
  switch (int_field(work, kMethod)) {
    case kCg: return cg_kernel(code, u, v, wgt, work, failure);
    default: return symmlq_kernel(code, u, v, wgt, work, failure);
  }
}

#define KIV_INSTANTIATE(T)                                                            \
  template class Solver<T>;                                                           \
  template int method_kernel(int, T*, T*, const double*, T*, int*);                  \
  template int sym_method_kernel(int, T*, T*, const double*, T*, int*);
KIV_FOR_SCALARS(KIV_INSTANTIATE)
#undef KIV_INSTANTIATE

}  // namespace kiv::krylov
