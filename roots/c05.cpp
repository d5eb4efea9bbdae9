// Zero of a continuous function: the interval search (C05AVF) and the
// bracket narrowing (C05AZF) by reverse communication, and the direct
// driver (C05AGF) that answers their requests through a host callback.
#include <algorithm>
#include <cmath>
#include <utility>

#include "frame/callback.hpp"
#include "frame/constants.hpp"
#include "frame/errors.hpp"
#include "frame/wrappers.hpp"
#include "roots/roots.hpp"

namespace {

// Nonzero values of opposite sign.
bool opposite(double u, double v) { return (u > 0.0 && v < 0.0) || (u < 0.0 && v > 0.0); }

// ---- C05AVF: interval search ----------------------------------------------

#define KIV_C05AV_MESSAGES(M)                                                              \
  M(bounds_order, " ** On entry, BOUNDU .le. BOUNDL:\n    BOUNDL =%12.4e BOUNDU =%12.4e.") \
  M(x_outside,                                                                             \
    " ** On entry, X .lt. BOUNDL or X .gt. BOUNDU:\n"                                      \
    "    X =%12.4e BOUNDL =%12.4e BOUNDU =%12.4e.")                                        \
  M(h_small,                                                                               \
    " ** On entry, H is too small for use as a perturbation of X.\n"                       \
    "    X =%12.4e H =%16.6e.")                                                            \
  M(both_outside,                                                                          \
    " ** On entry, X+H and X-H both lie outside the interval "                             \
    "[BOUNDL,BOUNDU]:\n"                                                                   \
    "    X      =%12.4e H      =%16.6e\n    BOUNDL =%12.4e BOUNDU =%12.4e.")               \
  M(ind_invalid, " ** On entry, IND is not equal to -1, 1, 2, or 3: IND =%16ld.")          \
  M(no_interval, " ** Unable to find an interval containing a simple zero.")               \
  M(fx_nan, " ** On entry, FX is not a number (NaN): X =%12.4e.")
KIV_NAMED_MESSAGES(C05avMessages, KIV_C05AV_MESSAGES);
constexpr C05avMessages kSearchMessages;

// The caller's 11-element work array, by name.
struct SearchState {
  double* c;
  double& fy() { return c[0]; }
  double& flast() { return c[1]; }
  double& x0() { return c[2]; }
  double& fx0() { return c[3]; }
  double& h0() { return c[4]; }
  double& restarts() { return c[5]; }
  double& bound_state() { return c[6]; }
  double& xlo() { return c[7]; }
  double& flo() { return c[8]; }
  double& xhi() { return c[9]; }
  double& fhi() { return c[10]; }

