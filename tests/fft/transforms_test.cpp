// Every one-dimensional transform against the DFT summed in long double:
// every N from 1 to 300, then long transforms of each kind of factor,
// checked at a sample of frequencies (and through their round trips).
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>

#include "kiv2.h"
#include "reference.hpp"

namespace {

using fftest::cd;
using fftest::cld;

// Passed as SAMPLES, zero makes frequencies() return every index from 0 to N-1, whatever N is.
constexpr int kAll = 0;  // compare every frequency

// Frequencies to compare: all, or a spread of SAMPLES including the edges.
std::vector<int> frequencies(int n, int samples) {
  std::vector<int> ks;
  // When every frequency is wanted, or N is no larger than the sample count, the list is just
  // 0..N-1, so short transforms are always checked in full.
  if (samples == kAll || n <= samples) {
    ks.resize(n);
    std::iota(ks.begin(), ks.end(), 0);
    return ks;
  }
  // The edges come first. For odd N, N/2 rounds down, so N = 9 gives 0, 1, 2, 4, 5 and 8. A
  // repeated index is only compared twice.
  for (int k : {0, 1, 2, n / 2, n / 2 + 1, n - 1}) ks.push_back(k);
  // The rest follow 37 i^2 + 11 i mod N, worked in long. For i = 1, 2 and 3 that is 48, 170 and
  // 366 before the mod.
  for (int i = 0; i < samples; ++i) ks.push_back(static_cast<int>((37L * i * i + 11L * i) % n));
  return ks;
}

// Keeps the order of ks, so the result lines up element by element with a reference computed on
// the same ks.
std::vector<cd> pick(const std::vector<cd>& z, const std::vector<int>& ks) {
  std::vector<cd> out;
  for (int k : ks) out.push_back(z[k]);
  return out;
}

// Hermitian packed storage <-> the full spectrum.
std::vector<cd> unpack(const std::vector<double>& p) {
  const int n = static_cast<int>(p.size());
  std::vector<cd> z(n);
  // As read here, p[k] holds the real part for k up to N/2 and p[N-k] the imaginary part for 0 < k
  // < N/2. Frequency 0, and N/2 for even N, get a zero imaginary part. For N = 4: z1 = (p1, p3),
  // z2 = (p2, 0) and z3 = conj z1.
  for (int k = 0; 2 * k <= n; ++k) {
    const double b = (k == 0 || 2 * k == n) ? 0.0 : p[n - k];
    z[k] = {p[k], b};
    if (k > 0) z[n - k] = {p[k], -b};
  }
  return z;
}

// Frequency k sits as an interleaved pair at elements 2k and 2k+1, each element STRIDE doubles
// apart. Reads reach element 2*floor(N/2)+1, at most N+1, which is why each sequence carries N+2
// slots.
std::vector<cd> unpack_conjugate_even(const double* row, int n, int stride) {
  std::vector<cd> z(n);
  for (int k = 0; 2 * k <= n; ++k) {
    z[k] = {row[2 * k * stride], row[(2 * k + 1) * stride]};
    if (k > 0) z[n - k] = std::conj(z[k]);
  }
  return z;
}

// A random Hermitian spectrum in packed storage.
std::vector<double> random_packed(int n, unsigned seed) { return fftest::random_reals(n, seed); }

double check(const std::vector<cd>& got, const std::vector<cld>& ref, int n,
             const std::string& what) {
  const double ratio = fftest::error_ratio(got, ref);
  EXPECT_LE(ratio, fftest::allowed(n)) << what << " N = " << n;
  return ratio;
}

// ---------------------------------------------------------------------------

void c06pcf_case(int n, int samples) {
  const std::vector<int> ks = frequencies(n, samples);
  for (const char* dir : {"F", "b"}) {
    std::vector<cd> x = fftest::random_complex(n, 100 + n), work(2 * n);
    // Only the first character sets the reference's sign: 'F' gives -1 and anything else gives +1.
    const std::vector<cld> ref = fftest::dft(x, dir[0] == 'F' ? -1 : 1, ks);
    int ifail = 1;
    char record[KIV2_RECORD_LEN + 1];
    C06PCF(dir, x.data(), n, work.data(), record, &ifail, 1, KIV2_RECORD_LEN);
    ASSERT_EQ(ifail, 0);
    check(pick(x, ks), ref, n, std::string("C06PCF ") + dir);
    // The first workspace element must read 1 for N = 1 and 2N otherwise, so N = 100 expects (200,
    // 0).
    EXPECT_EQ(work[0], cd(n == 1 ? 1.0 : 2.0 * n, 0.0));
  }
}

void c06ppf_case(int m, int n, int samples) {
  const std::vector<int> ks = frequencies(n, samples);
  // Element k of sequence s lives at x[s + k*M], and each sequence has N+2 slots, so x holds
  // M*(N+2) doubles.
  const int cols = n + 2;
  std::vector<double> work(2 * n + cols * m + 1);
  char record[KIV2_RECORD_LEN + 1];
  // Expected first workspace element: 1 for N = 1, 3N for one sequence, else (N+2)M + 2N. For M =
  // 3 and N = 10 that is 36 + 20 = 56.
  const double used = n == 1 ? 1.0 : m == 1 ? 3.0 * n : (n + 2.0) * m + 2.0 * n;
  {  // forward: real rows to conjugate-even rows
    std::vector<double> x = fftest::random_reals(static_cast<std::size_t>(m) * cols, 7 + n);
    std::vector<std::vector<double>> rows(m, std::vector<double>(n));
    // Each sequence is copied out before the in-place transform overwrites x, to feed the
    // reference DFT.
    for (int s = 0; s < m; ++s)
      for (int k = 0; k < n; ++k) rows[s][k] = x[s + k * m];
    int ifail = 1;
    C06PPF("f", m, n, x.data(), work.data(), record, &ifail, 1, KIV2_RECORD_LEN);
    ASSERT_EQ(ifail, 0);
    EXPECT_EQ(work[0], used);
    for (int s = 0; s < m; ++s) {
      const std::vector<cd> z = unpack_conjugate_even(x.data() + s, n, m);
      check(pick(z, ks), fftest::dft(rows[s], -1, ks), n, "C06PPF F");
      // Slot 1 is the imaginary part of frequency 0, which must be exactly zero for real input.
      EXPECT_EQ(x[s + m], 0.0);
      EXPECT_EQ(x[s + (n + 1) * m], 0.0);  // b_{N/2}, or the spare element
    }
  }
  {  // backward: conjugate-even rows to real rows
    std::vector<double> x = fftest::random_reals(static_cast<std::size_t>(m) * cols, 9 + n);
    std::vector<std::vector<cd>> spectra;
    // A conjugate-even input needs zero imaginary parts at frequency 0 and, for even N, at N/2.
    // The random values there are cleared before the reference spectrum is read from the same
    // array.
    for (int s = 0; s < m; ++s) {
      x[s + m] = 0.0;  // b_0
      if (n % 2 == 0) x[s + (n + 1) * m] = 0.0;
      spectra.push_back(unpack_conjugate_even(x.data() + s, n, m));
    }
    int ifail = 1;
    C06PPF("B", m, n, x.data(), work.data(), record, &ifail, 1, KIV2_RECORD_LEN);
    ASSERT_EQ(ifail, 0);
    for (int s = 0; s < m; ++s) {
      std::vector<cd> got;
      // Backward output is real, so slot j of sequence s is compared as a complex number with a
      // zero imaginary part.
      for (int j : ks) got.push_back(x[s + j * m]);
      check(got, fftest::dft(spectra[s], 1, ks), n, "C06PPF B");
      // After the backward transform, the two trailing slots N and N+1 of each sequence must be
      // zero.
      EXPECT_EQ(x[s + n * m], 0.0);
      EXPECT_EQ(x[s + (n + 1) * m], 0.0);
    }
  }
}

void c06faf_case(int n, int samples) {
  const std::vector<int> ks = frequencies(n, samples);
  std::vector<double> work(n);
  char record[KIV2_RECORD_LEN + 1];
  {
    std::vector<double> x = fftest::random_reals(n, 3 + n);
    const std::vector<cld> ref = fftest::dft(x, -1, ks);
    int ifail = 1;
    C06FAF(x.data(), n, work.data(), record, &ifail, KIV2_RECORD_LEN);
    ASSERT_EQ(ifail, 0);
    check(pick(unpack(x), ks), ref, n, "C06FAF");
  }
  {  // Hermitian synthesis: the minus sign on Hermitian data
    // Any N reals form a valid packed spectrum, because unpack supplies the zero imaginary parts
    // at 0 and N/2 itself.
    std::vector<double> x = random_packed(n, 5 + n);
    const std::vector<cld> ref = fftest::dft(unpack(x), -1, ks);
    int ifail = 1;
    C06FBF(x.data(), n, work.data(), record, &ifail, KIV2_RECORD_LEN);
    ASSERT_EQ(ifail, 0);
    std::vector<cd> got;
    for (int j : ks) got.push_back(x[j]);
    check(got, ref, n, "C06FBF");
  }
}

// M sequences through C06PRF (by rows) and C06PSF (by columns).
void multiple_case(int m, int n) {
  // The same M*N values are read two ways: for C06PRF, sequence s is data[s + k*M]; for C06PSF, it
  // is data[k + s*N].
  std::vector<cd> data = fftest::random_complex(static_cast<std::size_t>(m) * n, 11 + n);
  std::vector<cd> work((m + 1) * n);
  char record[KIV2_RECORD_LEN + 1];
  for (const char* dir : {"F", "B"}) {
    const int sign = dir[0] == 'F' ? -1 : 1;
    std::vector<cd> rows(data), cols(data);  // the same values, read two ways
    int ifail = 1;
    C06PRF(dir, m, n, rows.data(), work.data(), record, &ifail, 1, KIV2_RECORD_LEN);
    ASSERT_EQ(ifail, 0);
    // Expected real part of work[0]: 1 for N = 1, 2N for one sequence, else (M+1)N. For M = 3 and
    // N = 4 that is 16.
    EXPECT_EQ(work[0].real(), n == 1 ? 1.0 : m == 1 ? 2.0 * n : (m + 1.0) * n);
    // Here the dimensions are passed as N then M, the reverse of the C06PRF call.
    C06PSF(dir, n, m, cols.data(), work.data(), record, &ifail, 1, KIV2_RECORD_LEN);
    ASSERT_EQ(ifail, 0);
    EXPECT_EQ(work[0].real(), n == 1 ? 1.0 : m == 1 ? 2.0 * n : (m + 1.0) * n);
    for (int s = 0; s < m; ++s) {
      std::vector<cd> by_row(n), by_col(n), seq_r(n), seq_c(n);
      for (int k = 0; k < n; ++k) {
        seq_r[k] = data[s + k * m];
        by_row[k] = rows[s + k * m];
        seq_c[k] = data[k + s * n];
        by_col[k] = cols[k + s * n];
      }
      check(by_row, fftest::dft(seq_r, sign), n, std::string("C06PRF ") + dir);
      check(by_col, fftest::dft(seq_c, sign), n, std::string("C06PSF ") + dir);
    }
  }
}

// True when N is at least 2 and factors wholly into 2..19 with at most 20 factors counted with
// repeats. A composite divisor such as 4 never divides what remains, because its primes are
// stripped first. So 2^20 passes, while 2^21, 23 and 1009 fail.
bool inplace_length(int n) {
  if (n < 2) return false;
  int count = 0;
  for (int d = 2; d <= 19; ++d)
    while (n % d == 0) n /= d, ++count;
  return n == 1 && count <= 20;
}

TEST(Transforms, EveryLengthUpTo300) {
  for (int n = 1; n <= 300; ++n) {
    c06pcf_case(n, kAll);
    c06ppf_case(1, n, kAll);
    // C06FAF and C06FBF run only for lengths that inplace_length accepts, so primes above 19, such
    // as 23, skip them.
    if (inplace_length(n)) c06faf_case(n, kAll);
  }
}

TEST(Transforms, SeveralSequencesAtOnce) {
  for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 12, 15, 16, 30, 49, 51, 60, 64, 97, 100, 210, 267})
    for (int m : {1, 2, 3, 5}) {
      c06ppf_case(m, n, kAll);
      multiple_case(m, n);
    }
  multiple_case(12, 12);  // the square case transposes in place
}

