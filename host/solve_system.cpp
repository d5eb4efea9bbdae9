// kivhost solve's input: A and b made into the library's coordinate storage
// and checked against what the method and the preconditioner need.
#include <algorithm>
#include <cctype>
#include <cfloat>
#include <climits>
#include <cstdio>
#include <numeric>

#include "solve.hpp"

namespace kivhost::solve_cmd {

namespace {

// The first (1-based) row whose diagonal is zero, or 0.
template <class T>
int zero_diagonal(const System<T>& s) {
  for (int i = 0; i < s.n; ++i)
    if (s.diag[i] == T(0)) return i + 1;
  return 0;
}

// The first (1-based) row whose diagonal entry is zero or tiny beside the
// largest entry of its row, or 0; ROWMAX receives that row's largest entry.
template <class T>
int weak_diagonal(const System<T>& s, double& rowmax) {
  std::vector<double> largest(s.n, 0.0);
  for (int k = 0; k < s.nnz; ++k)
    largest[s.irow[k] - 1] = std::max(largest[s.irow[k] - 1], magnitude(s.a[k]));
  for (int i = 0; i < s.n; ++i)
    if (!(magnitude(s.diag[i]) > kTinyDiagonal * largest[i])) {
      rowmax = largest[i];
      return i + 1;
    }
  return 0;
}

// True when A equals its conjugate transpose, entry by entry.
template <class T>
bool hermitian(const System<T>& s) {
  std::vector<int> by_col(s.nnz);
  std::iota(by_col.begin(), by_col.end(), 0);
  std::sort(by_col.begin(), by_col.end(), [&s](int p, int q) {
    return s.icol[p] != s.icol[q] ? s.icol[p] < s.icol[q] : s.irow[p] < s.irow[q];
  });
  for (int k = 0; k < s.nnz; ++k) {
    const int t = by_col[k];
    if (s.irow[k] != s.icol[t] || s.icol[k] != s.irow[t] || s.a[k] != conj(s.a[t])) return false;
  }
  return true;
}

}  // namespace

template <class T>
int product(Entries<T>& lib, const System<T>& s, const T* x, T* y) {
  int ifail = 1;
  lib.product("N", &s.n, &s.nnz, s.a.data(), s.irow.data(), s.icol.data(), "N", x, y, &ifail, 1, 1);
  return ifail;
}

template <class T>
int build_system(const Options& opt, Entries<T>& lib, const mm::Matrix& am, const mm::Matrix* bm,
                 System<T>& s) {
  s.n = am.rows;
  // Stored triangles are mirrored: the products of the nonsymmetric
  // methods take A whole.
  for (std::size_t k = 0; k < am.values.size(); ++k) {
    const int i = am.irow[k], j = am.icol[k];
    const Complex v = am.values[k];
    s.irow.push_back(i), s.icol.push_back(j), s.a.push_back(from<T>(v));
    if (i == j || am.symmetry == mm::Symmetry::general) continue;
    const Complex w = am.symmetry == mm::Symmetry::symmetric        ? v
                      : am.symmetry == mm::Symmetry::skew_symmetric ? -v
                                                                    : std::conj(v);
    s.irow.push_back(j), s.icol.push_back(i), s.a.push_back(from<T>(w));
  }
  s.nnz = static_cast<int>(s.a.size());  // at least n and at most INT_MAX: checked by run
  {
    std::vector<int> istr(s.n + 1LL), iwork(s.n);
    int ifail = 1;
    lib.sort(&s.n, &s.nnz, s.a.data(), s.irow.data(), s.icol.data(), "F", "K", istr.data(),
             iwork.data(), &ifail, 1, 1);
    if (ifail != 0) {
      std::fprintf(stderr, "kivhost solve: the library could not sort A (IFAIL = %d)\n", ifail);
      return kExitFailed;
    }
    // An empty row or column makes A singular: no method can solve it.
    std::vector<char> used(s.n, 0);
    for (int k = 0; k < s.nnz; ++k) used[s.icol[k] - 1] = 1;
    for (int i = 0; i < s.n; ++i) {
      const bool row = istr[i] == istr[i + 1];
      if (row || !used[i])
        return input_error(kName, opt.a_path + ": " + (row ? "row " : "column ") +
                                      std::to_string(i + 1) +
                                      " of A has no entries: A is singular");
    }
  }
  std::vector<double> rowsum(s.n, 0.0);
  s.diag.assign(s.n, T(0));
  for (int k = 0; k < s.nnz; ++k) {
    rowsum[s.irow[k] - 1] += magnitude(s.a[k]);
    if (s.irow[k] == s.icol[k]) s.diag[s.irow[k] - 1] = s.a[k];
  }
  for (double r : rowsum) s.anorm = std::max(s.anorm, r);
  // Row sums of entries near the largest double overflow; the library refuses an infinite
  // ||A||, and the largest double only makes the stopping test stricter.
  s.anorm = std::min(s.anorm, DBL_MAX);

  if (bm != nullptr) {
    for (const auto& v : bm->values) s.b.push_back(from<T>(v));
  } else {
    std::vector<T> ones(s.n, T(1));
    s.b.resize(s.n);
    if (product(lib, s, ones.data(), s.b.data()) != 0) {
      std::fprintf(stderr, "kivhost solve: the library's product failed\n");
      return kExitFailed;
    }
    for (const T& v : s.b)
      if (!std::isfinite(magnitude(v)))
        return input_error(kName,
                           opt.a_path + ": A times a vector of ones overflows; give b in a file");
  }

  const bool symmetric = opt.symmetric_method();
  if (symmetric) {
    if (!hermitian(s))
      return usage_error(kName, opt.a_path + ": --method " + opt.method + " needs a " +
                                    (std::is_same_v<T, double> ? "symmetric" : "Hermitian") +
                                    " matrix; A is not");
    std::vector<double> sums(s.n, 0.0);
    for (int k = 0; k < s.nnz; ++k)
      if (s.icol[k] <= s.irow[k]) {
        s.lower_a.push_back(s.a[k]);
        s.lower_irow.push_back(s.irow[k]);
        s.lower_icol.push_back(s.icol[k]);
        sums[s.irow[k] - 1] += parts(s.a[k]);
        if (s.icol[k] != s.irow[k]) sums[s.icol[k] - 1] += parts(s.a[k]);
      }
    s.lower_nnz = static_cast<int>(s.lower_a.size());
    for (double r : sums) s.lower_anorm = std::max(s.lower_anorm, r);
    s.lower_anorm = std::min(s.lower_anorm, DBL_MAX);
  }
  if (opt.precon == "jacobi" || opt.precon == "ssor")
    if (const int i = zero_diagonal(s); i != 0)
      return usage_error(kName, opt.a_path + ": --precon " + opt.precon +
                                    " needs a nonzero diagonal; A(" + std::to_string(i) + "," +
                                    std::to_string(i) + ") is zero");
  return 0;
}

template <class T>
void choose_pivoting(const Options& opt, const System<T>& s, std::string& pstrat,
                     std::string& why) {
  pstrat = opt.pstrat, why = "--pstrat";
  if (opt.precon == "ilu" && pstrat.empty()) {
    double rowmax = 0.0;
    if (const int i = weak_diagonal(s, rowmax); i != 0) {
      pstrat = "partial";
      char text[160];
      if (s.diag[i - 1] == T(0))
        std::snprintf(text, sizeof text, "the default: A(%d,%d) is zero", i, i);
      else
        std::snprintf(text, sizeof text,
                      "the default: |A(%d,%d)| = %.1e is tiny beside %.1e in its row", i, i,
                      magnitude(s.diag[i - 1]), rowmax);
      why = text;
    } else {
      pstrat = "none";
      why = "the default: no zero or tiny diagonal entry";
    }
  }
}

// The lengths a solve hands the library are ints: the first that would not
// fit, as a usage message, or "".  LWORK receives the drivers' workspace
// (ILU_DRIVER's, or DRIVER's with a diagonal preconditioner), each length as
// the library computes it.
std::string oversize(const Options& opt, int n, int nnz, int lower_nnz, int m,
                     const std::string& method, const char* ilu_driver, const char* driver,
                     long long& lwork) {
  static const auto driver_lwork = KIVHOST_EXTENSION(kiv2_driver_lwork);
  static const auto factor_liwork = KIVHOST_EXTENSION(kiv2_factor_liwork);
  static const auto factor_la = KIVHOST_EXTENSION(kiv2_factor_la);
  const char* what = nullptr;
  long long need = 0;
  auto check = [&](const char* name, long long length) {
    if (what == nullptr && length > INT_MAX) what = name, need = length;
  };
  const long long preconditioner = 2LL * n + 1;  // IWORK of the diagonal preconditioners
  if (!opt.symmetric_method()) {
    const bool ilu = opt.precon == "ilu";
    // 'J' as the longest of DRIVER's (its inverse diagonal shares WORK).
    lwork = driver_lwork(ilu ? ilu_driver : driver, method.c_str(), "J", n, m);
    check("the solver's workspace", lwork);
    check("the preconditioner's workspace", preconditioner);
    if (ilu) {
      check("the incomplete LU factorisation's workspace",
            factor_liwork("F11DAF", n, nnz, 0, 0));
      check("the incomplete LU factor", factor_la(nnz));
    }
  } else {
    lwork = driver_lwork("F11JQF", method.c_str(), nullptr, n, 0);
    check("the solver's workspace", lwork);
    check("the preconditioner's workspace", preconditioner);
    if (opt.precon == "ic") {
      const long long la = factor_la(lower_nnz);
      check("the incomplete Cholesky factor", la);
      check("the incomplete Cholesky factorisation's workspace",
            la > INT_MAX ? la : factor_liwork("F11JAF", n, lower_nnz, static_cast<int>(la), -1));
    }
  }
  if (what == nullptr) return "";
  return opt.a_path + ": n = " + std::to_string(n) + " is too large for the library: " + what +
         " needs " + std::to_string(need) + " elements, more than an int can count";
}

// Both scalar types, for the command in cli_solve.cpp.
template int product<double>(Entries<double>& lib, const System<double>& s, const double* x,
                             double* y);
template int product<Complex>(Entries<Complex>& lib, const System<Complex>& s, const Complex* x,
                              Complex* y);
template int build_system<double>(const Options& opt, Entries<double>& lib, const mm::Matrix& am,
                                  const mm::Matrix* bm, System<double>& s);
template int build_system<Complex>(const Options& opt, Entries<Complex>& lib, const mm::Matrix& am,
                                   const mm::Matrix* bm, System<Complex>& s);
template void choose_pivoting<double>(const Options& opt, const System<double>& s,
                                      std::string& pstrat, std::string& why);
template void choose_pivoting<Complex>(const Options& opt, const System<Complex>& s,
                                       std::string& pstrat, std::string& why);

}  // namespace kivhost::solve_cmd
