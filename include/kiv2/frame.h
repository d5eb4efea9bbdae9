/**
 * @file kiv2/frame.h
 * @brief Frame: export lookup, poison routines, error handler and output units, machine
 *        constants and small utilities, callback adapters.
 *
 * Part of kiv2.h, which a program includes; the conventions every routine shares are on
 * its page.
 */
#ifndef KIV2_FRAME_H
#define KIV2_FRAME_H

#include "common.h"

/**
 * @brief Resolves an exact export name to its entry point, as a host resolves a DLL export.
 *
 * Names are matched exactly, case included ("_q26243@8", not "q26243"). The result is cast
 * to the routine's type, declared in this header, before it is called.
 *
 * @param[in]     export_name NUL-terminated export name "_qNNNNN@K"; any text is allowed
 * @return the entry point, or NULL when no export has that name
 * @par Example
 * host/kivhost.cpp (kivhost resolves every call it makes through this function).
 */
KIV_API void* kiv2_entry(const char* export_name);

/** @brief Receives each newline the library writes after a text it composes or shows. */
typedef void (*kiv2_newline_hook)(void* user);

/**
 * @brief Takes the library's newlines away from standard output (Linux extension, not exported
 *        by kiv2.dll).
 *
 * The library writes one newline on the process's standard output (putchar) after every text it
 * composes and every line it shows through the print library, as the host expects. An embedding
 * program that diverts the print library's text with tarlec_set_sink() diverts these too with
 * this hook, instead of redirecting the process's standard output. The hook is process-wide,
 * like the print library's sink; the library is single-threaded, so set it before the calls.
 *
 * @param[in]     hook called once per newline with USER; NULL restores putchar('\n')
 * @param[in]     user passed to HOOK unchanged
 * @par Example
 * python/kiv2/_lib.py (the package captures messages and newlines without touching stdout).
 */
KIV_API void kiv2_set_newline_hook(kiv2_newline_hook hook, void* user);

/* ===================================================================== */
/* Frame: poison routines                                                 */
/* ===================================================================== */
/**
 * @brief Stores the real poison -2139062144.0 (bits 0xC1DFDFDFE0000000) into one double.
 *
 * The host wrappers poison their outputs with these routines before the body runs, so that
 * an output the body never wrote can be recognised.
 *
 * Exported as `_q43484@4`.
 *
 * @param[out]    x the double to poison
 * @par Example
 * tests/frame/wrappers_test.cpp.
 */
KIV_API void KIV_CALL POISON_REAL(double* x);                     /* _q43484@4 */

/**
 * @brief Stores the real poison -2139062144.0 (bits 0xC1DFDFDFE0000000) into N consecutive
 *        double values.
 *
 * Exported as `_q44339@8`.
 *
 * @param[in]     n number of elements; nothing is written when N < 1
 * @param[out]    x first of the N double values
 * @par Example
 * tests/frame/wrappers_test.cpp.
 */
KIV_API void KIV_CALL POISON_REALS(int n, double* x);             /* _q44339@8 */

/**
 * @brief Stores the integer poison 0x80808080 (-2139062144) into one int.
 *
 * The host wrappers poison their outputs with these routines before the body runs, so that
 * an output the body never wrote can be recognised.
 *
 * Exported as `_q68526@4`.
 *
 * @param[out]    x the int to poison
 * @par Example
 * tests/frame/wrappers_test.cpp.
 */
KIV_API void KIV_CALL POISON_INTEGER(int* x);                     /* _q68526@4 */

/**
 * @brief Stores the integer poison 0x80808080 (-2139062144) into N consecutive int values.
 *
 * Exported as `_q18327@8`.
 *
 * @param[in]     n number of elements; nothing is written when N < 1
 * @param[out]    x first of the N int values
 * @par Example
 * tests/frame/wrappers_test.cpp.
 */
KIV_API void KIV_CALL POISON_INTEGERS(int n, int* x);             /* _q18327@8 */

/**
 * @brief Stores the real poison, in both parts, into one complex.
 *
 * The host wrappers poison their outputs with these routines before the body runs, so that
 * an output the body never wrote can be recognised.
 *
 * Exported as `_q29267@4`.
 *
 * @param[out]    x the complex to poison
 * @par Example
 * tests/frame/wrappers_test.cpp.
 */
KIV_API void KIV_CALL POISON_COMPLEX(kiv2_complex* x);            /* _q29267@4 */

