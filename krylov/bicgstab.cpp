// BiCGSTAB(l) (Sleijpen and Fokkema), preconditioned on the right, in sweeps
// of up to l BiCG steps closed by a minimal-residual step over the residual
// directions of the sweep.
//
// Vectors: x, b, the shadow residual, r_0 .. r_{l-1}, u_0 .. u_l, and when
// preconditioned with l > 1 the sweep's correction z (x += M^-1 z at the end
// of the sweep).  r_l is never stored: it arrives in V with the last product
// and the MR step uses it there.  After the vectors: the l x l matrix of the
// Gram-Schmidt coefficients (sigma on its diagonal), gamma' and gamma.
#include <algorithm>
#include <cmath>

#include "frame/constants.hpp"
#include "krylov/krylov.hpp"

namespace kiv::krylov {
namespace {

template <class T>
class Bicgstab final : public Solver<T> {
 public:
  KIV_KRYLOV_USES_FRAMEWORK(T);

  Bicgstab(Scalars<T>& sc, T* u_, T* v_, const double* w_, T* work_)
      : Solver<T>(sc, u_, v_, w_, work_),
        l_(sc.I(kM)),
        zvec_(precon && l_ > 1),
        shadow_(vec(2)),
        r0_(vec(3)),
        u0_(vec(3 + l_)),
        z_(vec(4 + 2 * l_)),
        tmat_(vec(4 + 2 * l_ + (zvec_ ? 1 : 0))),
        gp_(tmat_ + l_ * l_),
        g_(gp_ + l_),
        j_(sc.I(kBicgstabJ)),
        sweeps_(sc.I(kBicgstabSweeps)),
        reset_(sc.I(kBicgstabReset)),
        first_(sc.I(kBicgstabFirst)),
        sums_ready_(sc.I(kBicgstabSumsReady)),
        opscale_(sc.I(kBicgstabOpScale)),
        rho_(sc.R(kBicgstabRho)),
        alpha_(sc.R(kBicgstabAlpha)),
        omega_(sc.R(kBicgstabOmega)),
        kappa_(sc.D(kBicgstabKappa)),
        delta_(sc.D(kBicgstabDelta)),
        rs_(sc.D(kBicgstabRs)),
        rho0_(sc.R(kBicgstabRho0)),
        rr0_(sc.D(kBicgstabRr0)) {}

  // Between the requests of a BiCG step, j_ names a stored residual
  // direction (0 .. l-1); after the sweep it may equal l, and so it may when
  // the iteration ended mid-step (a breakdown), since no step runs again.
  static bool sound(const T* work) {
    auto I = [work](int k) { return int_field(work, k); };
    const int phase = I(kPhase), j = I(kBicgstabJ), sweeps = I(kBicgstabSweeps), l = I(kM);
    const bool mid_step = phase >= kPreconU && phase <= kProductR && iteration_goes_on(work);
    const int f = I(kBicgstabOpScale);
    return phase <= kFlush && j >= 0 && j <= (mid_step ? l - 1 : l) && sweeps >= 0 &&
           sweeps <= I(kItn) && ((f >= -kMaxScale && f <= kMaxScale) || f == kChoose) &&
           (!iteration_goes_on(work) ||
            (finite_fields(work, kBicgstabRho, kBicgstabRr0 - kBicgstabRho) &&
             field(work, kBicgstabRr0) >= 0.0));
  }

 private:
  enum Phase : int { kBegin = 0, kPreconU, kProductU, kPreconR, kProductR, kFlush };
  // The operator's scale is chosen at the first product of the problem.
  static constexpr int kChoose = kMaxScale + 1;

  // The sweep's directions r_j and u_j carry the j-th power of the
  // (preconditioned) operator, so a large or small operator would take
  // them out of range within one sweep.  The method therefore runs on
  // 2^-f A, f from the size of its first product; the corrections of x it
  // forms from the scaled directions are then 2^-f times too large.  f = 0
  // unless the operator is far from 1 in size.
  double op_factor() const { return std::ldexp(1.0, -opscale_); }
  double x_factor() const { return op_factor(); }
  void scale_product() {
    if (opscale_ != 0) scal(n, op_factor(), v);
  }

