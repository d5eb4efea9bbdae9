// LU and Cholesky factorisations and the scaled triangular solve.  Each
// factorisation reads its block size from the tuning store: at most 1 (the
// initial value) runs the unblocked form, a larger one LAPACK's blocked
// algorithm over DTRSM and DGEMM (ZHERK, ZGEMM and ZTRSM for Cholesky).
#include <algorithm>
#include <cstring>

#include "dense/checks.hpp"
#include "frame/entries.hpp"
#include "dense/ops.hpp"

namespace {

namespace f = kiv::fortran;
using namespace kiv::dense;

// Argument positions count from one in the standard list (M, N, A, LDA, IPIV, INFO): M and N are
// checked as dimensions, and LDA, the fourth, is checked against the row count M.
constexpr Checks kGetrf{dim(1), dim(2), ld(4, rows(1))};
// UPLO must be one of the kUplo letters, N is a dimension, and LDA is checked against N.
constexpr Checks kPotrf{option(1, kUplo), dim(2), ld(4, rows(2))};
// NORMIN, the fourth argument, may only be Y or N; LDA, the seventh, is checked against N, the
// fifth.
constexpr Checks kLatrs{option(1, kUplo), option(2, kTrans), option(3, kDiag), option(4, "YN"),
                        dim(5),           ld(7, rows(5))};
// Hidden length passed to the package with each character argument, so only the first letter of
// texts such as Upper or Conjugate transpose is read.
constexpr f::len kOne = 1;

// A = P*L*U of a checked, non-empty matrix, in panels of NB columns.
template <class T>
void lu_blocked(int m, int n, T* a, int lda, int* ipiv, int* info, int nb) {
  // Address of the 1-based element (i, j) in column-major storage; the column offset is formed in
  // long so (j - 1) * lda cannot overflow int. With lda = 10, at(2, 3) is a + 21.
  const auto at = [&](int i, int j) { return a + (i - 1) + static_cast<long>(j - 1) * lda; };
  const int k = std::min(m, n);
  *info = 0;
  // Panels of NB columns run along the diagonal: with k = 10 and nb = 4 they start at j = 1, 5 and
  // 9 and are 4, 4 and 2 wide.
  for (int j = 1; j <= k; j += nb) {
    const int jb = std::min(k - j + 1, nb);
    int panel_info = 0;
    // Only rows j to m of the panel are factored, so the pivots and any singular column the panel
    // reports count from its own first row and column.
    kiv::dense::getf2(m - j + 1, jb, at(j, j), lda, ipiv + j - 1, &panel_info);
    // Keeps only the first zero pivot, shifted to a global column: a panel at j = 5 reporting 2
    // gives info 6. Later panels are still factored.
    if (*info == 0 && panel_info > 0) *info = panel_info + j - 1;
    const int last = std::min(m, j + jb - 1);
    // Turns the panel's pivots into global row numbers, which the swaps below and the caller rely
    // on.
    for (int i = j; i <= last; ++i) ipiv[i - 1] += j - 1;
    // Applies the panel's row interchanges to the j - 1 columns already factored on its left.
    kiv::dense::laswp(j - 1, a, lda, j, last, ipiv);
    if (j + jb <= n) {
      // The same swaps go to the columns right of the panel before those columns are updated from
      // it.
      kiv::dense::laswp(n - j - jb + 1, at(1, j + jb), lda, j, last, ipiv);
      // Forms the panel's block row of U by solving with the panel's unit lower triangle.
      kiv::dense::trsm("Left", "Lower", "No transpose", "Unit", jb, n - j - jb + 1, T(1), at(j, j),
                       lda, at(j, j + jb), lda);
      // The trailing submatrix loses the product of the panel's lower part and the new row of U;
      // this is skipped when no rows remain below the panel.
      if (j + jb <= m)
        kiv::dense::gemm("No transpose", "No transpose", m - j - jb + 1, n - j - jb + 1, jb, T(-1),
                         at(j + jb, j), lda, at(j, j + jb), lda, T(1), at(j + jb, j + jb), lda);
    }
  }
}

// LU with the checks and the choice of path; TUNING names the store's slot.
template <class T>
void lu(const char (&name)[14], const char* tuning, int m, int n, T* a, int lda, int* ipiv,
        int* info) {
  *info = silent_info(name, kGetrf, m, n, a, lda, ipiv, info);
  // A failed check or an empty matrix returns here, with INFO as the check left it.
  if (*info != 0 || m == 0 || n == 0) return;
  const int nb = kiv::dense::tuning_parameter(1, tuning);
  // A block size of at least min(m, n) would give a single panel, so the unblocked form runs in
  // that case too.
  if (nb <= 1 || nb >= std::min(m, n))
    kiv::dense::getf2(m, n, a, lda, ipiv, info);
  else
    lu_blocked(m, n, a, lda, ipiv, info, nb);
}

// Pivots stored as 32-bit integers at the start of PIV's memory are widened
// in place to doubles, the last first: the double of pivot i covers the
// integers 2i and 2i+1, which are read by then (or, for i = 0, read first).
void widen_pivots(double* piv, int k) {
  // With k = 3 and stored integers 2, 3, 3: i = 2 reads bytes 8 to 11 and writes 16 to 23, i = 1
  // reads 4 to 7 and writes 8 to 15, and i = 0 reads 0 to 3 and writes 0 to 7. memcpy keeps the
  // int and double views of the memory from aliasing through typed pointers.
  auto* bytes = reinterpret_cast<unsigned char*>(piv);
  for (int i = k - 1; i >= 0; --i) {
    int p;
    std::memcpy(&p, bytes + 4 * static_cast<long>(i), sizeof p);
    // The conversion is exact, since every int is representable in a double.
    const double d = p;
    std::memcpy(bytes + 8 * static_cast<long>(i), &d, sizeof d);
  }
}

// Cholesky factorisation, blocked as LAPACK's ZPOTRF.
void cholesky(const char (&name)[14], Option uplo, int n, z* a, int lda, int* info) {
  *info = silent_info(name, kPotrf, uplo, n, a, lda, info);
  if (*info != 0 || n == 0) return;
  const bool upper = uplo.letter() == 'U';
  const char* u = upper ? "Upper" : "Lower";
  const int nb = kiv::dense::tuning_parameter(1, "F07FRF");
  // The unblocked form also runs when blocking would give a single block.
  if (nb <= 1 || nb >= n) return f::zpotf2_(u, &n, a, &lda, info, kOne);
  const auto at = [&](int i, int j) { return a + (i - 1) + static_cast<long>(j - 1) * lda; };
  // Each diagonal block is first updated by the j - 1 rows or columns already factored; for j = 1
  // that count is 0, so the update has no terms.
  for (int j = 1; j <= n; j += nb) {
    const int jb = std::min(nb, n - j + 1);
    const int rest = n - j - jb + 1;
    // The trailing 1, 1 are the hidden lengths of the two option texts. In the upper case the
    // block loses U01^H * U01 from the rows above it; in the lower case it loses L10 * L10^H from
    // the columns to its left.
    if (upper)
      ZHERK(u, "Conjugate transpose", jb, j - 1, -1.0, at(1, j), lda, 1.0, at(j, j), lda, 1, 1);
    else
      ZHERK(u, "No transpose", jb, j - 1, -1.0, at(j, 1), lda, 1.0, at(j, j), lda, 1, 1);
    f::zpotf2_(u, &jb, at(j, j), &lda, info, kOne);
    // The block's INFO is made global and returned at once: j = 65 with a block report of 3 gives
    // 67, and later blocks are left untouched.
    if (*info != 0) {
      *info += j - 1;
      return;
    }
    if (rest <= 0) continue;
    if (upper) {
      // Upper: the block row to the right first loses the contribution of the rows above it, then
      // is solved against the conjugate transpose of the block's factor.
      kiv::dense::gemm("Conjugate transpose", "No transpose", jb, rest, j - 1, z(-1), at(1, j), lda,
                       at(1, j + jb), lda, z(1), at(j, j + jb), lda);
      kiv::dense::trsm("Left", u, "Conjugate transpose", "Non-unit", jb, rest, z(1), at(j, j), lda,
                       at(j, j + jb), lda);
    } else {
      // Lower: the block column below is updated in the same way, then solved from the right.
      kiv::dense::gemm("No transpose", "Conjugate transpose", rest, jb, j - 1, z(-1), at(j + jb, 1),
                       lda, at(j, 1), lda, z(1), at(j + jb, j), lda);
      kiv::dense::trsm("Right", u, "Conjugate transpose", "Non-unit", rest, jb, z(1), at(j, j), lda,
                       at(j + jb, j), lda);
    }
  }
}

}  // namespace

