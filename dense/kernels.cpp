// Level-2 and level-3 kernels: each is one routine with the entry selector
// (0 library name, 1 standard name; it changes nothing) and two entries.
// Every routine checks its arguments from its kernel's description before
// the package sees them, so the package's own error handler is never
// reached.  Real and complex twins share one template.
#include <complex>
#include <type_traits>

#include "dense/blas.hpp"
#include "dense/checks.hpp"
#include "frame/entries.hpp"
#include "dense/fortran.hpp"

namespace {

namespace f = kiv::fortran;
using namespace kiv::dense;
using z = std::complex<double>;

// The standard argument lists, as the checks read them.
constexpr Checks kGemv{option(1, kTrans), dim(2), dim(3), ld(6, rows(2)), inc(8), inc(11)};
// Triangular product and solve share this list (UPLO, TRANS, DIAG, N, A, LDA, X, INCX): LDA, the
// sixth, is checked against N, and INCX, the eighth, is checked as an increment.
constexpr Checks kTrmv{option(1, kUplo), option(2, kTrans), option(3, kDiag),
                       dim(4),           ld(6, rows(4)),    inc(8)};
// Argument order is M, N, ALPHA, X, INCX, Y, INCY, A, LDA: both increments are checked, and LDA,
// the ninth, is checked against M.
constexpr Checks kGer{dim(1), dim(2), inc(5), inc(7), ld(9, rows(1))};
// Each leading dimension depends on an option. LDA must cover M when TRANSA is N and K otherwise;
// LDB must cover K when TRANSB is N and N otherwise; LDC always covers M. With TRANSA = T, M = 3
// and K = 7, LDA is checked against 7.
constexpr Checks kGemm{option(1, kTrans),
                       option(2, kTrans),
                       dim(3),
                       dim(4),
                       dim(5),
                       ld(8, rows_if(1, 'N', 3, 5)),
                       ld(10, rows_if(2, 'N', 5, 4)),
                       ld(13, rows(3))};
// LDA is checked against M when SIDE is L and against N otherwise, because A is square of that
// order on the chosen side; LDB is always checked against M.
constexpr Checks kTrsm{option(1, kSide),
                       option(2, kUplo),
                       option(3, kTrans),
                       option(4, kDiag),
                       dim(5),
                       dim(6),
                       ld(9, rows_if(1, 'L', 5, 6)),
                       ld(11, rows(5))};
// TRANS must be one of the kConjTrans letters. LDA is checked against N when TRANS is N and
// against K otherwise, and LDC against N.
constexpr Checks kHerk{option(1, kUplo), option(2, kConjTrans),        dim(3),
                       dim(4),           ld(7, rows_if(2, 'N', 3, 4)), ld(10, rows(3))};

// A one-letter option handed to the package: only its first letter counts.
constexpr f::len kOne = 1;

// True only for std::complex<double>, so each template picks the z or d package routine at compile
// time.
template <class T>
constexpr bool kComplex = std::is_same_v<T, z>;

// Returns the diagnostic name for T by reference, so the char[14] type (13 characters plus the
// terminator) reaches check intact.
template <class T>
constexpr const char (&name(const char (&real)[14], const char (&complex)[14]))[14] {
  if constexpr (kComplex<T>)
    return complex;
  else
    return real;
}

template <class T>
void gemv(Option trans, int m, int n, T alpha, const T* a, int lda, const T* x, int incx, T beta,
          T* y, int incy) {
  // The check runs before the package call on every path and carries the name of the routine the
  // user called.
  check(name<T>("F06PAF/DGEMV ", "F06SAF/ZGEMV "), kGemv, trans, m, n, alpha, a, lda, x, incx, beta,
        y, incy);
  // alpha and beta are passed by address, so the complex form hands the package the joined z
  // values.
  if constexpr (kComplex<T>)
    f::zgemv_(trans.text(), &m, &n, &alpha, a, &lda, x, &incx, &beta, y, &incy, kOne);
  else
    f::dgemv_(trans.text(), &m, &n, &alpha, a, &lda, x, &incx, &beta, y, &incy, kOne);
}

// Triangular product (SOLVE false) or solve.
template <class T, bool Solve>
void trmv(Option uplo, Option trans, Option diag, int n, const T* a, int lda, T* x, int incx) {
  // Both names are chosen per instantiation from the Solve parameter, and the reference binds to a
  // string literal.
  const auto& names =
      Solve ? name<T>("F06PJF/DTRSV ", "F06SJF/ZTRSV ") : name<T>("F06PFF/DTRMV ", "F06SFF/ZTRMV ");
  // One description serves the product and the solve, since TRMV and TRSV take the same arguments
  // in the same order.
  check(names, kTrmv, uplo, trans, diag, n, a, lda, x, incx);
  // The caller's option texts go to the package unchanged, each with length 1.
  const auto* u = uplo.text();
  const auto* t = trans.text();
  const auto* d = diag.text();
  // The four combinations of element type and operation map to ZTRSV, ZTRMV, DTRSV and DTRMV in
  // turn.
  if constexpr (kComplex<T> && Solve)
    f::ztrsv_(u, t, d, &n, a, &lda, x, &incx, kOne, kOne, kOne);
  else if constexpr (kComplex<T>)
    f::ztrmv_(u, t, d, &n, a, &lda, x, &incx, kOne, kOne, kOne);
  else if constexpr (Solve)
    f::dtrsv_(u, t, d, &n, a, &lda, x, &incx, kOne, kOne, kOne);
  else
    f::dtrmv_(u, t, d, &n, a, &lda, x, &incx, kOne, kOne, kOne);
}

// Rank-one update; CONJ conjugates y (complex only).
template <class T, bool Conj = false>
void ger(const char (&diag_name)[14], int m, int n, T alpha, const T* x, int incx, const T* y,
         int incy, T* a, int lda) {
  // The name comes from the caller because the two complex rank-one updates share T, so name<T>
  // could not tell them apart. The complex macro builds it by joining both entry names with a
  // slash and a trailing space, such as F06SMF/ZGERU followed by a space.
  check(diag_name, kGer, m, n, alpha, x, incx, y, incy, a, lda);
  // CONJ is set only in the instantiation with z, so ZGERC always receives complex data, and ZGERU
  // covers the unconjugated complex case.
  if constexpr (Conj)
    f::zgerc_(&m, &n, &alpha, x, &incx, y, &incy, a, &lda);
  else if constexpr (kComplex<T>)
    f::zgeru_(&m, &n, &alpha, x, &incx, y, &incy, a, &lda);
  else
    f::dger_(&m, &n, &alpha, x, &incx, y, &incy, a, &lda);
}

template <class T>
void gemm(Option transa, Option transb, int m, int n, int k, T alpha, const T* a, int lda,
          const T* b, int ldb, T beta, T* c, int ldc) {
  // The options, dimensions, scalars and arrays reach check in standard order, matching the
  // positions numbered in kGemm.
  check(name<T>("F06YAF/DGEMM ", "F06ZAF/ZGEMM "), kGemm, transa, transb, m, n, k, alpha, a, lda, b,
        ldb, beta, c, ldc);
  const auto* ta = transa.text();
  const auto* tb = transb.text();
  // The complex product goes to ZGEMM and the real one to DGEMM, each with length 1 for both
  // option texts.
  if constexpr (kComplex<T>)
    f::zgemm_(ta, tb, &m, &n, &k, &alpha, a, &lda, b, &ldb, &beta, c, &ldc, kOne, kOne);
  else
    f::dgemm_(ta, tb, &m, &n, &k, &alpha, a, &lda, b, &ldb, &beta, c, &ldc, kOne, kOne);
}

template <class T>
void trsm(Option side, Option uplo, Option transa, Option diag, int m, int n, T alpha, const T* a,
          int lda, T* b, int ldb) {
  // Argument order follows kTrsm, so the side option decides which dimension LDA is measured
  // against.
  check(name<T>("F06YJF/DTRSM ", "F06ZJF/ZTRSM "), kTrsm, side, uplo, transa, diag, m, n, alpha, a,
        lda, b, ldb);
  const auto* s = side.text();
  const auto* u = uplo.text();
  const auto* t = transa.text();
  const auto* d = diag.text();
  // The complex solve goes to ZTRSM and the real one to DTRSM, each option with length 1.
  if constexpr (kComplex<T>)
    f::ztrsm_(s, u, t, d, &m, &n, &alpha, a, &lda, b, &ldb, kOne, kOne, kOne, kOne);
  else
    f::dtrsm_(s, u, t, d, &m, &n, &alpha, a, &lda, b, &ldb, kOne, kOne, kOne, kOne);
}

}  // namespace

