// SYMMLQ (Paige and Saunders) for Hermitian, possibly indefinite A with a
// positive-definite preconditioner M.  The Lanczos process runs on the
// r-vectors q_k, orthonormal in the M^-1 inner product, and z_k = M^-1 q_k;
// its tridiagonal matrix T_k is factorised as L_k Q_k by plane rotations,
// and the iterate moves along the M-orthonormal directions W = Z Q^H.  All
// scalars are real, so the complex twin differs only in its vectors.
//
// Two candidates come out of every step: the LQ iterate, and the CG point
// (T_k y = beta_1 e_1) one step further along the last direction.  Their
// residuals are combinations of the last two Lanczos vectors,
//   r_LQ = rhs1 q_k - s zeta q~_{k+1},  r_CG = -(s zeta + c zetabar) q~_{k+1}
// (q~ the unnormalised vector, c and s the last rotation), so both are
// measured in the step's last pass and the test runs on the one with the
// smaller ratio of residual norm to its right-hand side.  The chosen one is
// the framework's iterate x with its residual in WORK vector 2; the LQ
// iterate is recovered from it by one step back along the direction.
//
// WORK vectors: 0 x, 1 b, 2 the residual of x (between the requests of a
// preconditioned step it holds z_k instead, and is formed again from the
// Lanczos vectors if an immediate stop asks for it), 3 and 4 the last two
// Lanczos vectors q~, 5 the direction wbar.
#include <cmath>

#include "krylov/krylov.hpp"
#include "krylov/lanczos_sigma.hpp"

namespace kiv::krylov {
namespace {

// Norms accumulated element by element in one pass, for the norm code of
// the test: 0 sum of |.| (|Re| + |Im| for complex), 1 their largest, 2 sum
// of squares, 3 to 5 the same weighted by |w_i|.
template <int Code>
struct Measure {
  static constexpr bool kMax = Code == 1 || Code == 4;
  static constexpr bool kSquares = Code == 2 || Code == 5;
  template <class T>
  static double of(T x, const double* w, int i) {
    if constexpr (Code == 0 || Code == 1) return abs1(x);
    else if constexpr (Code == 2) return abs2(x);
    else if constexpr (Code == 3 || Code == 4) return abs1(x) * std::fabs(w[i]);
    else return abs2(x) * (w[i] * w[i]);
  }
  static void add(double& acc, double e) {
    if constexpr (kMax) acc = acc < e ? e : acc;
    else acc += e;
  }
  static double result(const double (&lane)[4]) {
    double a = lane[0];
    for (int l = 1; l < 4; ++l) add(a, lane[l]);
    return kSquares ? std::sqrt(a) : a;
  }
};

template <class T>
class Symmlq final : public Solver<T> {
 public:
  KIV_KRYLOV_USES_FRAMEWORK(T);

  Symmlq(Scalars<T>& sc, T* u_, T* v_, const double* w_, T* work_)
      : Solver<T>(sc, u_, v_, w_, work_),
        res_(vec(2)), qa_(vec(3)), qb_(vec(4)), wbar_(vec(5)),
        cur_(sc.I(kSymmlqCur)), cg_(sc.I(kSymmlqCg)), restart_(sc.I(kSymmlqRestart)),
        k_(sc.I(kSymmlqSteps)), clobbered_(sc.I(kSymmlqClobbered)),
        recording_(sc.I(kSymmlqRecording)), qq_ready_(sc.I(kSymmlqQqReady)),
        beta_(sc.D(kSymmlqBeta)), beta_prev_(sc.D(kSymmlqBetaPrev)), gbar_(sc.D(kSymmlqGbar)),
        dbar_(sc.D(kSymmlqDbar)), rhs1_(sc.D(kSymmlqRhs1)), rhs2_(sc.D(kSymmlqRhs2)),
        c_(sc.D(kSymmlqC)), s_(sc.D(kSymmlqS)), zeta_(sc.D(kSymmlqZeta)),
        zbar_(sc.D(kSymmlqZbar)), ra_(sc.D(kSymmlqRa)), rb_(sc.D(kSymmlqRb)),
        alpha_prev_(sc.D(kSymmlqAlphaPrev)), qq_(sc.D(kSymmlqQq)) {}