  T* r(int i) { return r0_ + static_cast<long>(i) * n; }
  T* uu(int i) { return u0_ + static_cast<long>(i) * n; }
  T& tm(int k, int i) { return tmat_[(k - 1) + static_cast<long>(i - 1) * l_]; }

  T* residual() override { return r0_; }
  int monitor_count() override { return sweeps_; }
  void residual_renewed() override {
    sums_ready_ = 0;  // (r~0, r0) and ||r0||^2 belonged to the old residual
    if (itn == 0) {
      reset_ = 1;
      first_ = 1;
      sweeps_ = 0;
    }
  }

  // Asks for A M^-1 y, the vector already in U.
  int apply(int at_precon, int at_product) {
    phase = precon ? at_precon : at_product;
    return precon ? kPrecondition : kProduct;
  }

  int step() override {
    switch (phase) {
      case kBegin:
        return begin_sweep();
      case kPreconU:
        phase = kProductU;
        return request(kProduct, v);
      case kProductU:
        return after_u_product();
      case kPreconR:
        phase = kProductR;
        return request(kProduct, v);
      case kProductR:
        scale_product();
        ++j_;
        if (j_ < l_) copy(n, v, r(j_));
        if (j_ == l_ || itn >= maxitn || tidy) return minimal_residual(j_);
        return bicg_step();
      default:  // kFlush: x += M^-1 (correction)
        if (sums_ready_) {
          // ||r||^2 came from the MR step: ||x||^2 makes the test's pair.
          this->residual_sums(rr0_, add_norm(n, v, x));
        } else {
          axpy(n, T(1.0), v, x);
        }
        phase = kBegin;
        return kStepComplete;
    }
  }

  // (r~0, r0) and ||r0||^2, unless the last MR step formed them.
  void shadow_sums() {
    if (sums_ready_) return;
    T rr;
    dots(n, r0_, shadow_, r0_, &rho0_, &rr);
    rr0_ = re(rr);
    sums_ready_ = 1;
  }

  int begin_sweep() {
    j_ = 0;
    if (zvec_) std::fill(z_, z_ + n, T(0.0));
    if (!reset_) {
      // The sweep's starting residual norm is read by steps j >= 1 only.
      shadow_sums();
      if (l_ > 1) rs_ = root_of_squares(rr0_, n, r0_);
      return bicg_step();
    }
    // r~0 = u_0 = r_0, also to the caller, with ||r_0||^2 = (r~0, r_0).
    Lanes<double> ss;
    by_lanes(n, [&](int i, int l) {
      u[i] = u0_[i] = shadow_[i] = r0_[i];
      ss[l] += abs2(r0_[i]);
    });
    const double norm = root_of_squares(ss.sum(), n, r0_);
    if (!(norm <= kMaxReal) || !(ss.sum() <= kMaxReal)) return kStepBreakdown;
    const double c = std::min(std::sqrt(static_cast<double>(n)), 100.0);
    kappa_ = std::sqrt(kEps) * c * norm;
    if (first_) {
      delta_ = std::min(kEps * std::sqrt(static_cast<double>(n)), std::sqrt(kEps));
      first_ = 0;
      opscale_ = kChoose;
    }
    rs_ = norm;
    rho_ = ss.sum();
    sums_ready_ = 0;
    reset_ = 0;
    count_up(itn);
    return apply(kPreconU, kProductU);
  }

