// Twiddle tables kept in the caller's work array between calls: the bits
// of a new table every time, and a changed table never used.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "fft/fft.hpp"
#include "kiv2.h"

namespace {

namespace kf = kiv::fft;

char g_record[KIV2_RECORD_LEN + 1];

// One routine on N-length sequences: its data and work lengths (complex
// values) and a call.
struct Routine {
  std::string name;
  int n;
  long values, work;
  std::function<void(const char*, double*, double*)> call;
};

kiv2_complex* z(double* p) { return reinterpret_cast<kiv2_complex*>(p); }

std::vector<Routine> routines() {
  std::vector<Routine> r;
  for (int n : {1000, 77, 2}) {  // 77: the roots of 7 and 11 in the rows' first entries
    r.push_back({"C06PCF", n, n, 2L * n, [n](const char* d, double* x, double* w) {
                   int ifail = 0;
                   C06PCF(d, z(x), n, z(w), g_record, &ifail, 1, KIV2_RECORD_LEN);
                   ASSERT_EQ(ifail, 0);
                 }});
    for (int m : {3, n}) {
      r.push_back({"C06PRF m=" + std::to_string(m), n, long(m) * n, (m + 1L) * n,
                   [m, n](const char* d, double* x, double* w) {
                     int ifail = 0;
                     C06PRF(d, m, n, z(x), z(w), g_record, &ifail, 1, KIV2_RECORD_LEN);
                     ASSERT_EQ(ifail, 0);
                   }});
      r.push_back({"C06PSF m=" + std::to_string(m), n, long(m) * n, (m + 1L) * n,
                   [m, n](const char* d, double* x, double* w) {
                     int ifail = 0;
                     C06PSF(d, n, m, z(x), z(w), g_record, &ifail, 1, KIV2_RECORD_LEN);
                     ASSERT_EQ(ifail, 0);
                   }});
    }
    // Three dimensions of one length: the later ones find the first's table.
    const int nd[3] = {n, 4, n};
    const long total = 4L * n * n, lwork = total + 3L * ((n > 4 ? n : 4) + 5);
    r.push_back({"C06PJF", n, total, lwork, [nd, total, lwork](const char* d, double* x, double* w) {
                   int ifail = 0;
                   C06PJF(0, d, 3, nd, static_cast<int>(total), z(x), z(w),
                          static_cast<int>(lwork), g_record, &ifail, 1, KIV2_RECORD_LEN);
                   ASSERT_EQ(ifail, 0);
                 }});
  }
  return r;
}

std::vector<double> data(long count, int seed) {
  std::vector<double> x(2 * count);
  std::uint64_t s = 0x9e3779b97f4a7c15ULL * (seed + 1);
  for (double& v : x) {
    s = s * 6364136223846793005ULL + 1442695040888963407ULL;
    v = static_cast<double>(static_cast<std::int64_t>(s >> 11)) * 0x1p-52 - 1.0;
  }
  return x;
}

bool same_bits(const std::vector<double>& a, const std::vector<double>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

// The result and the work array of a call with a work array of NaNs.
std::pair<std::vector<double>, std::vector<double>> fresh(const Routine& r, const char* d,
                                                          int seed) {
  std::vector<double> x = data(r.values, seed);
  std::vector<double> w(2 * r.work, std::numeric_limits<double>::quiet_NaN());
  r.call(d, x.data(), w.data());
  return {x, w};
}

bool holds_table(const Routine& r, std::vector<double>& w) {
  kf::Seal seal;
  return kf::table_kept(kf::table_tag(kf::TableKind::complex, r.n), 2L * (r.n - 1), 2L * r.n,
                        w.data(), &seal);
}

TEST(KeptTable, RepeatedCallsInBothDirectionsGiveTheBitsOfFreshOnes) {
  for (const Routine& r : routines()) {
    SCOPED_TRACE(r.name + " n=" + std::to_string(r.n));
    std::vector<double> w(2 * r.work, std::numeric_limits<double>::quiet_NaN());
    int seed = 0;
    for (const char* d : {"F", "F", "B", "F", "B", "B"}) {
      std::vector<double> x = data(r.values, seed);
      r.call(d, x.data(), w.data());
      EXPECT_TRUE(same_bits(x, fresh(r, d, seed).first)) << d << " call " << seed;
      EXPECT_EQ(w[0], fresh(r, d, seed).second[0]);  // the work length used
      EXPECT_TRUE(holds_table(r, w));
      ++seed;
    }
  }
}

// A caller may use WORK for anything between calls: every change to the
// table or its seal makes the next call build the table anew.
TEST(KeptTable, AChangedTableIsRebuiltNeverUsed) {
  struct Damage {
    const char* what;
    std::function<void(double*, int)> apply;  // on WORK, N
  };
  const Damage damages[] = {
      {"one ulp of the last entry", [](double* w, int n) { w[2 * n - 3] = std::nextafter(w[2 * n - 3], 2.0); }},
      {"two entries swapped", [](double* w, int n) { std::swap(w[2], w[2 * n - 4]); }},
      {"the parts of an entry swapped", [](double* w, int) { std::swap(w[2], w[3]); }},
      {"an entry zeroed", [](double* w, int) { w[3] = 0.0; }},
      {"the kept first entry changed", [](double* w, int n) { w[2 * n + 3] = -w[2 * n + 3] + 0.5; }},
      {"the seal's hash changed", [](double* w, int n) { w[2 * n + 1] = 1.0; }},
      {"the table of another length", [](double* w, int n) {
         std::vector<double> x = data(n / 2, 9);
         int ifail = 0;
         C06PCF("F", z(x.data()), n / 2, z(w), g_record, &ifail, 1, KIV2_RECORD_LEN);
       }},
  };
  for (const Routine& r : routines()) {
    if (r.n < 77) continue;  // room for the damages
    for (const Damage& d : damages) {
      SCOPED_TRACE(r.name + " n=" + std::to_string(r.n) + ": " + d.what);
      std::vector<double> w(2 * r.work, std::numeric_limits<double>::quiet_NaN());
      std::vector<double> x = data(r.values, 1);
      r.call("F", x.data(), w.data());
      d.apply(w.data(), r.n);
      EXPECT_FALSE(holds_table(r, w));
      x = data(r.values, 2);
      r.call("B", x.data(), w.data());
      const auto [want, want_work] = fresh(r, "B", 2);
      EXPECT_TRUE(same_bits(x, want));
      // The table rebuilt in place: its N-1 entries after the first as new.
      EXPECT_EQ(std::memcmp(w.data() + 2, want_work.data() + 2, (2 * r.n - 4) * sizeof(double)),
                0);
    }
  }
}

}  // namespace

namespace {

// C06PPF keeps its table too: halved even lengths (the complex table of
// N/2 and the split's roots) and the real engine's own (odd lengths).
TEST(KeptTable, RealSequencesKeepTheirTableAndRebuildAChangedOne) {
  for (int n : {1000, 105, 4})
    for (int m : {1, 5}) {
      SCOPED_TRACE("n=" + std::to_string(n) + " m=" + std::to_string(m));
      const std::size_t size = m * (n + 2L), lwork = m == 1 ? 3L * n : 2L * n + (n + 2L) * m;
      auto call = [&](const char* d, std::vector<double>& x, std::vector<double>& w) {
        int ifail = 0;
        C06PPF(d, m, n, x.data(), w.data(), g_record, &ifail, 1, KIV2_RECORD_LEN);
        ASSERT_EQ(ifail, 0);
      };
      auto fresh_call = [&](const char* d, int seed) {
        std::vector<double> x = data(size / 2 + 1, seed), w(lwork, std::nan(""));
        x.resize(size);
        call(d, x, w);
        return std::pair{x, w};
      };
      std::vector<double> w(lwork, std::nan(""));
      int seed = 0;
      for (const char* d : {"F", "F", "B", "F"}) {
        std::vector<double> x = data(size / 2 + 1, seed);
        x.resize(size);
        call(d, x, w);
        EXPECT_TRUE(same_bits(x, fresh_call(d, seed).first)) << d << " call " << seed;
        ++seed;
      }
      // One ulp in the table (its third word: a twiddle in both forms).
      w[3] = std::nextafter(w[3], 2.0);
      std::vector<double> x = data(size / 2 + 1, 7);
      x.resize(size);
      call("B", x, w);
      const auto [want, want_work] = fresh_call("B", 7);
      EXPECT_TRUE(same_bits(x, want));
      EXPECT_EQ(w[3], want_work[3]);
    }
}

}  // namespace

namespace {

// The sine and cosine transforms keep the same table: calls in turn with
// one WORK give the bits of calls with a new WORK each.
TEST(KeptTable, SineAndCosineTransformsGiveTheBitsOfFreshCalls) {
  using Call = std::function<void(int, int, double*, double*)>;
  const Call calls[] = {
      [](int m, int n, double* x, double* w) {
        int ifail = 0;
        C06RAF(m, n, x, w, g_record, &ifail, KIV2_RECORD_LEN);
      },
      [](int m, int n, double* x, double* w) {
        int ifail = 0;
        C06RBF(m, n, x, w, g_record, &ifail, KIV2_RECORD_LEN);
      },
      [](int m, int n, double* x, double* w) {
        int ifail = 0;
        C06RCF("B", m, n, x, w, g_record, &ifail, 1, KIV2_RECORD_LEN);
      },
      [](int m, int n, double* x, double* w) {
        int ifail = 0;
        C06RDF("F", m, n, x, w, g_record, &ifail, 1, KIV2_RECORD_LEN);
      },
  };
  for (int n : {1000, 105})
    for (int m : {1, 4}) {
      SCOPED_TRACE("n=" + std::to_string(n) + " m=" + std::to_string(m));
      const std::size_t size = m * (n + 3L), lwork = m == 1 ? 3L * n : 2L * n + (n + 2L) * m;
      std::vector<double> w(lwork, std::nan(""));
      int seed = 0;
      for (int round = 0; round < 2; ++round)
        for (const Call& call : calls) {
          std::vector<double> x = data(size / 2 + 1, seed), y = x, fresh(lwork, std::nan(""));
          call(m, n, x.data(), w.data());
          call(m, n, y.data(), fresh.data());
          EXPECT_TRUE(same_bits(x, y)) << "call " << seed;
          ++seed;
        }
    }
}

}  // namespace