/**
 * @brief Stores the real poison, in both parts, into N consecutive complex values.
 *
 * Exported as `_q67045@8`.
 *
 * @param[in]     n number of elements; nothing is written when N < 1
 * @param[out]    x first of the N complex values
 * @par Example
 * tests/frame/wrappers_test.cpp.
 */
KIV_API void KIV_CALL POISON_COMPLEXES(int n, kiv2_complex* x);   /* _q67045@8 */

/* ===================================================================== */
/* Frame: error handler and output units                                  */
/* ===================================================================== */
/**
 * @brief Applies the IFAIL convention to error IERR of routine SRNAME.
 *
 * IERR = 0 returns 0 at once. Otherwise, depending on IFAIL (see the IFAIL parameter of any
 * routine): writes the message lines, the exit line " ** ABNORMAL EXIT from KIV Library
 * routine SRNAME: IFAIL = IERR" and the soft or hard failure line on the error unit; a hard
 * failure ends the process with exit status EXIT_FAILURE (1).
 *
 * Exported as `_q43156@28`.
 *
 * @param[in]     ifail      the caller's IFAIL on entry: 0 hard, -1 or 11 soft and noisy, 1
 *                           silent, -13 message lines only; a positive value is noisy when
 *                           its tens digit is not 0 and soft when its units digit is 1
 * @param[in]     ierr       the error number; 0 means no error
 * @param[in]     srname     the routine name shown in the exit line (SRNAME_LEN characters)
 * @param[in]     nlines     number of message lines to write, >= 0
 * @param[in]     msglines   NLINES records of RECLEN characters each, NUL-terminated
 * @param[in]     srname_len length of SRNAME, >= 0
 * @param[in]     reclen     length of one record of MSGLINES, normally 80
 * @return IERR (the new IFAIL); does not return on a hard failure
 * @par IFAIL
 * - The handler reports no error of its own: IFAIL selects how IERR is reported.
 * @par Example
 * tests/frame/errors_test.cpp.
 */
KIV_API int KIV_CALL ERROR_EXIT(int ifail, int ierr, const char* srname,   /* _q43156@28 */
                                int nlines, const char* msglines,
                                int srname_len, int reclen);

/**
 * @brief As ERROR_EXIT, the exit line naming the variable that holds the error number.
 *
 * The exit line reads " ** ABNORMAL EXIT from KIV Library routine SRNAME: VARNAME = IERR";
 * with VARNAME all blanks it stops after SRNAME.
 *
 * Exported as `_q54230@36`.
 *
 * @param[in]     ifail       the caller's IFAIL on entry: 0 hard, -1 or 11 soft and noisy,
 *                            1 silent, -13 message lines only; a positive value is noisy
 *                            when its tens digit is not 0 and soft when its units digit is
 *                            1
 * @param[in]     ierr        the error number; 0 means no error
 * @param[in]     srname      the routine name shown in the exit line (SRNAME_LEN
 *                            characters)
 * @param[in]     varname     the variable name (VARNAME_LEN characters); blanks omit it
 * @param[in]     nlines      number of message lines to write, >= 0
 * @param[in]     msglines    NLINES records of RECLEN characters each, NUL-terminated
 * @param[in]     srname_len  length of SRNAME, >= 0
 * @param[in]     varname_len length of VARNAME, >= 0
 * @param[in]     reclen      length of one record of MSGLINES, normally 80
 * @return IERR; does not return on a hard failure
 * @par IFAIL
 * - The handler reports no error of its own: IFAIL selects how IERR is reported.
 * @par Example
 * tests/frame/errors_test.cpp.
 */
KIV_API int KIV_CALL ERROR_EXIT_NAMED(int ifail, int ierr,                 /* _q54230@36 */
                                      const char* srname, const char* varname,
                                      int nlines, const char* msglines,
                                      int srname_len, int varname_len, int reclen);

/**
 * @brief Reads or sets the error unit; a negative unit silences all error output.
 *
 * The unit is process-wide and starts as 6. Any unit >= 0 sends the text to the host's
 * print function. Silencing does not change whether a failure is hard.
 *
 * Exported as `_q87554@8`.
 *
 * @param[in]     mode 0 reads the unit into *UNIT, 1 sets it from *UNIT; any other value
 *                     does nothing
 * @param[in,out] unit the unit, read (MODE 0) or written (MODE 1)
 * @par Example
 * tests/frame/errors_test.cpp.
 */
KIV_API void KIV_CALL ERROR_UNIT_BYREF(const int* mode, int* unit);        /* _q87554@8 */