  static bool sound(const T* work) {
    auto i = [work](int k) { return int_field(work, k); };
    auto flag = [](int f) { return f == 0 || f == 1; };
    return i(kPhase) >= kBegin && i(kPhase) <= kAfterProduct && flag(i(kSymmlqCur)) &&
           flag(i(kSymmlqCg)) && flag(i(kSymmlqRestart)) && i(kSymmlqSteps) >= 0 &&
           i(kSymmlqSteps) <= i(kItn) &&  // Lanczos steps since the last start
           flag(i(kSymmlqClobbered)) && flag(i(kSymmlqRecording)) && flag(i(kSymmlqQqReady)) &&
           (!iteration_goes_on(work) || reals_sound(work));
  }

  // The Lanczos scalars finite, the betas and |q|^2 not negative, the last
  // rotation's cosine and sine within [-1, 1].
  static bool reals_sound(const T* work) {
    auto d = [work](int k) { return field(work, k); };
    return finite_fields(work, kSymmlqBeta, kSymmlqRealsEnd - kSymmlqBeta) &&
           d(kSymmlqBeta) >= 0.0 && d(kSymmlqBetaPrev) >= 0.0 && std::fabs(d(kSymmlqC)) <= 1.0 &&
           std::fabs(d(kSymmlqS)) <= 1.0 && d(kSymmlqQq) >= 0.0;
  }

 private:
  enum Phase : int { kBegin = 0, kAfterPrecon, kAfterProduct };

  T* q_cur() { return cur_ ? qb_ : qa_; }
  T* q_prev() { return cur_ ? qa_ : qb_; }

  // Between the two requests of a preconditioned step the residual's vector
  // holds z_k; a stop then finds the residual formed again.
  T* residual() override {
    if (clobbered_) {
      const double a = ra_, b = rb_;
      const T* qp = q_prev();
      const T* qc = q_cur();
      for (int i = 0; i < n; ++i) res_[i] = a * qp[i] + b * qc[i];
      clobbered_ = 0;
    }
    return res_;
  }

  // A new residual of x (the first, a fresh one, a replacement): the
  // Lanczos process starts again from it, with x as its base iterate.
  void residual_renewed() override {
    restart_ = 1;
    cg_ = 0;
    clobbered_ = 0;
    qq_ready_ = 0;
  }

  int step() override {
    switch (phase) {
      case kBegin: {
        const bool fresh = restart_;
        if (restart_) begin_lanczos();
        count_up(itn);
        count_up(k_);
        if (precon) {
          phase = kAfterPrecon;
          // The last pass left q~_k in U too, unless a request came since.
          return !fresh && this->u_from_step() ? kPrecondition : request(kPrecondition, q_cur());
        }
        const double qq = qq_ready_ ? qq_ : re(dot(n, q_cur(), q_cur()));
        qq_ready_ = 0;
        return next_vector(qq, qq);
      }
      case kAfterPrecon:
        return next_vector(re(dot(n, q_cur(), v)), -1.0);
      default:
        return update();
    }
  }

  // q~_1 = r, and the factorisation starts empty.
  void begin_lanczos() {
    copy(n, res_, q_cur());
    // The first step's pass still reads both (scaled by 0).
    std::fill(q_prev(), q_prev() + n, T(0.0));
    std::fill(wbar_, wbar_ + n, T(0.0));
    restart_ = 0;
    recording_ = k_ == 0 && itn == 0;  // sigma_1 is fed by the first run only
    k_ = 0;
    beta_ = beta_prev_ = 0.0;
    c_ = 1.0;
    s_ = zeta_ = rhs2_ = 0.0;
    ra_ = 0.0;
    rb_ = 1.0;
  }

  // beta_k^2 = (q~_k, z~_k) (QQ the squared 2-norm of q~_k when known):
  // z_k = z~_k / beta_k goes to the caller for the product.
  int next_vector(double beta2, double qq) {
    if (!(beta2 > 0.0) || !std::isfinite(beta2)) {
      if (qq < 0.0) qq = re(dot(n, q_cur(), q_cur()));
      // q~_k = 0: the Lanczos process has found an invariant subspace and
      // the last CG point solves the system; the test judges it by its true
      // residual.
      if (qq == 0.0) {
        --k_;
        phase = kBegin;
        return kStepComplete;
      }
      return kStepPreconIndefinite;
    }
    const double beta = std::sqrt(beta2);
    beta_prev_ = beta_;
    beta_ = beta;
    if (k_ >= 2) {
      // The entries of row k that the previous rotation left.
      const double eps = s_ * beta;
      dbar_ = c_ * beta;
      rhs2_ = -eps * zeta_;
    } else {
      rhs1_ = beta;
    }
    const double inv = 1.0 / beta;
    if (precon) {
      for (int i = 0; i < n; ++i) u[i] = res_[i] = inv * v[i];
      clobbered_ = 1;
    } else {
      const T* q = q_cur();
      for (int i = 0; i < n; ++i) u[i] = inv * q[i];
    }
    phase = kAfterProduct;
    return kProduct;
  }

