// One 64-bit hash of the outputs of 13 transforms made through the host
// wrappers (complex and real, one and many sequences, prime, power-of-two
// and 5-smooth lengths, and the in-place engine).  Every build of the
// library, on every dispatch path, must give the same value: the Windows
// smoke host prints it, and so does the FFT test on Linux.
#pragma once

#include <complex>
#include <cstdint>
#include <cstring>
#include <vector>

#include "kiv2.h"

namespace fft_hash {

struct Wrappers {
  int(KIV_CALL* c06pcf)(const char*, kiv2_complex*, const int*, kiv2_complex*, int*, int);
  int(KIV_CALL* c06ppf)(const char*, const int*, const int*, double*, double*, int*, int);
  int(KIV_CALL* c06prf)(const char*, const int*, const int*, kiv2_complex*, kiv2_complex*, int*,
                        int);
  int(KIV_CALL* c06faf)(double*, const int*, double*, int*);
};

// Data from integer arithmetic and one correctly rounded division: the same
// everywhere.
inline double datum(long long j, int seed) {
  return static_cast<double>((j * 7919 + seed * 104729LL) % 65521) / 65521.0 - 0.5;
}

// FNV-1a over the bytes of each double, least significant first.
struct Hash {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  void add(double x) {
    std::uint64_t b;
    std::memcpy(&b, &x, sizeof b);
    for (int k = 0; k < 8; ++k, b >>= 8) h = (h ^ (b & 0xff)) * 0x100000001b3ULL;
  }
};

// The hash, and the number of calls that failed (their IFAIL nonzero).
inline std::uint64_t transforms(const Wrappers& w, int* failures) {
  Hash hash;
  *failures = 0;
  int seed = 0;
  auto complex_one = [&](int n) {
    std::vector<kiv2_complex> x(n), work(2 * static_cast<long>(n));
    for (int j = 0; j < n; ++j) x[j] = kiv2_complex(datum(2 * j, seed), datum(2 * j + 1, seed));
    int ifail = 1;
    w.c06pcf("F", x.data(), &n, work.data(), &ifail, 1);
    *failures += ifail != 0;
    for (const kiv2_complex& v : x) hash.add(v.real()), hash.add(v.imag());
    ++seed;
  };
  auto real_rows = [&](int m, int n) {
    const long len = static_cast<long>(m) * (n + 2);
    std::vector<double> x(len), work(len + 2 * static_cast<long>(n) + n);
    for (long k = 0; k < len; ++k) x[k] = datum(k, seed);
    int ifail = 1;
    w.c06ppf("F", &m, &n, x.data(), work.data(), &ifail, 1);
    *failures += ifail != 0;
    for (double v : x) hash.add(v);
    ++seed;
  };
  for (int n : {1009, 100003, 256, 4096, 65536, 6000}) complex_one(n);
  for (int n : {1009, 100003, 4096, 3000}) real_rows(1, n);
  real_rows(64, 4096);
  {  // 64 complex sequences of 256 by rows
    const int m = 64, n = 256;
    std::vector<kiv2_complex> x(m * n), work((m + 1) * n);
    for (int k = 0; k < m * n; ++k) x[k] = kiv2_complex(datum(2 * k, seed), datum(2 * k + 1, seed));
    int ifail = 1;
    w.c06prf("F", &m, &n, x.data(), work.data(), &ifail, 1);
    *failures += ifail != 0;
    for (const kiv2_complex& v : x) hash.add(v.real()), hash.add(v.imag());
    ++seed;
  }
  {  // the in-place engine: 2 3 5 7 11 13
    const int n = 30030;
    std::vector<double> x(n), work(n);
    for (int j = 0; j < n; ++j) x[j] = datum(j, seed);
    int ifail = 1;
    w.c06faf(x.data(), &n, work.data(), &ifail);
    *failures += ifail != 0;
    for (double v : x) hash.add(v);
  }
  return hash.h;
}

}  // namespace fft_hash