/* ===================================================================== */
/* Frame: machine constants and small utilities                           */
/* ===================================================================== */
/**
 * @brief pi, 3.141592653589793.
 *
 * A fixed value; nothing is computed at run time.
 *
 * Exported as `_q42761@0`.
 * @return the constant
 * @par Example
 * the kivhost tour stop "Machine constants"; `kivhost info`.
 */
KIV_API double KIV_CALL CONST_PI(void);            /* _q42761@0 */

/**
 * @brief The relative machine precision eps = 2^-53 (1 + 2^-10 + 2^-47) =
 *        1.11130722679765e-16, slightly above 2^-53.
 *
 * A fixed value; nothing is computed at run time.
 *
 * Exported as `_q48540@0`.
 * @return the constant
 * @par Example
 * the kivhost tour stop "Machine constants"; `kivhost info`.
 */
KIV_API double KIV_CALL MACHINE_PRECISION(void);   /* _q48540@0: 2^-53 (1 + 2^-10 + 2^-47) */

/**
 * @brief The smallest positive normalised double, 2.2250738585072014e-308, whose reciprocal
 *        does not overflow.
 *
 * A fixed value; nothing is computed at run time.
 *
 * Exported as `_q48900@0` and `_q54356@0`.
 * @return the constant
 * @par Example
 * the kivhost tour stop "Machine constants"; `kivhost info`.
 */
KIV_API double KIV_CALL SAFE_MINIMUM(void);        /* _q48900@0 and _q54356@0 */

/**
 * @brief The largest finite double, 1.7976931348623157e+308.
 *
 * A fixed value; nothing is computed at run time.
 *
 * Exported as `_q22647@0`.
 * @return the constant
 * @par Example
 * the kivhost tour stop "Machine constants"; `kivhost info`.
 */
KIV_API double KIV_CALL LARGEST_REAL(void);        /* _q22647@0 */

/**
 * @brief The base of the floating-point model, 2.
 *
 * A fixed value; nothing is computed at run time.
 *
 * Exported as `_q32811@0`.
 * @return the constant
 * @par Example
 * the kivhost tour stop "Machine constants"; `kivhost info`.
 */
KIV_API int KIV_CALL MODEL_BASE(void);             /* _q32811@0 */

/**
 * @brief Principal square root of a + ib, the real part non-negative.
 *
 * The branch cut lies along the negative real axis: sqrt(-4) = 2i, and b = -0 gives a
 * result with real part -0. The modulus never overflows.
 *
 * Exported as `_q84763@24`.
 *
 * @param[in]     a  real part, any finite value
 * @param[in]     b  imaginary part
 * @param[out]    re real part of the root
 * @param[out]    im imaginary part of the root
 * @par Example
 * tests/frame/constants_test.cpp.
 */
KIV_API void KIV_CALL COMPLEX_SQRT(double a, double b, double* re, double* im);  /* _q84763@24 */

/**
 * @brief COMPLEX_SQRT with A and B by address; poisons both results first.
 *
 * Exported as `_q18805@16`.
 *
 * @param[in]     a  as A of COMPLEX_SQRT, by address
 * @param[in]     b  as B of COMPLEX_SQRT, by address
 * @param[out]    re real part of the root
 * @param[out]    im imaginary part of the root
 * @par Example
 * tests/frame/constants_test.cpp.
 */
KIV_API void KIV_CALL COMPLEX_SQRT_BYREF(const double* a, const double* b,       /* _q18805@16 */
                                         double* re, double* im);

/**
 * @brief |a + ib| without overflow or needless underflow.
 *
 * Exported as `_q95043@16`.
 *
 * @param[in]     a real part, any value
 * @param[in]     b imaginary part, any value
 * @return the modulus: p sqrt(1 + (q/p)^2) with p, q the larger and smaller of |a|, |b|
 * @par Example
 * tests/frame/constants_test.cpp.
 */
KIV_API double KIV_CALL COMPLEX_ABS(double a, double b);                           /* _q95043@16 */

/**
 * @brief (a + ib) / (c + id), scaled (Smith) so that no intermediate overflows needlessly.
 *
 * Exported as `_q84615@40`.
 *
 * @param[in]     a  real part of the dividend
 * @param[in]     b  imaginary part of the dividend
 * @param[in]     c  real part of the divisor; c = d = 0 is outside the domain
 * @param[in]     d  imaginary part of the divisor
 * @param[out]    re real part of the quotient
 * @param[out]    im imaginary part of the quotient
 * @par Example
 * tests/frame/constants_test.cpp.
 */
KIV_API void KIV_CALL COMPLEX_DIV(double a, double b, double c, double d,          /* _q84615@40 */
                                  double* re, double* im);

