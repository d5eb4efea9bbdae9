/**
 * @file kiv2/dense.h
 * @brief Dense linear algebra: the library's layer over BLAS and LAPACK.
 *
 * Part of kiv2.h, which a program includes; the conventions every routine shares are on
 * its page.
 */
#ifndef KIV2_DENSE_H
#define KIV2_DENSE_H

#include "common.h"

/* ===================================================================== */
/* Dense linear algebra                                                   */
/* ===================================================================== */
/* The library's layer over BLAS and LAPACK.  Every matrix-level routine is
 * one routine whose first argument is the entry selector (0 library-name
 * entry, 1 standard-name entry; it changes nothing), exported beside its
 * library-name entry; the standard-name entries (DGEMV, DGETRF, ...) are
 * internal (dense/blas.hpp).  Scalars by value, a complex scalar as two
 * doubles (real part first), option lengths last.  Level-2 and level-3
 * kernels end the process through PARAMETER_ERROR on an illegal argument. */

/**
 * @brief DNRM2_LIB with the entry selector: euclidean norm of a real vector, scaled so that
 *        it neither overflows nor underflows needlessly.
 *
 * One routine serves the library-name entry DNRM2_LIB and the standard-name entry DNRM2
 * used inside the library; the selector changes nothing in the computation.
 *
 * Exported as `_q88406@16`.
 *
 * @param[in]     entry entry selector, 0 (library-name entry) or 1 (standard-name entry);
 *                      the computation is the same
 * @param[in]     n     as N of DNRM2_LIB
 * @param[in]     x     as X of DNRM2_LIB
 * @param[in]     incx  as INCX of DNRM2_LIB
 * @return the norm (0 for N < 1)
 * @par Example
 * tests/dense/kernels_test.cpp.
 */
KIV_API double KIV_CALL DNRM2_SEL(int entry, int n, const double* x, int incx);  /* _q88406@16 */

/**
 * @brief Euclidean norm of a real vector, scaled so that it neither overflows nor
 *        underflows needlessly.
 *        Exported as `_q64593@12`.
 *
 * @param[in]     n    number of elements; N < 1 gives 0
 * @param[in]     x    the vector, 1 + (N-1)|INCX| elements
 * @param[in]     incx increment between elements, >= 1
 * @return the norm (0 for N < 1)
 * @par Example
 * tests/dense/kernels_test.cpp.
 */
KIV_API double KIV_CALL DNRM2_LIB(int n, const double* x, int incx);             /* _q64593@12 */

/**
 * @brief DZNRM2_LIB with the entry selector: euclidean norm of a complex vector, scaled
 *        against overflow and underflow.
 *
 * One routine serves the library-name entry DZNRM2_LIB and the standard-name entry DZNRM2
 * used inside the library; the selector changes nothing in the computation.
 *
 * Exported as `_q94172@16`.
 *
 * @param[in]     entry entry selector, 0 (library-name entry) or 1 (standard-name entry);
 *                      the computation is the same
 * @param[in]     n     as N of DZNRM2_LIB
 * @param[in]     x     as X of DZNRM2_LIB
 * @param[in]     incx  as INCX of DZNRM2_LIB
 * @return the norm (0 for N < 1)
 * @par Example
 * tests/dense/kernels_test.cpp.
 */
KIV_API double KIV_CALL DZNRM2_SEL(int entry, int n, const kiv2_complex* x,      /* _q94172@16 */
                                   int incx);

/**
 * @brief Euclidean norm of a complex vector, scaled against overflow and underflow.
 *        Exported as `_q13327@12`.
 *
 * As DNRM2_LIB(), for a complex X. The text of DNRM2_LIB follows.
 *
 * @copydetails DNRM2_LIB
 */
KIV_API double KIV_CALL DZNRM2_LIB(int n, const kiv2_complex* x, int incx);      /* _q13327@12 */

/**
 * @brief DROTG_LIB with the entry selector: generates the plane rotation [c s; -s c] that
 *        takes (a, b) to (r, 0).
 *
 * One routine serves the library-name entry DROTG_LIB and the standard-name entry DROTG
 * used inside the library; the selector changes nothing in the computation.
 *
 * Exported as `_q17371@20`.
 *
 * @param[in]     entry entry selector, 0 (library-name entry) or 1 (standard-name entry);
 *                      the computation is the same
 * @param[in,out] a     as A of DROTG_LIB
 * @param[in,out] b     as B of DROTG_LIB
 * @param[out]    c     as C of DROTG_LIB
 * @param[out]    s     as S of DROTG_LIB
 * @par Example
 * tests/dense/kernels_test.cpp.
 */
KIV_API void KIV_CALL DROTG_SEL(int entry, double* a, double* b, double* c,      /* _q17371@20 */
                                double* s);

/**
 * @brief Generates the plane rotation [c s; -s c] that takes (a, b) to (r, 0).
 *
 * B = 0 gives C = 1, S = 0.
 *
 * Exported as `_q92072@16`.
 *
 * @param[in,out] a on entry a; on exit r
 * @param[in,out] b on entry b; on exit z, from which c and s can be rebuilt
 * @param[out]    c the cosine
 * @param[out]    s the sine
 * @par Example
 * tests/dense/kernels_test.cpp.
 */
KIV_API void KIV_CALL DROTG_LIB(double* a, double* b, double* c, double* s);     /* _q92072@16 */

/**
 * @brief y := alpha x for real vectors; alpha = 0 fills y with zeros (x is not read).
 *
 * Exported as `_q47079@28`.
 *
 * @param[in]     n     number of elements; nothing is done for N < 1
 * @param[in]     alpha the scalar
 * @param[in]     x     the vector x, 1 + (N-1)|INCX| elements
 * @param[in]     incx  increment of x, nonzero
 * @param[out]    y     the vector y, 1 + (N-1)|INCY| elements
 * @param[in]     incy  increment of y, nonzero
 * @par Example
 * tests/dense/kernels_test.cpp.
 */
KIV_API void KIV_CALL DYAX(int n, double alpha, const double* x, int incx,       /* _q47079@28 */
                           double* y, int incy);

/**
 * @brief y := alpha x for complex vectors and a complex alpha; alpha = 0 fills y with
 *        zeros.
 *
 * Exported as `_q86102@36`.
 *
 * @param[in]     n        number of elements; nothing is done for N < 1
 * @param[in]     alpha_re real part of alpha
 * @param[in]     alpha_im imaginary part of alpha
 * @param[in]     x        the complex vector x, 1 + (N-1)|INCX| elements
 * @param[in]     incx     increment of x, nonzero
 * @param[out]    y        the complex vector y, 1 + (N-1)|INCY| elements
 * @param[in]     incy     increment of y, nonzero
 * @par Example
 * tests/dense/kernels_test.cpp.
 */
KIV_API void KIV_CALL ZYAX(int n, double alpha_re, double alpha_im,              /* _q86102@36 */
                           const kiv2_complex* x, int incx, kiv2_complex* y, int incy);

/**
 * @brief Generates the complex plane rotation [c s; -conj(s) c] that takes (a, b) to (r,
 *        0).
 *
 * B = 0 gives C = 1, S = 0. The divisions are safe: an overflowing quotient is replaced by
 * a large finite value.
 *
 * Exported as `_q22475@16`.
 *
 * @param[in,out] a on entry a; on exit r
 * @param[in]     b b
 * @param[out]    c the real cosine
 * @param[out]    s the complex sine
 * @par Example
 * tests/dense/kernels_test.cpp.
 */
KIV_API void KIV_CALL ZROTG(kiv2_complex* a, const kiv2_complex* b, double* c,   /* _q22475@16 */
                            kiv2_complex* s);

/**
 * @brief F06PAF with the entry selector: y := alpha op(A) x + beta y for a real M by N
 *        matrix A (DGEMV).
 *
 * One routine serves the library-name entry F06PAF and the standard-name entry DGEMV used
 * inside the library; the selector changes nothing in the computation.
 *
 * Exported as `_q98364@60`.
 *
 * @param[in]     entry     entry selector, 0 (library-name entry) or 1 (standard-name
 *                          entry); the computation is the same
 * @param[in]     trans     as TRANS of F06PAF
 * @param[in]     m         as M of F06PAF
 * @param[in]     n         as N of F06PAF
 * @param[in]     alpha     as ALPHA of F06PAF
 * @param[in]     a         as A of F06PAF
 * @param[in]     lda       as LDA of F06PAF
 * @param[in]     x         as X of F06PAF
 * @param[in]     incx      as INCX of F06PAF
 * @param[in]     beta      as BETA of F06PAF
 * @param[in,out] y         as Y of F06PAF
 * @param[in]     incy      as INCY of F06PAF
 * @param[in]     trans_len length of TRANS, >= 1 (only its first character is read)
 * @par Example
 * tests/dense/kernels_test.cpp; the kivhost tour stop "Matrix product through the
 * library-name entry".
 */
KIV_API void KIV_CALL F06PAF_DGEMV(int entry, const char* trans, int m, int n,   /* _q98364@60 */
                                   double alpha, const double* a, int lda,
                                   const double* x, int incx, double beta, double* y,
                                   int incy, int trans_len);

/**
 * @brief y := alpha op(A) x + beta y for a real M by N matrix A (DGEMV).
 *
 * Returns at once when M or N is 0, or alpha = 0 and beta = 1. An illegal argument ends the
 * process: " ** On entry to F06xxF/NAME parameter number k had an illegal value", the exit
 * line and the hard-failure line are written (k counts the standard arguments from 1, the
 * entry selector not counted). Options are read on their first letter, either case.
 * Positions: TRANS 1, M 2, N 3, LDA 6, INCX 8, INCY 11.
 *
 * Exported as `_q71427@56`.
 *
 * @param[in]     trans     'N' op(A) = A, 'T' op(A) = A^T, 'C' op(A) = A^T for real data
 *                          and A^H for complex data
 * @param[in]     m         rows of A, >= 0
 * @param[in]     n         columns of A, >= 0
 * @param[in]     alpha     the scalar alpha
 * @param[in]     a         the matrix A, LDA by N
 * @param[in]     lda       leading dimension of A, >= max(1, M)
 * @param[in]     x         x: N elements for TRANS = N, else M; stride INCX
 * @param[in]     incx      increment of x, nonzero
 * @param[in]     beta      the scalar beta; beta = 0 means y need not be set on entry
 * @param[in,out] y         y: M elements for TRANS = N, else N; stride INCY
 * @param[in]     incy      increment of y, nonzero
 * @param[in]     trans_len length of TRANS, >= 1 (only its first character is read)
 * @par Example
 * tests/dense/kernels_test.cpp; the kivhost tour stop "Matrix product through the
 * library-name entry".
 */
KIV_API void KIV_CALL F06PAF(const char* trans, int m, int n, double alpha,      /* _q71427@56 */
                             const double* a, int lda, const double* x, int incx,
                             double beta, double* y, int incy, int trans_len);

/**
 * @brief F06PFF with the entry selector: x := op(A) x for a real triangular N by N matrix A
 *        (DTRMV).
 *
 * One routine serves the library-name entry F06PFF and the standard-name entry DTRMV used
 * inside the library; the selector changes nothing in the computation.
 *
 * Exported as `_q25392@48`.
 *
 * @param[in]     entry     entry selector, 0 (library-name entry) or 1 (standard-name
 *                          entry); the computation is the same
 * @param[in]     uplo      as UPLO of F06PFF
 * @param[in]     trans     as TRANS of F06PFF
 * @param[in]     diag      as DIAG of F06PFF
 * @param[in]     n         as N of F06PFF
 * @param[in]     a         as A of F06PFF
 * @param[in]     lda       as LDA of F06PFF
 * @param[in,out] x         as X of F06PFF
 * @param[in]     incx      as INCX of F06PFF
 * @param[in]     uplo_len  length of UPLO, >= 1 (only its first character is read)
 * @param[in]     trans_len length of TRANS, >= 1 (only its first character is read)
 * @param[in]     diag_len  length of DIAG, >= 1 (only its first character is read)
 * @par Example
 * tests/dense/kernels_test.cpp.
 */
KIV_API void KIV_CALL F06PFF_DTRMV(int entry, const char* uplo, const char* trans, /* _q25392@48 */
                                   const char* diag, int n, const double* a, int lda,
                                   double* x, int incx, int uplo_len, int trans_len,
                                   int diag_len);

/**
 * @brief x := op(A) x for a real triangular N by N matrix A (DTRMV).
 *        Exported as `_q71253@44`.
 *
 * An illegal argument ends the process: " ** On entry to F06xxF/NAME parameter number k had
 * an illegal value", the exit line and the hard-failure line are written (k counts the
 * standard arguments from 1, the entry selector not counted). Options are read on their
 * first letter, either case. Positions: UPLO 1, TRANS 2, DIAG 3, N 4, LDA 6, INCX 8.
 *
 * @param[in]     uplo      'U' A is upper triangular, 'L' lower triangular
 * @param[in]     trans     'N' op(A) = A, 'T' op(A) = A^T, 'C' op(A) = A^T for real data
 *                          and A^H for complex data
 * @param[in]     diag      'U' unit diagonal (not read), 'N' non-unit
 * @param[in]     n         order of A, >= 0
 * @param[in]     a         the triangular matrix A, LDA by N; the other triangle is not
 *                          read
 * @param[in]     lda       leading dimension of A, >= max(1, N)
 * @param[in,out] x         the vector x, N elements with stride INCX; overwritten by the
 *                          result
 * @param[in]     incx      increment of x, nonzero
 * @param[in]     uplo_len  length of UPLO, >= 1 (only its first character is read)
 * @param[in]     trans_len length of TRANS, >= 1 (only its first character is read)
 * @param[in]     diag_len  length of DIAG, >= 1 (only its first character is read)
 * @par Example
 * tests/dense/kernels_test.cpp.
 */