  void track_all(double x, double f) {
    xlo() = xhi() = x;
    flo() = fhi() = f;
  }
};

bool inside(double x, double lo, double hi) { return x >= lo && x <= hi; }

// Whether a step of the search goes on after one of its parts.
enum class Step { stop, go_on };

// IND = 1 or -1: checks the interval and the step and records the start.
// Stops after a failure, or with IND = 2 when f(X) is still to come.
Step begin(double* x, double* h, double boundl, double boundu, double* y, SearchState s,
           bool have_value, int* ind, kiv::Reporter& rep) {
  const auto& m = kSearchMessages;
  // A NaN bound or X fails the comparisons and so lands on these errors.
  if (!(boundl < boundu))
    rep.fail(1, m.bounds_order, boundl, boundu);
  else if (!inside(*x, boundl, boundu))
    rep.fail(1, m.x_outside, *x, boundl, boundu);
  else if (*x + *h == *x)
    rep.fail(2, m.h_small, *x, *h);
  else if (!inside(*x + *h, boundl, boundu) && !inside(*x - *h, boundl, boundu))
    rep.fail(1, m.both_outside, *x, *h, boundl, boundu);
  if (rep.ierr() != 0) return Step::stop;
  s.x0() = *x;
  s.h0() = *h;
  s.restarts() = 0.0;
  s.bound_state() = 0.0;
  *y = *x;
  s.xlo() = s.xhi() = *x;
  if (!have_value) {
    *ind = 2;
    return Step::stop;
  }
  return Step::go_on;
}

// Takes FX = f(X): stops at a zero, once the interval is bracketed (Y the
// other end) or after a failure; otherwise keeps the tracked points and
// turns or doubles the step.
Step take_value(double x, double fx, double* h, double boundl, double boundu, double* y,
                SearchState s, bool at_start, kiv::Reporter& rep) {
  if (std::isnan(fx)) {
    rep.fail(5, kSearchMessages.fx_nan, x);
    return Step::stop;
  }
  s.flast() = fx;
  if (fx == 0.0) {
    *y = x;
    return Step::stop;
  }
  if (at_start) {
    s.fx0() = s.fy() = fx;
    s.flo() = s.fhi() = fx;
    return Step::go_on;
  }
  if (opposite(fx, s.fy())) {
    // Bracketed: the tracked point nearer to X closes the interval.
    const bool upper = std::fabs(s.xhi() - x) < std::fabs(s.xlo() - x);
    *y = upper ? s.xhi() : s.xlo();
    s.fy() = upper ? s.fhi() : s.flo();
    return Step::stop;
  }
  if (std::fabs(x - boundl) <= std::fabs(s.xlo() - boundl)) {
    s.xlo() = x;
    s.flo() = fx;
  } else if (std::fabs(x - boundu) <= std::fabs(s.xhi() - boundu)) {
    s.xhi() = x;
    s.fhi() = fx;
  }
  if (std::fabs(fx) < std::fabs(s.fy())) {
    *h = 2.0 * *h;
    *y = x;
    s.fy() = fx;
  } else {
    *h = -2.0 * *h;
  }
  return Step::go_on;
}

// Moves X one step and asks for f there (IND = 3).  A step that reaches a
// bound stops there once per bound; with both bounds used up the search
// restarts from X0 with a smaller step of alternating sign, at most three
// times, and then fails with the widest interval found.
void advance(double* x, double* h, double boundl, double boundu, double* y, SearchState s,
             bool at_start, int* ind, kiv::Reporter& rep) {
  for (;;) {
    if (at_start) {
      if ((*x == boundl && *x + *h < boundl) || (*x == boundu && *x + *h > boundu)) *h = -*h;
      if (*x == boundl) s.bound_state() = -1.0;
      if (*x == boundu) s.bound_state() = 1.0;
    }
    *x += *h;
    double& state = s.bound_state();
    if (*x <= boundl) {
      *x = boundl;
      if (state != -1.0 && std::fabs(state) <= 1.5) {
        state = state == 0.0 ? -1.0 : -2.0;
        *ind = 3;
        return;
      }
    } else if (*x >= boundu) {
      *x = boundu;
      if (state != 1.0 && std::fabs(state) <= 1.5) {
        state = state == 0.0 ? 1.0 : 2.0;
        *ind = 3;
        return;
      }
    } else if (*x > boundl && *x < boundu) {
      *ind = 3;
      return;
    }

    // Both bounds used up (or the step left the reals): restart.
    // The count comes back from the caller's C: any value but 0, 1 or 2
    // ends the search, so that a damaged one (an infinity that += 1 leaves
    // alone) cannot keep it going.
    const double done = s.restarts();
    bool failed = !(done == 0.0 || done == 1.0 || done == 2.0);
    if (!failed) {
      s.restarts() += 1.0;
      *h = std::pow(-0.1, s.restarts()) * s.h0();
      failed = s.x0() + *h == s.x0();
    }
    if (failed) {
      const bool lo_first = s.xlo() <= s.xhi();
      *x = lo_first ? s.xlo() : s.xhi();
      *y = lo_first ? s.xhi() : s.xlo();
      s.flast() = lo_first ? s.flo() : s.fhi();
      s.fy() = lo_first ? s.fhi() : s.flo();
      return rep.fail(4, kSearchMessages.no_interval);
    }
    *x = *y = s.x0();
    s.fy() = s.fx0();
    s.track_all(s.x0(), s.fx0());
    s.bound_state() = 0.0;
    at_start = true;
  }
}

// One call of the search; returns with *IND set (0 when finished).
void search(double* x, double fx, double* h, double boundl, double boundu, double* y, SearchState s,
            int* ind, kiv::Reporter& rep) {
  const int mode = *ind;
  *ind = 0;
  if (mode != -1 && mode != 1 && mode != 2 && mode != 3)
    return rep.fail(3, kSearchMessages.ind_invalid, mode);
  const bool have_value = mode != 1;
  const bool at_start = mode != 3;
  if ((mode == 1 || mode == -1) &&
      begin(x, h, boundl, boundu, y, s, have_value, ind, rep) == Step::stop)
    return;
  if (take_value(*x, fx, h, boundl, boundu, y, s, at_start, rep) == Step::stop) return;
  advance(x, h, boundl, boundu, y, s, at_start, ind, rep);
}

// ---- C05AZF: zero in a bracket --------------------------------------------

#define KIV_C05AZ_MESSAGES(M)                                                        \
  M(ind_invalid, " ** On entry, IND .ne. -1, 1, 2, 3, or 4: IND =%16ld.")            \
  M(tolx_invalid, " ** On entry, TOLX .le. 0.0: TOLX =%12.4e.")                      \
  M(ir_invalid, " ** On entry, IR .ne. 0, 1, or 2: IR =%16ld.")                      \
  M(same_sign, " ** On entry, f(X) and f(Y) have the same sign with f(X) .ne. 0.0.") \
  M(tolx_small,                                                                      \
    " ** The tolerance TOLX has been set too small for the "                         \
    "problem\n    being solved. However, "                                           \
    "the values X and Y returned may well\n    be good "                             \
    "approximations to the zero.\n"                                                  \
    "    TOLX =%12.4e.")                                                             \
  M(pole, " ** Interval may contain a pole rather than a zero.")                     \
  M(fx_nan, " ** On entry, FX is not a number (NaN): X =%12.4e.")                    \
  M(not_finite, " ** On entry, X or Y is not finite: X =%12.4e Y =%12.4e.")          \
  M(state_damaged, " ** On re-entry, C or X is not as the previous call left it.")
KIV_NAMED_MESSAGES(C05azMessages, KIV_C05AZ_MESSAGES);
constexpr C05azMessages kBracketMessages;

const double kSqrtEps = std::sqrt(kiv::kEps);

// The caller's 17-element work array, by name.
struct BracketState {
  double* w;
  double& c() { return w[0]; }
  double& fc() { return w[1]; }
  double& b() { return w[2]; }
  double& fb() { return w[3]; }
  double& a() { return w[4]; }
  double& fa() { return w[5]; }
  double& d() { return w[6]; }
  double& fd() { return w[7]; }
  double& q1() { return w[8]; }
  double& q2() { return w[9]; }
  double& last_step() { return w[10]; }
  double& half() { return w[11]; }
  double& sqrt_eps() { return w[12]; }
  double& tiny() { return w[13]; }
  double& fmax() { return w[14]; }
  double& pole() { return w[15]; }
  double& count() { return w[16]; }
};

// Half the signed width of the bracket from B to C, also where C - B would
// overflow.
double half_width(double c, double b) {
  const double diff = c - b;
  return std::isfinite(diff) ? 0.5 * diff : 0.5 * c - 0.5 * b;
}

// Whether C, and X at which the caller evaluated FX, are as the call that
// returned IND = MODE left them.  Every field read from here on decides a
// step, a division, the end of the iteration or the answer; a damaged one
// would steer the iteration anywhere (to an infinite X, a false zero) or
// keep it going for ever.  The constants are not read back at all.
bool sound(int mode, double x, double y, BracketState s) {
  using std::isfinite;
  // A kept function value: a NaN is refused on entry and a zero ends the call.
  auto value = [](double f) { return !std::isnan(f) && f != 0.0; };
  if (!isfinite(x)) return false;
  if (mode == 2) return isfinite(y) && s.b() == x;  // asked for f at the first end
  if (mode == 3)  // f at the first end B kept; asked for f at the second, A
    return s.a() == x && isfinite(s.b()) && value(s.fb()) && s.fc() == s.fb() &&
           s.fmax() == std::fabs(s.fb());
  // Mode 4: asked for f at B = A + last step, within the bracket [A, C]
  // whose ends have values of opposite sign.
  const double count = s.count(), pole = s.pole();
  return s.b() == x && isfinite(s.a()) && isfinite(s.c()) && isfinite(s.d()) &&
         value(s.fa()) && value(s.fc()) && value(s.fd()) && opposite(s.fa(), s.fc()) &&
         s.b() == s.a() + s.last_step() && s.half() == half_width(s.c(), s.a()) &&
         s.fmax() > 0.0 && (pole == -1.0 || pole == 0.0 || pole == 1.0) &&
         (count == 0.0 || count == 1.0 || count == 2.0 || count == 3.0);
}

// The values at the ends of the first bracket: IND = 1 or -1 on entry
// (-1: f(Y) supplied in C), then f at the first end (IND = 2) and at the
// second (IND = 3).  Stops at a zero, after a failure, or to ask for a
// value; goes on with MODE 3 and FX the value at the second end, or with
// MODE 4 and FX the value at the new iterate.
Step first_values(int* mode, double* x, double* y, double* fx, BracketState s, int* ind,
                  kiv::Reporter& rep) {
  const auto& m = kBracketMessages;
  const bool supplied = *mode == -1;
  if (*mode == 1 || *mode == -1) {
    if (!std::isfinite(*x) || !std::isfinite(*y)) {
      rep.fail(7, m.not_finite, *x, *y);
      return Step::stop;
    }
    s.b() = *x;
    if (*mode == 1) {
      *ind = 2;
      return Step::stop;
    }
    *mode = 2;
  } else if (!sound(*mode, *x, *y, s)) {
    rep.fail(7, m.state_damaged);
    return Step::stop;
  }
  // A zero ends the call (Y = X); a NaN fails it.
  auto zero_or_nan = [&] {
    if (std::isnan(*fx))
      rep.fail(6, m.fx_nan, *x);
    else if (*fx == 0.0)
      *y = *x;
    else
      return false;
    return true;
  };
  if (zero_or_nan()) return Step::stop;
  if (*mode == 2) {
    const double f_second = s.c();  // f(Y), when the caller supplied it
    s.fb() = *fx;
    s.pole() = 0.0;
    s.fmax() = std::fabs(*fx);
    std::swap(*x, *y);
    s.fc() = *fx;
    s.a() = *x;
    if (!supplied) {
      *ind = 3;
      return Step::stop;
    }
    *fx = f_second;
    if (zero_or_nan()) return Step::stop;
    *mode = 3;
  }
  return Step::go_on;
}

// Opens the bracket [A, C] from its two end values (FX at A).
void open_bracket(double fx, BracketState s) {
  s.fa() = fx;
  // Kept for the record only: the iteration uses the constants themselves.
  s.sqrt_eps() = kSqrtEps;
  s.tiny() = kiv::kSafeMin;
  s.fmax() = std::max(s.fmax(), std::fabs(fx));
  s.pole() = 0.0;
  s.c() = s.a();
  s.fc() = s.fa();
  s.count() = 0.0;
}

// Takes FX = f(B) at the new iterate: notes a value growing like a pole's,
// keeps the end C whose value has the opposite sign, counts the steps that
// did not halve the bracket.
void take_iterate(double fx, BracketState s) {
  s.fb() = fx;
  if (s.fmax() < std::fabs(fx) * kSqrtEps) {
    s.pole() = s.pole() == 0.0 ? 1.0 : -1.0;
  } else {
    s.pole() = 0.0;
  }
  if (!opposite(s.fb(), s.fc())) {
    s.c() = s.a();
    s.fc() = s.fa();
    s.count() = 0.0;
  } else {
    s.count() = s.last_step() == s.half() ? 0.0 : s.count() + 1.0;
  }
}

// Makes B the end with the smaller value, A the previous iterate.
void best_first(BracketState s) {
  if (std::fabs(s.fc()) < std::fabs(s.fb())) {
    if (s.c() != s.a()) {
      s.d() = s.a();
      s.fd() = s.fa();
    }
    s.a() = s.b();
    s.fa() = s.fb();
    s.b() = s.c();
    s.fb() = s.fc();
    s.c() = s.a();
    s.fc() = s.fa();
  }
}

// The step from B: bisection after three steps that did not halve the
// bracket, else linear (secant) or inverse quadratic interpolation, at
// least TOL and at most HALF.  False where the interpolation points
// coincide, which only a tolerance too small for the problem allows.
bool next_step(BracketState s, double half, double tol, double* step) {
  if (s.count() >= 2.5) {
    *step = half;
    return true;
  }
  const double sgn_tol = std::copysign(tol, half);
  double p = (s.b() - s.a()) * s.fb();
  double q;
  if (s.count() <= 1.5) {
    q = s.fa() - s.fb();
  } else {
    if (s.d() == s.b() || s.d() == s.a()) return false;
    s.q1() = (s.fd() - s.fb()) / (s.d() - s.b());
    s.q2() = (s.fd() - s.fa()) / (s.d() - s.a());
    p = s.q2() * p;
    q = s.q1() * s.fa() - s.q2() * s.fb();
  }
  if (p < 0.0) {
    p = -p;
    q = -q;
  }
  if (std::fabs(p) <= kiv::kSafeMin || p <= q * sgn_tol)
    *step = sgn_tol;
  else if (p < q * half)
    *step = p / q;
  else
    *step = half;
  return true;
}

void bracket(double* x, double* y, double fx, double tolx, int ir, BracketState s, int* ind,
             kiv::Reporter& rep) {
  const auto& m = kBracketMessages;
  int mode = *ind;
  *ind = 0;
  if (mode < -1 || mode > 4 || mode == 0) return rep.fail(2, m.ind_invalid, mode);
  if (!(tolx > 0.0)) return rep.fail(3, m.tolx_invalid, tolx);
  if (ir < 0 || ir > 2) return rep.fail(3, m.ir_invalid, ir);
  const double rel = ir == 1 ? 0.0 : 1.0;
  const double abs = ir == 2 ? 0.0 : 1.0;

  if (first_values(&mode, x, y, &fx, s, ind, rep) == Step::stop) return;
  if (mode == 3) {
    if (!opposite(fx, s.fc())) return rep.fail(1, m.same_sign);
    open_bracket(fx, s);
  } else {
    take_iterate(fx, s);
  }
  best_first(s);
  // X is always the best approximation b, also when the first bracket is
  // already narrow enough.
  *x = s.b();

  const double scale = std::max(rel * std::fabs(s.b()), abs);
  const double tol = 0.5 * tolx * scale;
  const double half = half_width(s.c(), s.b());
  s.half() = half;
  if (half == 0.0) return rep.fail(5, m.tolx_small, tolx);
  if (std::fabs(half) <= tol) {
    if (s.pole() < 0.0) return rep.fail(4, m.pole);
    *y = s.c();
    return;
  }
  // Narrower than the arithmetic can resolve, or a relative test at b = 0
  // that no bracket can pass.
  if (scale == 0.0 || !(std::fabs(half) > 2.0 * kiv::kEps * scale))
    return rep.fail(5, m.tolx_small, tolx);

  double step;
  if (!next_step(s, half, tol, &step)) return rep.fail(5, m.tolx_small, tolx);
  s.last_step() = step;
  s.d() = s.a();
  s.fd() = s.fa();
  s.a() = s.b();
  s.fa() = s.fb();
  s.b() += step;
  *x = s.b();
  *y = s.c();
  *ind = 4;
}

// ---- C05AGF: direct driver --------------------------------------------------

#define KIV_C05AG_MESSAGES(M)                                               \
  M(eps_invalid, " ** On entry, EPS .le. 0.0: EPS =%12.4e.")                \
  M(x_plus_h, " ** On entry, X+H .eq. X:\n    X =%12.4e H =%12.4e.")        \
  M(internal,                                                               \
    " ** A serious error occurred in an internal call to an "               \
    "auxiliary routine.")                                                   \
  M(no_interval, " ** An interval containing the zero could not be found.") \
  M(pole, " ** Solution may be a pole rather than a zero.")                 \
  M(eps_small,                                                              \
    " ** The tolerance EPS has been set too small for the "                 \
    "problem\n    being solved. However, the "                              \
    "value X returned may well\n    be a good approximation to "            \
    "the zero.\n    EPS =%12.4e.")                                          \
  M(not_finite,                                                             \
    " ** The function returned a value that is not finite:\n    "           \
    "F(X) =%12.4e at X =%12.4e.")                                           \
  M(not_finite_start, " ** On entry, X or H is not finite:\n    X =%12.4e H =%12.4e.")
KIV_NAMED_MESSAGES(C05agMessages, KIV_C05AG_MESSAGES);
constexpr C05agMessages kDriverMessages;

enum class Outcome { running, done };

void drive(double* x, double h, double eps, double eta, const kiv::Callback1& f, double* a,
           double* b, kiv::Reporter& rep) {
  const auto& m = kDriverMessages;
  if (!(eps > 0.0)) return rep.fail(1, m.eps_invalid, eps);
  if (!std::isfinite(*x) || !std::isfinite(h)) return rep.fail(1, m.not_finite_start, *x, h);
  if (*x + h == *x) return rep.fail(1, m.x_plus_h, *x, h);

  // Every exit from here on leaves A <= B.
  struct Order {
    double *a, *b;
    ~Order() {
      if (*b <= *a) std::swap(*a, *b);
    }
  } order{a, b};

  // One evaluation: false when the call is over (a small value or a
  // non-finite one).
  double fx = 0.0;
  bool stop = false;
  auto evaluate = [&] {
    fx = f(*x);
    if (!std::isfinite(fx)) {
      rep.fail(7, m.not_finite, fx, *x);
      stop = true;
    } else if (std::fabs(fx) < eta) {
      *a = *b = *x;
      stop = true;
    }
    return !stop;
  };
  if (!evaluate()) return;

  double work[17] = {};
  char record[kiv::kRecordLen + 1] = {};
  double step = h;
  const double reach = 256.0 * std::fabs(h);
  // Clipped to the finite range: the narrowing cannot work on an infinite end.
  const double boundl = std::max(*x - reach, -kiv::kLargest);
  const double boundu = std::min(*x + reach, kiv::kLargest);
  int ind = -1, inner = 1;
  for (;;) {
    inner = 1;
    C05AVF(x, fx, &step, boundl, boundu, a, work, &ind, record, &inner, kiv::kRecordLen);
    if (ind == 0 || !evaluate()) break;
  }
  if (stop) return;
  if (inner == 4) {
    *b = *x;
    return rep.fail(2, m.no_interval);
  }
  if (inner != 0) return rep.fail(5, m.internal);
  if (*a == *x) {  // the search met an exact zero
    if (eta > 0.0) return rep.fail(5, m.internal);
    *b = *x;
    return;
  }

  *b = *x;
  double y = *a;
  ind = -1;
  for (;;) {
    inner = 1;
    C05AZF(x, &y, fx, eps, 0, work, &ind, record, &inner, kiv::kRecordLen);
    if (ind != 4 || !evaluate()) break;
  }
  if (stop) return;
  if (ind != 0) return rep.fail(6, m.internal);
  switch (inner) {
    case 0:
      if (*x == y) {
        if (eta > 0.0) return rep.fail(6, m.internal);
        *a = *b = *x;
      }
      return;
    case 4:
      return rep.fail(3, m.pole);
    case 5:
      return rep.fail(4, m.eps_small, eps);
    default:
      return rep.fail(6, m.internal);
  }
}

}  // namespace