  struct Pass {
    double a_cur, a_prev, back, zc, zs, c, s, inv_beta, rl_cur, rl_next, zbar, coef_cg;
    bool guess_cg;
    double rl_norm = 0.0, qn_norm = 0.0, xl_norm = 0.0, xc_norm = 0.0;
    double rl_sq = 0.0, xl_sq = 0.0, xc_sq = 0.0, qn_sq = 0.0;
  };

  // V = A z_k: alpha_k, the rotation, the new Lanczos vector, the iterate,
  // the direction and both candidates' residuals, then the choice.
  int update() {
    const T* qc = q_cur();
    const double alpha = precon ? re(dot(n, res_, v)) : re(dot(n, qc, v)) / beta_;
    const double beta = beta_;
    const bool first = k_ == 1;
    // A product that is not finite must not reach x.
    const int failed = precon ? kStepPreconIndefinite : kStepMatrixIndefinite;
    if (!finite(alpha)) return failed;
    lanczos_row(alpha);

    const Rotation r = close_row(alpha, beta, first);
    Pass p = plan_pass(alpha, beta, first, r);
    for (double c : {p.a_cur, p.a_prev, p.zc, p.zs, p.zbar, p.coef_cg, p.rl_cur, p.rl_next,
                     gbar_, rhs1_})
      if (!finite(c)) return failed;
    const int code = iterm == 2 ? 2 : this->norm_code;
    pass_with_norm(p, code);
    // Sums of squares beyond the safe range: the four norms again, scaled.
    const bool rescued = (code == 2 || code == 5) && !all_in_range(p) && (measure_again(p, code), true);
    // Lanczos vectors or candidates grown beyond range (a preconditioner
    // that loses a direction lets q~ grow without bound while beta stays
    // small): the iteration cannot go on, and x is still finite.
    if (!(p.qn_sq <= kMaxReal) || !(p.rl_norm <= kMaxReal) || !(p.qn_norm <= kMaxReal) ||
        !(p.xl_norm <= kMaxReal) || !(p.xc_norm <= kMaxReal))
      return failed;

    const bool take_cg = takes_cg_point(p);
    if (take_cg != p.guess_cg) switch_candidate(p, take_cg);
    if (code == 2 && !rescued) {
      if (take_cg) this->residual_sums(p.coef_cg * p.coef_cg * p.qn_sq, p.xc_sq);
      else this->residual_sums(p.rl_sq, p.xl_sq);
    }
    keep_choice(p, take_cg);
    return kStepComplete;
  }

  // The rotation that closes row k-1 of L: (gbar, beta_k) -> (gamma, 0);
  // none at the first step.
  struct Rotation {
    double zeta = 0.0, c = 1.0, s = 0.0;
  };
  Rotation close_row(double alpha, double beta, bool first) {
    Rotation r;
    if (first) {
      gbar_ = alpha;
      return r;
    }
    double gamma = gbar_;
    rotg(gamma, beta, r.c, r.s);
    r.zeta = rhs1_ / gamma;
    double delta = dbar_, g = alpha;
    rot(delta, g, r.c, r.s);
    gbar_ = g;
    rhs1_ = rhs2_ - delta * r.zeta;
    c_ = r.c;
    s_ = r.s;
    zeta_ = r.zeta;
    return r;
  }

