// Conjugate gradient squared (Sonneveld), preconditioned on the right: the
// iteration runs on A M^-1, and the iterate takes the preconditioned
// corrections.
#include "krylov/krylov.hpp"

namespace kiv::krylov {
namespace {

template <class T>
class Cgs final : public Solver<T> {
 public:
  KIV_KRYLOV_USES_FRAMEWORK(T);

  Cgs(Scalars<T>& sc, T* u_, T* v_, const double* w_, T* work_)
      : Solver<T>(sc, u_, v_, w_, work_),
        r_(vec(2)), shadow_(vec(3)), u_(vec(4)), p_(vec(5)), q_(vec(6)),
        rho_(sc.R(kCgsRho)), rho_old_(sc.R(kCgsRhoOld)), alpha_(sc.R(kCgsAlpha)),
        rho_next_(sc.R(kCgsRhoNext)), restart_(sc.I(kCgsRestart)),
        sums_ready_(sc.I(kCgsSumsReady)) {}

  static bool sound(const T* work) {
    return int_field(work, kPhase) <= kProductUq &&
           (!iteration_goes_on(work) || finite_fields(work, kCgsRho, kCgsRhoNext - kCgsRho + 1));
  }

 private:
  enum Phase : int { kBegin = 0, kPreconP, kProductP, kPreconUq, kProductUq };

  T* residual() override { return r_; }

  // The shadow vector follows every new residual, and the recurrences start
  // again from it.
  void residual_renewed() override {
    copy(n, r_, shadow_);
    restart_ = 1;
    sums_ready_ = 0;
  }

  // Asks for A M^-1 y, the vector already in U.
  int apply(int at_precon, int at_product) {
    phase = precon ? at_precon : at_product;
    return precon ? kPrecondition : kProduct;
  }

  int step() override {
    switch (phase) {
      case kBegin: {
        count_up(itn);
        // (r~0, r) comes from the last update of r when it formed it.
        const T rho = sums_ready_ ? rho_next_ : dot(n, shadow_, r_);
        sums_ready_ = 0;
        // A coefficient that is not finite ends the iteration before it can
        // reach x, which keeps the last finite iterate.
        if (rho == T(0.0) || !finite(rho)) return kStepBreakdown;
        if (!restart_ && !finite(rho / rho_old_)) return kStepBreakdown;
        // u and p, and p to the caller, in one pass.
        if (restart_) {
          for (int i = 0; i < n; ++i) u[i] = p_[i] = u_[i] = r_[i];
          restart_ = 0;
        } else {
          const T beta = rho / rho_old_;
          cgs_directions(n, beta, r_, q_, u_, p_, u);
        }
        rho_ = rho;
        return apply(kPreconP, kProductP);
      }
      case kPreconP:
        phase = kProductP;
        return request(kProduct, v);
      case kProductP: {
        const T sigma = dot(n, shadow_, v);
        if (sigma == T(0.0) || !finite(sigma) || !finite(rho_ / sigma)) return kStepBreakdown;
        alpha_ = rho_ / sigma;
        // q = u - alpha A p, then u becomes u + q (also to the caller).
        cgs_q(n, alpha_, v, u_, q_, u);
        return apply(kPreconUq, kProductUq);
      }
      case kPreconUq:
        // M^-1 (u + q): u + q itself is not needed again.
        for (int i = 0; i < n; ++i) u[i] = u_[i] = v[i];
        phase = kProductUq;
        return kProduct;
      default: {
        // x and r move together, so a stop between requests finds them
        // matching; the same pass forms (r~0, r) for the next step and the
        // test's ||r||^2 and ||x||^2.
        double rr, xx;
        step_sums(n, alpha_, u_, v, shadow_, x, r_, &rr, &rho_next_, &xx);
        sums_ready_ = 1;
        this->residual_sums(rr, xx);
        rho_old_ = rho_;
        phase = kBegin;
        return kStepComplete;
      }
    }
  }

  T* const r_;
  T* const shadow_;
  T* const u_;
  T* const p_;
  T* const q_;
  T& rho_;
  T& rho_old_;
  T& alpha_;
  T& rho_next_;
  int& restart_;
  int& sums_ready_;
};

}  // namespace

KIV_KRYLOV_METHOD_ENTRIES(Cgs, cgs)

}  // namespace kiv::krylov