/**
 * @brief RANDOM_UNIFORM with the generator number by address.
 *
 * Generator 0 is the basic 60-bit multiplicative generator (multiplier 13^13, state in four
 * 15-bit limbs, least significant first); generators 1 to 273 are Wichmann-Hill generators
 * (the state holds their four seeds). The state belongs to the caller, so several streams
 * may run at once.
 *
 * Exported as `_q56221@8`.
 *
 * @param[in]     generator as GENERATOR of RANDOM_UNIFORM, by address
 * @param[in,out] state     the generator's four integers, advanced by one step
 * @return a number in [0, 1); never 1
 * @par Example
 * the kivhost tour stop "Basic random generator"; tests/frame/constants_test.cpp.
 */
KIV_API double KIV_CALL RANDOM_UNIFORM_BYREF(const int* generator, int* state);  /* _q56221@8 */

/**
 * @brief The next uniform random number in [0, 1) of a generator.
 *
 * Generator 0 is the basic 60-bit multiplicative generator (multiplier 13^13, state in four
 * 15-bit limbs, least significant first); generators 1 to 273 are Wichmann-Hill generators
 * (the state holds their four seeds). The state belongs to the caller, so several streams
 * may run at once.
 *
 * Exported as `_q51030@8`.
 *
 * @param[in]     generator 0 (basic generator) or 1 to 273 (Wichmann-Hill)
 * @param[in,out] state     the generator's four integers, advanced by one step
 * @return a number in [0, 1); never 1
 * @par Example
 * the kivhost tour stop "Basic random generator"; tests/frame/constants_test.cpp.
 */
KIV_API double KIV_CALL RANDOM_UNIFORM(int generator, int* state);               /* _q51030@8 */

/**
 * @brief One step of Wichmann-Hill generator GENERATOR.
 *
 * s_i = a_i s_i mod m_i for the four seeds, then the fractional part of s1/m1 + s3/m3 +
 * s2/m2 + s4/m4. A generator number outside 1 to 273 leaves the state alone and returns 0.
 *
 * Exported as `_q81284@8`.
 *
 * @param[in]     generator generator number, 1 to 273
 * @param[in,out] state     the four seeds, each in 1 to m_i - 1
 * @return a number in [0, 1)
 * @par Example
 * tests/frame/constants_test.cpp.
 */
KIV_API double KIV_CALL RANDOM_WH(int generator, int* state);                    /* _q81284@8 */

/**
 * @brief Selects the basic generator (0) and its initial state.
 *
 * Exported as `_q98008@8`.
 *
 * @param[out]    generator set to 0
 * @param[out]    state     four integers, set to the initial limbs 6698, 7535, 26792, 30140
 * @par Example
 * the kivhost tour stop "Basic random generator".
 */
KIV_API void KIV_CALL RANDOM_INIT(int* generator, int* state);                   /* _q98008@8 */

/**
 * @brief Writes the eight-line implementation-details listing on the advisory unit.
 *
 * Each line goes through the host's print function and is followed by a newline on standard
 * output.
 *
 * Exported as `_q80933@0`.
 * @par Example
 * `kivhost info`; the kivhost tour stop "Implementation details".
 */
KIV_API void KIV_CALL IMPLEMENTATION_DETAILS(void);                              /* _q80933@0 */

/* ===================================================================== */
/* Frame: callback adapters                                               */
/* ===================================================================== */
/**
 * @brief The library's adapter for functions of one variable: stores X in
 *        its own argument area and returns FN(&copy, USER1, USER2).
 * @param[in] fn    the caller's function.
 * @param[in] x     the point.
 * @param[in] user1 passed on unchanged.
 * @param[in] user2 passed on unchanged.
 * @return what FN returned.
 *
 * Bodies that take an adapter (C05AGF) accept this one, or NULL for it.
 */
KIV_API double KIV_CALL CALLBACK_X(kiv2_fun1 fn, double x, void* user1, void* user2);

/**
 * @brief The library's adapter for functions of a point: returns
 *        FN(&copy of NDIM, X, USER1, USER2).
 * @param[in] fn    the caller's function.
 * @param[in] ndim  number of coordinates, >= 1.
 * @param[in] x     the point, NDIM doubles.
 * @param[in] user1 passed on unchanged.
 * @param[in] user2 passed on unchanged.
 * @return what FN returned.
 */
KIV_API double KIV_CALL CALLBACK_NDIM_X(kiv2_funn fn, int ndim, const double* x, void* user1,
                                        void* user2);

#endif /* KIV2_FRAME_H */