  // The coefficients of the step's one pass.  The pass writes the candidate
  // the last step chose, which is usually chosen again; a wrong guess costs
  // one more pass.
  Pass plan_pass(double alpha, double beta, bool first, const Rotation& r) const {
    const double zbar = gbar_ != 0.0 ? rhs1_ / gbar_ : 0.0;
    Pass p;
    p.a_cur = alpha / beta;
    p.a_prev = first ? 0.0 : beta / beta_prev_;
    p.back = cg_ ? zbar_ : 0.0;
    p.zc = r.zeta * r.c;
    p.zs = r.zeta * r.s;
    p.c = r.c;
    p.s = r.s;
    p.guess_cg = cg_ && gbar_ != 0.0;
    p.inv_beta = 1.0 / beta;
    p.rl_cur = rhs1_ / beta;
    p.rl_next = -r.s * r.zeta;
    p.zbar = zbar;
    p.coef_cg = -(r.s * r.zeta + r.c * zbar);
    return p;
  }

  void pass_with_norm(Pass& p, int code) {
    switch (code) {
      case 0: pass_for<0>(p); break;
      case 1: pass_for<1>(p); break;
      case 2: pass_for<2>(p); break;
      case 3: pass_for<3>(p); break;
      case 4: pass_for<4>(p); break;
      default: pass_for<5>(p); break;
    }
  }

  // The CG point is taken when its ratio of residual norm to the test's
  // right-hand side is not larger than the LQ iterate's.
  bool takes_cg_point(const Pass& p) const {
    const double r_cg = std::fabs(p.coef_cg) * p.qn_norm;
    const double base = iterm == 2 ? 0.0 : this->bnorm;
    const double scale = iterm == 2 ? 1.0 : this->anorm;
    return gbar_ != 0.0 && r_cg * (scale * p.xl_norm + base) <=
                               p.rl_norm * (scale * p.xc_norm + base);
  }

  // The pass guessed the other candidate: x and the residual moved to the
  // one taken.
  void switch_candidate(const Pass& p, bool take_cg) {
    const T* qc = q_cur();
    const T* qn = q_prev();  // the new Lanczos vector took the oldest one's place
    const double step = take_cg ? p.zbar : -p.zbar;
    const double a = take_cg ? 0.0 : p.rl_cur, b = take_cg ? p.coef_cg : p.rl_next;
    for (int i = 0; i < n; ++i) {
      x[i] += step * wbar_[i];
      res_[i] = a * qc[i] + b * qn[i];
    }
  }

  // The candidate's residual coefficients and the next step's state.
  void keep_choice(const Pass& p, bool take_cg) {
    if (take_cg) {
      zbar_ = p.zbar;
      ra_ = 0.0;
      rb_ = p.coef_cg;
    } else {
      ra_ = p.rl_cur;
      rb_ = p.rl_next;
    }
    cg_ = take_cg;
    cur_ = 1 - cur_;
    clobbered_ = 0;
    qq_ = p.qn_sq;
    qq_ready_ = 1;
    phase = kBegin;
  }

  // Row k of T (alpha_k, and beta_k off the diagonal) to the sigma_1
  // estimate: the Lanczos-bisection estimate in mode 2, or in mode 1 the
  // largest 2-norm of a row of T_k, a lower bound of ||T_k|| within a factor
  // sqrt(3), which never exceeds sigma_1.
  void lanczos_row(double alpha) {
    const int mode = s.I(kSigmaMode);
    const double off = k_ >= 2 ? beta_ : 0.0;
    if (mode == 2 && recording_) this->record_lanczos(k_, alpha, off * off);
    if (mode == 1) {
      double& sigma = this->sigmax;
      sigma = std::max(sigma, COMPLEX_ABS(off, alpha));
      if (k_ >= 2) {
        const double before = k_ >= 3 ? beta_prev_ : 0.0;
        sigma = std::max(sigma, COMPLEX_ABS(COMPLEX_ABS(before, alpha_prev_), off));
      }
    }
    alpha_prev_ = alpha;
  }

  static bool in_range(double norm) {
    const double sq = norm * norm;
    return norm == 0.0 || (sq >= 1e-280 && sq <= 1e300);
  }
  static bool all_in_range(const Pass& p) {
    return in_range(p.rl_norm) && in_range(p.qn_norm) && in_range(p.xl_norm) &&
           in_range(p.xc_norm);
  }