// Long transforms: powers of 2 up to 2^20, of 3 and of 5, products with the
// primes of the general kernels, and primes.
TEST(Transforms, LongLengths) {
  // Only 8 sampled frequencies plus at most six edges are compared, so the long double reference
  // sums at most 14 frequencies instead of N.
  constexpr int kSamples = 8;
  for (int n : {512, 1024, 4096, 1 << 14, 1 << 16, 1 << 20, 729, 6561, 59049, 625, 15625, 78125,
                2 * 3 * 5 * 7 * 11 * 13, 17 * 19 * 64, 7 * 7 * 7 * 9, 1009, 4 * 1009})
    c06pcf_case(n, kSamples);
  for (int n : {512, 1024, 4096, 1 << 14, 1 << 17, 729, 6561, 15625, 6 * 6 * 6 * 6 * 6 * 6,
                2 * 3 * 5 * 7 * 11 * 13, 17 * 19 * 64, 7 * 11 * 13 * 16, 1009, 4 * 1009})
    c06ppf_case(1, n, kSamples);
  // Eight interleaved sequences, of lengths 6054 and 1001.
  for (int n : {1009 * 6, 7 * 11 * 13}) c06ppf_case(8, n, kSamples);
  for (int n : {512, 1024, 1 << 14, 1 << 16, 729, 6561, 15625, 19 * 19 * 16,
                2 * 3 * 5 * 7 * 11 * 13, 17 * 19 * 64, 7 * 7 * 11 * 11 * 13})
    c06faf_case(n, kSamples);
}