extern "C" {

int KIV_CALL C05AVF(double* x, double fx, double* h, double boundl, double boundu, double* y,
                    double* c, int* ind, char* record, int* ifail, int record_len) {
  kiv::Reporter rep("C05AVF", record, record_len);
  search(x, fx, h, boundl, boundu, y, SearchState{c}, ind, rep);
  return rep.finish(ifail);
}

int KIV_CALL C05AZF(double* x, double* y, double fx, double tolx, int ir, double* c, int* ind,
                    char* record, int* ifail, int record_len) {
  kiv::Reporter rep("C05AZF", record, record_len);
  bracket(x, y, fx, tolx, ir, BracketState{c}, ind, rep);
  return rep.finish(ifail);
}

int KIV_CALL C05AGF(double* x, double h, double eps, double eta, kiv2_fun1 f,
                    kiv2_adapter1 adapter, double* a, double* b, void* user1, void* user2,
                    char* record, int* ifail, int record_len) {
  kiv::Reporter rep("C05AGF", record, record_len);
  drive(x, h, eps, eta, kiv::Callback1{f, adapter, user1, user2}, a, b, rep);
  return rep.finish(ifail);
}

int KIV_CALL C05AVF_HOST(double* x, const double* fx, double* h, const double* boundl,
                         const double* boundu, double* y, double* c, int* ind, int* ifail) {
  return kiv::host_call("C05AVF", ifail, kiv::no_poison, [&](char* rec) {
    return C05AVF(x, *fx, h, *boundl, *boundu, y, c, ind, rec, ifail, KIV2_RECORD_LEN);
  });
}

int KIV_CALL C05AGF_HOST(double* x, const double* h, const double* eps, const double* eta,
                         kiv2_fun1 f, double* a, double* b, void* user1, void* user2,
                         int* ifail) {
  return kiv::host_call(
      "C05AGF", ifail,
      [&] {
        POISON_REAL(a);
        POISON_REAL(b);
      },
      [&](char* rec) {
        return C05AGF(x, *h, *eps, *eta, f, &CALLBACK_X, a, b, user1, user2, rec, ifail,
                      KIV2_RECORD_LEN);
      });
}

}  // extern "C"