  // The scaled 2-norm of the elements ELEM(i) (magnitudes), in two passes.
  template <class F>
  double scaled_norm(F elem) const {
    double big = 0.0;
    for (int i = 0; i < n; ++i) big = std::max(big, elem(i));
    if (big == 0.0 || !(big <= kMaxReal)) return big;
    double ss = 0.0;
    for (int i = 0; i < n; ++i) {
      const double t = elem(i) / big;
      ss += t * t;
    }
    return big * std::sqrt(ss);
  }

  // The norms of the pass measured again without overflow or underflow
  // (after it: the new Lanczos vector in q_prev(), x the guessed candidate).
  void measure_again(Pass& p, int code) {
    const T* qc = q_cur();
    const T* qn = q_prev();
    const double* w = this->wgt;
    auto weight = [&](int i) { return code == 5 ? std::fabs(w[i]) : 1.0; };
    const double back = p.guess_cg ? -p.zbar : 0.0, ahead = p.guess_cg ? 0.0 : p.zbar;
    p.rl_norm = scaled_norm(
        [&](int i) { return std::abs(p.rl_cur * qc[i] + p.rl_next * qn[i]) * weight(i); });
    p.qn_norm = scaled_norm([&](int i) { return std::abs(qn[i]) * weight(i); });
    p.xl_norm = scaled_norm([&](int i) { return std::abs(x[i] + back * wbar_[i]) * weight(i); });
    p.xc_norm = scaled_norm([&](int i) { return std::abs(x[i] + ahead * wbar_[i]) * weight(i); });
  }


  // The one pass of the step: q~_{k+1} = A z_k - (alpha/beta_k) q~_k -
  // (beta_k/beta_{k-1}) q~_{k-1} over the oldest vector; x back to the LQ
  // iterate and on along w_{k-1} = c wbar + s z_k; wbar = c z_k - s wbar;
  // the guessed candidate and its residual into x and the residual's
  // vector; and the norms of both candidates.
  template <int Code>
  void pass_for(Pass& p) {
    using M = Measure<Code>;
    double coef[kSqCoefs];
    coef[kSqACur] = p.a_cur, coef[kSqAPrev] = p.a_prev, coef[kSqBack] = p.back;
    coef[kSqZc] = p.zc, coef[kSqZs] = p.zs, coef[kSqC] = p.c, coef[kSqS] = p.s;
    coef[kSqInvBeta] = p.inv_beta, coef[kSqRlCur] = p.rl_cur, coef[kSqRlNext] = p.rl_next;
    coef[kSqZbar] = p.zbar, coef[kSqCoefCg] = p.coef_cg;
    double lanes[5][4];
    vector_kernels().symmlq_pass[kIsComplex<T>](
        n, Code, precon, p.guess_cg, coef, dbl(res_), dbl(q_cur()), dbl(q_prev()), dbl(v),
        precon ? dbl(u) : nullptr, dbl(wbar_), dbl(x), this->wgt, &lanes[0][0]);
    const double(&rl)[4] = lanes[0];
    const double(&qn)[4] = lanes[1];
    const double(&xl)[4] = lanes[2];
    const double(&xc)[4] = lanes[3];
    const double(&qq)[4] = lanes[4];
    p.rl_norm = M::result(rl);
    p.qn_norm = M::result(qn);
    p.xl_norm = M::result(xl);
    p.xc_norm = M::result(xc);
    p.qn_sq = (qq[0] + qq[1]) + (qq[2] + qq[3]);
    if constexpr (Code == 2) {
      p.rl_sq = (rl[0] + rl[1]) + (rl[2] + rl[3]);
      p.xl_sq = (xl[0] + xl[1]) + (xl[2] + xl[3]);
      p.xc_sq = (xc[0] + xc[1]) + (xc[2] + xc[3]);
    }
  }

  T* const res_;
  T* const qa_;
  T* const qb_;
  T* const wbar_;
  int& cur_;
  int& cg_;
  int& restart_;
  int& k_;
  int& clobbered_;
  int& recording_;
  int& qq_ready_;
  double& beta_;
  double& beta_prev_;
  double& gbar_;
  double& dbar_;
  double& rhs1_;
  double& rhs2_;
  double& c_;
  double& s_;
  double& zeta_;
  double& zbar_;
  double& ra_;
  double& rb_;
  double& alpha_prev_;
  double& qq_;
};

}  // namespace

KIV_KRYLOV_METHOD_ENTRIES(Symmlq, symmlq, kSymmetric)

}  // namespace kiv::krylov