// Forward then backward returns the data, for every routine.
TEST(Transforms, RoundTrips) {
  char record[KIV2_RECORD_LEN + 1];
  for (int n : {2, 3, 17, 36, 100, 243, 1000, 1 << 12, 1009, 7 * 11 * 13 * 17}) {
    int ifail = 1;
    const std::vector<cd> x0 = fftest::random_complex(n, n);
    std::vector<cd> x(x0), work(2 * n);
    // IFAIL is not checked here; the round trip is judged only by the data coming back within the
    // allowed error.
    C06PCF("F", x.data(), n, work.data(), record, &ifail, 1, KIV2_RECORD_LEN);
    C06PCF("B", x.data(), n, work.data(), record, &ifail, 1, KIV2_RECORD_LEN);
    check(x, std::vector<cld>(x0.begin(), x0.end()), n, "C06PCF F then B");

    // N+2 reals give the single sequence its two spare slots; only the first N are compared
    // afterwards.
    const std::vector<double> r0 = fftest::random_reals(n + 2, n);
    std::vector<double> r(r0), rwork(3 * n);
    C06PPF("F", 1, n, r.data(), rwork.data(), record, &ifail, 1, KIV2_RECORD_LEN);
    C06PPF("B", 1, n, r.data(), rwork.data(), record, &ifail, 1, KIV2_RECORD_LEN);
    check(std::vector<cd>(r.begin(), r.begin() + n), std::vector<cld>(r0.begin(), r0.begin() + n),
          n, "C06PPF F then B");

    // Of these lengths, only 1009 is rejected by inplace_length.
    if (!inplace_length(n)) continue;
    std::vector<double> s(r0.begin(), r0.begin() + n);
    // The three calls run in this order on the same array, and together they must return the
    // original N values.
    C06FAF(s.data(), n, rwork.data(), record, &ifail, KIV2_RECORD_LEN);
    C06GBF(s.data(), n, record, &ifail, KIV2_RECORD_LEN);
    C06FBF(s.data(), n, rwork.data(), record, &ifail, KIV2_RECORD_LEN);
    check(std::vector<cd>(s.begin(), s.end()), std::vector<cld>(r0.begin(), r0.begin() + n), n,
          "C06FAF, C06GBF, C06FBF");
  }
}

}  // namespace
