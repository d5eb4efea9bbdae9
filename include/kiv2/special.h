/**
 * @file kiv2/special.h
 * @brief Special functions.
 *
 * Part of kiv2.h, which a program includes; the conventions every routine shares are on
 * its page.
 */
#ifndef KIV2_SPECIAL_H
#define KIV2_SPECIAL_H

#include "common.h"

/* ===================================================================== */
/* Special functions                                                      */
/* ===================================================================== */
/**
 * @brief Host wrapper of S14AAF(), exported as `_q26243@8`: every argument by address. The
 *        wrapper poisons the outputs S14AAF writes, calls S14AAF and reports a disagreement
 *        between the returned IFAIL and the message record.
 * @param x, ifail as in S14AAF()
 * @return as S14AAF()
 */
KIV_API double KIV_CALL S14AAF_HOST(const double* x, int* ifail);                /* _q26243@8 */

/**
 * @brief The gamma function Gamma(x).
 *
 * A NaN argument is returned unchanged without an error.
 *
 * @param[in]     x          the argument; see IFAIL for the values that fail
 * @param[out]    record     the message record, at least 200 characters: "NONE" on success,
 *                           else the routine name, the error number, the message label and
 *                           its values
 * @param[in,out] ifail      on entry how an error is reported (0, -1, 1, 11 or -13: see the
 *                           conventions of kiv2.h); on exit 0 or an error number listed
 *                           under IFAIL
 * @param[in]     record_len length of RECORD: 200
 * @return Gamma(x); after error 1 the largest value the routine can return, after 2 zero,
 *         after 3 1/x at the smallest safe |x| with the sign of x, after 4 the largest
 *         value
 * @par IFAIL
 * - 1: x too large: Gamma(x) would overflow
 * - 2: x too large and negative: Gamma(x) would underflow
 * - 3: x too close to zero: 1/x would overflow
 * - 4: x is a negative integer (a pole)
 * @par Example
 * tests/functions/gamma_arccos_test.cpp; the kivhost tour stop "Gamma function through its
 * host wrapper".
 */
KIV_API double KIV_CALL S14AAF(double x, char* record, int* ifail, int record_len);

/**
 * @brief The gamma function of N arguments in one call (Linux extension, not exported by
 *        kiv2.dll): Y(i) = S14AAF(X(i)) with each element's IFAIL, for array callers.
 *
 * Every element is computed as S14AAF() computes it, including the value it returns after an
 * error; an element's error is reported only through IFAIL(i): no message is shown and the
 * call never ends the process. X and Y may be the same array.
 *
 * @param[in]     n     number of elements; nothing is done when n < 1
 * @param[in]     x     the N arguments
 * @param[out]    y     the N values Gamma(X(i))
 * @param[out]    ifail NULL, or N error numbers: 0 or S14AAF()'s IFAIL for that element
 * @return the number of elements with a nonzero error number
 * @par IFAIL
 * Per element, S14AAF()'s list:
 * - 1: X(i) too large: Gamma would overflow
 * - 2: X(i) too large and negative: Gamma would underflow
 * - 3: X(i) too close to zero
 * - 4: X(i) is a negative integer (a pole)
 * @par Example
 * python/kiv2/special.py (kiv2.special.gamma on arrays).
 */
KIV_API int kiv2_gamma_array(int n, const double* x, double* y, int* ifail);

#endif /* KIV2_SPECIAL_H */