extern "C" {

void KIV_CALL F07ADF_DGETRF(int, int m, int n, double* a, int lda, int* ipiv, int* info) {
  // The 13-character name is the one check failures report, and F07ADF names the tuning slot.
  lu("F07ADF/DGETRF", "F07ADF", m, n, a, lda, ipiv, info);
}
KIV_ENTRIES(F07ADF_DGETRF, F07ADF, DGETRF, (int m, int n, double* a, int lda, int* ipiv, int* info),
            (m, n, a, lda, ipiv, info))

void KIV_CALL F07ARF_ZGETRF(int, int m, int n, kiv2_complex* a, int lda, int* ipiv, int* info) {
  lu("F07ARF/ZGETRF", "F07ARF", m, n, a, lda, ipiv, info);
}
KIV_ENTRIES(F07ARF_ZGETRF, F07ARF, ZGETRF,
            (int m, int n, kiv2_complex* a, int lda, int* ipiv, int* info),
            (m, n, a, lda, ipiv, info))

void KIV_CALL DGETF2(int m, int n, double* a, int lda, int* ipiv, int* info) {
  *info = silent_info("F07ADZ/DGETF2", kGetrf, m, n, a, lda, ipiv, info);
  // The unblocked standard routine reports errors under its own name and skips the package for
  // empty matrices.
  if (*info == 0 && m > 0 && n > 0) f::dgetf2_(&m, &n, a, &lda, ipiv, info);
}
void KIV_CALL ZGETF2(int m, int n, kiv2_complex* a, int lda, int* ipiv, int* info) {
  *info = silent_info("F07ARZ/ZGETF2", kGetrf, m, n, a, lda, ipiv, info);
  if (*info == 0 && m > 0 && n > 0) f::zgetf2_(&m, &n, a, &lda, ipiv, info);
}

// The pivots go to PIV's memory as integers first, then widen to doubles.
void KIV_CALL F07ADG(int m, int n, double* a, int lda, double* piv, int* info) {
  // PIV is a double array, so the k pivots written as 32-bit integers fill only the first half of
  // its bytes; the name is padded to 13 characters to fit char[14].
  lu("F07ADG       ", "F07ADG", m, n, a, lda, reinterpret_cast<int*>(piv), info);
  // Widening runs whenever INFO is not negative, so the pivots are still widened when a zero pivot
  // was reported. When min(m, n) is 0 the loop does nothing.
  if (*info >= 0) widen_pivots(piv, std::min(m, n));
}
void KIV_CALL F07ADH(int m, int n, double* a, int lda, double* piv, int* info) {
  *info = silent_info("F07ADG       ", kGetrf, m, n, a, lda, piv, info);
  if (*info != 0 || m == 0 || n == 0) return;
  f::dgetf2_(&m, &n, a, &lda, reinterpret_cast<int*>(piv), info);
  widen_pivots(piv, std::min(m, n));
}

void KIV_CALL F07FRF_ZPOTRF(int, const char* uplo, int n, kiv2_complex* a, int lda, int* info,
                            int uplo_len) {
  cholesky("F07FRF/ZPOTRF", {uplo, uplo_len}, n, a, lda, info);
}
KIV_ENTRIES(F07FRF_ZPOTRF, F07FRF, ZPOTRF,
            (const char* uplo, int n, kiv2_complex* a, int lda, int* info, int uplo_len),
            (uplo, n, a, lda, info, uplo_len))

void KIV_CALL F07FRZ(const char* uplo, int n, kiv2_complex* a, int lda, int* info, int uplo_len) {
  *info = silent_info("F07FRZ/ZPOTF2", kPotrf, Option{uplo, uplo_len}, n, a, lda, info);
  if (*info == 0 && n > 0) f::zpotf2_(uplo, &n, a, &lda, info, kOne);
}
void KIV_CALL ZPOTF2(const char* uplo, int n, kiv2_complex* a, int lda, int* info, int uplo_len) {
  // Forwarding means check failures are reported under the name F07FRZ/ZPOTF2.
  F07FRZ(uplo, n, a, lda, info, uplo_len);
}

void KIV_CALL ZLATRS(const char* uplo, const char* trans, const char* diag, const char* normin,
                     int n, const kiv2_complex* a, int lda, kiv2_complex* x, double* scale,
                     double* cnorm, int* info, int uplo_len, int trans_len, int diag_len,
                     int normin_len) {
  *info = silent_info("F07TUZ/ZLATRS", kLatrs, Option{uplo, uplo_len}, Option{trans, trans_len},
                      Option{diag, diag_len}, Option{normin, normin_len}, n, a, lda, x, scale,
                      cnorm, info);
  if (*info != 0) return;
  // There is no shortcut for N = 0: once the checks pass, the package always runs, and each of the
  // four options is passed with length 1.
  f::zlatrs_(uplo, trans, diag, normin, &n, a, &lda, x, scale, cnorm, info, kOne, kOne, kOne, kOne);
}

}  // extern "C"
