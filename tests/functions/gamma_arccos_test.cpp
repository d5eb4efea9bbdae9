// Gamma (S14AAF) and inverse cosine (S09ABF).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "frame/errors.hpp"
#include "kiv2.h"
#include "special/special.hpp"
#include "support/capture.hpp"

namespace {

// One row of the reference file: the function name ("gamma" or the other routine), its argument,
// and the high-precision value.
struct Reference {
  std::string function;
  double x;
  long double value;
};

// 40-digit values from tools/make_gamma_arccos_reference.py.
std::vector<Reference> reference() {
  // The path is built by string-literal concatenation with KIV2_TEST_DATA. If the file cannot be
  // opened, the loop reads no rows and the row-count assertion in AgreeWithHighPrecisionValues
  // fails.
  std::ifstream in(KIV2_TEST_DATA "/gamma_arccos_reference.txt");
  std::vector<Reference> rows;
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    std::string f, x, v;
    fields >> f >> x >> v;
    // x goes through strtod, but the value goes through strtold, so the reference keeps more
    // digits than a double holds.
    rows.push_back({f, std::strtod(x.c_str(), nullptr), std::strtold(v.c_str(), nullptr)});
  }
  return rows;
}

double gamma(double x, int* ifail) {
  // The buffer has one extra byte for the terminator, and S14AAF is told its length in the last
  // argument.
  char record[kiv::kRecordLen + 1];
  return S14AAF(x, record, ifail, kiv::kRecordLen);
}

double arccos(double x, int* ifail) {
  char record[kiv::kRecordLen + 1];
  return S09ABF(x, record, ifail, kiv::kRecordLen);
}

TEST(Special, AgreeWithHighPrecisionValues) {
  const std::vector<Reference> rows = reference();
  ASSERT_GT(rows.size(), 200u);
  const double eps = std::numeric_limits<double>::epsilon();
  for (const Reference& r : rows) {
    int ifail = 0;
    const bool is_gamma = r.function == "gamma";
    // Anything in the file other than "gamma" is treated as an arccos row.
    const double got = is_gamma ? gamma(r.x, &ifail) : arccos(r.x, &ifail);
    EXPECT_EQ(ifail, 0) << r.function << "(" << r.x << ")";
    // Gamma: relative error, the argument reduction's products costing about
    // one rounding per factor.  Arccos: near |x| = 1 the problem itself
    // amplifies the rounding of x*x by 1/sqrt(1 - x^2).
    const long double err = std::fabs(got - r.value);
    // Example: gamma at x = 10 allows 13 eps times the value. Arccos at x = 0.9 has x*x = 0.81 >
    // 0.5, so eps/sqrt(0.19), about 2.29 eps, is added to 4 eps times the value.
    const double bound = is_gamma ? (8.0 + 0.5 * std::fabs(r.x)) * eps * std::fabs(double(r.value))
                                  : 4.0 * eps * std::fabs(double(r.value)) +
                                        (r.x * r.x > 0.5 ? eps / std::sqrt(1.0 - r.x * r.x) : 0.0);
    EXPECT_LE(err, bound) << r.function << "(" << r.x << ") = " << got;
  }
}

TEST(Gamma, Thresholds) {
  struct Case {
    double x;
    int ierr;
    double value;  // NaN: check only that it is finite and positive
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {170.0, 0, nan},
      {std::nextafter(170.0, 200.0), 1, 4.3e+304},
      {-170.5, 2, 0.0},
      {1.0e-17, 0, 1.0e17},
      {-1.0e-17, 0, -1.0e17},
      {0.0, 3, 1.0 / 2.23e-308},
      {-0.0, 3, 1.0 / 2.23e-308},  // the positive value, as at +0
      {std::numeric_limits<double>::infinity(), 1, 4.3e+304},
      {-std::numeric_limits<double>::infinity(), 2, 0.0},
      {-1.0e-310, 3, -1.0 / 2.23e-308},
      {-3.0, 4, 4.3e+304},
      {-170.0, 4, 4.3e+304},
  };
  for (const Case& c : cases) {
    int ifail = 1;
    const double g = gamma(c.x, &ifail);
    EXPECT_EQ(ifail, c.ierr) << c.x;
    if (std::isnan(c.value)) {
      EXPECT_NEAR(g / 4.2690680090047052749e304, 1.0, 1e-13) << c.x;  // 169!
    } else {
      EXPECT_EQ(g, c.value) << c.x;
    }
  }
  int ifail = 0;
  // -169.5 still gives a tiny finite value with no error, whereas -170.5 gives IERR 2.
  EXPECT_NEAR(gamma(-169.5, &ifail), 5.648e-306, 0.0005e-306);
  EXPECT_EQ(ifail, 0);
}