KIV_API void KIV_CALL F06PFF(const char* uplo, const char* trans,                /* _q71253@44 */
                             const char* diag, int n, const double* a, int lda, double* x,
                             int incx, int uplo_len, int trans_len, int diag_len);

/**
 * @brief F06PJF with the entry selector: solves op(A) x = b for a real triangular N by N
 *        matrix A (DTRSV).
 *
 * One routine serves the library-name entry F06PJF and the standard-name entry DTRSV used
 * inside the library; the selector changes nothing in the computation.
 *
 * Exported as `_q71436@48`.
 *
 * @param[in]     entry     entry selector, 0 (library-name entry) or 1 (standard-name
 *                          entry); the computation is the same
 * @param[in]     uplo      as UPLO of F06PJF
 * @param[in]     trans     as TRANS of F06PJF
 * @param[in]     diag      as DIAG of F06PJF
 * @param[in]     n         as N of F06PJF
 * @param[in]     a         as A of F06PJF
 * @param[in]     lda       as LDA of F06PJF
 * @param[in,out] x         as X of F06PJF
 * @param[in]     incx      as INCX of F06PJF
 * @param[in]     uplo_len  length of UPLO, >= 1 (only its first character is read)
 * @param[in]     trans_len length of TRANS, >= 1 (only its first character is read)
 * @param[in]     diag_len  length of DIAG, >= 1 (only its first character is read)
 * @par Example
 * tests/dense/kernels_test.cpp.
 */
KIV_API void KIV_CALL F06PJF_DTRSV(int entry, const char* uplo, const char* trans, /* _q71436@48 */
                                   const char* diag, int n, const double* a, int lda,
                                   double* x, int incx, int uplo_len, int trans_len,
                                   int diag_len);

/**
 * @brief Solves op(A) x = b for a real triangular N by N matrix A (DTRSV).
 *        Exported as `_q98372@44`.
 *
 * No test for singularity is made. An illegal argument ends the process: " ** On entry to
 * F06xxF/NAME parameter number k had an illegal value", the exit line and the hard-failure
 * line are written (k counts the standard arguments from 1, the entry selector not
 * counted). Options are read on their first letter, either case. Positions: UPLO 1, TRANS
 * 2, DIAG 3, N 4, LDA 6, INCX 8.
 *
 * @param[in]     uplo      'U' A is upper triangular, 'L' lower triangular
 * @param[in]     trans     'N' op(A) = A, 'T' op(A) = A^T, 'C' op(A) = A^T for real data
 *                          and A^H for complex data
 * @param[in]     diag      'U' unit diagonal (not read), 'N' non-unit
 * @param[in]     n         order of A, >= 0
 * @param[in]     a         the triangular matrix A, LDA by N; the other triangle is not
 *                          read
 * @param[in]     lda       leading dimension of A, >= max(1, N)
 * @param[in,out] x         on entry b, on exit x; N elements with stride INCX
 * @param[in]     incx      increment of x, nonzero
 * @param[in]     uplo_len  length of UPLO, >= 1 (only its first character is read)
 * @param[in]     trans_len length of TRANS, >= 1 (only its first character is read)
 * @param[in]     diag_len  length of DIAG, >= 1 (only its first character is read)
 * @par Example
 * tests/dense/kernels_test.cpp.
 */
KIV_API void KIV_CALL F06PJF(const char* uplo, const char* trans,                /* _q98372@44 */
                             const char* diag, int n, const double* a, int lda, double* x,
                             int incx, int uplo_len, int trans_len, int diag_len);

/**
 * @brief F06PMF with the entry selector: a := alpha x y^T + A for a real M by N matrix A
 *        (DGER).
 *
 * One routine serves the library-name entry F06PMF and the standard-name entry DGER used
 * inside the library; the selector changes nothing in the computation.
 *
 * Exported as `_q33512@44`.
 *
 * @param[in]     entry entry selector, 0 (library-name entry) or 1 (standard-name entry);
 *                      the computation is the same
 * @param[in]     m     as M of F06PMF
 * @param[in]     n     as N of F06PMF
 * @param[in]     alpha as ALPHA of F06PMF
 * @param[in]     x     as X of F06PMF
 * @param[in]     incx  as INCX of F06PMF
 * @param[in]     y     as Y of F06PMF
 * @param[in]     incy  as INCY of F06PMF
 * @param[in,out] a     as A of F06PMF
 * @param[in]     lda   as LDA of F06PMF
 * @par Example
 * tests/dense/kernels_test.cpp.
 */
KIV_API void KIV_CALL F06PMF_DGER(int entry, int m, int n, double alpha,         /* _q33512@44 */
                                  const double* x, int incx, const double* y, int incy,
                                  double* a, int lda);

/**
 * @brief A := alpha x y^T + A for a real M by N matrix A (DGER).
 *
 * An illegal argument ends the process: " ** On entry to F06xxF/NAME parameter number k had
 * an illegal value", the exit line and the hard-failure line are written (k counts the
 * standard arguments from 1, the entry selector not counted). Options are read on their
 * first letter, either case. Positions: M 1, N 2, INCX 5, INCY 7, LDA 9.
 *
 * Exported as `_q43879@40`.
 *
 * @param[in]     m     rows of A, >= 0
 * @param[in]     n     columns of A, >= 0
 * @param[in]     alpha the scalar alpha
 * @param[in]     x     x, M elements with stride INCX
 * @param[in]     incx  increment of x, nonzero
 * @param[in]     y     y, N elements with stride INCY
 * @param[in]     incy  increment of y, nonzero
 * @param[in,out] a     the matrix A, LDA by N
 * @param[in]     lda   leading dimension of A, >= max(1, M)
 * @par Example
 * tests/dense/kernels_test.cpp.
 */
KIV_API void KIV_CALL F06PMF(int m, int n, double alpha, const double* x,        /* _q43879@40 */
                             int incx, const double* y, int incy, double* a, int lda);

/**
 * @brief F06SAF with the entry selector: y := alpha op(A) x + beta y for a complex M by N
 *        matrix A (ZGEMV).
 *
 * One routine serves the library-name entry F06SAF and the standard-name entry ZGEMV used
 * inside the library; the selector changes nothing in the computation.
 *
 * Exported as `_q98077@76`.
 *
 * @param[in]     entry     entry selector, 0 (library-name entry) or 1 (standard-name
 *                          entry); the computation is the same
 * @param[in]     trans     as TRANS of F06SAF
 * @param[in]     m         as M of F06SAF
 * @param[in]     n         as N of F06SAF
 * @param[in]     alpha_re  as ALPHA_RE of F06SAF
 * @param[in]     alpha_im  as ALPHA_IM of F06SAF
 * @param[in]     a         as A of F06SAF
 * @param[in]     lda       as LDA of F06SAF
 * @param[in]     x         as X of F06SAF
 * @param[in]     incx      as INCX of F06SAF
 * @param[in]     beta_re   as BETA_RE of F06SAF
 * @param[in]     beta_im   as BETA_IM of F06SAF
 * @param[in,out] y         as Y of F06SAF
 * @param[in]     incy      as INCY of F06SAF
 * @param[in]     trans_len length of TRANS, >= 1 (only its first character is read)
 * @par Example
 * tests/dense/kernels_test.cpp; the kivhost tour stop "Matrix product through the
 * library-name entry".
 */
KIV_API void KIV_CALL F06SAF_ZGEMV(int entry, const char* trans, int m, int n,   /* _q98077@76 */
                                   double alpha_re, double alpha_im, const kiv2_complex* a,
                                   int lda, const kiv2_complex* x, int incx, double beta_re,
                                   double beta_im, kiv2_complex* y, int incy, int trans_len);

/**
 * @brief y := alpha op(A) x + beta y for a complex M by N matrix A (ZGEMV).
 *
 * Returns at once when M or N is 0, or alpha = 0 and beta = 1. An illegal argument ends the
 * process: " ** On entry to F06xxF/NAME parameter number k had an illegal value", the exit
 * line and the hard-failure line are written (k counts the standard arguments from 1, the
 * entry selector not counted). Options are read on their first letter, either case.
 * Positions: TRANS 1, M 2, N 3, LDA 6, INCX 8, INCY 11.
 *
 * Exported as `_q32210@72`.
 *
 * @param[in]     trans     'N' op(A) = A, 'T' op(A) = A^T, 'C' op(A) = A^T for real data
 *                          and A^H for complex data
 * @param[in]     m         rows of A, >= 0
 * @param[in]     n         columns of A, >= 0
 * @param[in]     alpha_re  real part of alpha
 * @param[in]     alpha_im  imaginary part of alpha
 * @param[in]     a         the matrix A, LDA by N
 * @param[in]     lda       leading dimension of A, >= max(1, M)
 * @param[in]     x         x: N elements for TRANS = N, else M; stride INCX
 * @param[in]     incx      increment of x, nonzero
 * @param[in]     beta_re   real part of beta
 * @param[in]     beta_im   imaginary part of beta; beta = 0 means y need not be set
 * @param[in,out] y         y: M elements for TRANS = N, else N; stride INCY
 * @param[in]     incy      increment of y, nonzero
 * @param[in]     trans_len length of TRANS, >= 1 (only its first character is read)
 * @par Example
 * tests/dense/kernels_test.cpp; the kivhost tour stop "Matrix product through the
 * library-name entry".
 */
KIV_API void KIV_CALL F06SAF(const char* trans, int m, int n, double alpha_re,   /* _q32210@72 */
                             double alpha_im, const kiv2_complex* a, int lda,
                             const kiv2_complex* x, int incx, double beta_re, double beta_im,
                             kiv2_complex* y, int incy, int trans_len);

/**
 * @brief F06SFF with the entry selector: x := op(A) x for a complex triangular N by N
 *        matrix A (ZTRMV).
 *
 * One routine serves the library-name entry F06SFF and the standard-name entry ZTRMV used
 * inside the library; the selector changes nothing in the computation.
 *
 * Exported as `_q46238@48`.
 *
 * @param[in]     entry     entry selector, 0 (library-name entry) or 1 (standard-name
 *                          entry); the computation is the same
 * @param[in]     uplo      as UPLO of F06SFF
 * @param[in]     trans     as TRANS of F06SFF
 * @param[in]     diag      as DIAG of F06SFF
 * @param[in]     n         as N of F06SFF
 * @param[in]     a         as A of F06SFF
 * @param[in]     lda       as LDA of F06SFF
 * @param[in,out] x         as X of F06SFF
 * @param[in]     incx      as INCX of F06SFF
 * @param[in]     uplo_len  length of UPLO, >= 1 (only its first character is read)
 * @param[in]     trans_len length of TRANS, >= 1 (only its first character is read)
 * @param[in]     diag_len  length of DIAG, >= 1 (only its first character is read)
 * @par Example
 * tests/dense/kernels_test.cpp.
 */
KIV_API void KIV_CALL F06SFF_ZTRMV(int entry, const char* uplo, const char* trans, /* _q46238@48 */
                                   const char* diag, int n, const kiv2_complex* a, int lda,
                                   kiv2_complex* x, int incx, int uplo_len, int trans_len,
                                   int diag_len);

/**
 * @brief x := op(A) x for a complex triangular N by N matrix A (ZTRMV).
 *        Exported as `_q44164@44`.
 *
 * As F06PFF(), for a complex A. The text of F06PFF follows.
 *
 * @copydetails F06PFF
 */
KIV_API void KIV_CALL F06SFF(const char* uplo, const char* trans,                /* _q44164@44 */
                             const char* diag, int n, const kiv2_complex* a, int lda,
                             kiv2_complex* x, int incx, int uplo_len, int trans_len,
                             int diag_len);

/**
 * @brief F06SJF with the entry selector: solves op(A) x = b for a complex triangular N by N
 *        matrix A (ZTRSV).
 *
 * One routine serves the library-name entry F06SJF and the standard-name entry ZTRSV used
 * inside the library; the selector changes nothing in the computation.
 *
 * Exported as `_q68558@48`.
 *
 * @param[in]     entry     entry selector, 0 (library-name entry) or 1 (standard-name
 *                          entry); the computation is the same
 * @param[in]     uplo      as UPLO of F06SJF
 * @param[in]     trans     as TRANS of F06SJF
 * @param[in]     diag      as DIAG of F06SJF
 * @param[in]     n         as N of F06SJF
 * @param[in]     a         as A of F06SJF
 * @param[in]     lda       as LDA of F06SJF
 * @param[in,out] x         as X of F06SJF
 * @param[in]     incx      as INCX of F06SJF
 * @param[in]     uplo_len  length of UPLO, >= 1 (only its first character is read)
 * @param[in]     trans_len length of TRANS, >= 1 (only its first character is read)
 * @param[in]     diag_len  length of DIAG, >= 1 (only its first character is read)
 * @par Example
 * tests/dense/kernels_test.cpp.
 */
KIV_API void KIV_CALL F06SJF_ZTRSV(int entry, const char* uplo, const char* trans, /* _q68558@48 */
                                   const char* diag, int n, const kiv2_complex* a, int lda,
                                   kiv2_complex* x, int incx, int uplo_len, int trans_len,
                                   int diag_len);

/**
 * @brief Solves op(A) x = b for a complex triangular N by N matrix A (ZTRSV).
 *        Exported as `_q87857@44`.
 *
 * As F06PJF(), for a complex A. The text of F06PJF follows.
 *
 * @copydetails F06PJF
 */
