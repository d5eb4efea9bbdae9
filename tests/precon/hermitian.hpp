// Hermitian test matrices in symmetric coordinate storage (the lower
// triangle) and their full dense form.
#pragma once

#include <cstdio>
#include <cstring>
#include <string>

#include "precon.hpp"

namespace prec {

using kivtest::num;

// A random Hermitian matrix as its lower triangle in SCS: about PER_ROW
// complex entries a row below the diagonal, a real diagonal of the row's
// absolute sum plus SHIFT (positive definite when SHIFT > 0).
inline Coo<Complex> random_hermitian(int n, int per_row, double shift, unsigned seed) {
  std::mt19937 gen(seed);
  std::map<std::pair<int, int>, Complex> m;
  std::vector<double> sum(n + 1);
  for (int i = 2; i <= n; ++i)
    for (int k = 0; k < per_row; ++k) {
      const int j = std::uniform_int_distribution<int>(1, i - 1)(gen);
      if (m.count({i, j})) continue;
      const Complex v = random_value<Complex>(gen);
      m[{i, j}] = v;
      sum[i] += std::abs(v);
      sum[j] += std::abs(v);
    }
  for (int i = 1; i <= n; ++i) m[{i, i}] = sum[i] + shift;
  return from_map(n, m);
}

// The full matrix of a lower triangle, row-major.
inline std::vector<Complex> full(const Coo<Complex>& s) {
  const int n = s.n;
  std::vector<Complex> d(static_cast<std::size_t>(n) * n);
  for (int k = 0; k < s.nnz(); ++k) {
    const int i = s.irow[k] - 1, j = s.icol[k] - 1;
    d[i * n + j] = s.a[k];
    d[j * n + i] = std::conj(s.a[k]);
  }
  return d;
}

// The workspace of CG (6N) or SYMMLQ (7N) with the vector V of the
// drivers and the state block.
inline long long hermitian_lwork(const char* method, long long n) {
  return (std::strncmp(method, "CG", 2) == 0 ? 6 : 7) * n + 120;
}

// The incomplete Cholesky factor of F11JNF with everything it returns.
struct Ic {
  int n = 0, nnz = 0, la = 0;
  std::vector<Complex> a;
  std::vector<int> irow, icol, ipiv, istr;
  int ifail = 0;
};

inline Ic factorise(const Coo<Complex>& m, int lfill) {
  Ic f;
  f.n = m.n;
  f.nnz = m.nnz();
  f.la = 3 * f.nnz + 20 * m.n;
  f.a.assign(f.la, 0.0);
  f.irow.assign(f.la, 0);
  f.icol.assign(f.la, 0);
  std::copy(m.a.begin(), m.a.end(), f.a.begin());
  std::copy(m.irow.begin(), m.irow.end(), f.irow.begin());
  std::copy(m.icol.begin(), m.icol.end(), f.icol.begin());
  f.ipiv.assign(m.n, 0);
  f.istr.assign(m.n + 1, 0);
  std::vector<int> iwork(2 * f.la - 3 * f.nnz + 7 * m.n + 1);
  int nnzfac = 0, npvmod = 0;
  char rec[KIV2_RECORD_LEN + 1];
  f.ifail = 1;
  F11JNF(f.n, f.nnz, f.a.data(), f.la, f.irow.data(), f.icol.data(), lfill, 0.0, "N", 0.0, "M",
         f.ipiv.data(), f.istr.data(), &nnzfac, &npvmod, iwork.data(),
         static_cast<int>(iwork.size()), rec, &f.ifail, 1, 1, KIV2_RECORD_LEN);
  return f;
}

}  // namespace prec