TEST(Gamma, IntegersAreExactFactorials) {
  double factorial = 1.0;
  for (int n = 1; n <= 23; ++n) {  // (n-1)! is exact in a double up to 22!
    int ifail = 0;
    EXPECT_EQ(gamma(n, &ifail), factorial) << n;
    factorial *= n;
  }
}

TEST(Gamma, NanPropagatesWithoutError) {
  int ifail = 0;
  EXPECT_TRUE(std::isnan(gamma(std::numeric_limits<double>::quiet_NaN(), &ifail)));
  EXPECT_EQ(ifail, 0);
}

TEST(Gamma, ArrayEntryGivesEachElementsValueAndIfailSilently) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Four elements fail: 200, -200, 0 and -3. NaN, -2.5 and 1e-300 all return with IFAIL 0.
  const std::vector<double> x = {0.5, 200.0, -200.0, 0.0, -3.0, 7.25, nan, -2.5, 1e-300};
  // The sentinels -1.0 and -7 show up if the array entry skips an element.
  std::vector<double> y(x.size(), -1.0);
  std::vector<int> ifails(x.size(), -7);
  int failed = -1;
  // The array entry prints nothing. The scalar reference calls in the loop run outside the
  // capture.
  const std::string out = kivtest::capture_stdout(
      [&] { failed = kiv2_gamma_array(static_cast<int>(x.size()), x.data(), y.data(), ifails.data()); });
  EXPECT_EQ(out, "");
  int expected_failed = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    int ifail = 1;
    const double one = gamma(x[i], &ifail);
    EXPECT_EQ(ifails[i], ifail) << x[i];
    // NaN never compares equal to itself, so a NaN result is checked with isnan.
    if (std::isnan(one))
      EXPECT_TRUE(std::isnan(y[i]));
    else
      EXPECT_EQ(y[i], one) << x[i];
    expected_failed += ifail != 0;
  }
  EXPECT_EQ(failed, expected_failed);
  EXPECT_EQ(failed, 4);
  // In place, no IFAIL array, and nothing done for n < 1.
  std::vector<double> z = x;
  // The input and output here are the same array, and a null IFAIL array is accepted. The returned
  // count is still 4.
  EXPECT_EQ(kiv2_gamma_array(static_cast<int>(z.size()), z.data(), z.data(), nullptr), 4);
  EXPECT_EQ(z[5], y[5]);
  EXPECT_EQ(kiv2_gamma_array(0, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(kiv2_gamma_array(-5, nullptr, nullptr, nullptr), 0);
}

TEST(Gamma, ArrayEntryHasTheBitsOfTheScalarRoutine) {
  // Random arguments over every branch (both signs, all factor counts, near
  // the poles, tiny and huge), in a length that leaves a partial block.
  std::mt19937_64 rng(20261213);
  std::uniform_real_distribution<double> wide(-175.0, 175.0), unit(-1.0, 1.0);
  std::vector<double> x;
  for (int i = 0; i < 5003; ++i) {
    switch (i % 5) {
      case 0: x.push_back(wide(rng)); break;
      // These are integers plus or minus about 1e-9, which puts them close to the poles on the
      // negative side.
      case 1: x.push_back(std::nearbyint(wide(rng)) + 1e-9 * unit(rng)); break;
      case 2: x.push_back(10.0 * unit(rng)); break;
      case 3: x.push_back(1e-17 * unit(rng)); break;
      // These are negative integers, together with 0 and -0 whenever nearbyint rounds there, so
      // they exercise IERR 4 and IERR 3.
      default: x.push_back(-std::nearbyint(std::fabs(wide(rng)))); break;
    }
  }
  std::vector<double> y(x.size());
  std::vector<int> ifails(x.size());
  kiv2_gamma_array(static_cast<int>(x.size()), x.data(), y.data(), ifails.data());
  for (std::size_t i = 0; i < x.size(); ++i) {
    int ifail = 1;
    const double one = gamma(x[i], &ifail);
    // memcmp compares bits, so NaN payloads and the sign of zero must also match, which EXPECT_EQ
    // cannot test.
    ASSERT_EQ(std::memcmp(&one, &y[i], sizeof one), 0) << x[i] << ": " << one << " " << y[i];
    ASSERT_EQ(ifails[i], ifail) << x[i];
  }
}

TEST(Gamma, MessagesAndRecords) {
  struct Case {
    double x;
    const char* line;
    const char* record;
  };
  const Case cases[] = {
      {200.0, " ** On entry, X is too large: X =  2.0000e+02.",
       "S14AAF     1 99998     1   2.0000e+02"},
      {-200.0, " ** On entry, X is too large and negative: X = -2.0000e+02.",
       "S14AAF     2 99999     1  -2.0000e+02"},
      {0.0, " ** On entry, X is too close to zero: X =  0.0000e+00.",
       "S14AAF     3 99997     1   0.0000e+00"},
      {-3.0, " ** On entry, X is a negative integer: X = -3.0000e+00.",
       "S14AAF     4 99996     1  -3.0000e+00"},
  };
  for (const Case& c : cases) {
    char record[kiv::kRecordLen + 1];
    // IFAIL = -1 on entry gives a soft failure that still prints its message, as the expected text
    // ending "control returned" shows.
    int ifail = -1;
    const std::string out =
        kivtest::capture_stdout([&] { S14AAF(c.x, record, &ifail, kiv::kRecordLen); });
    EXPECT_EQ(out, std::string("\n\n") + c.line + "\n\n ** ABNORMAL EXIT from KIV Library routine S14AAF: IFAIL =     " +
                       std::to_string(ifail) + "\n ** KIV soft failure - control returned\n");
    // The record holds the routine name, the IFAIL value and X in the same %12.4e form that the
    // message uses.
    EXPECT_STREQ(record, c.record);
  }
}

TEST(Gamma, HardFailureThroughTheWrapperEndsTheProcess) {
  // The body runs in a child process, so the termination it causes cannot end the test binary.
  // returned is false when the lambda never finished.
  const kivtest::ChildResult r = kivtest::run_in_child([] {
    double x = -3.0;
    int ifail = 0;
    // IFAIL = 0 on entry selects the hard failure, which prints its message and then exits with
    // EXIT_FAILURE.
    S14AAF_HOST(&x, &ifail);
  });
  EXPECT_EQ(r.out,
            "\n\n ** On entry, X is a negative integer: X = -3.0000e+00.\n"
            "\n ** ABNORMAL EXIT from KIV Library routine S14AAF: IFAIL =     4\n"
            " ** KIV hard failure - execution terminated\n");
  EXPECT_FALSE(r.returned);
  EXPECT_EQ(r.status, EXIT_FAILURE);
}

TEST(Arccos, EndpointsAndBranches) {
  const double pi = 3.141592653589793, eps = std::numeric_limits<double>::epsilon();
  int ifail = 0;
  EXPECT_EQ(arccos(1.0, &ifail), 0.0);
  EXPECT_NEAR(arccos(-1.0, &ifail), pi, 2 * eps);
  // pi/2 as the decimal literal 1.570796326794897, two units above the
  // double nearest pi/2.
  EXPECT_EQ(arccos(0.0, &ifail), 1.570796326794897);
  EXPECT_NEAR(arccos(0.0, &ifail), pi / 2, 2 * eps);
  EXPECT_EQ(ifail, 0);
  // Either side of x^2 = 1/2 the two branches agree with acos.
  for (double x : {0.7071067811865475, 0.7071067811865476, 0.7071067811865477, -0.7071067811865476}) {
    EXPECT_NEAR(arccos(x, &ifail), std::acos(x), 4 * eps) << x;
  }
}

TEST(Arccos, OutOfDomain) {
  // The arguments are the next double above 1, -1.5 and 1e300. Each one gives IFAIL 1 and the
  // value 0.
  for (double x : {std::nextafter(1.0, 2.0), -1.5, 1e300}) {
    char record[kiv::kRecordLen + 1];
    int ifail = -1;
    double value = 1.0;
    const std::string out =
        kivtest::capture_stdout([&] { value = S09ABF(x, record, &ifail, kiv::kRecordLen); });
    EXPECT_EQ(value, 0.0);
    EXPECT_EQ(ifail, 1);
    char line[80];
    // The expected line is built with the same %12.4e format, and it is searched for with find
    // because other lines of output surround it.
    std::snprintf(line, sizeof line, " ** On entry, ABS(X) .gt. 1.0: X =%12.4e.", x);
    EXPECT_NE(out.find(line), std::string::npos) << out;
    char rec[80];
    std::snprintf(rec, sizeof rec, "S09ABF     1 99999     1 %12.4e", x);
    EXPECT_STREQ(record, rec);
  }
}

}  // namespace
