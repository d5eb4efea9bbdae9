// Transpose-free QMR (Freund), preconditioned on the right.  The residual of
// the QMR iterate is smoothed along with it, r = s^2 r + c^2 w, so the
// convergence test sees a residual without an extra product.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "krylov/krylov.hpp"

namespace kiv::krylov {
namespace {

template <class T>
class Tfqmr final : public Solver<T> {
 public:
  KIV_KRYLOV_USES_FRAMEWORK(T);

  Tfqmr(Scalars<T>& sc, T* u_, T* v_, const double* w_, T* work_)
      : Solver<T>(sc, u_, v_, w_, work_),
        r_(vec(2)), shadow_(vec(3)), w_(vec(4)), y_(vec(5)), yhat_(vec(6)), v_(vec(7)),
        ay1_(vec(8)), d_(vec(9)),
        rho_(sc.R(kTfqmrRho)), alpha_(sc.R(kTfqmrAlpha)), beta_(sc.R(kTfqmrBeta)),
        eta_(sc.R(kTfqmrEta)), tau_(sc.D(kTfqmrTau)), theta2_(sc.D(kTfqmrTheta2)),
        rr_saved_(sc.D(kTfqmrRrSaved)), xx_saved_(sc.D(kTfqmrXxSaved)),
        restart_(sc.I(kTfqmrRestart)), sums_ready_(sc.I(kTfqmrSumsReady)) {}

  // The coefficients finite, the saved sums of squares not negative (they
  // may overflow: the test then measures the vectors again).
  static bool sound(const T* work) {
    const double rr = field(work, kTfqmrRrSaved), xx = field(work, kTfqmrXxSaved);
    return int_field(work, kPhase) <= kProductY1 &&
           (!iteration_goes_on(work) ||
            (finite_fields(work, kTfqmrRho, kTfqmrRrSaved - kTfqmrRho) && rr >= 0.0 && xx >= 0.0));
  }

 private:
  // y is the current direction (y1, then y2 = y1 - alpha v, then the next
  // y1 = w + beta y2, all in place); yhat is M^-1 y; d is kept as M^-1 d,
  // which is all the iterate needs.
  enum Phase : int {
    kBegin = 0, kStartPrecon, kStartProduct, kPreconY2, kProductY2, kPreconY1, kProductY1,
  };

  T* residual() override { return r_; }
  void residual_renewed() override {
    restart_ = 1;
    sums_ready_ = 0;
  }

  // The test's ||r||^2 and ||x||^2, formed by the last half-step.
  void saved_sums() {
    if (sums_ready_) this->residual_sums(rr_saved_, xx_saved_);
    sums_ready_ = 0;
  }

  const T* yhat() const { return precon ? yhat_ : y_; }

  // Asks for A M^-1 y: the solve first when preconditioned.
  int apply(int at_precon, int at_product) {
    phase = precon ? at_precon : at_product;
    return request(precon ? kPrecondition : kProduct, y_);
  }
  int product_of_solve(int at_product) {
    copy(n, v, yhat_);
    phase = at_product;
    return request(kProduct, yhat_);
  }

  // w -= alpha a, with ||w||^2 and, when SHADOW, (r~0, w), in one pass.
  double update_w(const T* a, bool shadow, T* rho) {
    double ww;
    step_sums(n, alpha_, static_cast<const T*>(nullptr), a, shadow ? shadow_ : nullptr,
              static_cast<T*>(nullptr), w_, &ww, rho, nullptr);
    return ww;
  }