KIV_API void KIV_CALL F06SJF(const char* uplo, const char* trans,                /* _q87857@44 */
                             const char* diag, int n, const kiv2_complex* a, int lda,
                             kiv2_complex* x, int incx, int uplo_len, int trans_len,
                             int diag_len);

/**
 * @brief F06SMF with the entry selector: a := alpha x y^T + A for a complex M by N matrix A
 *        (ZGERU, unconjugated).
 *
 * One routine serves the library-name entry F06SMF and the standard-name entry ZGERU used
 * inside the library; the selector changes nothing in the computation.
 *
 * Exported as `_q30031@52`.
 *
 * @param[in]     entry    entry selector, 0 (library-name entry) or 1 (standard-name
 *                         entry); the computation is the same
 * @param[in]     m        as M of F06SMF
 * @param[in]     n        as N of F06SMF
 * @param[in]     alpha_re as ALPHA_RE of F06SMF
 * @param[in]     alpha_im as ALPHA_IM of F06SMF
 * @param[in]     x        as X of F06SMF
 * @param[in]     incx     as INCX of F06SMF
 * @param[in]     y        as Y of F06SMF
 * @param[in]     incy     as INCY of F06SMF
 * @param[in,out] a        as A of F06SMF
 * @param[in]     lda      as LDA of F06SMF
 * @par Example
 * tests/dense/kernels_test.cpp.
 */
KIV_API void KIV_CALL F06SMF_ZGERU(int entry, int m, int n, double alpha_re,     /* _q30031@52 */
                                   double alpha_im, const kiv2_complex* x, int incx,
                                   const kiv2_complex* y, int incy, kiv2_complex* a, int lda);

/**
 * @brief A := alpha x y^T + A for a complex M by N matrix A (ZGERU, unconjugated).
 *
 * An illegal argument ends the process: " ** On entry to F06xxF/NAME parameter number k had
 * an illegal value", the exit line and the hard-failure line are written (k counts the
 * standard arguments from 1, the entry selector not counted). Options are read on their
 * first letter, either case. Positions: M 1, N 2, INCX 5, INCY 7, LDA 9.
 *
 * Exported as `_q40711@48`.
 *
 * @param[in]     m        rows of A, >= 0
 * @param[in]     n        columns of A, >= 0
 * @param[in]     alpha_re real part of alpha
 * @param[in]     alpha_im imaginary part of alpha
 * @param[in]     x        x, M elements with stride INCX
 * @param[in]     incx     increment of x, nonzero
 * @param[in]     y        y, N elements with stride INCY
 * @param[in]     incy     increment of y, nonzero
 * @param[in,out] a        the matrix A, LDA by N
 * @param[in]     lda      leading dimension of A, >= max(1, M)
 * @par Example
 * tests/dense/kernels_test.cpp.
 */
KIV_API void KIV_CALL F06SMF(int m, int n, double alpha_re, double alpha_im,     /* _q40711@48 */
                             const kiv2_complex* x, int incx, const kiv2_complex* y, int incy,
                             kiv2_complex* a, int lda);

/**
 * @brief F06SNF with the entry selector: a := alpha x y^H + A for a complex M by N matrix A
 *        (ZGERC, conjugated).
 *
 * One routine serves the library-name entry F06SNF and the standard-name entry ZGERC used
 * inside the library; the selector changes nothing in the computation.
 *
 * Exported as `_q44382@52`.
 *
 * @param[in]     entry    entry selector, 0 (library-name entry) or 1 (standard-name
 *                         entry); the computation is the same
 * @param[in]     m        as M of F06SNF
 * @param[in]     n        as N of F06SNF
 * @param[in]     alpha_re as ALPHA_RE of F06SNF
 * @param[in]     alpha_im as ALPHA_IM of F06SNF
 * @param[in]     x        as X of F06SNF
 * @param[in]     incx     as INCX of F06SNF
 * @param[in]     y        as Y of F06SNF
 * @param[in]     incy     as INCY of F06SNF
 * @param[in,out] a        as A of F06SNF
 * @param[in]     lda      as LDA of F06SNF
 * @par Example
 * tests/dense/kernels_test.cpp.
 */
KIV_API void KIV_CALL F06SNF_ZGERC(int entry, int m, int n, double alpha_re,     /* _q44382@52 */
                                   double alpha_im, const kiv2_complex* x, int incx,
                                   const kiv2_complex* y, int incy, kiv2_complex* a, int lda);

/**
 * @brief A := alpha x y^H + A for a complex M by N matrix A (ZGERC, conjugated).
 *
 * An illegal argument ends the process: " ** On entry to F06xxF/NAME parameter number k had
 * an illegal value", the exit line and the hard-failure line are written (k counts the
 * standard arguments from 1, the entry selector not counted). Options are read on their
 * first letter, either case. Positions: M 1, N 2, INCX 5, INCY 7, LDA 9.
 *
 * Exported as `_q28005@48`.
 *
 * @param[in]     m        rows of A, >= 0
 * @param[in]     n        columns of A, >= 0
 * @param[in]     alpha_re real part of alpha
 * @param[in]     alpha_im imaginary part of alpha
 * @param[in]     x        x, M elements with stride INCX
 * @param[in]     incx     increment of x, nonzero
 * @param[in]     y        y, N elements with stride INCY
 * @param[in]     incy     increment of y, nonzero
 * @param[in,out] a        the matrix A, LDA by N
 * @param[in]     lda      leading dimension of A, >= max(1, M)
 * @par Example
 * tests/dense/kernels_test.cpp.
 */
KIV_API void KIV_CALL F06SNF(int m, int n, double alpha_re, double alpha_im,     /* _q28005@48 */
                             const kiv2_complex* x, int incx, const kiv2_complex* y, int incy,
                             kiv2_complex* a, int lda);

/**
 * @brief F06YAF with the entry selector: c := alpha op(A) op(B) + beta C for real matrices,
 *        C M by N (DGEMM).
 *
 * One routine serves the library-name entry F06YAF and the standard-name entry DGEMM used
 * inside the library; the selector changes nothing in the computation.
 *
 * Exported as `_q47424@72`.
 *
 * @param[in]     entry      entry selector, 0 (library-name entry) or 1 (standard-name
 *                           entry); the computation is the same
 * @param[in]     transa     as TRANSA of F06YAF
 * @param[in]     transb     as TRANSB of F06YAF
 * @param[in]     m          as M of F06YAF
 * @param[in]     n          as N of F06YAF
 * @param[in]     k          as K of F06YAF
 * @param[in]     alpha      as ALPHA of F06YAF
 * @param[in]     a          as A of F06YAF
 * @param[in]     lda        as LDA of F06YAF
 * @param[in]     b          as B of F06YAF
 * @param[in]     ldb        as LDB of F06YAF
 * @param[in]     beta       as BETA of F06YAF
 * @param[in,out] c          as C of F06YAF
 * @param[in]     ldc        as LDC of F06YAF
 * @param[in]     transa_len length of TRANSA, >= 1 (only its first character is read)
 * @param[in]     transb_len length of TRANSB, >= 1 (only its first character is read)
 * @par Example
 * tests/dense/kernels_test.cpp; the kivhost tour stop "Matrix product through the
 * library-name entry".
 */
KIV_API void KIV_CALL F06YAF_DGEMM(int entry, const char* transa,                /* _q47424@72 */
                                   const char* transb, int m, int n, int k, double alpha,
                                   const double* a, int lda, const double* b, int ldb,
                                   double beta, double* c, int ldc, int transa_len,
                                   int transb_len);

/**
 * @brief C := alpha op(A) op(B) + beta C for real matrices, C M by N (DGEMM).
 *
 * An illegal argument ends the process: " ** On entry to F06xxF/NAME parameter number k had
 * an illegal value", the exit line and the hard-failure line are written (k counts the
 * standard arguments from 1, the entry selector not counted). Options are read on their
 * first letter, either case. Positions: TRANSA 1, TRANSB 2, M 3, N 4, K 5, LDA 8, LDB 10,
 * LDC 13.
 *
 * Exported as `_q17700@68`.
 *
 * @param[in]     transa     op(A): 'N' A, 'T' or 'C' A^T (A^H for complex data)
 * @param[in]     transb     op(B): 'N' B, 'T' or 'C' B^T (B^H for complex data)
 * @param[in]     m          rows of op(A) and C, >= 0
 * @param[in]     n          columns of op(B) and C, >= 0
 * @param[in]     k          columns of op(A) and rows of op(B), >= 0
 * @param[in]     alpha      the scalar alpha
 * @param[in]     a          A: M by K when TRANSA = N, else K by M
 * @param[in]     lda        leading dimension of A, >= max(1, rows of A)
 * @param[in]     b          B: K by N when TRANSB = N, else N by K
 * @param[in]     ldb        leading dimension of B, >= max(1, rows of B)
 * @param[in]     beta       the scalar beta; beta = 0 means C need not be set on entry
 * @param[in,out] c          the matrix C, LDC by N
 * @param[in]     ldc        leading dimension of C, >= max(1, M)
 * @param[in]     transa_len length of TRANSA, >= 1 (only its first character is read)
 * @param[in]     transb_len length of TRANSB, >= 1 (only its first character is read)
 * @par Example
 * tests/dense/kernels_test.cpp; the kivhost tour stop "Matrix product through the
 * library-name entry".
 */
KIV_API void KIV_CALL F06YAF(const char* transa, const char* transb, int m,      /* _q17700@68 */
                             int n, int k, double alpha, const double* a, int lda,
                             const double* b, int ldb, double beta, double* c, int ldc,
                             int transa_len, int transb_len);

/**
 * @brief F06YJF with the entry selector: solves op(A) X = alpha B (SIDE = L) or X op(A) =
 *        alpha B (SIDE = R) for X, A real triangular, B M by N (DTRSM).
 *
 * One routine serves the library-name entry F06YJF and the standard-name entry DTRSM used
 * inside the library; the selector changes nothing in the computation.
 *
 * Exported as `_q81191@68`.
 *
 * @param[in]     entry      entry selector, 0 (library-name entry) or 1 (standard-name
 *                           entry); the computation is the same
 * @param[in]     side       as SIDE of F06YJF
 * @param[in]     uplo       as UPLO of F06YJF
 * @param[in]     transa     as TRANSA of F06YJF
 * @param[in]     diag       as DIAG of F06YJF
 * @param[in]     m          as M of F06YJF
 * @param[in]     n          as N of F06YJF
 * @param[in]     alpha      as ALPHA of F06YJF
 * @param[in]     a          as A of F06YJF
 * @param[in]     lda        as LDA of F06YJF
 * @param[in,out] b          as B of F06YJF
 * @param[in]     ldb        as LDB of F06YJF
 * @param[in]     side_len   length of SIDE, >= 1 (only its first character is read)
 * @param[in]     uplo_len   length of UPLO, >= 1 (only its first character is read)
 * @param[in]     transa_len length of TRANSA, >= 1 (only its first character is read)
 * @param[in]     diag_len   length of DIAG, >= 1 (only its first character is read)
 * @par Example
 * tests/dense/kernels_test.cpp.
 */
KIV_API void KIV_CALL F06YJF_DTRSM(int entry, const char* side, const char* uplo, /* _q81191@68 */
                                   const char* transa, const char* diag, int m, int n,
                                   double alpha, const double* a, int lda, double* b, int ldb,
                                   int side_len, int uplo_len, int transa_len, int diag_len);

/**
 * @brief Solves op(A) X = alpha B (SIDE = L) or X op(A) = alpha B (SIDE = R) for X, A real
 *        triangular, B M by N (DTRSM).
 *
 * X overwrites B. No test for singularity is made. An illegal argument ends the process: "
 * ** On entry to F06xxF/NAME parameter number k had an illegal value", the exit line and
 * the hard-failure line are written (k counts the standard arguments from 1, the entry
 * selector not counted). Options are read on their first letter, either case. Positions:
 * SIDE 1, UPLO 2, TRANSA 3, DIAG 4, M 5, N 6, LDA 9, LDB 11.
 *
 * Exported as `_q87710@64`.
 *
 * @param[in]     side       'L' op(A) on the left (A is M by M), 'R' on the right (A is N
 *                           by N)
 * @param[in]     uplo       'U' A is upper triangular, 'L' lower triangular
 * @param[in]     transa     'N' op(A) = A, 'T' op(A) = A^T, 'C' op(A) = A^T for real data
 *                           and A^H for complex data
 * @param[in]     diag       'U' unit diagonal (not read), 'N' non-unit
 * @param[in]     m          rows of B, >= 0
 * @param[in]     n          columns of B, >= 0
 * @param[in]     alpha      the scalar alpha; alpha = 0 sets B to zero without reading A
 * @param[in]     a          the triangular matrix A, LDA by M (SIDE = L) or by N (SIDE = R)
 * @param[in]     lda        leading dimension of A, >= max(1, order of A)
 * @param[in,out] b          on entry B, on exit X; LDB by N
 * @param[in]     ldb        leading dimension of B, >= max(1, M)
 * @param[in]     side_len   length of SIDE, >= 1 (only its first character is read)
 * @param[in]     uplo_len   length of UPLO, >= 1 (only its first character is read)
 * @param[in]     transa_len length of TRANSA, >= 1 (only its first character is read)
 * @param[in]     diag_len   length of DIAG, >= 1 (only its first character is read)
 * @par Example
 * tests/dense/kernels_test.cpp.
 */