  // BiCG step j_ (0-based) of the sweep, from rho and beta on.
  int bicg_step() {
    T* rj = r(j_);
    T rho;
    if (j_ == 0) {
      rho = rho0_;  // from shadow_sums
    } else if (iterm == 1) {
      T rr;
      dots(n, rj, shadow_, rj, &rho, &rr);
      const double rn = root_of_squares(re(rr), n, rj);
      const T beta = alpha_ * rho / rho_;
      if (!(kappa_ * rn <= std::abs(rho) && delta_ * rs_ <= rn && std::abs(beta) >= delta_))
        return minimal_residual(j_);
    } else {
      rho = dot(n, shadow_, rj);
    }
    sums_ready_ = 0;
    const T beta = alpha_ * rho / rho_;
    // A coefficient that is not finite ends the iteration before it can
    // reach x, which keeps the last finite iterate.
    if (!finite(rho) || !finite(beta)) return kStepBreakdown;
    rho_ = rho;
    for (int i = 0; i < j_; ++i) {
      T* ui = uu(i);
      const T* ri = r(i);
      for (int k = 0; k < n; ++k) ui[k] = ri[k] - beta * ui[k];
    }
    // The last direction goes to the caller in the same pass.
    T* uj = uu(j_);
    next_direction_sub(n, beta, rj, uj, u);
    count_up(itn);
    return apply(kPreconU, kProductU);
  }

  int after_u_product() {
    if (opscale_ == kChoose) {
      // The size of the operator from its product with u_0 = r_0.
      const double ratio = abs1(v[iamax(n, v) - 1]) / abs1(u0_[iamax(n, u0_) - 1]);
      opscale_ = ratio >= 0x1p-16 && ratio <= 0x1p16 ? 0
                 : ratio > 0.0 && ratio <= kMaxReal
                     ? std::clamp(std::ilogb(ratio), -kMaxScale, kMaxScale)
                     : 0;
    }
    scale_product();
    T* next = uu(j_ + 1);
    const T sigma = copy_dot(n, v, shadow_, next);
    // alpha and its share of x in the caller's scale must both be finite
    // (with an operator far below 1 the latter is the larger).
    if (sigma == T(0.0) || !finite(sigma) || !finite(rho_ / sigma) ||
        !finite(rho_ / sigma * x_factor()))
      return kStepBreakdown;
    alpha_ = rho_ / sigma;
    for (int i = 0; i < j_; ++i) axpy(n, -alpha_, uu(i + 1), r(i));
    // r_j -= alpha u_{j+1}, the iterate's (or z's) share alpha u_0, and r_j
    // to the caller, in one pass.
    T* rj = r(j_);
    T* target = !precon ? x : (zvec_ ? z_ : nullptr);
    residual_step(n, alpha_, next, rj, u, alpha_ * x_factor(), u0_, target);
    return apply(kPreconR, kProductR);
  }