  // One half-step after w has been updated (WW = ||w||^2): the rotation of
  // the quasi-residual, then d, the iterate and the smoothed residual in
  // one pass.  LAST: the test follows, so the pass also forms ||r||^2 and
  // ||x||^2.
  // False, with nothing moved, when the coefficient of d is not finite.
  bool half_step(double ww, bool last) {
    sums_ready_ = 0;
    const T coef = theta2_ * eta_ / alpha_;
    if (!finite(coef)) return false;
    const T* yh = yhat();
    double rr = tau_, c, sn;
    rotg(rr, root_of_squares(ww, n, w_), c, sn);
    if (rr == 0.0) {
      // tau = |w| = 0: nothing left to correct.
      for (int i = 0; i < n; ++i) d_[i] = yh[i] + mul(coef, d_[i]);
      return true;
    }
    theta2_ = c != 0.0 ? (sn / c) * (sn / c) : 0.0;
    tau_ *= sn;
    eta_ = c * c * alpha_;
    const double s2 = sn * sn, c2 = c * c;
    if (last) {
      tfqmr_smooth(n, coef, eta_, s2, c2, yh, w_, d_, x, r_, &rr_saved_, &xx_saved_);
      sums_ready_ = 1;
    } else {
      tfqmr_smooth(n, coef, eta_, s2, c2, yh, w_, d_, x, r_, nullptr, nullptr);
    }
    // The next coefficient would not be finite: stop on this iterate.
    return finite(theta2_);
  }

  // The first half of an iteration, up to the product with y2.
  int iterate() {
    count_up(itn);
    const T sigma = dot(n, shadow_, v_);
    // A coefficient that is not finite ends the iteration before it can
    // reach x, which keeps the last finite iterate.
    if (sigma == T(0.0) || !finite(sigma) || !finite(rho_ / sigma)) return kStepBreakdown;
    alpha_ = rho_ / sigma;
    if (!half_step(update_w(ay1_, false, nullptr), false)) return kStepBreakdown;
    // y2 = y1 - alpha v, also to the caller.
    residual_step(n, alpha_, v_, y_, u, T(0.0), static_cast<const T*>(nullptr),
                  static_cast<T*>(nullptr));
    phase = precon ? kPreconY2 : kProductY2;
    return precon ? kPrecondition : kProduct;
  }

  int step() override {
    switch (phase) {
      case kBegin:
        if (!restart_) return iterate();
        copy(n, r_, shadow_);
        copy(n, r_, w_);
        copy(n, r_, y_);
        std::fill(d_, d_ + n, T(0.0));
        tau_ = nrm2(n, r_);
        theta2_ = 0.0;
        eta_ = 0.0;
        rho_ = dot(n, shadow_, r_);
        if (!(tau_ <= kMaxReal) || !finite(rho_)) return kStepBreakdown;
        restart_ = 0;
        return apply(kStartPrecon, kStartProduct);
      case kStartPrecon:
        return product_of_solve(kStartProduct);
      case kStartProduct:
        copy(n, v, ay1_);
        copy(n, v, v_);
        return iterate();
      case kPreconY2:
        return product_of_solve(kProductY2);
      case kProductY2: {
        T rho;
        if (!half_step(update_w(v, true, &rho), true)) return kStepBreakdown;
        if (rho == T(0.0)) {
          if (tau_ != 0.0) return kStepBreakdown;
          // w = 0: the iterate is exact; let the test see it.
          saved_sums();
          restart_ = 1;
          phase = kBegin;
          return kStepComplete;
        }
        if (!finite(rho) || !finite(rho / rho_)) return kStepBreakdown;
        beta_ = rho / rho_;
        rho_ = rho;
        const T beta = beta_;
        for (int i = 0; i < n; ++i) {
          v_[i] = v[i] + mul(beta, v_[i]);
          u[i] = y_[i] = w_[i] + mul(beta, y_[i]);
        }
        phase = precon ? kPreconY1 : kProductY1;
        return precon ? kPrecondition : kProduct;
      }
      case kPreconY1:
        return product_of_solve(kProductY1);
      default: {  // kProductY1
        const T beta = beta_;
        for (int i = 0; i < n; ++i) {
          ay1_[i] = v[i];
          v_[i] = v[i] + mul(beta, v_[i]);
        }
        saved_sums();
        phase = kBegin;
        return kStepComplete;
      }
    }
  }

  T* const r_;
  T* const shadow_;
  T* const w_;
  T* const y_;
  T* const yhat_;
  T* const v_;
  T* const ay1_;
  T* const d_;
  T& rho_;
  T& alpha_;
  T& beta_;
  T& eta_;
  double& tau_;
  double& theta2_;
  double& rr_saved_;
  double& xx_saved_;
  int& restart_;
  int& sums_ready_;
};

}  // namespace

KIV_KRYLOV_METHOD_ENTRIES(Tfqmr, tfqmr)

}  // namespace kiv::krylov