KIV_API void KIV_CALL F06YJF(const char* side, const char* uplo,                 /* _q87710@64 */
                             const char* transa, const char* diag, int m, int n,
                             double alpha, const double* a, int lda, double* b, int ldb,
                             int side_len, int uplo_len, int transa_len, int diag_len);

/**
 * @brief F06ZAF with the entry selector: c := alpha op(A) op(B) + beta C for complex
 *        matrices, C M by N (ZGEMM).
 *
 * One routine serves the library-name entry F06ZAF and the standard-name entry ZGEMM used
 * inside the library; the selector changes nothing in the computation.
 *
 * Exported as `_q86425@88`.
 *
 * @param[in]     entry      entry selector, 0 (library-name entry) or 1 (standard-name
 *                           entry); the computation is the same
 * @param[in]     transa     as TRANSA of F06ZAF
 * @param[in]     transb     as TRANSB of F06ZAF
 * @param[in]     m          as M of F06ZAF
 * @param[in]     n          as N of F06ZAF
 * @param[in]     k          as K of F06ZAF
 * @param[in]     alpha_re   as ALPHA_RE of F06ZAF
 * @param[in]     alpha_im   as ALPHA_IM of F06ZAF
 * @param[in]     a          as A of F06ZAF
 * @param[in]     lda        as LDA of F06ZAF
 * @param[in]     b          as B of F06ZAF
 * @param[in]     ldb        as LDB of F06ZAF
 * @param[in]     beta_re    as BETA_RE of F06ZAF
 * @param[in]     beta_im    as BETA_IM of F06ZAF
 * @param[in,out] c          as C of F06ZAF
 * @param[in]     ldc        as LDC of F06ZAF
 * @param[in]     transa_len length of TRANSA, >= 1 (only its first character is read)
 * @param[in]     transb_len length of TRANSB, >= 1 (only its first character is read)
 * @par Example
 * tests/dense/kernels_test.cpp; the kivhost tour stop "Matrix product through the
 * library-name entry".
 */
KIV_API void KIV_CALL F06ZAF_ZGEMM(int entry, const char* transa,                /* _q86425@88 */
                                   const char* transb, int m, int n, int k, double alpha_re,
                                   double alpha_im, const kiv2_complex* a, int lda,
                                   const kiv2_complex* b, int ldb, double beta_re,
                                   double beta_im, kiv2_complex* c, int ldc, int transa_len,
                                   int transb_len);

/**
 * @brief C := alpha op(A) op(B) + beta C for complex matrices, C M by N (ZGEMM).
 *
 * An illegal argument ends the process: " ** On entry to F06xxF/NAME parameter number k had
 * an illegal value", the exit line and the hard-failure line are written (k counts the
 * standard arguments from 1, the entry selector not counted). Options are read on their
 * first letter, either case. Positions: TRANSA 1, TRANSB 2, M 3, N 4, K 5, LDA 8, LDB 10,
 * LDC 13.
 *
 * Exported as `_q49300@84`.
 *
 * @param[in]     transa     op(A): 'N' A, 'T' or 'C' A^T (A^H for complex data)
 * @param[in]     transb     op(B): 'N' B, 'T' or 'C' B^T (B^H for complex data)
 * @param[in]     m          rows of op(A) and C, >= 0
 * @param[in]     n          columns of op(B) and C, >= 0
 * @param[in]     k          columns of op(A) and rows of op(B), >= 0
 * @param[in]     alpha_re   real part of alpha
 * @param[in]     alpha_im   imaginary part of alpha
 * @param[in]     a          A: M by K when TRANSA = N, else K by M
 * @param[in]     lda        leading dimension of A, >= max(1, rows of A)
 * @param[in]     b          B: K by N when TRANSB = N, else N by K
 * @param[in]     ldb        leading dimension of B, >= max(1, rows of B)
 * @param[in]     beta_re    real part of beta
 * @param[in]     beta_im    imaginary part of beta; beta = 0 means C need not be set
 * @param[in,out] c          the matrix C, LDC by N
 * @param[in]     ldc        leading dimension of C, >= max(1, M)
 * @param[in]     transa_len length of TRANSA, >= 1 (only its first character is read)
 * @param[in]     transb_len length of TRANSB, >= 1 (only its first character is read)
 * @par Example
 * tests/dense/kernels_test.cpp; the kivhost tour stop "Matrix product through the
 * library-name entry".
 */
KIV_API void KIV_CALL F06ZAF(const char* transa, const char* transb, int m,      /* _q49300@84 */
                             int n, int k, double alpha_re, double alpha_im,
                             const kiv2_complex* a, int lda, const kiv2_complex* b, int ldb,
                             double beta_re, double beta_im, kiv2_complex* c, int ldc,
                             int transa_len, int transb_len);

/**
 * @brief F06ZJF with the entry selector: solves op(A) X = alpha B or X op(A) = alpha B for
 *        X, A complex triangular (ZTRSM).
 *
 * One routine serves the library-name entry F06ZJF and the standard-name entry ZTRSM used
 * inside the library; the selector changes nothing in the computation.
 *
 * Exported as `_q45618@76`.
 *
 * @param[in]     entry      entry selector, 0 (library-name entry) or 1 (standard-name
 *                           entry); the computation is the same
 * @param[in]     side       as SIDE of F06ZJF
 * @param[in]     uplo       as UPLO of F06ZJF
 * @param[in]     transa     as TRANSA of F06ZJF
 * @param[in]     diag       as DIAG of F06ZJF
 * @param[in]     m          as M of F06ZJF
 * @param[in]     n          as N of F06ZJF
 * @param[in]     alpha_re   as ALPHA_RE of F06ZJF
 * @param[in]     alpha_im   as ALPHA_IM of F06ZJF
 * @param[in]     a          as A of F06ZJF
 * @param[in]     lda        as LDA of F06ZJF
 * @param[in,out] b          as B of F06ZJF
 * @param[in]     ldb        as LDB of F06ZJF
 * @param[in]     side_len   length of SIDE, >= 1 (only its first character is read)
 * @param[in]     uplo_len   length of UPLO, >= 1 (only its first character is read)
 * @param[in]     transa_len length of TRANSA, >= 1 (only its first character is read)
 * @param[in]     diag_len   length of DIAG, >= 1 (only its first character is read)
 * @par Example
 * tests/dense/kernels_test.cpp.
 */
KIV_API void KIV_CALL F06ZJF_ZTRSM(int entry, const char* side, const char* uplo, /* _q45618@76 */
                                   const char* transa, const char* diag, int m, int n,
                                   double alpha_re, double alpha_im, const kiv2_complex* a,
                                   int lda, kiv2_complex* b, int ldb, int side_len,
                                   int uplo_len, int transa_len, int diag_len);

/**
 * @brief Solves op(A) X = alpha B or X op(A) = alpha B for X, A complex triangular (ZTRSM).
 *
 * X overwrites B. No test for singularity is made. An illegal argument ends the process: "
 * ** On entry to F06xxF/NAME parameter number k had an illegal value", the exit line and
 * the hard-failure line are written (k counts the standard arguments from 1, the entry
 * selector not counted). Options are read on their first letter, either case. Positions:
 * SIDE 1, UPLO 2, TRANSA 3, DIAG 4, M 5, N 6, LDA 9, LDB 11.
 *
 * Exported as `_q68419@72`.
 *
 * @param[in]     side       'L' op(A) on the left (A is M by M), 'R' on the right (A is N
 *                           by N)
 * @param[in]     uplo       'U' A is upper triangular, 'L' lower triangular
 * @param[in]     transa     'N' op(A) = A, 'T' op(A) = A^T, 'C' op(A) = A^T for real data
 *                           and A^H for complex data
 * @param[in]     diag       'U' unit diagonal (not read), 'N' non-unit
 * @param[in]     m          rows of B, >= 0
 * @param[in]     n          columns of B, >= 0
 * @param[in]     alpha_re   real part of alpha
 * @param[in]     alpha_im   imaginary part of alpha
 * @param[in]     a          the triangular matrix A, LDA by M (SIDE = L) or by N (SIDE = R)
 * @param[in]     lda        leading dimension of A, >= max(1, order of A)
 * @param[in,out] b          on entry B, on exit X; LDB by N
 * @param[in]     ldb        leading dimension of B, >= max(1, M)
 * @param[in]     side_len   length of SIDE, >= 1 (only its first character is read)
 * @param[in]     uplo_len   length of UPLO, >= 1 (only its first character is read)
 * @param[in]     transa_len length of TRANSA, >= 1 (only its first character is read)
 * @param[in]     diag_len   length of DIAG, >= 1 (only its first character is read)
 * @par Example
 * tests/dense/kernels_test.cpp.
 */
KIV_API void KIV_CALL F06ZJF(const char* side, const char* uplo,                 /* _q68419@72 */
                             const char* transa, const char* diag, int m, int n,
                             double alpha_re, double alpha_im, const kiv2_complex* a, int lda,
                             kiv2_complex* b, int ldb, int side_len, int uplo_len,
                             int transa_len, int diag_len);

/**
 * @brief F06ZPF with the entry selector: c := alpha A A^H + beta C (TRANS = N) or alpha A^H
 *        A + beta C (TRANS = C), C complex Hermitian N by N (ZHERK).
 *
 * One routine serves the library-name entry F06ZPF and the standard-name entry ZHERK used
 * inside the library; the selector changes nothing in the computation.
 *
 * Exported as `_q58284@60`.
 *
 * @param[in]     entry     entry selector, 0 (library-name entry) or 1 (standard-name
 *                          entry); the computation is the same
 * @param[in]     uplo      as UPLO of F06ZPF
 * @param[in]     trans     as TRANS of F06ZPF
 * @param[in]     n         as N of F06ZPF
 * @param[in]     k         as K of F06ZPF
 * @param[in]     alpha     as ALPHA of F06ZPF
 * @param[in]     a         as A of F06ZPF
 * @param[in]     lda       as LDA of F06ZPF
 * @param[in]     beta      as BETA of F06ZPF
 * @param[in,out] c         as C of F06ZPF
 * @param[in]     ldc       as LDC of F06ZPF
 * @param[in]     uplo_len  length of UPLO, >= 1 (only its first character is read)
 * @param[in]     trans_len length of TRANS, >= 1 (only its first character is read)
 * @par Example
 * tests/dense/kernels_test.cpp.
 */
KIV_API void KIV_CALL F06ZPF_ZHERK(int entry, const char* uplo, const char* trans, /* _q58284@60 */
                                   int n, int k, double alpha, const kiv2_complex* a, int lda,
                                   double beta, kiv2_complex* c, int ldc, int uplo_len,
                                   int trans_len);

/**
 * @brief C := alpha A A^H + beta C (TRANS = N) or alpha A^H A + beta C (TRANS = C), C
 *        complex Hermitian N by N (ZHERK).
 *
 * Only the triangle UPLO of C is referenced; the imaginary parts of its diagonal are set to
 * zero. An illegal argument ends the process: " ** On entry to F06xxF/NAME parameter number
 * k had an illegal value", the exit line and the hard-failure line are written (k counts
 * the standard arguments from 1, the entry selector not counted). Options are read on their
 * first letter, either case. Positions: UPLO 1, TRANS 2, N 3, K 4, LDA 7, LDC 10.
 *
 * Exported as `_q79440@56`.
 *
 * @param[in]     uplo      'U' the upper triangle of C is used, 'L' the lower
 * @param[in]     trans     'N' C := alpha A A^H + beta C, 'C' C := alpha A^H A + beta C
 *                          ('T' is illegal)
 * @param[in]     n         order of C, >= 0
 * @param[in]     k         columns of A (TRANS = N) or rows of A (TRANS = C), >= 0
 * @param[in]     alpha     the real scalar alpha
 * @param[in]     a         A: N by K when TRANS = N, else K by N
 * @param[in]     lda       leading dimension of A, >= max(1, rows of A)
 * @param[in]     beta      the real scalar beta
 * @param[in,out] c         the Hermitian matrix C, LDC by N
 * @param[in]     ldc       leading dimension of C, >= max(1, N)
 * @param[in]     uplo_len  length of UPLO, >= 1 (only its first character is read)
 * @param[in]     trans_len length of TRANS, >= 1 (only its first character is read)
 * @par Example
 * tests/dense/kernels_test.cpp.
 */
KIV_API void KIV_CALL F06ZPF(const char* uplo, const char* trans, int n, int k,  /* _q79440@56 */
                             double alpha, const kiv2_complex* a, int lda, double beta,
                             kiv2_complex* c, int ldc, int uplo_len, int trans_len);

/**
 * @brief F07ADF with the entry selector: lU factorisation with partial pivoting, A = P L U,
 *        of a real M by N matrix (DGETRF).
 *
 * One routine serves the library-name entry F07ADF and the standard-name entry DGETRF used
 * inside the library; the selector changes nothing in the computation.
 *
 * Exported as `_q91085@28`.
 *
 * @param[in]     entry entry selector, 0 (library-name entry) or 1 (standard-name entry);
 *                      the computation is the same
 * @param[in]     m     as M of F07ADF
 * @param[in]     n     as N of F07ADF
 * @param[in,out] a     as A of F07ADF
 * @param[in]     lda   as LDA of F07ADF
 * @param[out]    ipiv  as IPIV of F07ADF
 * @param[out]    info  as INFO of F07ADF
 * @par Example
 * tests/dense/factorise_test.cpp; the kivhost tour stop "LU factorisation and inverse".
 */
KIV_API void KIV_CALL F07ADF_DGETRF(int entry, int m, int n, double* a, int lda,  /* _q91085@28 */
                                    int* ipiv, int* info);

