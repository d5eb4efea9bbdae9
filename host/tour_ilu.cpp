// Tour stop of the incomplete LU preconditioner: a real matrix from the
// shared Matrix Market collection, sorted into coordinate storage by
// F11ZAF, factorised by F11DAF and solved in one call by F11DCF.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "tour.hpp"

namespace {

// The matrix as the file lists it (a symmetric file: both triangles),
// unsorted; false when the file cannot be read.
bool read_matrix(const std::string& path, int* n, std::vector<double>* a, std::vector<int>* irow,
                 std::vector<int>* icol) {
  // Returns false when the file cannot be opened, and *n is left untouched in that case.
  std::FILE* f = std::fopen(path.c_str(), "r");
  if (f == nullptr) return false;
  char line[256];
  bool symmetric = false;
  int rows = 0, cols = 0, entries = 0;
  while (std::fgets(line, sizeof line, f) != nullptr) {
    // Any comment line containing "symmetric", the banner included, marks the file as symmetric;
    // the first line that is not a comment is taken as the size line.
    if (line[0] == '%') {
      symmetric = symmetric || std::string_view(line).find("symmetric") != std::string_view::npos;
      continue;
    }
    std::sscanf(line, "%d %d %d", &rows, &cols, &entries);
    break;
  }
  // Reading stops early at the first entry that fails to parse, so a truncated file yields fewer
  // entries rather than an error.
  for (int k = 0; k < entries; ++k) {
    int i = 0, j = 0;
    double v = 0.0;
    if (std::fscanf(f, "%d %d %lf", &i, &j, &v) != 3) break;
    a->push_back(v), irow->push_back(i), icol->push_back(j);
    // A symmetric file lists one triangle, so each off-diagonal entry (i, j) is also stored as (j,
    // i); a diagonal entry is stored once.
    if (symmetric && i != j) a->push_back(v), irow->push_back(j), icol->push_back(i);
  }
  std::fclose(f);
  *n = rows;
  // A missing size line leaves rows at 0 and so returns false; a non-square matrix also returns
  // false, though *n is still set.
  return rows > 0 && rows == cols;
}

std::vector<double> read_vector(const std::string& path) {
  std::vector<double> v;
  std::FILE* f = std::fopen(path.c_str(), "r");
  if (f == nullptr) return v;
  char line[256];
  int rows = 0, cols = 0;
  // The first non-comment line with two integers is the array header; then up to ROWS values
  // follow, one per read.
  while (std::fgets(line, sizeof line, f) != nullptr)
    if (line[0] != '%' && std::sscanf(line, "%d %d", &rows, &cols) == 2) break;
  double x = 0.0;
  // A short or unreadable file gives a shorter vector, which the caller catches by comparing its
  // size with N.
  for (int i = 0; i < rows && std::fscanf(f, "%lf", &x) == 1; ++i) v.push_back(x);
  std::fclose(f);
  return v;
}

void ilu_solve() {
  const std::string path = kivhost::sample_matrix("sherman1.mtx");
  int n = 0;
  std::vector<double> a;
  std::vector<int> irow, icol;
  if (path.empty() || !read_matrix(path, &n, &a, &irow, &icol)) {
    std::printf("sherman1.mtx not found among the sample matrices: stop skipped\n");
    return;
  }
  // The right-hand side is looked up in the same directory as the matrix, by stripping the file
  // name off the path.
  const std::string dir = path.substr(0, path.size() - std::strlen("sherman1.mtx"));
  const std::vector<double> b = read_vector(dir + "sherman1_rhs1.mtx");
  if (static_cast<int>(b.size()) != n) {
    std::printf("sherman1_rhs1.mtx not readable: stop skipped\n");
    return;
  }

  // Room behind the matrix for the factor.
  int nnz = static_cast<int>(a.size());
  // Four times the entry count leaves room for the factor behind the first NNZ positions.
  const int la = 4 * nnz;
  a.resize(la), irow.resize(la), icol.resize(la);
  const int liwork =
      static_cast<int>(KIVHOST_EXTENSION(kiv2_factor_liwork)("F11DAF", n, nnz, la, 0));
  std::vector<int> istr(n + 1), iwork(liwork);
  int ifail = 1;
  const auto sort = KIVHOST_ENTRY(F11ZAF_HOST);
  // NNZ is passed by address and printed afterwards, so the count shown is the one the sort
  // leaves; the trailing 1s are the lengths of "S" and "R".
  sort(&n, &nnz, a.data(), irow.data(), icol.data(), "S", "R", istr.data(), iwork.data(), &ifail, 1,
       1);
  std::printf("sherman1: N = %d, %d entries in coordinate storage (F11ZAF, IFAIL %d)\n", n, nnz,
              ifail);

  std::printf("%-9s %6s %7s %7s %6s %11s %14s\n", "method", "LFILL", "NNZFAC", "NPVMOD", "IFAIL",
              "iterations", "max|b - Ax|");
  // Four rows in all: each of LFILL 0 and 1 with both RGMRES and BICGSTAB.
  for (const int lfill : {0, 1})
    for (const char* method : {"RGMRES", "BICGSTAB"}) {
      // The factor overwrites the positions behind NNZ on every call.
      std::vector<int> ipivp(n), ipivq(n), idiag(n);
      const double dtol = 0.0;
      int nnzfac = 0, npvmod = 0;
      ifail = 1;
      const auto factor = KIVHOST_ENTRY(F11DAF_HOST);
      factor(&n, &nnz, a.data(), &la, irow.data(), icol.data(), &lfill, &dtol, "N", "N",
             ipivp.data(), ipivq.data(), istr.data(), idiag.data(), &nnzfac, &npvmod, iwork.data(),
             &liwork, &ifail, 1, 1);
      // The first letter selects M: 30 for "RGMRES" and 2 for "BICGSTAB".
      const int m = method[0] == 'R' ? 30 : 2, maxitn = 1000;
      const double tol = 1e-10;
      // The workspace depends on the method and on M, so it is recomputed for each row.
      const int lwork =
          static_cast<int>(KIVHOST_EXTENSION(kiv2_driver_lwork)("F11DCF", method, nullptr, n, m));
      std::vector<double> x(n, 0.0), work(lwork);
      double resnrm = 0.0;
      int nits = 0;
      ifail = 1;
      const auto solve = KIVHOST_ENTRY(F11DCF_HOST);
      // The last argument is the length of the method name, 6 for "RGMRES" or 8 for "BICGSTAB".
      solve(method, &n, &nnz, a.data(), &la, irow.data(), icol.data(), ipivp.data(), ipivq.data(),
            istr.data(), idiag.data(), b.data(), &m, &tol, &maxitn, x.data(), &resnrm, &nits,
            work.data(), &lwork, &ifail, static_cast<int>(std::string_view(method).size()));
      // The residual computed here, from the matrix in the first NNZ positions.
      std::vector<double> r(b);
      // Coordinates are 1-based, hence the -1s, and only the first NNZ positions are read, so the
      // factor stored behind them does not enter the residual.
      for (int k = 0; k < nnz; ++k) r[irow[k] - 1] -= a[k] * x[icol[k] - 1];
      double worst = 0.0;
      for (double v : r) worst = std::fmax(worst, std::fabs(v));
      std::printf("%-9s %6d %7d %7d %6d %11d %14.3e\n", method, lfill, nnzfac, npvmod, ifail,
                  nits, worst);
    }
}

}  // namespace

// Order 65 runs this stop after the quadrature stops (50 and 51) and before the incomplete
// Cholesky stops (66 and 67).
KIVHOST_STOP(65, "Incomplete LU: one-call solve of sherman1", ilu_solve, F11ZAF_HOST, F11DAF_HOST,
             F11DCF_HOST);
