// Integration over a simplex: the rule's order, the continuation contract,
// the edge cases and the argument checks.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <vector>

#include "support/report.hpp"
#include "kiv2.h"
#include "reference.hpp"

namespace {

using kivtest::report;
using Fn = std::function<double(const double*)>;

using kivtest::Context;
using kivtest::trampoline;

// A vertex array of d+1 rows and 2d+2 columns holding VERTICES (d+1 points
// of d coordinates each).
struct Simplex {
  // Number of coordinates per vertex.
  int d;
  // Column-major array of d+1 rows and 2d+2 columns. Columns beyond the d+1 vertices start at zero
  // and the routine writes into them; the tests below read edge vectors and a measure back from
  // them.
  std::vector<double> v;
  // Vertex l goes down column l, so coordinate r sits at r + l*(d+1). For d = 2 the array has 18
  // entries, and vertex 1 occupies v[3] and v[4].
  Simplex(int d, const std::vector<std::vector<double>>& vertices)
      : d(d), v((d + 1) * (2 * d + 2), 0.0) {
    for (int l = 0; l <= d; ++l)
      for (int r = 0; r < d; ++r) v[r + l * (d + 1)] = vertices[l][r];
  }
  // The unit simplex: e_1, ..., e_d, then the origin.
  static Simplex unit(int d) {
    std::vector<std::vector<double>> p(d + 1, std::vector<double>(d, 0.0));
    for (int l = 0; l < d; ++l) p[l][l] = 1.0;
    return Simplex(d, p);
  }
};

// minord carries the routine's updated value back, and calls counts callback invocations.
struct Outcome {
  int ifail = -99;
  std::vector<double> values;
  double errest = 0;
  int minord = 0, calls = 0;
};

// values is copied and padded with zeros to maxord, so a continuation passes the earlier orders in
// front. s is taken by reference because the routine writes into its work columns. IV1 = d+1 and
// IV2 = 2d+2 are the smallest dimensions the checks accept.
Outcome integrate(Simplex& s, const Fn& f, int minord, int maxord, std::vector<double> values = {}) {
  Context c{f};
  Outcome r;
  r.values = values;
  r.values.resize(maxord, 0.0);
  r.minord = minord;
  r.ifail = 1;
  const int iv1 = s.d + 1, iv2 = 2 * s.d + 2;
  D01PAF_HOST(&s.d, s.v.data(), &iv1, &iv2, trampoline, &r.minord, &maxord, r.values.data(),
              &r.errest, &c, nullptr, &r.ifail);
  r.calls = c.calls;
  if (c.calls > 0) {
    EXPECT_EQ(c.ndim_seen, s.d);
  }
  return r;
}

long binomial(int n, int k) {
  long b = 1;
  // Each intermediate b equals C(n-k+i, i), so the division is exact. For example, C(5, 2) runs 4,
  // then 4*5/2 = 10.
  for (int i = 1; i <= k; ++i) b = b * (n - k + i) / i;
  return b;
}

// Gamma(n+1) = n!, computed as a double so large values do not overflow an int.
double factorial(int n) { return std::tgamma(n + 1.0); }

TEST(Simplex, OrderZeroIsTheCentroidRule) {
  // Area (volume) times the value at the centroid, from one evaluation.
  const auto f = [](const double* x) { return 1 + x[0] * x[1] + std::sin(x[0]); };
  Simplex tri(2, {{0.5, 0.0}, {3.0, 1.0}, {1.0, 2.5}});
  // Half the cross product of the edges (2.5, 1) and (0.5, 2.5): |6.25 - 0.5| / 2 = 2.875.
  const double area = 0.5 * std::fabs((3.0 - 0.5) * (2.5 - 0.0) - (1.0 - 0.5) * (1.0 - 0.0));
  const double c2[2] = {(0.5 + 3 + 1) / 3, (0 + 1 + 2.5) / 3};
  const Outcome r2 = integrate(tri, f, 0, 1);
  ASSERT_EQ(r2.ifail, 0);
  EXPECT_EQ(r2.calls, 1);
  EXPECT_NEAR(r2.values[0], area * f(c2), 1e-14 * area * std::fabs(f(c2)));
  // With MAXORD 1 there is no lower order to compare with, so the estimate equals the value
  // itself. MINORD comes back as the next order to compute.
  EXPECT_EQ(r2.errest, std::fabs(r2.values[0]));  // MAXORD = 1
  EXPECT_EQ(r2.minord, 1);

  Simplex tet(3, {{1, 0, 0}, {0, 2, 0}, {0, 0, 3}, {0, 0, 0}});
  const double c3[3] = {0.25, 0.5, 0.75};
  const Outcome r3 = integrate(tet, f, 0, 1);
  ASSERT_EQ(r3.ifail, 0);
  EXPECT_EQ(r3.calls, 1);
  // The tetrahedron has volume 1*2*3/6 = 1 and centroid (1/4, 2/4, 3/4), the mean of its vertices.
  EXPECT_NEAR(r3.values[0], 1.0 * f(c3), 1e-14 * f(c3));  // volume 6/6
}

TEST(Simplex, OrderKIsExactForPolynomialsOfDegree2kPlus1) {
  // Monomials over the unit simplex: the integral of prod x_i^a_i is
  // prod a_i! / (sum a_i + d)!.
  for (int d = 2; d <= 4; ++d) {
    // Uses three orders in four dimensions and four otherwise. An order-k rule is checked only on
    // degrees up to 2k+1.
    const int maxord = d == 4 ? 3 : 4;
    std::vector<int> a(d, 0);
    // Every exponent vector with sum <= 2 maxord.
    for (;;) {
      int degree = 0;
      for (int e : a) degree += e;
      // Only degrees that the highest order must integrate exactly are tested. For d = 2 and a =
      // (1, 1) the exact value is 1! 1! / 4! = 1/24.
      if (degree <= 2 * maxord - 1) {
        double exact = 1;
        for (int e : a) exact *= factorial(e);
        exact /= factorial(degree + d);
        const auto f = [&a, d](const double* x) {
          double p = 1;
          for (int i = 0; i < d; ++i) p *= std::pow(x[i], a[i]);
          return p;
        };
        Simplex s = Simplex::unit(d);
        const Outcome r = integrate(s, f, 0, maxord);
        ASSERT_EQ(r.ifail, 0);
        for (int k = 0; k < maxord; ++k)
          if (degree <= 2 * k + 1) {
            EXPECT_NEAR(r.values[k], exact, 1e-13 * exact)
                << "d " << d << " order " << k << " degree " << degree;
          }
      }
      int i = 0;
      while (i < d && ++a[i] > 2 * maxord - 1) a[i++] = 0;
      if (i == d) break;
    }
  }
}

TEST(Simplex, EachOrderEvaluatesItsLatticeOnce) {
  for (int d = 2; d <= 5; ++d) {
    Simplex s = Simplex::unit(d);
    const Outcome r = integrate(s, [](const double* x) { return x[0]; }, 0, 4);
    long expected = 0;
    // Order k uses binomial(k+d, d) points, so for d = 2 orders 0 to 3 cost 1 + 3 + 6 + 10 = 20
    // calls. Any higher count means some point was evaluated twice.
    for (int k = 0; k < 4; ++k) expected += binomial(k + d, d);
    EXPECT_EQ(r.calls, expected) << d;
    // x_1 is linear: every order is exact.
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(r.values[k], 1.0 / factorial(d + 1), 1e-15) << d;
  }
}

// Orders 0 to 2 and then 3 to 4 in a second call must give bit-identical values and estimate, and
// the same total number of calls, as one call for orders 0 to 4. So no point is recomputed, and
// the estimate is the gap between the last two orders.
TEST(Simplex, ContinuationEqualsOneLongerCall) {
  const auto f = [](const double* x) { return std::exp(x[0] - 2 * x[1]) * std::cos(x[2]); };
  const std::vector<std::vector<double>> p{{1, 0, 0}, {0, 1, 0.5}, {0.2, 0, 1}, {-1, -1, 0}};
  Simplex once(3, p), twice(3, p);
  const Outcome whole = integrate(once, f, 0, 5);
  const Outcome first = integrate(twice, f, 0, 3);
  // MINORD comes back as the count of finished orders, the value the continuation passes in.
  ASSERT_EQ(first.minord, 3);
  const Outcome second = integrate(twice, f, first.minord, 5, first.values);
  ASSERT_EQ(second.ifail, 0);
  EXPECT_EQ(second.minord, 5);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(second.values[k], whole.values[k]) << k;
  EXPECT_EQ(second.errest, whole.errest);
  EXPECT_EQ(first.calls + second.calls, whole.calls);
  EXPECT_EQ(second.errest, std::fabs(whole.values[4] - whole.values[3]));
}

// Collinear vertices have zero area, which gives IFAIL 0, every order zero and no evaluations.
TEST(Simplex, DegenerateSimplexGivesZerosWithoutEvaluations) {
  Simplex flat(2, {{0, 0}, {1, 1}, {2, 2}});
  const Outcome r = integrate(flat, [](const double*) { return 1.0; }, 0, 3);
  EXPECT_EQ(r.ifail, 0);
  EXPECT_EQ(r.calls, 0);
  for (double v : r.values) EXPECT_EQ(v, 0.0);
}

TEST(Simplex, ErrorEstimateIsHonestOnGenzFamilies) {
  // Over the unit simplex, against a product Gauss rule in collapsed
  // coordinates.
  std::mt19937 gen(14);
  int cases = 0, honest = 0;
  for (int d = 2; d <= 3; ++d)
    for (int family = 0; family < 4; ++family)
      for (int trial = 0; trial < 5; ++trial) {
        const kivtest::Genz g(family, d, gen, 0.5);
        const Fn f = [&g](const double* x) { return g(x); };
        const double exact = kivtest::simplex_reference(d, f, d == 2 ? 60 : 30);
        Simplex s = Simplex::unit(d);
        const Outcome r = integrate(s, f, 0, 6);
        ASSERT_EQ(r.ifail, 0);
        ++cases;
        // Compares values[5], the highest of the six orders, whose estimate is errest.
        if (std::fabs(r.values[5] - exact) <= r.errest) ++honest;
      }
  EXPECT_GE(honest, 0.95 * cases) << honest << " of " << cases;
}

// Each row breaks one argument and expects IFAIL 1 with its message, and nothing may change: the
// vertices, MINORD and VALUES stay as they were and the integrand is never called. The last row
// puts NDIM at INT_MAX, where NDIM+1 lies past the int range. The IV1 check must still fail and
// print NDIM as given.
TEST(Simplex, Failures) {
  struct Case {
    int d, iv1, iv2, minord, maxord, ierr;
    const char* lines;
  };
  const Case cases[] = {
      {1, 3, 6, 0, 1, 1, " ** On entry, NDIM .lt. 2: NDIM =               1.\n"},
      {2, 2, 6, 0, 1, 1,
       " ** On entry, IV1 .lt. NDIM+1:\n    IV1 =               2, NDIM =               2.\n"},
      {2, 3, 5, 0, 1, 1,
       " ** On entry, IV2 .lt. 2*NDIM+2:\n    IV2 =               5, NDIM =               2.\n"},
      {2, 3, 6, -1, 1, 1, " ** On entry, MINORD .lt. 0: MINORD =              -1.\n"},
      {2, 3, 6, 2, 2, 1,
       " ** On entry, MAXORD .le. MINORD:\n    MAXORD =               2, MINORD =               "
       "2.\n"},
      {std::numeric_limits<int>::max(), 3, 6, 0, 1, 1,
       " ** On entry, IV1 .lt. NDIM+1:\n    IV1 =               3, NDIM =      2147483647.\n"},
  };
  for (const Case& k : cases) {
    Simplex s = Simplex::unit(2);
    const std::vector<double> before = s.v;
    std::vector<double> values(4, 7.0);
    Context c{[](const double*) { return 1.0; }};
    int minord = k.minord;
    double errest = -1;
    const auto r = report([&](char* rec, int* ifail) {
      D01PAF(k.d, s.v.data(), k.iv1, k.iv2, trampoline, nullptr, &minord, k.maxord,
             values.data(), &errest, &c, nullptr, rec, ifail, KIV2_RECORD_LEN);
    });
    EXPECT_EQ(r.ifail, k.ierr) << k.lines;
    EXPECT_EQ(r.lines, k.lines);
    EXPECT_EQ(s.v, before);
    EXPECT_EQ(minord, k.minord);
    EXPECT_EQ(values, std::vector<double>(4, 7.0));
    EXPECT_EQ(c.calls, 0);
  }
}

TEST(Simplex, VolumeBeyondTheRangeFails) {
  // The edges are 1e200 long, so the area 0.5e400 is beyond double range. The call gives IFAIL 2
  // before any evaluation and leaves VALUES untouched.
  Simplex huge(2, {{1e200, 0}, {0, 1e200}, {0, 0}});
  std::vector<double> values(2, 7.0);
  Context c{[](const double*) { return 1.0; }};
  int minord = 0;
  double errest;
  const auto r = report([&](char* rec, int* ifail) {
    D01PAF(2, huge.v.data(), 3, 6, trampoline, nullptr, &minord, 2, values.data(), &errest, &c,
           nullptr, rec, ifail, KIV2_RECORD_LEN);
  });
  EXPECT_EQ(r.ifail, 2);
  EXPECT_EQ(r.lines,
            " ** The volume of the simplex integration region is too\n"
            "    large or too small to be represented on the machine.\n");
  EXPECT_EQ(values, std::vector<double>(2, 7.0));
  EXPECT_EQ(c.calls, 0);
  // The work columns hold the edge vectors V_l - V_3.
  EXPECT_EQ(huge.v[0 + 3 * 3], 1e200);
  // Column 4 holds V1 - V3 = (1e200, 0) and column 5 holds V2 - V3 = (0, 1e200); these are checked
  // at row 1 of column 4 and row 2 of column 5.
  EXPECT_EQ(huge.v[1 + 4 * 3], 1e200);
}

TEST(Simplex, NonFiniteValueFailsAndKeepsTheFinishedOrders) {
  // Finite at the centroid (order 0), a NaN beyond.
  Simplex s = Simplex::unit(2);
  // The centroid has x = 1/3, so order 0 sees 1 and gives 1 * 0.5. Order 1 reaches points with x
  // above 0.4 and fails with IFAIL 3, and MINORD 1 keeps order 0.
  const Outcome r = integrate(s, [](const double* x) { return x[0] > 0.4 ? NAN : 1.0; }, 0, 3);
  EXPECT_EQ(r.ifail, 3);
  EXPECT_EQ(r.minord, 1);
  EXPECT_NEAR(r.values[0], 0.5, 1e-15);
}

}  // namespace