/**
 * @brief LU factorisation with partial pivoting, A = P L U, of a real M by N matrix
 *        (DGETRF).
 *        Exported as `_q96872@24`.
 *
 * An illegal argument sets INFO = -k (k its position in the standard argument list, the
 * entry selector not counted) and returns without writing anything. The block size is
 * parameter 1 of the routine's name in the tuning store ("F07ADF"; "F07ARF" for the complex
 * twin), initially 1: unblocked.
 *
 * @param[in]     m    rows of A, >= 0
 * @param[in]     n    columns of A, >= 0
 * @param[in,out] a    on entry A, on exit L (unit diagonal not stored) and U; LDA by N
 * @param[in]     lda  leading dimension of A, >= max(1, M)
 * @param[out]    ipiv min(M, N) pivot indices: row i was interchanged with row IPIV(i)
 * @param[out]    info 0 success; -k argument k illegal; i > 0 U(i,i) is exactly zero (the
 *                     factorisation is complete, U singular)
 * @par Example
 * tests/dense/factorise_test.cpp; the kivhost tour stop "LU factorisation and inverse"
 * (real).
 */
KIV_API void KIV_CALL F07ADF(int m, int n, double* a, int lda, int* ipiv,        /* _q96872@24 */
                             int* info);

/**
 * @brief F07ARF with the entry selector: lU factorisation with partial pivoting, A = P L U,
 *        of a complex M by N matrix (ZGETRF).
 *
 * One routine serves the library-name entry F07ARF and the standard-name entry ZGETRF used
 * inside the library; the selector changes nothing in the computation.
 *
 * Exported as `_q33249@28`.
 *
 * @param[in]     entry entry selector, 0 (library-name entry) or 1 (standard-name entry);
 *                      the computation is the same
 * @param[in]     m     as M of F07ARF
 * @param[in]     n     as N of F07ARF
 * @param[in,out] a     as A of F07ARF
 * @param[in]     lda   as LDA of F07ARF
 * @param[out]    ipiv  as IPIV of F07ARF
 * @param[out]    info  as INFO of F07ARF
 * @par Example
 * tests/dense/factorise_test.cpp; the kivhost tour stop "LU factorisation and inverse".
 */
KIV_API void KIV_CALL F07ARF_ZGETRF(int entry, int m, int n, kiv2_complex* a,    /* _q33249@28 */
                                    int lda, int* ipiv, int* info);

/**
 * @brief LU factorisation with partial pivoting, A = P L U, of a complex M by N matrix
 *        (ZGETRF).
 *        Exported as `_q81169@24`.
 *
 * As F07ADF(), for a complex A. The text of F07ADF follows.
 *
 * @copydetails F07ADF
 */
KIV_API void KIV_CALL F07ARF(int m, int n, kiv2_complex* a, int lda, int* ipiv,  /* _q81169@24 */
                             int* info);

/**
 * @brief F07FRF with the entry selector: cholesky factorisation A = U^H U or L L^H of a
 *        complex Hermitian positive definite matrix (ZPOTRF).
 *
 * One routine serves the library-name entry F07FRF and the standard-name entry ZPOTRF used
 * inside the library; the selector changes nothing in the computation.
 *
 * Exported as `_q11772@28`.
 *
 * @param[in]     entry    entry selector, 0 (library-name entry) or 1 (standard-name
 *                         entry); the computation is the same
 * @param[in]     uplo     as UPLO of F07FRF
 * @param[in]     n        as N of F07FRF
 * @param[in,out] a        as A of F07FRF
 * @param[in]     lda      as LDA of F07FRF
 * @param[out]    info     as INFO of F07FRF
 * @param[in]     uplo_len length of UPLO, >= 1 (only its first character is read)
 * @par Example
 * tests/dense/factorise_test.cpp.
 */
KIV_API void KIV_CALL F07FRF_ZPOTRF(int entry, const char* uplo, int n,          /* _q11772@28 */
                                    kiv2_complex* a, int lda, int* info, int uplo_len);

/**
 * @brief Cholesky factorisation A = U^H U or L L^H of a complex Hermitian positive definite
 *        matrix (ZPOTRF).
 *
 * An illegal argument sets INFO = -k (k its position in the standard argument list, the
 * entry selector not counted) and returns without writing anything. The block size is
 * parameter 1 of "F07FRF" in the tuning store.
 *
 * Exported as `_q23606@24`.
 *
 * @param[in]     uplo     'U' the upper triangle of A is stored and U returned, 'L' the
 *                         lower and L
 * @param[in]     n        order of A, >= 0
 * @param[in,out] a        on entry the triangle UPLO of A, on exit its factor; LDA by N
 * @param[in]     lda      leading dimension of A, >= max(1, N)
 * @param[out]    info     0 success; -k argument k illegal; i > 0 the leading minor of
 *                         order i is not positive definite
 * @param[in]     uplo_len length of UPLO, >= 1 (only its first character is read)
 * @par Example
 * tests/dense/factorise_test.cpp.
 */
KIV_API void KIV_CALL F07FRF(const char* uplo, int n, kiv2_complex* a, int lda,  /* _q23606@24 */
                             int* info, int uplo_len);

/**
 * @brief Unblocked Cholesky factorisation of a complex Hermitian positive definite matrix
 *        (ZPOTF2).
 *
 * An illegal argument sets INFO = -k (k its position in the standard argument list, the
 * entry selector not counted) and returns without writing anything. The block size is
 * parameter 1 of "F07FRF" in the tuning store.
 *
 * Exported as `_q87871@24`.
 *
 * @param[in]     uplo     'U' the upper triangle of A is stored and U returned, 'L' the
 *                         lower and L
 * @param[in]     n        order of A, >= 0
 * @param[in,out] a        on entry the triangle UPLO of A, on exit its factor; LDA by N
 * @param[in]     lda      leading dimension of A, >= max(1, N)
 * @param[out]    info     0 success; -k argument k illegal; i > 0 the leading minor of
 *                         order i is not positive definite
 * @param[in]     uplo_len length of UPLO, >= 1 (only its first character is read)
 * @par Example
 * tests/dense/factorise_test.cpp.
 */
KIV_API void KIV_CALL F07FRZ(const char* uplo, int n, kiv2_complex* a, int lda,  /* _q87871@24 */
                             int* info, int uplo_len);

/**
 * @brief LU factorisation with partial pivoting of a real matrix, the pivots stored as
 *        doubles.
 *
 * An illegal argument sets INFO = -k (k its position in the standard argument list, the
 * entry selector not counted) and returns without writing anything. The block size is
 * parameter 1 of the routine's name in the tuning store ("F07ADF"; "F07ARF" for the complex
 * twin), initially 1: unblocked.
 *
 * Exported as `_q47409@24`.
 *
 * @param[in]     m    rows of A, >= 0
 * @param[in]     n    columns of A, >= 0
 * @param[in,out] a    on entry A, on exit L (unit diagonal not stored) and U; LDA by N
 * @param[in]     lda  leading dimension of A, >= max(1, M)
 * @param[out]    piv  min(M, N) pivots as doubles: PIV(i) is the row interchanged with row
 *                     i
 * @param[out]    info 0 success; -k argument k illegal; i > 0 U(i,i) is exactly zero (the
 *                     factorisation is complete, U singular)
 * @par Example
 * tests/dense/factorise_test.cpp; the kivhost tour stop "LU factorisation and inverse".
 */
KIV_API void KIV_CALL F07ADG(int m, int n, double* a, int lda, double* piv,      /* _q47409@24 */
                             int* info);

/**
 * @brief Reads or sets a tuning parameter of a factorisation or eigenvalue routine.
 *
 * Parameter 1 is the block size (initially 1 everywhere: unblocked); parameters 4 and 8 of
 * "F08PEF" and "F08PSF" choose the Hessenberg QR variant. Values set persist for the
 * process.
 *
 * Exported as `_q23883@20`.
 *
 * @param[in]     ispec    the parameter, 1 to 8
 * @param[in]     name     library name of the routine, such as "F07ADF" or "F08PEF"
 * @param[in,out] ival     the value read (RWFLAG = 0) or to be set; on a read, -1 when
 *                         ISPEC is outside 1 to 8 and -2 when NAME has no slot
 * @param[in]     rwflag   0 reads, any other value sets
 * @param[in]     name_len length of NAME; its first 6 characters are read, in either case
 *                         (a shorter name has no slot)
 * @par Example
 * the kivhost tour stop "The tuning store".
 */
KIV_API void KIV_CALL TUNING_STORE(int ispec, const char* name, int* ival,       /* _q23883@20 */
                                   int rwflag, int name_len);

/**
 * @brief X := inverse of a real N by N matrix A, every argument by address.
 *
 * A is overwritten by its LU factors. Errors go through the IFAIL convention without
 * message lines.
 *
 * Exported as `_q36053@28`.
 *
 * @param[in,out] a     on entry A, on exit its LU factors; IA by N
 * @param[in]     ia    leading dimension of A, >= max(1, N)
 * @param[in]     n     order of A, >= 0
 * @param[out]    x     the inverse, IX by N
 * @param[in]     ix    leading dimension of X, >= max(1, N)
 * @param[out]    piv   N pivots as doubles (see F07ADG)
 * @param[in,out] ifail on entry how an error is reported (see the header's introduction);
 *                      on exit 0 or the error number
 * @return the final IFAIL
 * @par IFAIL
 * - 1: A is singular (an exactly zero pivot)
 * - 2: N < 0, IA < max(1, N) or IX < max(1, N)
 * @par Example
 * the kivhost tour stop "LU factorisation and inverse".
 */
KIV_API int KIV_CALL F01AAZ_BYREF(double* a, const int* ia, const int* n,        /* _q36053@28 */
                                  double* x, const int* ix, double* piv, int* ifail);

/**
 * @brief F08PEF with the entry selector: eigenvalues, and optionally the Schur form and
 *        Schur vectors, of a real upper Hessenberg matrix H (DHSEQR).
 *
 * One routine serves the library-name entry F08PEF and the standard-name entry DHSEQR used
 * inside the library; the selector changes nothing in the computation.
 *
 * Exported as `_q93513@68`.
 *
 * @param[in]     entry     entry selector, 0 (library-name entry) or 1 (standard-name
 *                          entry); the computation is the same
 * @param[in]     job       as JOB of F08PEF
 * @param[in]     compz     as COMPZ of F08PEF
 * @param[in]     n         as N of F08PEF
 * @param[in]     ilo       as ILO of F08PEF
 * @param[in]     ihi       as IHI of F08PEF
 * @param[in,out] h         as H of F08PEF
 * @param[in]     ldh       as LDH of F08PEF
 * @param[out]    wr        as WR of F08PEF
 * @param[out]    wi        as WI of F08PEF
 * @param[in,out] z         as Z of F08PEF
 * @param[in]     ldz       as LDZ of F08PEF
 * @param[out]    work      as WORK of F08PEF
 * @param[in]     lwork     as LWORK of F08PEF
 * @param[out]    info      as INFO of F08PEF
 * @param[in]     job_len   length of JOB, >= 1 (only its first character is read)
 * @param[in]     compz_len length of COMPZ, >= 1 (only its first character is read)
 * @par Workspace
 * WORK: max(1, N) doubles.
 * @par Example
 * tests/dense/eigen_test.cpp; the kivhost tour stop "Hessenberg QR eigenvalues".
 */
KIV_API void KIV_CALL F08PEF_DHSEQR(int entry, const char* job,                  /* _q93513@68 */
                                    const char* compz, int n, int ilo, int ihi, double* h,
                                    int ldh, double* wr, double* wi, double* z, int ldz,
                                    double* work, int lwork, int* info, int job_len,
                                    int compz_len);

/**
 * @brief Eigenvalues, and optionally the Schur form and Schur vectors, of a real upper
 *        Hessenberg matrix H (DHSEQR).
 *
 * An illegal argument sets INFO = -k (k its position in the standard argument list, the
 * entry selector not counted) and returns without writing anything. Positions: JOB 1, COMPZ
 * 2, N 3, ILO 4, IHI 5, LDH 7, LDZ 11, LWORK 13. With the initial tuning values the Francis
 * double-shift QR runs on the active block.
 *
 * Exported as `_q83817@64`.
 *
 * @param[in]     job       'E' eigenvalues only, 'S' also the Schur form T
 * @param[in]     compz     'N' no Schur vectors, 'I' Z is set to the identity first, 'V' Z
 *                          (on entry Q) is updated to Q Z
 * @param[in]     n         order of H, >= 0
 * @param[in]     ilo       H is already upper triangular outside rows and columns ILO to
 *                          IHI; 1 <= ILO <= IHI <= N (ILO = 1, IHI = 0 when N = 0)
 * @param[in]     ihi       see ILO
 * @param[in,out] h         the Hessenberg matrix, LDH by N; on exit T when JOB = S,
 *                          otherwise destroyed
 * @param[in]     ldh       leading dimension of H, >= max(1, N)
 * @param[out]    wr        N real parts of the eigenvalues; a complex pair is stored
 *                          consecutively, positive imaginary part first
 * @param[out]    wi        N imaginary parts of the eigenvalues
 * @param[in,out] z         the Schur vectors, LDZ by N (not referenced when COMPZ = N)
 * @param[in]     ldz       leading dimension of Z, >= 1, and >= N when COMPZ is I or V
 * @param[out]    work      workspace of LWORK elements; WORK(1) returns the optimal LWORK
 * @param[in]     lwork     >= max(1, N); -1 asks for the optimal size only
 * @param[out]    info      0 success; -k argument k illegal; i > 0 eigenvalues i+1 to N
 *                          converged, the others did not
 * @param[in]     job_len   length of JOB, >= 1 (only its first character is read)
 * @param[in]     compz_len length of COMPZ, >= 1 (only its first character is read)
 * @par Workspace
 * WORK: max(1, N) doubles.
 * @par Example
 * tests/dense/eigen_test.cpp; the kivhost tour stop "Hessenberg QR eigenvalues".
 */
