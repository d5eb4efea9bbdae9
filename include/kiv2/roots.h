/**
 * @file kiv2/roots.h
 * @brief Roots: polynomial zeros and zeros of a function.
 *
 * Part of kiv2.h, which a program includes; the conventions every routine shares are on
 * its page.
 */
#ifndef KIV2_ROOTS_H
#define KIV2_ROOTS_H

#include "common.h"

/* ===================================================================== */
/* Roots                                                                  */
/* ===================================================================== */
/**
 * @brief Host wrapper of C02ALF(), exported as `_q37432@36`: every argument by address; it
 *        poisons ZR, ZI and ZERR, calls C02ALF and reports a disagreement between the returned
 *        IFAIL and the message record.
 * @param e, a, b, c, d, zr, zi, zerr, ifail as in C02ALF()
 * @return the final IFAIL
 */
KIV_API int KIV_CALL C02ALF_HOST(const double* e, const double* a, const double* b,  /* _q37432@36 */
                                 const double* c, const double* d, double* zr, double* zi,
                                 double* zerr, int* ifail);
/**
 * @brief Zeros of the real quartic E z^4 + A z^3 + B z^2 + C z + D, as the
 *        eigenvalues of its balanced companion matrix, with error estimates.
 *        Not exported: hosts call C02ALF_HOST.
 *
 * @param[in]  e    leading coefficient, nonzero.
 * @param[in]  a    coefficient of z^3.
 * @param[in]  b    coefficient of z^2.
 * @param[in]  c    coefficient of z.
 * @param[in]  d    constant term.
 * @param[out] zr   real parts of the four zeros, in the order of the Schur
 *                  form (C02ALF: a conjugate pair adjacent, positive
 *                  imaginary part first).
 * @param[out] zi   imaginary parts.
 * @param[out] zerr error estimates: eps * ||T||_1 / s_i, s_i the reciprocal
 *                  condition number of the eigenvalue, also for a zero
 *                  that comes out exactly 0 (FLMAX * eps when the quotient
 *                  overflows or s_i is not a number).
 * @param[in,out] ifail error indicator (0 hard, 1 silent, -1 soft).
 * @param[out] record message record, KIV2_RECORD_LEN characters.
 * @param[in] record_len KIV2_RECORD_LEN.
 * @return the final IFAIL.
 * @par IFAIL
 *  - 1: E = 0 (nothing written).
 *  - 2: a coefficient of the companion matrix overflows, or a coefficient
 *       is not finite (nothing written).
 *  - 3: the QR iteration failed (ZR, ZI as it left them; ZERR not written).
 *
 * Example: tests/roots/quartic_test.cpp, host/tour_roots.cpp.
 */
KIV_API int KIV_CALL C02ALF(double e, double a, double b, double c, double d, double* zr,
                            double* zi, double* zerr, char* record, int* ifail, int record_len);

/**
 * @brief Host wrapper of C02ANF(), exported as `_q86094@36`: every argument by address; it
 *        poisons ZR, ZI and ZERR, calls C02ANF and reports a disagreement between the returned
 *        IFAIL and the message record.
 * @param e, a, b, c, d, zr, zi, zerr, ifail as in C02ANF()
 * @return the final IFAIL
 */
KIV_API int KIV_CALL C02ANF_HOST(const kiv2_complex* e, const kiv2_complex* a,       /* _q86094@36 */
                                 const kiv2_complex* b, const kiv2_complex* c,
                                 const kiv2_complex* d, double* zr, double* zi, double* zerr,
                                 int* ifail);
/**
 * @brief Zeros of the complex quartic E z^4 + A z^3 + B z^2 + C z + D, as the
 *        eigenvalues of its balanced companion matrix, with error estimates,
 *        through the complex Schur form.  Not exported: hosts call C02ANF_HOST.
 *
 * As C02ALF(), with complex coefficients (E = 0 means E = (0,0)); ZR, ZI and
 * ZERR stay real.  The text of C02ALF follows.
 *
 * @copydetails C02ALF
 */
KIV_API int KIV_CALL C02ANF(kiv2_complex e, kiv2_complex a, kiv2_complex b, kiv2_complex c,
                            kiv2_complex d, double* zr, double* zi, double* zerr, char* record,
                            int* ifail, int record_len);

/**
 * @brief Host wrapper of C05AGF(), exported as `_q27089@40`: every argument by address, F
 *        called through CALLBACK_X; it poisons A and B, calls C05AGF and reports a
 *        disagreement between the returned IFAIL and the message record.
 * @param x, h, eps, eta, f, a, b, user1, user2, ifail as in C05AGF()
 * @return the final IFAIL
 */
