// kivhost solve's preconditioners: the incomplete LU and Cholesky
// factorisations, their storage grown until the factor fits.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <numeric>

#include "solve.hpp"

namespace kivhost::solve_cmd {
namespace {

// User pivots: a row order that puts a large entry of each column on the
// diagonal.  Columns in turn take the free row holding their largest entry;
// a column whose rows are all taken gets a free row left over at the end.
template <class T>
std::vector<int> row_order(const System<T>& s) {
  std::vector<int> by_col(s.nnz);
  std::iota(by_col.begin(), by_col.end(), 0);
  std::stable_sort(by_col.begin(), by_col.end(),
                   [&s](int p, int q) { return s.icol[p] < s.icol[q]; });
  std::vector<int> ipivp(s.n, 0);
  std::vector<char> taken(s.n, 0);
  std::size_t k = 0;
  for (int j = 1; j <= s.n; ++j) {
    int best = -1;
    for (; k < by_col.size() && s.icol[by_col[k]] == j; ++k) {
      const int p = by_col[k], r = s.irow[p] - 1;
      if (!taken[r] && (best < 0 || magnitude(s.a[p]) > magnitude(s.a[best]))) best = p;
    }
    if (best >= 0) {
      ipivp[j - 1] = s.irow[best];
      taken[s.irow[best] - 1] = 1;
    }
  }
  int free_row = 0;
  for (int& p : ipivp) {
    if (p != 0) continue;
    while (taken[free_row]) ++free_row;
    taken[free_row] = 1;
    p = free_row + 1;
  }
  return ipivp;
}

// The largest LA this machine can take for a factor: half its memory, at
// a value and two indices an entry and as much again of integer workspace.
template <class T>
long long memory_bound() {
  const double memory = physical_memory();
  return memory > 0.0 ? static_cast<long long>(memory / 2.0 / (sizeof(T) + 4.0 * sizeof(int)))
                      : LLONG_MAX;
}

// Says that the factor outgrew the memory bound; false.
bool outgrown(const char* kind, long long la) {
  std::fprintf(stderr,
               "kivhost solve: the incomplete %s factor outgrows %lld entries, as many as this "
               "machine's memory allows; reduce --lfill or raise --dtol\n",
               kind, la);
  return false;
}

}  // namespace

// Factorises with LA doubled while the factor does not fit, up to the most
// a factor of A can hold (every place of every row, and a pivot entry per
// row) and the memory bound; false after reporting a failure.
template <class T>
bool incomplete_lu(const Options& opt, Entries<T>& lib, const System<T>& s,
                   const std::string& pstrat, IluFactor<T>& f) {
  const long long n = s.n, nnz = s.nnz;
  const int lfill = opt.dtol_given ? -1 : opt.lfill;
  const long long most = std::min<long long>(INT_MAX, nnz + n * (n + 1));
  const long long room = memory_bound<T>();
  long long la = std::min({most, room, 3 * nnz * (std::max(lfill, 0) + 1LL) + n});
  static const auto factor_liwork = KIVHOST_EXTENSION(kiv2_factor_liwork);
  // Checked to fit beforehand.
  const int liwork = static_cast<int>(factor_liwork(Entries<T>::kIlu, s.n, s.nnz, 0, 0));
  const char* letter = pstrat == "none"      ? "N"
                       : pstrat == "user"    ? "U"
                       : pstrat == "partial" ? "P"
                                             : "C";
  std::vector<int> iwork(std::max(liwork, 1));  // -1 for no entries, which F11DAF reports
  MessageCapture capture;
  int ifail = 0;
  for (;;) {
    f.la = static_cast<int>(la);
    f.a.assign(f.la, T(0));
    f.irow.assign(f.la, 0);
    f.icol.assign(f.la, 0);
    std::copy(s.a.begin(), s.a.end(), f.a.begin());
    std::copy(s.irow.begin(), s.irow.end(), f.irow.begin());
    std::copy(s.icol.begin(), s.icol.end(), f.icol.begin());
    f.ipivq.resize(s.n);
    if (pstrat == "user") {
      f.ipivp = row_order(s);
      std::iota(f.ipivq.begin(), f.ipivq.end(), 1);
    } else {
      f.ipivp.assign(s.n, 0);
    }
    f.istr.assign(s.n + 1LL, 0);
    f.idiag.assign(s.n, 0);
    int nnzfac = 0, npvmod = 0;
    ifail = kQuietSoft;
    lib.ilu(&s.n, &s.nnz, f.a.data(), &f.la, f.irow.data(), f.icol.data(), &lfill, &opt.dtol,
            letter, opt.milu ? "M" : "N", f.ipivp.data(), f.ipivq.data(), f.istr.data(),
            f.idiag.data(), &nnzfac, &npvmod, iwork.data(), &liwork, &ifail, 1, 1);
    if (ifail == 4 && la < most) {
      if (la >= room) return outgrown("LU", la);
      la = std::min({most, room, 2 * la});
      capture.clear();
      continue;
    }
    break;
  }
  if (ifail == 0) return true;
  std::fprintf(stderr, "kivhost solve: the incomplete LU factorisation failed, IFAIL = %d: %s\n",
               ifail, capture.text().c_str());
  return false;
}

// As incomplete_lu, LA bounded by the whole lower triangle with a diagonal
// entry inserted in every row.
template <class T>
bool incomplete_cholesky(const Options& opt, Entries<T>& lib, const System<T>& s, Factor<T>& f) {
  const int n = s.n, nnz = s.lower_nnz;
  const int lfill = opt.dtol_given ? -1 : opt.lfill;
  const double dshift = 0.0;
  const long long most = std::min<long long>(INT_MAX / 2, nnz + 1LL * n * (n + 1LL) / 2 + n);
  const long long room = memory_bound<T>();
  long long la = std::min({most, room, 2LL * nnz * (std::max(lfill, 0) + 2LL) + n});
  static const auto factor_liwork = KIVHOST_EXTENSION(kiv2_factor_liwork);
  MessageCapture capture;
  int ifail = 0;
  for (;;) {
    f.la = static_cast<int>(la);
    const long long liwork = factor_liwork(Entries<T>::kIc, n, nnz, f.la, lfill);
    if (liwork > INT_MAX) {
      std::fprintf(stderr,
                   "kivhost solve: the incomplete Cholesky factorisation's workspace for LA = %d "
                   "does not fit an int\n",
                   f.la);
      return false;
    }
    const int liw = static_cast<int>(liwork);
    f.a.assign(f.la, T(0));
    f.irow.assign(f.la, 0);
    f.icol.assign(f.la, 0);
    f.ipiv.assign(n, 0);
    f.istr.assign(n + 1LL, 0);
    std::vector<int> iwork(std::max(liw, 1));  // -1 for no entries, which F11JAF reports
    std::copy(s.lower_a.begin(), s.lower_a.end(), f.a.begin());
    std::copy(s.lower_irow.begin(), s.lower_irow.end(), f.irow.begin());
    std::copy(s.lower_icol.begin(), s.lower_icol.end(), f.icol.begin());
    int nnzfac = 0, npvmod = 0;
    ifail = kQuietSoft;
    lib.ic(&n, &nnz, f.a.data(), &f.la, f.irow.data(), f.icol.data(), &lfill, &opt.dtol, "N",
           &dshift, "N", f.ipiv.data(), f.istr.data(), &nnzfac, &npvmod, iwork.data(), &liw, &ifail,
           1, 1);
    if (ifail == 4 && la < most) {
      if (la >= room) return outgrown("Cholesky", la);
      la = std::min({most, room, 2 * la});
      capture.clear();
      continue;
    }
    if (ifail == 0) return true;
    break;
  }
  std::fprintf(stderr,
               "kivhost solve: the incomplete Cholesky factorisation failed, IFAIL = %d: %s\n",
               ifail, capture.text().c_str());
  return false;
}

// Both scalar types, for the command in cli_solve.cpp.
template bool incomplete_lu<double>(const Options& opt, Entries<double>& lib,
                                    const System<double>& s, const std::string& pstrat,
                                    IluFactor<double>& f);
template bool incomplete_lu<Complex>(const Options& opt, Entries<Complex>& lib,
                                     const System<Complex>& s, const std::string& pstrat,
                                     IluFactor<Complex>& f);
template bool incomplete_cholesky<double>(const Options& opt, Entries<double>& lib,
                                          const System<double>& s, Factor<double>& f);
template bool incomplete_cholesky<Complex>(const Options& opt, Entries<Complex>& lib,
                                           const System<Complex>& s, Factor<Complex>& f);

}  // namespace kivhost::solve_cmd