KIV_API void KIV_CALL F08PEF(const char* job, const char* compz, int n, int ilo, /* _q83817@64 */
                             int ihi, double* h, int ldh, double* wr, double* wi, double* z,
                             int ldz, double* work, int lwork, int* info, int job_len,
                             int compz_len);

/**
 * @brief F08PSF with the entry selector: eigenvalues, and optionally the Schur form and
 *        Schur vectors, of a complex upper Hessenberg matrix H (ZHSEQR).
 *
 * One routine serves the library-name entry F08PSF and the standard-name entry ZHSEQR used
 * inside the library; the selector changes nothing in the computation.
 *
 * Exported as `_q93929@64`.
 *
 * @param[in]     entry     entry selector, 0 (library-name entry) or 1 (standard-name
 *                          entry); the computation is the same
 * @param[in]     job       as JOB of F08PSF
 * @param[in]     compz     as COMPZ of F08PSF
 * @param[in]     n         as N of F08PSF
 * @param[in]     ilo       as ILO of F08PSF
 * @param[in]     ihi       as IHI of F08PSF
 * @param[in,out] h         as H of F08PSF
 * @param[in]     ldh       as LDH of F08PSF
 * @param[out]    w         as W of F08PSF
 * @param[in,out] z         as Z of F08PSF
 * @param[in]     ldz       as LDZ of F08PSF
 * @param[out]    work      as WORK of F08PSF
 * @param[in]     lwork     as LWORK of F08PSF
 * @param[out]    info      as INFO of F08PSF
 * @param[in]     job_len   length of JOB, >= 1 (only its first character is read)
 * @param[in]     compz_len length of COMPZ, >= 1 (only its first character is read)
 * @par Workspace
 * WORK: max(1, N) complex elements.
 * @par Example
 * tests/dense/eigen_test.cpp; the kivhost tour stop "Hessenberg QR eigenvalues".
 */
KIV_API void KIV_CALL F08PSF_ZHSEQR(int entry, const char* job,                  /* _q93929@64 */
                                    const char* compz, int n, int ilo, int ihi,
                                    kiv2_complex* h, int ldh, kiv2_complex* w, kiv2_complex* z,
                                    int ldz, kiv2_complex* work, int lwork, int* info,
                                    int job_len, int compz_len);

/**
 * @brief Eigenvalues, and optionally the Schur form and Schur vectors, of a complex upper
 *        Hessenberg matrix H (ZHSEQR).
 *
 * An illegal argument sets INFO = -k (k its position in the standard argument list, the
 * entry selector not counted) and returns without writing anything. Positions: JOB 1, COMPZ
 * 2, N 3, ILO 4, IHI 5, LDH 7, LDZ 10, LWORK 12. With the initial tuning values the
 * single-shift complex QR runs on the active block.
 *
 * Exported as `_q40971@60`.
 *
 * @param[in]     job       'E' eigenvalues only, 'S' also the Schur form T
 * @param[in]     compz     'N' no Schur vectors, 'I' Z is set to the identity first, 'V' Z
 *                          (on entry Q) is updated to Q Z
 * @param[in]     n         order of H, >= 0
 * @param[in]     ilo       H is already upper triangular outside rows and columns ILO to
 *                          IHI; 1 <= ILO <= IHI <= N (ILO = 1, IHI = 0 when N = 0)
 * @param[in]     ihi       see ILO
 * @param[in,out] h         the Hessenberg matrix, LDH by N; on exit T when JOB = S,
 *                          otherwise destroyed
 * @param[in]     ldh       leading dimension of H, >= max(1, N)
 * @param[out]    w         the N eigenvalues
 * @param[in,out] z         the Schur vectors, LDZ by N (not referenced when COMPZ = N)
 * @param[in]     ldz       leading dimension of Z, >= 1, and >= N when COMPZ is I or V
 * @param[out]    work      workspace of LWORK complex elements; WORK(1) returns the optimal
 *                          LWORK
 * @param[in]     lwork     >= max(1, N); -1 asks for the optimal size only
 * @param[out]    info      0 success; -k argument k illegal; i > 0 eigenvalues i+1 to N
 *                          converged, the others did not
 * @param[in]     job_len   length of JOB, >= 1 (only its first character is read)
 * @param[in]     compz_len length of COMPZ, >= 1 (only its first character is read)
 * @par Workspace
 * WORK: max(1, N) complex elements.
 * @par Example
 * tests/dense/eigen_test.cpp; the kivhost tour stop "Hessenberg QR eigenvalues".
 */
KIV_API void KIV_CALL F08PSF(const char* job, const char* compz, int n, int ilo, /* _q40971@60 */
                             int ihi, kiv2_complex* h, int ldh, kiv2_complex* w,
                             kiv2_complex* z, int ldz, kiv2_complex* work, int lwork,
                             int* info, int job_len, int compz_len);

/**
 * @brief F08QFF with the entry selector: reorders the real Schur factorisation A = Q T Q^T
 *        so that the diagonal block of T at row IFST moves to row ILST (DTREXC).
 *
 * One routine serves the library-name entry F08QFF and the standard-name entry DTREXC used
 * inside the library; the selector changes nothing in the computation.
 *
 * Exported as `_q36052@48`.
 *
 * @param[in]     entry     entry selector, 0 (library-name entry) or 1 (standard-name
 *                          entry); the computation is the same
 * @param[in]     compq     as COMPQ of F08QFF
 * @param[in]     n         as N of F08QFF
 * @param[in,out] t         as T of F08QFF
 * @param[in]     ldt       as LDT of F08QFF
 * @param[in,out] q         as Q of F08QFF
 * @param[in]     ldq       as LDQ of F08QFF
 * @param[in,out] ifst      as IFST of F08QFF
 * @param[in,out] ilst      as ILST of F08QFF
 * @param[out]    work      as WORK of F08QFF
 * @param[out]    info      as INFO of F08QFF
 * @param[in]     compq_len length of COMPQ, >= 1 (only its first character is read)
 * @par Workspace
 * WORK: N doubles.
 * @par Example
 * tests/dense/eigen_test.cpp.
 */
KIV_API void KIV_CALL F08QFF_DTREXC(int entry, const char* compq, int n,         /* _q36052@48 */
                                    double* t, int ldt, double* q, int ldq, int* ifst,
                                    int* ilst, double* work, int* info, int compq_len);

/**
 * @brief Reorders the real Schur factorisation A = Q T Q^T so that the diagonal block of T
 *        at row IFST moves to row ILST (DTREXC).
 *
 * An illegal argument sets INFO = -k (k its position in the standard argument list, the
 * entry selector not counted) and returns without writing anything. Positions: COMPQ 1, N
 * 2, LDT 4, LDQ 6, IFST 7, ILST 8.
 *
 * Exported as `_q59783@44`.
 *
 * @param[in]     compq     'V' Q is updated, 'N' Q is not referenced
 * @param[in]     n         order of T, >= 0
 * @param[in,out] t         the upper quasi-triangular T in Schur canonical form, LDT by N;
 *                          reordered on exit
 * @param[in]     ldt       leading dimension of T, >= max(1, N)
 * @param[in,out] q         the Schur vectors, LDQ by N, when COMPQ = V
 * @param[in]     ldq       leading dimension of Q, >= 1, and >= N when COMPQ = V
 * @param[in,out] ifst      row of the block to move, 1 to N; on exit the first row of that
 *                          block
 * @param[in,out] ilst      its destination, 1 to N; on exit the first row of the block
 *                          there
 * @param[out]    work      workspace of N doubles
 * @param[out]    info      0 success; -k argument k illegal; 1 two adjacent blocks were too
 *                          close to swap (T may have been partly reordered)
 * @param[in]     compq_len length of COMPQ, >= 1 (only its first character is read)
 * @par Workspace
 * WORK: N doubles.
 * @par Example
 * tests/dense/eigen_test.cpp.
 */
KIV_API void KIV_CALL F08QFF(const char* compq, int n, double* t, int ldt,       /* _q59783@44 */
                             double* q, int ldq, int* ifst, int* ilst, double* work,
                             int* info, int compq_len);

/**
 * @brief F08QTF with the entry selector: reorders the complex Schur factorisation A = Q T
 *        Q^H so that diagonal element IFST of T moves to row ILST (ZTREXC).
 *
 * One routine serves the library-name entry F08QTF and the standard-name entry ZTREXC used
 * inside the library; the selector changes nothing in the computation.
 *
 * Exported as `_q34905@44`.
 *
 * @param[in]     entry     entry selector, 0 (library-name entry) or 1 (standard-name
 *                          entry); the computation is the same
 * @param[in]     compq     as COMPQ of F08QTF
 * @param[in]     n         as N of F08QTF
 * @param[in,out] t         as T of F08QTF
 * @param[in]     ldt       as LDT of F08QTF
 * @param[in,out] q         as Q of F08QTF
 * @param[in]     ldq       as LDQ of F08QTF
 * @param[in]     ifst      as IFST of F08QTF
 * @param[in]     ilst      as ILST of F08QTF
 * @param[out]    info      as INFO of F08QTF
 * @param[in]     compq_len length of COMPQ, >= 1 (only its first character is read)
 * @par Example
 * tests/dense/eigen_test.cpp.
 */
KIV_API void KIV_CALL F08QTF_ZTREXC(int entry, const char* compq, int n,         /* _q34905@44 */
                                    kiv2_complex* t, int ldt, kiv2_complex* q, int ldq,
                                    int ifst, int ilst, int* info, int compq_len);

/**
 * @brief Reorders the complex Schur factorisation A = Q T Q^H so that diagonal element IFST
 *        of T moves to row ILST (ZTREXC).
 *
 * An illegal argument sets INFO = -k (k its position in the standard argument list, the
 * entry selector not counted) and returns without writing anything. Positions: COMPQ 1, N
 * 2, LDT 4, LDQ 6, IFST 7, ILST 8.
 *
 * Exported as `_q71144@40`.
 *
 * @param[in]     compq     'V' Q is updated, 'N' Q is not referenced
 * @param[in]     n         order of T, >= 0
 * @param[in,out] t         the upper triangular T, LDT by N; reordered on exit
 * @param[in]     ldt       leading dimension of T, >= max(1, N)
 * @param[in,out] q         the Schur vectors, LDQ by N, when COMPQ = V
 * @param[in]     ldq       leading dimension of Q, >= 1, and >= N when COMPQ = V
 * @param[in]     ifst      row of the element to move, 1 to N
 * @param[in]     ilst      its destination, 1 to N
 * @param[out]    info      0 success; -k argument k illegal
 * @param[in]     compq_len length of COMPQ, >= 1 (only its first character is read)
 * @par Example
 * tests/dense/eigen_test.cpp.
 */
KIV_API void KIV_CALL F08QTF(const char* compq, int n, kiv2_complex* t, int ldt, /* _q71144@40 */
                             kiv2_complex* q, int ldq, int ifst, int ilst, int* info,
                             int compq_len);

/**
 * @brief F08QKF with the entry selector: right and/or left eigenvectors of a real upper
 *        quasi-triangular matrix T (DTREVC).
 *
 * One routine serves the library-name entry F08QKF and the standard-name entry DTREVC used
 * inside the library; the selector changes nothing in the computation.
 *
 * Exported as `_q47595@68`.
 *
 * @param[in]     entry      entry selector, 0 (library-name entry) or 1 (standard-name
 *                           entry); the computation is the same
 * @param[in]     side       as SIDE of F08QKF
 * @param[in]     howmny     as HOWMNY of F08QKF
 * @param[in,out] select     as SELECT of F08QKF
 * @param[in]     n          as N of F08QKF
 * @param[in]     t          as T of F08QKF
 * @param[in]     ldt        as LDT of F08QKF
 * @param[in,out] vl         as VL of F08QKF
 * @param[in]     ldvl       as LDVL of F08QKF
 * @param[in,out] vr         as VR of F08QKF
 * @param[in]     ldvr       as LDVR of F08QKF
 * @param[in]     mm         as MM of F08QKF
 * @param[out]    m          as M of F08QKF
 * @param[out]    work       as WORK of F08QKF
 * @param[out]    info       as INFO of F08QKF
 * @param[in]     side_len   length of SIDE, >= 1 (only its first character is read)
 * @param[in]     howmny_len length of HOWMNY, >= 1 (only its first character is read)
 * @par Workspace
 * WORK: 3N doubles.
 * @par Example
 * tests/dense/eigen_test.cpp.
 */
KIV_API void KIV_CALL F08QKF_DTREVC(int entry, const char* side,                 /* _q47595@68 */
                                    const char* howmny, int* select, int n, const double* t,
                                    int ldt, double* vl, int ldvl, double* vr, int ldvr,
                                    int mm, int* m, double* work, int* info, int side_len,
                                    int howmny_len);