KIV_API int KIV_CALL C05AGF_HOST(double* x, const double* h, const double* eps,      /* _q27089@40 */
                                 const double* eta, kiv2_fun1 f, double* a, double* b,
                                 void* user1, void* user2, int* ifail);
/**
 * @brief A zero of a continuous function f near X: an interval search
 *        (C05AVF) within X +- 256|H| (clipped to the finite range), then the bracket is narrowed (mixed
 *        bisection, linear and rational interpolation) until its half-width
 *        is at most EPS/2 * max(1, |X|).  F is called through the library's
 *        adapter with the user words untouched.
 *
 * Exported as `_q89748@64`.
 *
 * @param[in,out] x  starting point; on exit the zero found (or the point
 *                   where F was not finite, IFAIL 7).
 * @param[in]  h     first step of the search, X + H != X.
 * @param[in]  eps   tolerance on the zero, > 0.
 * @param[in]  eta   stop as soon as |f(X)| < ETA (ETA <= 0: never).
 * @param[in]  f     the function (kiv2_fun1, KIV_CALL).
 * @param[out] a     lower end of the interval the search found (A <= B).
 * @param[out] b     upper end.
 * @param[in]  user1 handed to F unchanged.
 * @param[in]  user2 handed to F unchanged.
 * @param[in,out] ifail error indicator.
 * @param[in] adapter the adapter F is called through: CALLBACK_X, or NULL
 * @param[out] record message record.
 * @param[in] record_len KIV2_RECORD_LEN.
 * @return the final IFAIL.
 * @par IFAIL
 *  - 1: EPS <= 0, X + H = X, or X or H not finite.
 *  - 2: no sign change found; A, B the extreme points reached.
 *  - 3: the zero may be a pole.
 *  - 4: EPS too small for the problem; X may still be good.
 *  - 5, 6: an internal call failed (after the search, after the zero finder).
 *  - 7: F returned a NaN or an infinity (at X).
 *
 * Example: tests/roots/zero_test.cpp, host/tour_roots.cpp.
 */
KIV_API int KIV_CALL C05AGF(double* x, double h, double eps, double eta, kiv2_fun1 f, /* _q89748@64 */
                            kiv2_adapter1 adapter, double* a, double* b, void* user1,
                            void* user2, char* record, int* ifail, int record_len);

/**
 * @brief Host wrapper of C05AVF(), exported as `_q25440@36`: every argument by address; it
 *        poisons nothing, calls C05AVF and reports a disagreement between the returned IFAIL
 *        and the message record.
 * @param x, fx, h, boundl, boundu, y, c, ind, ifail as in C05AVF()
 * @return the final IFAIL
 */
KIV_API int KIV_CALL C05AVF_HOST(double* x, const double* fx, double* h,             /* _q25440@36 */
                                 const double* boundl, const double* boundu, double* y,
                                 double* c, int* ind, int* ifail);
/**
 * @brief Reverse-communication search for an interval [min(X,Y), max(X,Y)]
 *        on which f changes sign, within [BOUNDL, BOUNDU]: steps from X
 *        that double (reversing when f grows), clipped at the bounds, with
 *        up to three restarts from X with steps -H/10, H/100, -H/1000.
 *
 * Not exported: hosts call C05AVF_HOST.
 *
 * @param[in,out] x  on the first call the start, BOUNDL <= X <= BOUNDU;
 *                   then the point to evaluate; on success one end.
 * @param[in]  fx    f(X) when IND = -1 on the first call, or on a re-entry.
 * @param[in,out] h  the first step (X + H != X); changed by the search.
 * @param[in]  boundl lower bound, < BOUNDU.
 * @param[in]  boundu upper bound.
 * @param[out] y     on success the other end of the interval.
 * @param[in,out] c  work array of 11 doubles, kept between calls.
 * @param[in,out] ind 1 (start, no value) or -1 (start, FX = f(X)); on
 *                   return 2 or 3 asks for FX = f(X), 0 means finished.
 * @param[in,out] ifail error indicator.
 * @param[out] record message record.
 * @param[in] record_len KIV2_RECORD_LEN.
 * @return the final IFAIL.
 * @par IFAIL
 *  - 1: BOUNDU <= BOUNDL, X outside the bounds, or X +- H both outside.
 *  - 2: H too small for X.
 *  - 3: IND not -1, 1, 2 or 3.
 *  - 4: no sign change after three restarts (X, Y the extreme points).
 *  - 5: FX is a NaN.
 * @par Workspace
 * C(1..11), kept by the caller between calls; several searches may run at
 * once, each in its own C.
 */
KIV_API int KIV_CALL C05AVF(double* x, double fx, double* h, double boundl, double boundu,
                            double* y, double* c, int* ind, char* record, int* ifail,
                            int record_len);

#endif /* KIV2_ROOTS_H */