namespace {

// Quiet NaN and infinity, used to corrupt single entries of the vertex array.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The measure a continuation reads back, and the vertices either call
// uses, must give a finite rule: otherwise IFAIL 2 with nothing evaluated
// and VALUES and MINORD as they were.
TEST(Simplex, UnusableVolumeOrVerticesFailBeforeAnyEvaluation) {
  struct Set {
    // One element to overwrite before the call.
    int row, col;  // a VERTEX element, 1-based
    double value;
  };
  struct Case {
    const char* what;
    int minord;  // 0: a new call; 2: a continuation of two orders
    std::vector<Set> sets;
  };
  // d = 2: the vertices in columns 1..3, the measure in row 3 of column 6.
  const Case cases[] = {
      {"measure NaN", 2, {{3, 6, kNaN}}},
      {"measure infinite", 2, {{3, 6, kInf}}},
      {"measure 1e308", 2, {{3, 6, 1e308}}},
      {"measure negative", 2, {{3, 6, -0.5}}},
      {"measure subnormal", 2, {{3, 6, 1e-310}}},
      {"vertex NaN, new call", 0, {{1, 2, kNaN}}},
      {"vertex infinite, new call", 0, {{2, 3, -kInf}}},
      {"edge overflows, new call", 0, {{1, 1, 1.5e308}, {1, 3, -1.5e308}}},
      {"vertex NaN, continuation", 2, {{2, 1, kNaN}}},
  };
  // The edge case needs no single bad value: row 1 of vertex 1 minus row 1 of vertex 3 is 1.5e308
  // - (-1.5e308) = 3e308, which is past the double range.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Simplex s = Simplex::unit(2);
    // A continuation first needs a finished call, so that column 6 holds a measure for the
    // corrupted entry to replace.
    if (k.minord > 0) {
      ASSERT_EQ(integrate(s, [](const double* x) { return x[0]; }, 0, k.minord).ifail, 0);
    }
    // Column-major with IV1 = 3, so (row, col) sits at (row-1) + (col-1)*3, and the measure is v[2
    // + 5*3].
    for (const Set& e : k.sets) s.v[(e.row - 1) + (e.col - 1) * 3] = e.value;
    std::vector<double> values(4, 7.0);
    Context c{[](const double*) { return 1.0; }};
    int minord = k.minord;
    double errest;
    const auto r = report([&](char* rec, int* ifail) {
      D01PAF(2, s.v.data(), 3, 6, trampoline, nullptr, &minord, 4, values.data(), &errest, &c,
             nullptr, rec, ifail, KIV2_RECORD_LEN);
    });
    EXPECT_EQ(r.ifail, 2);
    EXPECT_EQ(r.lines,
              " ** The volume of the simplex integration region is too\n"
              "    large or too small to be represented on the machine.\n");
    // MINORD and VALUES must be exactly as they went in.
    EXPECT_EQ(minord, k.minord);
    EXPECT_EQ(values, std::vector<double>(4, 7.0));
    EXPECT_EQ(c.calls, 0);
  }
}