/**
 * @brief Right and/or left eigenvectors of a real upper quasi-triangular matrix T (DTREVC).
 *
 * An illegal argument sets INFO = -k (k its position in the standard argument list, the
 * entry selector not counted) and returns without writing anything. Positions: SIDE 1,
 * HOWMNY 2, N 4, LDT 6, LDVL 8, LDVR 10, MM 11.
 *
 * Exported as `_q41861@64`.
 *
 * @param[in]     side       'R' right eigenvectors, 'L' left, 'B' both
 * @param[in]     howmny     'A' all, 'B' all, back-transformed by the matrices given in
 *                           VL/VR, 'S' those selected by SELECT
 * @param[in,out] select     N flags (0 or 1) choosing the eigenvectors when HOWMNY = S; for
 *                           a complex pair both flags are considered and may be reset
 * @param[in]     n          order of T, >= 0
 * @param[in]     t          the quasi-triangular T in Schur canonical form, LDT by N
 * @param[in]     ldt        leading dimension of T, >= max(1, N)
 * @param[in,out] vl         left eigenvectors, LDVL by MM (with HOWMNY = B, on entry the
 *                           Schur vectors Q); not referenced when SIDE = R
 * @param[in]     ldvl       leading dimension of VL, >= 1, and >= N when SIDE is L or B
 * @param[in,out] vr         right eigenvectors, LDVR by MM (with HOWMNY = B, on entry Q);
 *                           not referenced when SIDE = L
 * @param[in]     ldvr       leading dimension of VR, >= 1, and >= N when SIDE is R or B
 * @param[in]     mm         columns available in VL and VR, >= M
 * @param[out]    m          columns used: N, or the number selected (a complex pair
 *                           counting 2)
 * @param[out]    work       workspace of 3N doubles
 * @param[out]    info       0 success; -k argument k illegal
 * @param[in]     side_len   length of SIDE, >= 1 (only its first character is read)
 * @param[in]     howmny_len length of HOWMNY, >= 1 (only its first character is read)
 * @par Workspace
 * WORK: 3N doubles.
 * @par Example
 * tests/dense/eigen_test.cpp.
 */
KIV_API void KIV_CALL F08QKF(const char* side, const char* howmny, int* select,  /* _q41861@64 */
                             int n, const double* t, int ldt, double* vl, int ldvl,
                             double* vr, int ldvr, int mm, int* m, double* work, int* info,
                             int side_len, int howmny_len);

/**
 * @brief F08QLF with the entry selector: condition numbers of selected eigenvalues and/or
 *        right eigenvectors of a real upper quasi-triangular matrix T (DTRSNA).
 *
 * One routine serves the library-name entry F08QLF and the standard-name entry DTRSNA used
 * inside the library; the selector changes nothing in the computation.
 *
 * Exported as `_q51210@84`.
 *
 * @param[in]     entry      entry selector, 0 (library-name entry) or 1 (standard-name
 *                           entry); the computation is the same
 * @param[in]     job        as JOB of F08QLF
 * @param[in]     howmny     as HOWMNY of F08QLF
 * @param[in]     select     as SELECT of F08QLF
 * @param[in]     n          as N of F08QLF
 * @param[in]     t          as T of F08QLF
 * @param[in]     ldt        as LDT of F08QLF
 * @param[in]     vl         as VL of F08QLF
 * @param[in]     ldvl       as LDVL of F08QLF
 * @param[in]     vr         as VR of F08QLF
 * @param[in]     ldvr       as LDVR of F08QLF
 * @param[out]    s          as S of F08QLF
 * @param[out]    sep        as SEP of F08QLF
 * @param[in]     mm         as MM of F08QLF
 * @param[out]    m          as M of F08QLF
 * @param[out]    work       as WORK of F08QLF
 * @param[in]     ldwork     as LDWORK of F08QLF
 * @param[out]    iwork      as IWORK of F08QLF
 * @param[out]    info       as INFO of F08QLF
 * @param[in]     job_len    length of JOB, >= 1 (only its first character is read)
 * @param[in]     howmny_len length of HOWMNY, >= 1 (only its first character is read)
 * @par Workspace
 * WORK: LDWORK by N+6 doubles; IWORK: 2(N-1) integers (JOB V or B).
 * @par Example
 * tests/dense/eigen_test.cpp.
 */
KIV_API void KIV_CALL F08QLF_DTRSNA(int entry, const char* job,                  /* _q51210@84 */
                                    const char* howmny, const int* select, int n,
                                    const double* t, int ldt, const double* vl, int ldvl,
                                    const double* vr, int ldvr, double* s, double* sep, int mm,
                                    int* m, double* work, int ldwork, int* iwork, int* info,
                                    int job_len, int howmny_len);

/**
 * @brief Condition numbers of selected eigenvalues and/or right eigenvectors of a real
 *        upper quasi-triangular matrix T (DTRSNA).
 *
 * An illegal argument sets INFO = -k (k its position in the standard argument list, the
 * entry selector not counted) and returns without writing anything. Positions: JOB 1,
 * HOWMNY 2, N 4, LDT 6, LDVL 8, LDVR 10, MM 13, LDWORK 16.
 *
 * Exported as `_q30309@80`.
 *
 * @param[in]     job        'E' eigenvalues, 'V' eigenvectors, 'B' both
 * @param[in]     howmny     'A' all, 'S' those selected by SELECT
 * @param[in]     select     N flags (0 or 1) choosing the eigenpairs when HOWMNY = S
 * @param[in]     n          order of T, >= 0
 * @param[in]     t          the quasi-triangular T in Schur canonical form, LDT by N
 * @param[in]     ldt        leading dimension of T, >= max(1, N)
 * @param[in]     vl         left eigenvectors (as from DTREVC), LDVL by M; used when JOB is
 *                           E or B
 * @param[in]     ldvl       leading dimension of VL, >= 1, and >= N when JOB is E or B
 * @param[in]     vr         right eigenvectors, LDVR by M; used when JOB is E or B
 * @param[in]     ldvr       leading dimension of VR, >= 1, and >= N when JOB is E or B
 * @param[out]    s          MM reciprocal condition numbers of the eigenvalues (JOB E or B)
 * @param[out]    sep        MM estimated reciprocal condition numbers of the eigenvectors
 *                           (JOB V or B)
 * @param[in]     mm         elements available in S and SEP, >= M
 * @param[out]    m          elements used: N, or the number selected
 * @param[out]    work       workspace LDWORK by N+6 (JOB V or B)
 * @param[in]     ldwork     leading dimension of WORK, >= 1, and >= N when JOB is V or B
 * @param[out]    iwork      workspace of 2(N-1) integers (JOB V or B)
 * @param[out]    info       0 success; -k argument k illegal
 * @param[in]     job_len    length of JOB, >= 1 (only its first character is read)
 * @param[in]     howmny_len length of HOWMNY, >= 1 (only its first character is read)
 * @par Workspace
 * WORK: LDWORK by N+6 doubles; IWORK: 2(N-1) integers (JOB V or B).
 * @par Example
 * tests/dense/eigen_test.cpp.
 */
KIV_API void KIV_CALL F08QLF(const char* job, const char* howmny,                /* _q30309@80 */
                             const int* select, int n, const double* t, int ldt,
                             const double* vl, int ldvl, const double* vr, int ldvr, double* s,
                             double* sep, int mm, int* m, double* work, int ldwork, int* iwork,
                             int* info, int job_len, int howmny_len);

/**
 * @brief F08QYF with the entry selector: condition numbers of selected eigenvalues and/or
 *        right eigenvectors of a complex upper triangular matrix T (ZTRSNA).
 *
 * One routine serves the library-name entry F08QYF and the standard-name entry ZTRSNA used
 * inside the library; the selector changes nothing in the computation.
 *
 * Exported as `_q68039@84`.
 *
 * @param[in]     entry      entry selector, 0 (library-name entry) or 1 (standard-name
 *                           entry); the computation is the same
 * @param[in]     job        as JOB of F08QYF
 * @param[in]     howmny     as HOWMNY of F08QYF
 * @param[in]     select     as SELECT of F08QYF
 * @param[in]     n          as N of F08QYF
 * @param[in]     t          as T of F08QYF
 * @param[in]     ldt        as LDT of F08QYF
 * @param[in]     vl         as VL of F08QYF
 * @param[in]     ldvl       as LDVL of F08QYF
 * @param[in]     vr         as VR of F08QYF
 * @param[in]     ldvr       as LDVR of F08QYF
 * @param[out]    s          as S of F08QYF
 * @param[out]    sep        as SEP of F08QYF
 * @param[in]     mm         as MM of F08QYF
 * @param[out]    m          as M of F08QYF
 * @param[out]    work       as WORK of F08QYF
 * @param[in]     ldwork     as LDWORK of F08QYF
 * @param[out]    rwork      as RWORK of F08QYF
 * @param[out]    info       as INFO of F08QYF
 * @param[in]     job_len    length of JOB, >= 1 (only its first character is read)
 * @param[in]     howmny_len length of HOWMNY, >= 1 (only its first character is read)
 * @par Workspace
 * WORK: LDWORK by N+1 complex; RWORK: N doubles (JOB V or B).
 * @par Example
 * tests/dense/eigen_test.cpp.
 */
KIV_API void KIV_CALL F08QYF_ZTRSNA(int entry, const char* job,                  /* _q68039@84 */
                                    const char* howmny, const int* select, int n,
                                    const kiv2_complex* t, int ldt, const kiv2_complex* vl,
                                    int ldvl, const kiv2_complex* vr, int ldvr, double* s,
                                    double* sep, int mm, int* m, kiv2_complex* work, int ldwork,
                                    double* rwork, int* info, int job_len, int howmny_len);

/**
 * @brief Condition numbers of selected eigenvalues and/or right eigenvectors of a complex
 *        upper triangular matrix T (ZTRSNA).
 *
 * An illegal argument sets INFO = -k (k its position in the standard argument list, the
 * entry selector not counted) and returns without writing anything. Positions: JOB 1,
 * HOWMNY 2, N 4, LDT 6, LDVL 8, LDVR 10, MM 13, LDWORK 16.
 *
 * Exported as `_q55101@80`.
 *
 * @param[in]     job        'E' eigenvalues, 'V' eigenvectors, 'B' both
 * @param[in]     howmny     'A' all, 'S' those selected by SELECT
 * @param[in]     select     N flags (0 or 1) choosing the eigenpairs when HOWMNY = S
 * @param[in]     n          order of T, >= 0
 * @param[in]     t          the upper triangular T, LDT by N
 * @param[in]     ldt        leading dimension of T, >= max(1, N)
 * @param[in]     vl         left eigenvectors (as from DTREVC), LDVL by M; used when JOB is
 *                           E or B
 * @param[in]     ldvl       leading dimension of VL, >= 1, and >= N when JOB is E or B
 * @param[in]     vr         right eigenvectors, LDVR by M; used when JOB is E or B
 * @param[in]     ldvr       leading dimension of VR, >= 1, and >= N when JOB is E or B
 * @param[out]    s          MM reciprocal condition numbers of the eigenvalues (JOB E or B)
 * @param[out]    sep        MM estimated reciprocal condition numbers of the eigenvectors
 *                           (JOB V or B)
 * @param[in]     mm         elements available in S and SEP, >= M
 * @param[out]    m          elements used: N, or the number selected
 * @param[out]    work       complex workspace LDWORK by N+1 (JOB V or B)
 * @param[in]     ldwork     leading dimension of WORK, >= 1, and >= N when JOB is V or B
 * @param[out]    rwork      workspace of N doubles (JOB V or B)
 * @param[out]    info       0 success; -k argument k illegal
 * @param[in]     job_len    length of JOB, >= 1 (only its first character is read)
 * @param[in]     howmny_len length of HOWMNY, >= 1 (only its first character is read)
 * @par Workspace
 * WORK: LDWORK by N+1 complex; RWORK: N doubles (JOB V or B).
 * @par Example
 * tests/dense/eigen_test.cpp.
 */
KIV_API void KIV_CALL F08QYF(const char* job, const char* howmny,                /* _q55101@80 */
                             const int* select, int n, const kiv2_complex* t, int ldt,
                             const kiv2_complex* vl, int ldvl, const kiv2_complex* vr,
                             int ldvr, double* s, double* sep, int mm, int* m,
                             kiv2_complex* work, int ldwork, double* rwork, int* info,
                             int job_len, int howmny_len);

/**
 * @brief F08JJF with the entry selector: selected eigenvalues of a real symmetric
 *        tridiagonal matrix by bisection (DSTEBZ).
 *
 * One routine serves the library-name entry F08JJF and the standard-name entry DSTEBZ used
 * inside the library; the selector changes nothing in the computation.
 *
 * Exported as `_q49952@96`.
 *
 * @param[in]     entry     entry selector, 0 (library-name entry) or 1 (standard-name
 *                          entry); the computation is the same
 * @param[in]     range     as RANGE of F08JJF
 * @param[in]     order     as ORDER of F08JJF
 * @param[in]     n         as N of F08JJF
 * @param[in]     vl        as VL of F08JJF
 * @param[in]     vu        as VU of F08JJF
 * @param[in]     il        as IL of F08JJF
 * @param[in]     iu        as IU of F08JJF
 * @param[in]     abstol    as ABSTOL of F08JJF
 * @param[in]     d         as D of F08JJF
 * @param[in]     e         as E of F08JJF
 * @param[out]    m         as M of F08JJF
 * @param[out]    nsplit    as NSPLIT of F08JJF
 * @param[out]    w         as W of F08JJF
 * @param[out]    iblock    as IBLOCK of F08JJF
 * @param[out]    isplit    as ISPLIT of F08JJF
 * @param[out]    work      as WORK of F08JJF
 * @param[out]    iwork     as IWORK of F08JJF
 * @param[out]    info      as INFO of F08JJF
 * @param[in]     range_len length of RANGE, >= 1 (only its first character is read)
 * @param[in]     order_len length of ORDER, >= 1 (only its first character is read)
 * @par Workspace
 * WORK: 4N doubles; IWORK: 3N integers.
 * @par Example
 * tests/dense/eigen_test.cpp.
 */