extern "C" {

// ---- y := alpha*op(A)*x + beta*y ------------------------------------------

void KIV_CALL F06PAF_DGEMV(int, const char* trans, int m, int n, double alpha, const double* a,
                           int lda, const double* x, int incx, double beta, double* y, int incy,
                           int trans_len) {
  // The braced pair builds an Option from the caller's text and its hidden length.
  gemv({trans, trans_len}, m, n, alpha, a, lda, x, incx, beta, y, incy);
}
// The first list repeats the routine's parameters without the selector, and the second forwards
// those same names to it.
KIV_ENTRIES(F06PAF_DGEMV, F06PAF, DGEMV,
            (const char* trans, int m, int n, double alpha, const double* a, int lda,
             const double* x, int incx, double beta, double* y, int incy, int trans_len),
            (trans, m, n, alpha, a, lda, x, incx, beta, y, incy, trans_len))

void KIV_CALL F06SAF_ZGEMV(int, const char* trans, int m, int n, double alpha_re, double alpha_im,
                           const kiv2_complex* a, int lda, const kiv2_complex* x, int incx,
                           double beta_re, double beta_im, kiv2_complex* y, int incy,
                           int trans_len) {
  // Complex scalars arrive as separate real and imaginary doubles and are joined into z here,
  // before the check sees them.
  gemv({trans, trans_len}, m, n, z(alpha_re, alpha_im), a, lda, x, incx, z(beta_re, beta_im), y,
       incy);
}
KIV_ENTRIES(F06SAF_ZGEMV, F06SAF, ZGEMV,
            (const char* trans, int m, int n, double alpha_re, double alpha_im,
             const kiv2_complex* a, int lda, const kiv2_complex* x, int incx, double beta_re,
             double beta_im, kiv2_complex* y, int incy, int trans_len),
            (trans, m, n, alpha_re, alpha_im, a, lda, x, incx, beta_re, beta_im, y, incy,
             trans_len))

// ---- x := op(A)*x and op(A)*x = b, A triangular ----------------------------

#define KIV_TRIANGULAR_VECTOR(ROUTINE, LIB, STD, T, SOLVE)                                      \
  void KIV_CALL ROUTINE(int, const char* uplo, const char* trans, const char* diag, int n,      \
                        const T* a, int lda, T* x, int incx, int uplo_len, int trans_len,       \
                        int diag_len) {                                                         \
    trmv<T, SOLVE>({uplo, uplo_len}, {trans, trans_len}, {diag, diag_len}, n, a, lda, x, incx); \
  }                                                                                             \
  void KIV_CALL LIB(const char* uplo, const char* trans, const char* diag, int n, const T* a,   \
                    int lda, T* x, int incx, int uplo_len, int trans_len, int diag_len) {       \
    ROUTINE(0, uplo, trans, diag, n, a, lda, x, incx, uplo_len, trans_len, diag_len);           \
  }                                                                                             \
  void KIV_CALL STD(const char* uplo, const char* trans, const char* diag, int n, const T* a,   \
                    int lda, T* x, int incx, int uplo_len, int trans_len, int diag_len) {       \
    ROUTINE(1, uplo, trans, diag, n, a, lda, x, incx, uplo_len, trans_len, diag_len);           \
  }

KIV_TRIANGULAR_VECTOR(F06PFF_DTRMV, F06PFF, DTRMV, double, false)
KIV_TRIANGULAR_VECTOR(F06PJF_DTRSV, F06PJF, DTRSV, double, true)
KIV_TRIANGULAR_VECTOR(F06SFF_ZTRMV, F06SFF, ZTRMV, kiv2_complex, false)
KIV_TRIANGULAR_VECTOR(F06SJF_ZTRSV, F06SJF, ZTRSV, kiv2_complex, true)
#undef KIV_TRIANGULAR_VECTOR

// ---- A := alpha*x*y' + A ---------------------------------------------------

void KIV_CALL F06PMF_DGER(int, int m, int n, double alpha, const double* x, int incx,
                          const double* y, int incy, double* a, int lda) {
  // The real rank-one update has a single name, which passes straight through to the check.
  ger("F06PMF/DGER  ", m, n, alpha, x, incx, y, incy, a, lda);
}
KIV_ENTRIES(F06PMF_DGER, F06PMF, DGER,
            (int m, int n, double alpha, const double* x, int incx, const double* y, int incy,
             double* a, int lda),
            (m, n, alpha, x, incx, y, incy, a, lda))

#define KIV_COMPLEX_RANK_ONE(ROUTINE, LIB, STD, CONJ)                                       \
  void KIV_CALL ROUTINE(int, int m, int n, double alpha_re, double alpha_im,                \
                        const kiv2_complex* x, int incx, const kiv2_complex* y, int incy,   \
                        kiv2_complex* a, int lda) {                                         \
    ger<z, CONJ>(#LIB "/" #STD " ", m, n, z(alpha_re, alpha_im), x, incx, y, incy, a, lda); \
  }                                                                                         \
  void KIV_CALL LIB(int m, int n, double alpha_re, double alpha_im, const kiv2_complex* x,  \
                    int incx, const kiv2_complex* y, int incy, kiv2_complex* a, int lda) {  \
    ROUTINE(0, m, n, alpha_re, alpha_im, x, incx, y, incy, a, lda);                         \
  }                                                                                         \
  void KIV_CALL STD(int m, int n, double alpha_re, double alpha_im, const kiv2_complex* x,  \
                    int incx, const kiv2_complex* y, int incy, kiv2_complex* a, int lda) {  \
    ROUTINE(1, m, n, alpha_re, alpha_im, x, incx, y, incy, a, lda);                         \
  }

KIV_COMPLEX_RANK_ONE(F06SMF_ZGERU, F06SMF, ZGERU, false)
KIV_COMPLEX_RANK_ONE(F06SNF_ZGERC, F06SNF, ZGERC, true)
#undef KIV_COMPLEX_RANK_ONE

// ---- C := alpha*op(A)*op(B) + beta*C ---------------------------------------

void KIV_CALL F06YAF_DGEMM(int, const char* transa, const char* transb, int m, int n, int k,
                           double alpha, const double* a, int lda, const double* b, int ldb,
                           double beta, double* c, int ldc, int transa_len, int transb_len) {
  // The real product is checked against kGemm in the template before DGEMM is called.
  gemm({transa, transa_len}, {transb, transb_len}, m, n, k, alpha, a, lda, b, ldb, beta, c, ldc);
}
KIV_ENTRIES(F06YAF_DGEMM, F06YAF, DGEMM,
            (const char* transa, const char* transb, int m, int n, int k, double alpha,
             const double* a, int lda, const double* b, int ldb, double beta, double* c, int ldc,
             int transa_len, int transb_len),
            (transa, transb, m, n, k, alpha, a, lda, b, ldb, beta, c, ldc, transa_len, transb_len))

void KIV_CALL F06ZAF_ZGEMM(int, const char* transa, const char* transb, int m, int n, int k,
                           double alpha_re, double alpha_im, const kiv2_complex* a, int lda,
                           const kiv2_complex* b, int ldb, double beta_re, double beta_im,
                           kiv2_complex* c, int ldc, int transa_len, int transb_len) {
  // alpha and beta are joined into z as in ZGEMV.
  gemm({transa, transa_len}, {transb, transb_len}, m, n, k, z(alpha_re, alpha_im), a, lda, b, ldb,
       z(beta_re, beta_im), c, ldc);
}
KIV_ENTRIES(F06ZAF_ZGEMM, F06ZAF, ZGEMM,
            (const char* transa, const char* transb, int m, int n, int k, double alpha_re,
             double alpha_im, const kiv2_complex* a, int lda, const kiv2_complex* b, int ldb,
             double beta_re, double beta_im, kiv2_complex* c, int ldc, int transa_len,
             int transb_len),
            (transa, transb, m, n, k, alpha_re, alpha_im, a, lda, b, ldb, beta_re, beta_im, c, ldc,
             transa_len, transb_len))

// ---- op(A)*X = alpha*B or X*op(A) = alpha*B --------------------------------

void KIV_CALL F06YJF_DTRSM(int, const char* side, const char* uplo, const char* transa,
                           const char* diag, int m, int n, double alpha, const double* a, int lda,
                           double* b, int ldb, int side_len, int uplo_len, int transa_len,
                           int diag_len) {
  // All four options of the solve become Option values that carry their hidden lengths.
  trsm({side, side_len}, {uplo, uplo_len}, {transa, transa_len}, {diag, diag_len}, m, n, alpha, a,
       lda, b, ldb);
}
KIV_ENTRIES(F06YJF_DTRSM, F06YJF, DTRSM,
            (const char* side, const char* uplo, const char* transa, const char* diag, int m, int n,
             double alpha, const double* a, int lda, double* b, int ldb, int side_len, int uplo_len,
             int transa_len, int diag_len),
            (side, uplo, transa, diag, m, n, alpha, a, lda, b, ldb, side_len, uplo_len, transa_len,
             diag_len))

void KIV_CALL F06ZJF_ZTRSM(int, const char* side, const char* uplo, const char* transa,
                           const char* diag, int m, int n, double alpha_re, double alpha_im,
                           const kiv2_complex* a, int lda, kiv2_complex* b, int ldb, int side_len,
                           int uplo_len, int transa_len, int diag_len) {
  // The complex solve joins only alpha; the other arguments pass through as in the real form.
  trsm({side, side_len}, {uplo, uplo_len}, {transa, transa_len}, {diag, diag_len}, m, n,
       z(alpha_re, alpha_im), a, lda, b, ldb);
}
KIV_ENTRIES(F06ZJF_ZTRSM, F06ZJF, ZTRSM,
            (const char* side, const char* uplo, const char* transa, const char* diag, int m, int n,
             double alpha_re, double alpha_im, const kiv2_complex* a, int lda, kiv2_complex* b,
             int ldb, int side_len, int uplo_len, int transa_len, int diag_len),
            (side, uplo, transa, diag, m, n, alpha_re, alpha_im, a, lda, b, ldb, side_len, uplo_len,
             transa_len, diag_len))

// ---- C := alpha*A*A^H + beta*C or alpha*A^H*A + beta*C ---------------------

void KIV_CALL F06ZPF_ZHERK(int, const char* uplo, const char* trans, int n, int k, double alpha,
                           const kiv2_complex* a, int lda, double beta, kiv2_complex* c, int ldc,
                           int uplo_len, int trans_len) {
  // Only a complex form exists, so there is no template. ALPHA and BETA are real for the Hermitian
  // update and pass unchanged, while the options reach the check as Option values.
  check("F06ZPF/ZHERK ", kHerk, Option{uplo, uplo_len}, Option{trans, trans_len}, n, k, alpha, a,
        lda, beta, c, ldc);
  // The package receives the raw option pointers with length 1; the caller's lengths were used
  // only by the check.
  f::zherk_(uplo, trans, &n, &k, &alpha, a, &lda, &beta, c, &ldc, kOne, kOne);
}
KIV_ENTRIES(F06ZPF_ZHERK, F06ZPF, ZHERK,
            (const char* uplo, const char* trans, int n, int k, double alpha, const kiv2_complex* a,
             int lda, double beta, kiv2_complex* c, int ldc, int uplo_len, int trans_len),
            (uplo, trans, n, k, alpha, a, lda, beta, c, ldc, uplo_len, trans_len))

}  // extern "C"