// Finite values whose sum overflows, or an earlier order handed back as a
// NaN: never a success; the orders before the failing one are kept.
TEST(Simplex, RuleValueThatIsNotFiniteFails) {
  Simplex s = Simplex::unit(2);
  // Every value is 1e308, which is finite on its own.
  Context c{[](const double*) { return 1e308; }};
  std::vector<double> values(3, 7.0);
  int minord = 0;
  double errest;
  const auto r = report([&](char* rec, int* ifail) {
    D01PAF(2, s.v.data(), 3, 6, trampoline, nullptr, &minord, 3, values.data(), &errest, &c,
           nullptr, rec, ifail, KIV2_RECORD_LEN);
  });
  // Order 0 is one point: 1e308 times the area; order 1 sums three.
  EXPECT_EQ(r.ifail, 3);
  // K is 1-based, so K = 2 names order 1, the three-point sum that overflows.
  EXPECT_EQ(r.lines, " ** The approximation VALUES(K) is not finite: K =               2.\n");
  EXPECT_EQ(minord, 1);
  // Order 0 is 1e308 times the area 0.5.
  EXPECT_DOUBLE_EQ(values[0], 0.5e308);
  // The failed order's slot keeps what was handed in.
  EXPECT_EQ(values[1], 7.0);

  Simplex t = Simplex::unit(2);
  const Outcome first = integrate(t, [](const double* x) { return x[0]; }, 0, 2);
  ASSERT_EQ(first.ifail, 0);
  std::vector<double> handed = first.values;
  // A NaN in an earlier order handed to a continuation must fail with IFAIL 3 and leave MINORD at
  // 2.
  handed[0] = kNaN;
  const Outcome next = integrate(t, [](const double* x) { return x[0]; }, 2, 4, handed);
  EXPECT_EQ(next.ifail, 3);
  EXPECT_EQ(next.minord, 2);
}

}  // namespace