KIV_API void KIV_CALL F08JJF_DSTEBZ(int entry, const char* range,                /* _q49952@96 */
                                    const char* order, int n, double vl, double vu, int il,
                                    int iu, double abstol, const double* d, const double* e,
                                    int* m, int* nsplit, double* w, int* iblock, int* isplit,
                                    double* work, int* iwork, int* info, int range_len,
                                    int order_len);

/**
 * @brief Selected eigenvalues of a real symmetric tridiagonal matrix by bisection (DSTEBZ).
 *
 * An illegal argument sets INFO = -k (k its position in the standard argument list, the
 * entry selector not counted) and returns without writing anything. Positions: RANGE 1,
 * ORDER 2, N 3, VL/VU 5, IL 6, IU 7.
 *
 * Exported as `_q39782@92`.
 *
 * @param[in]     range     'A' all eigenvalues, 'V' those in (VL, VU], 'I' the IL-th to
 *                          IU-th
 * @param[in]     order     'B' ordered by split-off block, 'E' the whole matrix in
 *                          increasing order
 * @param[in]     n         order of the matrix, >= 0
 * @param[in]     vl        lower end of the interval (RANGE = V)
 * @param[in]     vu        upper end, > VL (RANGE = V)
 * @param[in]     il        index of the smallest eigenvalue wanted (RANGE = I), 1 <= IL <=
 *                          IU <= N
 * @param[in]     iu        index of the largest eigenvalue wanted (RANGE = I)
 * @param[in]     abstol    absolute tolerance of the eigenvalues; <= 0 selects eps times
 *                          the norm of the matrix
 * @param[in]     d         the N diagonal elements
 * @param[in]     e         the N-1 off-diagonal elements
 * @param[out]    m         number of eigenvalues found, 0 to N
 * @param[out]    nsplit    number of diagonal blocks the matrix splits into, 1 to N
 * @param[out]    w         the M eigenvalues in W(1..M)
 * @param[out]    iblock    N block numbers: eigenvalue W(i) belongs to block IBLOCK(i)
 * @param[out]    isplit    N split points: block j ends at row ISPLIT(j)
 * @param[out]    work      workspace of 4N doubles
 * @param[out]    iwork     workspace of 3N integers
 * @param[out]    info      0 success; -k argument k illegal; 1, 2 or 3 some eigenvalues did
 *                          not converge or were not all found (LAPACK meanings); 4 the
 *                          bisection failed on a Gershgorin interval
 * @param[in]     range_len length of RANGE, >= 1 (only its first character is read)
 * @param[in]     order_len length of ORDER, >= 1 (only its first character is read)
 * @par Workspace
 * WORK: 4N doubles; IWORK: 3N integers.
 * @par Example
 * tests/dense/eigen_test.cpp.
 */
KIV_API void KIV_CALL F08JJF(const char* range, const char* order, int n,        /* _q39782@92 */
                             double vl, double vu, int il, int iu, double abstol,
                             const double* d, const double* e, int* m, int* nsplit, double* w,
                             int* iblock, int* isplit, double* work, int* iwork, int* info,
                             int range_len, int order_len);

/**
 * @brief Eigenvalues and the Schur form of a real upper Hessenberg matrix by the Francis
 *        double-shift QR (DLAHQR, logicals as 0 or 1).
 *
 * Works on rows and columns ILO to IHI; transformations are applied to Z in rows ILOZ to
 * IHIZ. No argument is checked.
 *
 * Exported as `_q52469@56`.
 *
 * @param[in]     wantt 1 the full Schur form T is wanted, 0 eigenvalues only
 * @param[in]     wantz 1 the Schur vectors in Z are updated, 0 not
 * @param[in]     n     order of H, >= 0
 * @param[in]     ilo   first row and column of the active block, 1 <= ILO <= max(1, IHI)
 * @param[in]     ihi   last row and column of the active block, <= N; H(ILO, ILO-1) = 0
 *                      unless ILO = 1
 * @param[in,out] h     the Hessenberg matrix, LDH by N; the quasi-triangular T on exit when
 *                      WANTT = 1
 * @param[in]     ldh   leading dimension of H, >= max(1, N)
 * @param[out]    wr    real parts of eigenvalues ILO to IHI (in WR(ILO..IHI))
 * @param[out]    wi    imaginary parts of eigenvalues ILO to IHI
 * @param[in]     iloz  first row of Z to update, 1 <= ILOZ <= ILO
 * @param[in]     ihiz  last row of Z to update, IHI <= IHIZ <= N
 * @param[in,out] z     the Schur vectors, LDZ by N, when WANTZ = 1
 * @param[in]     ldz   leading dimension of Z, >= max(1, N)
 * @param[out]    info  0 success; i > 0 eigenvalues i+1 to IHI converged, the others did
 *                      not within the iteration limit
 * @par Example
 * tests/dense/eigen_test.cpp.
 */
KIV_API void KIV_CALL DLAHQR(int wantt, int wantz, int n, int ilo, int ihi,      /* _q52469@56 */
                             double* h, int ldh, double* wr, double* wi, int iloz, int ihiz,
                             double* z, int ldz, int* info);

/**
 * @brief Eigenvalues and the Schur form of a complex upper Hessenberg matrix by
 *        single-shift QR (ZLAHQR, logicals as 0 or 1).
 *
 * Works on rows and columns ILO to IHI; transformations are applied to Z in rows ILOZ to
 * IHIZ. No argument is checked.
 *
 * Exported as `_q74526@52`.
 *
 * @param[in]     wantt 1 the full Schur form T is wanted, 0 eigenvalues only
 * @param[in]     wantz 1 the Schur vectors in Z are updated, 0 not
 * @param[in]     n     order of H, >= 0
 * @param[in]     ilo   first row and column of the active block, 1 <= ILO <= max(1, IHI)
 * @param[in]     ihi   last row and column of the active block, <= N; H(ILO, ILO-1) = 0
 *                      unless ILO = 1
 * @param[in,out] h     the Hessenberg matrix, LDH by N; the triangular T on exit when WANTT
 *                      = 1
 * @param[in]     ldh   leading dimension of H, >= max(1, N)
 * @param[out]    w     eigenvalues ILO to IHI, in W(ILO..IHI)
 * @param[in]     iloz  first row of Z to update, 1 <= ILOZ <= ILO
 * @param[in]     ihiz  last row of Z to update, IHI <= IHIZ <= N
 * @param[in,out] z     the Schur vectors, LDZ by N, when WANTZ = 1
 * @param[in]     ldz   leading dimension of Z, >= max(1, N)
 * @param[out]    info  0 success; i > 0 eigenvalues i+1 to IHI converged, the others did
 *                      not within the iteration limit
 * @par Example
 * tests/dense/eigen_test.cpp.
 */
KIV_API void KIV_CALL ZLAHQR(int wantt, int wantz, int n, int ilo, int ihi,      /* _q74526@52 */
                             kiv2_complex* h, int ldh, kiv2_complex* w, int iloz, int ihiz,
                             kiv2_complex* z, int ldz, int* info);

/**
 * @brief Swaps adjacent diagonal blocks T11 (N1 by N1) and T22 (N2 by N2) of a real Schur
 *        form by an orthogonal similarity (DLAEXC).
 *
 * Exported as `_q95657@44`.
 *
 * @param[in]     wantq 1 Q is updated, 0 not
 * @param[in]     n     order of T, >= 0
 * @param[in,out] t     the Schur form, LDT by N
 * @param[in]     ldt   leading dimension of T, >= max(1, N)
 * @param[in,out] q     the Schur vectors, LDQ by N, when WANTQ = 1
 * @param[in]     ldq   leading dimension of Q, >= max(1, N)
 * @param[in]     j1    first row of T11, 1 <= J1 <= N - N1 - N2 + 1
 * @param[in]     n1    order of T11: 0, 1 or 2
 * @param[in]     n2    order of T22: 0, 1 or 2
 * @param[out]    work  workspace of N doubles
 * @param[out]    info  0 success; 1 the swap was rejected because T would have become too
 *                      far from Schur form
 * @par Workspace
 * WORK: N doubles.
 * @par Example
 * tests/dense/eigen_test.cpp.
 */
KIV_API void KIV_CALL DLAEXC(int wantq, int n, double* t, int ldt, double* q,    /* _q95657@44 */
                             int ldq, int j1, int n1, int n2, double* work, int* info);

/**
 * @brief Solves the real quasi-triangular system op(T) x = scale b, or its complex form (T
 *        + iB) x = scale c, with scaling against overflow (DLAQTR).
 *
 * Exported as `_q94025@48`.
 *
 * @param[in]     ltran 1 op(T) = T^T, 0 op(T) = T
 * @param[in]     lreal 1 the real system, 0 the complex system with B and W
 * @param[in]     n     order of T, >= 0
 * @param[in]     t     the quasi-triangular T in Schur canonical form, LDT by N
 * @param[in]     ldt   leading dimension of T, >= max(1, N)
 * @param[in]     b     N elements of the diagonal matrix B beside T (LREAL = 0); B(1) is
 *                      not used
 * @param[in]     w     the diagonal element of B in the first row (LREAL = 0)
 * @param[out]    scale scale factor, 0 < SCALE <= 1, chosen so that x does not overflow
 * @param[in,out] x     on entry the right side (N, or 2N for the complex form), on exit the
 *                      solution
 * @param[out]    work  workspace of N doubles
 * @param[out]    info  0 success; 1 some diagonal block was perturbed to avoid a singular
 *                      system
 * @par Workspace
 * WORK: N doubles.
 * @par Example
 * tests/dense/eigen_test.cpp.
 */
KIV_API void KIV_CALL DLAQTR(int ltran, int lreal, int n, const double* t,       /* _q94025@48 */
                             int ldt, const double* b, double w, double* scale, double* x,
                             double* work, int* info);

/**
 * @brief Generates a complex elementary reflector H with H^H (alpha, x) = (beta, 0), beta
 *        real (ZLARFG).
 *
 * Exported as `_q24689@20`.
 *
 * @param[in]     n     order of H, >= 0; N <= 1 gives TAU = 0
 * @param[in,out] alpha on entry alpha, on exit beta
 * @param[in,out] x     the N-1 elements of x with stride INCX; on exit the vector v of H =
 *                      I - tau (1, v)(1, v)^H
 * @param[in]     incx  increment of x, > 0
 * @param[out]    tau   the scalar tau; 0 when H is the identity
 * @par Example
 * tests/dense/eigen_test.cpp.
 */
KIV_API void KIV_CALL ZLARFG(int n, kiv2_complex* alpha, kiv2_complex* x,        /* _q24689@20 */
                             int incx, kiv2_complex* tau);

/**
 * @brief A norm of a real M by N matrix (DLANGE).
 *        Exported as `_q33779@28`.
 *
 * @param[in]     norm     'M' largest absolute value, '1' or 'O' 1-norm, 'I' infinity norm,
 *                         'F' or 'E' Frobenius norm
 * @param[in]     m        rows, >= 0; 0 gives 0
 * @param[in]     n        columns, >= 0; 0 gives 0
 * @param[in]     a        the matrix, LDA by N
 * @param[in]     lda      leading dimension of A, >= max(1, M)
 * @param[out]    work     workspace of M doubles, used for the infinity norm
 * @param[in]     norm_len length of NORM, >= 1 (only its first character is read)
 * @return the norm
 * @par Workspace
 * WORK: M doubles (NORM = I), otherwise not referenced.
 * @par Example
 * tests/dense/eigen_test.cpp.
 */
KIV_API double KIV_CALL DLANGE(const char* norm, int m, int n, const double* a,  /* _q33779@28 */
                               int lda, double* work, int norm_len);

/**
 * @brief A norm of a real upper Hessenberg N by N matrix (DLANHS).
 *        Exported as `_q26427@24`.
 *
 * @param[in]     norm     'M' largest absolute value, '1' or 'O' 1-norm, 'I' infinity norm,
 *                         'F' or 'E' Frobenius norm
 * @param[in]     n        order, >= 0; 0 gives 0
 * @param[in]     a        the Hessenberg matrix, LDA by N; below the subdiagonal is not
 *                         read
 * @param[in]     lda      leading dimension of A, >= max(1, N)
 * @param[out]    work     workspace of N doubles, used for the infinity norm
 * @param[in]     norm_len length of NORM, >= 1 (only its first character is read)
 * @return the norm
 * @par Workspace
 * WORK: N doubles (NORM = I), otherwise not referenced.
 * @par Example
 * tests/dense/eigen_test.cpp.
 */
KIV_API double KIV_CALL DLANHS(const char* norm, int n, const double* a,         /* _q26427@24 */
                               int lda, double* work, int norm_len);

/**
 * @brief A norm of a complex M by N matrix (ZLANGE).
 *        Exported as `_q45377@28`.
 *
 * As DLANGE(), for a complex A. The text of DLANGE follows.
 *
 * @copydetails DLANGE
 */
KIV_API double KIV_CALL ZLANGE(const char* norm, int m, int n,                   /* _q45377@28 */
                               const kiv2_complex* a, int lda, double* work, int norm_len);

/**
 * @brief A norm of a complex upper Hessenberg N by N matrix (ZLANHS).
 *        Exported as `_q61354@24`.
 *
 * As DLANHS(), for a complex A. The text of DLANHS follows.
 *
 * @copydetails DLANHS
 */
KIV_API double KIV_CALL ZLANHS(const char* norm, int n, const kiv2_complex* a,   /* _q61354@24 */
                               int lda, double* work, int norm_len);

#endif /* KIV2_DENSE_H */