  // The MR step over r_1 .. r_L (r_l in V), then the flush of the
  // preconditioned correction.
  int minimal_residual(int L) {
    auto rv = [&](int i) { return i < l_ ? r(i) : v; };
    bool truncated = false;
    for (int i = 1; i <= L; ++i) {
      T* ri = rv(i);
      for (int k = 1; k < i; ++k) {
        const T t = dot(n, rv(k), ri) / tm(k, k);
        tm(k, i) = t;
        axpy(n, -t, rv(k), ri);
      }
      T sigma, r0ri;
      dots(n, ri, ri, r0_, &sigma, &r0ri);
      if (sigma == T(0.0)) {
        L = i - 1;
        truncated = true;
        break;
      }
      tm(i, i) = sigma;
      gp_[i - 1] = conj(r0ri) / sigma;
    }

    // Where the iterate's correction goes: x itself, the sweep's z, or for
    // l = 1 the single combination alpha u_0 + omega r_0 handed to M^-1.
    T* target = !precon ? x : (zvec_ ? z_ : u);
    const double xf = x_factor();
    if (L > 1) {
      std::copy(gp_, gp_ + L, g_);
      // gamma solves T gamma = gamma' (T unit upper triangular).
      trsv("U", L, tmat_, l_, g_);
    } else if (L == 1) {
      g_[0] = gp_[0];
    }
    // Coefficients that are not finite must not reach x.
    for (int i = 0; i < L; ++i)
      if (!finite(g_[i]) || !finite(gp_[i]) || !finite(g_[i] * xf) || !finite(gp_[i] * xf))
        return kStepBreakdown;
    const T omega = L > 0 && !truncated ? g_[L - 1] : T(0.0);
    if (!finite(-omega * rho_)) return kStepBreakdown;
    omega_ = omega;
    sums_ready_ = 0;
    if (L == 1) {
      // One direction: every update and the sums the test and the next
      // sweep read, in one pass.
      one_direction_update(gp_[0], rv(1), target);
    } else {
      if (precon && !zvec_) {
        const T ax = alpha_ * xf;
        for (int k = 0; k < n; ++k) u[k] = ax * u0_[k];
      }
      if (L > 0) {
        axpy(n, g_[0] * xf, r0_, target);
        // r_0 -= sum gamma'_i r_i (r_l from V).
        const int stored = std::min(L, l_ - 1);
        if (stored > 0) gemv_add(n, stored, T(-1.0), r(1), n, gp_, r0_);
        if (L == l_) axpy(n, -gp_[L - 1], v, r0_);
        // gamma''_i = gamma_{i+1} + sum_{k>i} T(i,k) gamma_{k+1}, i < L.
        if (L > 1) {
          std::copy(g_ + 1, g_ + L, gp_);
          trmv("U", L - 1, tmat_, l_, gp_);
          gemv_add(n, L - 1, T(xf), r(1), n, gp_, target);
        }
        gemv_add(n, L, T(-1.0), uu(1), n, g_, u0_);
      }
    }
    rho_ = -omega_ * rho_;
    if (omega_ == T(0.0)) reset_ = 1;
    count_up(sweeps_);
    if (!precon) {
      phase = kBegin;
      return kStepComplete;
    }
    if (zvec_) copy(n, z_, u);
    phase = kFlush;
    return kPrecondition;
  }

  // x (or z, or U = alpha u_0 + g r_0) += g r_0, r_0 -= g r_1, u_0 -= g u_1,
  // with (r~0, r_0), ||r_0||^2 and, when x moved, ||x||^2.
  void one_direction_update(T g, const T* r1, T* target) {
    const T* u1 = uu(1);
    const T a = alpha_ * x_factor(), gx = g * x_factor();
    if (zvec_) {
      Lanes<T> rho;
      Lanes<double> rr;
      by_lanes(n, [&](int i, int l) {
        const T r0i = r0_[i];
        target[i] += gx * r0i;
        const T rn = r0i - mul(g, r1[i]);
        r0_[i] = rn;
        u0_[i] -= mul(g, u1[i]);
        rr[l] += abs2(rn);
        rho[l] += cmul(shadow_[i], rn);
      });
      rho0_ = rho.sum();
      rr0_ = rr.sum();
      sums_ready_ = 1;
      return;
    }
    double xx;
    mr_step(n, a, gx, g, shadow_, r1, u1, r0_, u0_, precon ? nullptr : x, u, &rr0_, &rho0_, &xx);
    sums_ready_ = 1;
    if (!precon) this->residual_sums(rr0_, xx);
  }

  const int l_;
  const bool zvec_;
  T* const shadow_;
  T* const r0_;
  T* const u0_;
  T* const z_;
  T* const tmat_;
  T* const gp_;
  T* const g_;
  int& j_;
  int& sweeps_;
  int& reset_;
  int& first_;
  int& sums_ready_;
  int& opscale_;
  T& rho_;
  T& alpha_;
  T& omega_;
  double& kappa_;
  double& delta_;
  double& rs_;
  T& rho0_;
  double& rr0_;
};

}  // namespace

KIV_KRYLOV_METHOD_ENTRIES(Bicgstab, bicgstab)

}  // namespace kiv::krylov
