/**
 * @file kiv2/krylov.h
 * @brief Sparse linear systems: the reverse-communication solvers and their kernels.
 *
 * Part of kiv2.h, which a program includes; the conventions every routine shares are on
 * its page.
 */
#ifndef KIV2_KRYLOV_H
#define KIV2_KRYLOV_H

#include "common.h"

/* ===================================================================== */
/* Sparse linear systems: reverse-communication solvers and kernels       */
/* ===================================================================== */
/**
 * @brief Host wrapper of F11BDF(), exported as `_q95239@80`: every argument by address,
 *        followed by the lengths of the character arguments. The wrapper poisons the outputs
 *        F11BDF writes, calls F11BDF and reports a disagreement between the returned IFAIL and
 *        the message record.
 * @param method, precon, norm, weight, iterm, n, m, tol, maxitn, anorm, sigmax, monit, lwreq,
 *        work, lwork, ifail, method_len, precon_len, norm_len, weight_len as in F11BDF()
 * @return the final IFAIL
 */
KIV_API int KIV_CALL F11BDF_HOST(const char* method, const char* precon,       /* _q95239@80 */
                                 const char* norm, const char* weight, const int* iterm,
                                 const int* n, const int* m, const double* tol,
                                 const int* maxitn, const double* anorm, const double* sigmax,
                                 const int* monit, int* lwreq, double* work, const int* lwork,
                                 int* ifail, int method_len, int precon_len, int norm_len,
                                 int weight_len);

/**
 * @brief Sets up a real nonsymmetric system A x = b for the reverse-communication solver
 *        F11BEF. Exported as `_q60787@100`.
 *
 * Checks the options and writes the problem into the state block at the head of WORK (100
 * elements; 120 for the complex routines); call F11BEF next. The stopping test with ITERM =
 * 1 is ||r|| <= tau (||b|| + ||A|| ||x||), with ITERM = 2 ||r|| <= tau sigma_1 ||x||
 * (2-norm). Calling again starts a new problem in the same WORK.
 *
 * @param[in]     method     "RGMRES", "CGS", "BICGSTAB" or "TFQMR" (blanks around it and
 *                           case ignored; at most 20 characters)
 * @param[in]     precon     'N' no preconditioner, 'P' preconditioned (F11BEF then asks for
 *                           solves M v = u)
 * @param[in]     norm       norm of the stopping test: '1', 'I' (infinity) or '2'; '2'
 *                           needs ANORM > 0 when ITERM = 1
 * @param[in]     weight     'N' unweighted, 'W' weighted by WGT of F11BEF (not with ITERM =
 *                           2)
 * @param[in]     iterm      stopping test, 1 or 2 (2 needs NORM = 2; not with TFQMR)
 * @param[in]     n          order of A, >= 1
 * @param[in]     m          RGMRES: restart length, 1 <= M <= min(50, N); BICGSTAB: the
 *                           order l, 1 <= M <= min(10, N); ignored by CGS and TFQMR
 * @param[in]     tol        tolerance tau, < 1; TOL <= 0 selects sqrt(eps), a positive TOL
 *                           below eps is raised to eps
 * @param[in]     maxitn     largest number of iterations, >= 1
 * @param[in]     anorm      ||A|| in the chosen norm when known; <= 0 asks for an estimate
 *                           (ITERM = 1, norms 1 and I)
 * @param[in]     sigmax     largest singular value of the preconditioned matrix for ITERM =
 *                           2; <= 0 asks for an estimate (RGMRES only)
 * @param[in]     monit      monitoring frequency: a request IREVCM = 3 every MONIT
 *                           iterations; <= 0 never; <= MAXITN
 * @param[out]    lwreq      the minimum LWORK for this problem (0 when a check fails)
 * @param[out]    work       workspace, LWORK elements; its state block (the first 100, 120
 *                           complex) holds the problem between calls, sealed: any change to
 *                           it before the next call is refused by F11BEF (IFAIL 3)
 * @param[in]     lwork      length of WORK, >= the state block here; F11BEF needs >= LWREQ
 * @param[out]    record     the message record, at least 200 characters: "NONE" on success,
 *                           else the routine name, the error number, the message label and
 *                           its values
 * @param[in,out] ifail      on entry how an error is reported (0, -1, 1, 11 or -13: see the
 *                           conventions of kiv2.h); on exit 0 or an error number listed
 *                           under IFAIL
 * @param[in]     method_len length of METHOD, >= 1 (only its first character is read)
 * @param[in]     precon_len length of PRECON, >= 1 (only its first character is read)
 * @param[in]     norm_len   length of NORM, >= 1 (only its first character is read)
 * @param[in]     weight_len length of WEIGHT, >= 1 (only its first character is read)
 * @param[in]     record_len length of RECORD: 200
 * @return the final IFAIL
 * @par IFAIL
 * - -i: argument i is illegal: -1 METHOD, -2 PRECON, -3 NORM, -4 WEIGHT (or W with ITERM =
 *   2), -5 ITERM (or 2 with TFQMR or a norm other than 2), -6 N (also when the
 *   workspace LWREQ would not fit an int), -7 M, -8 TOL >= 1, -9
 *   MAXITN, -10 ANORM not finite, or <= 0 with NORM = 2 and ITERM = 1, -11 SIGMAX not
 *   finite, or <= 0 with ITERM = 2 and CGS or BICGSTAB, -12 MONIT > MAXITN, -15 LWORK
 *   shorter than the state block. A failed set-up leaves WORK unusable for F11BEF.
 * @par Workspace
 * WORK: LWREQ elements, with s the state block's length (100; 120 complex): RGMRES: s +
 * N(M+3) + M(M+5) + 1; CGS: s + 7N; BICGSTAB: s + (2N+M)(M+2), plus N when ITERM = 2 or
 * (preconditioned and M > 1), plus N more when M > 1 and ITERM = 2; TFQMR: s + 10N.
 * @par Example
 * examples/sparse_solve.c (real); host/cli_solve.cpp (`kivhost solve`);
 * tests/krylov/protocol_test.cpp.
 */
KIV_API int KIV_CALL F11BDF(const char* method, const char* precon, const char* norm, /* _q60787@100 */
                            const char* weight, int iterm, int n, int m, double tol, int maxitn,
                            double anorm, double sigmax, int monit, int* lwreq, double* work,
                            int lwork, char* record, int* ifail, int method_len, int precon_len,
                            int norm_len, int weight_len, int record_len);

/**
 * @brief Host wrapper of F11BEF(), exported as `_q10821@28`: every argument by address. The
 *        wrapper poisons the outputs F11BEF writes, calls F11BEF and reports a disagreement
 *        between the returned IFAIL and the message record.
 * @param irevcm, u, v, wgt, work, lwork, ifail as in F11BEF()
 * @return the final IFAIL
 */
KIV_API int KIV_CALL F11BEF_HOST(int* irevcm, double* u, double* v,            /* _q10821@28 */
                                 const double* wgt, double* work, const int* lwork, int* ifail);

/**
 * @brief The reverse-communication iteration for a real system set up by F11BDF. Exported as
 *        `_q61541@36`.
 *
 * Call first with IREVCM = 0, U = x0 and V = b; after each return do what IREVCM asks and
 * call again with IREVCM unchanged: 1 V = A U; -1 V = A^T U (A^H U, the conjugate
 * transpose, for a complex A) (only while ||A|| is estimated); 2 solve M V = U (preconditioned problems); 3 monitoring: U and V hold the
 * iterate x_k and its residual, F11BFF may be called, both must be left unchanged; 4
 * finished: U holds x, V its residual b - A x. Instead of repeating a request the caller
 * may pass 5 (stop tidily at the next convergence test) or 6 (stop at once). All state
 * lives in WORK.
 *
 * @param[in,out] irevcm     on entry 0 to start, the last request to go on, 5 or 6 to stop;
 *                           on exit the request: -1, 1, 2, 3 or 4
 * @param[in,out] u          N values: x0 on the first call; the vector a request is applied
 *                           to; on exit at IREVCM = 4 the solution
 * @param[in,out] v          N values: b on the first call; the caller's answer to a
 *                           request; at IREVCM = 4 the residual
 * @param[in]     wgt        N weights of the weighted norm, read only when WEIGHT = W
 * @param[in,out] work       the workspace passed to F11BDF, unchanged by the caller between
 *                           calls
 * @param[in]     lwork      length of WORK, >= LWREQ of F11BDF
 * @param[out]    record     the message record, at least 200 characters: "NONE" on success,
 *                           else the routine name, the error number, the message label and
 *                           its values
 * @param[in,out] ifail      on entry how an error is reported (0, -1, 1, 11 or -13: see the
 *                           conventions of kiv2.h); on exit 0 or an error number listed
 *                           under IFAIL
 * @param[in]     record_len length of RECORD: 200
 * @return the final IFAIL
 * @par IFAIL
 * - -1: IREVCM illegal (not 0 on the first call; later not the last request, 5 or 6)
 * - -6: LWORK < LWREQ (or shorter than the state block)
 * - 1: called again with IREVCM = 4 after the iteration completed (whichever entry it
 *   completed at); U and V are left as they were; set up a new problem
 * - 2: the accuracy limit was reached: the required accuracy could not be obtained, a
 *   reasonable one may have been
 * - 3: no successful F11BDF before, or the state block of WORK was changed between calls: the block
 *   carries a check value, so any change is refused, even to a value in range (a copy of
 *   the whole WORK to another array carries on); also at the end, when the copy of b kept
 *   after the block, or the iterate while the caller formed its product, was changed
 *   between calls (U then holds the iterate, V is no residual). The method's other
 *   vectors after the block are not checked: a change to them changes the iterate, but V
 *   is still formed as b - A U.
 * - 4: tidy termination requested before convergence
 * - 5: MAXITN iterations without convergence
 * - 6: the method broke down, one of its scalars left the range of doubles, or STPLHS or
 *   STPRHS is not finite (an infinity or a NaN in b, U or a returned product)
 * - 8: immediate termination requested (IREVCM = 6)
 * - Every failure returns IREVCM = 4; after 2, 4, 5 and 6, U holds the last finite iterate
 *   (x0 at worst) and V its true residual b - A U (one more IREVCM = 1 request may come
 *   before the finish); after 8, V holds the method's last residual.
 * - b = 0 (every entry exactly 0) ends at once with U = V = 0 and IFAIL 0. Norms (the 2-norm
 *   too) are formed without overflow or underflow, and the vectors are kept scaled by a
 *   power of 2 when the first residual is far from 1 in size: s A x = s b runs the same
 *   iterations for s in [1e-150, 1e150].
 * @par Workspace
 * WORK: as set up by F11BDF.
 * @par Example
 * examples/sparse_solve.c (real); host/cli_solve.cpp (`kivhost solve`);
 * tests/krylov/protocol_test.cpp.
 */
KIV_API int KIV_CALL F11BEF(int* irevcm, double* u, double* v, const double* wgt, /* _q61541@36 */
                            double* work, int lwork, char* record, int* ifail, int record_len);

/**
 * @brief Host wrapper of F11BFF(), exported as `_q27809@32`: every argument by address. The
 *        wrapper poisons the outputs F11BFF writes, calls F11BFF and reports a disagreement
 *        between the returned IFAIL and the message record.
 * @param itn, stplhs, stprhs, anorm, sigmax, work, lwork, ifail as in F11BFF()
 * @return the final IFAIL
 */
KIV_API int KIV_CALL F11BFF_HOST(int* itn, double* stplhs, double* stprhs,     /* _q27809@32 */
                                 double* anorm, double* sigmax, const double* work,
                                 const int* lwork, int* ifail);

/**
 * @brief Monitoring of the real reverse-communication solver: the iteration count and the
 *        latest stopping test. Exported as `_q20790@40`.
 *
 * Allowed right after an IREVCM = 3 return of F11BEF or after the iteration has ended. All
 * outputs are 0 on failure.
 *
 * @param[out]    itn        iterations done
 * @param[out]    stplhs     left side of the latest stopping test, ||r_k||
 * @param[out]    stprhs     right side of the latest stopping test
 * @param[out]    anorm      ||A|| used (given or estimated)
 * @param[out]    sigmax     sigma_1 used for ITERM = 2 (given or estimated)
 * @param[in]     work       the workspace of F11BEF
 * @param[in]     lwork      length of WORK, >= the state block (100; 120 complex)
 * @param[out]    record     the message record, at least 200 characters: "NONE" on success,
 *                           else the routine name, the error number, the message label and
 *                           its values
 * @param[in,out] ifail      on entry how an error is reported (0, -1, 1, 11 or -13: see the
 *                           conventions of kiv2.h); on exit 0 or an error number listed
 *                           under IFAIL
 * @param[in]     record_len length of RECORD: 200
 * @return the final IFAIL
 * @par IFAIL
 * - -7: LWORK shorter than the state block
 * - 1: called out of sequence, or the state block in WORK was altered
 * @par Example
 * examples/sparse_solve.c (real); host/cli_solve.cpp (`kivhost solve`);
 * tests/krylov/protocol_test.cpp.
 */
KIV_API int KIV_CALL F11BFF(int* itn, double* stplhs, double* stprhs,          /* _q20790@40 */
                            double* anorm, double* sigmax, const double* work, int lwork,
                            char* record, int* ifail, int record_len);

/**
 * @brief Host wrapper of F11BRF(), exported as `_q93030@80`: every argument by address,
 *        followed by the lengths of the character arguments. The wrapper poisons the outputs
 *        F11BRF writes, calls F11BRF and reports a disagreement between the returned IFAIL and
 *        the message record.
 * @param method, precon, norm, weight, iterm, n, m, tol, maxitn, anorm, sigmax, monit, lwreq,
 *        work, lwork, ifail, method_len, precon_len, norm_len, weight_len as in F11BRF()
 * @return the final IFAIL
 */
KIV_API int KIV_CALL F11BRF_HOST(const char* method, const char* precon,       /* _q93030@80 */
                                 const char* norm, const char* weight, const int* iterm,
                                 const int* n, const int* m, const double* tol,
                                 const int* maxitn, const double* anorm, const double* sigmax,
                                 const int* monit, int* lwreq, kiv2_complex* work,
                                 const int* lwork, int* ifail, int method_len, int precon_len,
                                 int norm_len, int weight_len);

/**
 * @brief Sets up a complex nonsymmetric system A x = b for the reverse-communication solver
 *        F11BSF. Exported as `_q63532@100`.
 *
 * As F11BDF(), for a complex system: WORK complex (LWORK and LWREQ count complex elements),
 * its state block 120 elements, and F11BSF in place of F11BEF. The text of F11BDF follows.
 *
 * @copydetails F11BDF
 */
KIV_API int KIV_CALL F11BRF(const char* method, const char* precon, const char* norm, /* _q63532@100 */
                            const char* weight, int iterm, int n, int m, double tol, int maxitn,
                            double anorm, double sigmax, int monit, int* lwreq,
                            kiv2_complex* work, int lwork, char* record, int* ifail,
                            int method_len, int precon_len, int norm_len, int weight_len,
                            int record_len);

/**
 * @brief Host wrapper of F11BSF(), exported as `_q32507@28`: every argument by address. The
 *        wrapper poisons the outputs F11BSF writes, calls F11BSF and reports a disagreement
 *        between the returned IFAIL and the message record.
 * @param irevcm, u, v, wgt, work, lwork, ifail as in F11BSF()
 * @return the final IFAIL
 */
KIV_API int KIV_CALL F11BSF_HOST(int* irevcm, kiv2_complex* u, kiv2_complex* v, /* _q32507@28 */
                                 const double* wgt, kiv2_complex* work, const int* lwork,
                                 int* ifail);

/**
 * @brief The reverse-communication iteration for a complex system set up by F11BRF. Exported
 *        as `_q20065@36`.
 *
 * As F11BEF(), for a complex system: U, V and WORK complex, A^H in place of A^T, a state
 * block of 120 elements, F11BRF in place of F11BDF and F11BTF in place of F11BFF. The text
 * of F11BEF follows.
 *
 * @copydetails F11BEF
 */
KIV_API int KIV_CALL F11BSF(int* irevcm, kiv2_complex* u, kiv2_complex* v,     /* _q20065@36 */
                            const double* wgt, kiv2_complex* work, int lwork, char* record,
                            int* ifail, int record_len);

/**
 * @brief Host wrapper of F11BTF(), exported as `_q82576@32`: every argument by address. The
 *        wrapper poisons the outputs F11BTF writes, calls F11BTF and reports a disagreement
 *        between the returned IFAIL and the message record.
 * @param itn, stplhs, stprhs, anorm, sigmax, work, lwork, ifail as in F11BTF()
 * @return the final IFAIL
 */
KIV_API int KIV_CALL F11BTF_HOST(int* itn, double* stplhs, double* stprhs,     /* _q82576@32 */
                                 double* anorm, double* sigmax, const kiv2_complex* work,
                                 const int* lwork, int* ifail);

/**
 * @brief Monitoring of the complex reverse-communication solver: the iteration count and
 *        the latest stopping test. Exported as `_q70118@40`.
 *
 * As F11BFF(), for the complex solver: WORK complex with a state block of 120 elements, and
 * F11BSF in place of F11BEF. The text of F11BFF follows.
 *
 * @copydetails F11BFF
 */
KIV_API int KIV_CALL F11BTF(int* itn, double* stplhs, double* stprhs,          /* _q70118@40 */
                            double* anorm, double* sigmax, const kiv2_complex* work, int lwork,
                            char* record, int* ifail, int record_len);

/**
 * @brief Host wrapper of F11GDF(), exported as `_q70763@92`: every argument by address,
 *        followed by the lengths of the character arguments. The wrapper poisons the outputs
 *        F11GDF writes, calls F11GDF and reports a disagreement between the returned IFAIL and
 *        the message record.
 * @param method, precon, sigcmp, norm, weight, iterm, n, tol, maxitn, anorm, sigmax, sigtol,
 *        maxits, monit, lwreq, work, lwork, ifail, method_len, precon_len, sigcmp_len,
 *        norm_len, weight_len as in F11GDF()
 * @return the final IFAIL
 */
KIV_API int KIV_CALL F11GDF_HOST(const char* method, const char* precon,       /* _q70763@92 */
                                 const char* sigcmp, const char* norm, const char* weight,
                                 const int* iterm, const int* n, const double* tol,
                                 const int* maxitn, const double* anorm, const double* sigmax,
                                 const double* sigtol, const int* maxits, const int* monit,
                                 int* lwreq, double* work, const int* lwork, int* ifail,
                                 int method_len, int precon_len, int sigcmp_len, int norm_len,
                                 int weight_len);

/**
 * @brief Sets up a real symmetric system A x = b for the reverse-communication solver F11GEF.
 *        Exported as `_q25698@116`.
 *
 * Checks the options and writes the problem into the state block WORK(1..120); call F11GEF
 * next. Calling again starts a new problem in the same WORK.
 *
 * @param[in]     method     "CG" (conjugate gradients, for positive-definite A) or "SYMMLQ"
 *                           (A may be indefinite); blanks around it and case ignored, at
 *                           most 20 characters, compared on 2 and 6 characters ("CGS"
 *                           names CG)
 * @param[in]     precon     'N' no preconditioner, 'P' preconditioned by a positive-definite
 *                           M (F11GEF then asks for solves M v = u)
 * @param[in]     sigcmp     'S' estimate sigma_1, the largest singular value of the
 *                           preconditioned matrix, from the Lanczos matrix of the iteration
 *                           (unless SIGMAX > 0 is given): bisection on Sturm counts within
 *                           Gershgorin bounds, over the first MAXITS rows; 'N' do not, except
 *                           that SYMMLQ with ITERM = 2 or an unweighted norm then keeps the
 *                           cheap lower bound max_k ||row k of T||_2 (within sqrt(3) of
 *                           ||T||_2) as SIGMAX
 * @param[in]     norm       norm of the stopping test: '1', 'I' (infinity) or '2'; '2'
 *                           needs ANORM > 0 when ITERM = 1
 * @param[in]     weight     'N' unweighted, 'W' weighted by WGT of F11GEF (not with ITERM =
 *                           2)
 * @param[in]     iterm      stopping test: 1 ||r|| <= tau (||b|| + ||A|| ||x||); 2 (SYMMLQ
 *                           only, NORM = 2) ||r|| <= tau sigma_1 ||x||
 * @param[in]     n          order of A, >= 1
 * @param[in]     tol        tolerance tau, < 1; TOL <= 0 selects sqrt(eps), a positive TOL
 *                           below eps is raised to eps
 * @param[in]     maxitn     largest number of iterations, >= 1
 * @param[in]     anorm      ||A|| in the chosen norm when known (ITERM = 1); <= 0 asks for
 *                           an estimate (norms 1 and I)
 * @param[in]     sigmax     sigma_1 when known (> 0); used when the method needs it
 * @param[in]     sigtol     relative tolerance of the sigma_1 estimate, < 1; <= 0 selects
 *                           0.01
 * @param[in]     maxits     iterations that feed the sigma_1 estimate, 1 <= MAXITS <=
 *                           MAXITN when it is estimated; else not used
 * @param[in]     monit      monitoring frequency: a request IREVCM = 3 every MONIT
 *                           iterations; <= 0 never; <= MAXITN
 * @param[out]    lwreq      the minimum LWORK for this problem (0 when a check fails)
 * @param[out]    work       workspace, LWORK elements; its first 120 hold the problem
 *                           state between calls, sealed: any change to them before the next
 *                           call is refused by F11GEF (IFAIL 3)
 * @param[in]     lwork      length of WORK, >= 120 here; F11GEF needs >= LWREQ
 * @param[out]    record     the message record, at least 200 characters: "NONE" on success,
 *                           else the routine name, the error number, the message label and
 *                           its values
 * @param[in,out] ifail      on entry how an error is reported (0, -1, 1, 11 or -13: see the
 *                           conventions of kiv2.h); on exit 0 or an error number listed
 *                           under IFAIL
 * @param[in]     method_len length of METHOD, >= 1
 * @param[in]     precon_len length of PRECON, >= 1 (only its first character is read)
 * @param[in]     sigcmp_len length of SIGCMP, >= 1 (only its first character is read)
 * @param[in]     norm_len   length of NORM, >= 1 (only its first character is read)
 * @param[in]     weight_len length of WEIGHT, >= 1 (only its first character is read)
 * @param[in]     record_len length of RECORD: 200
 * @return the final IFAIL
 * @par IFAIL
 * - -i: argument i is illegal: -1 METHOD, -2 PRECON, -3 SIGCMP, -4 NORM (or a norm
 *   other than 2 with ITERM = 2), -5 WEIGHT (or W with ITERM = 2), -6 ITERM (or 2 with
 *   CG), -7 N (also when the workspace LWREQ would not fit an int), -8 TOL >= 1, -9
 *   MAXITN, -10 ANORM not finite, or <= 0 with NORM = 2 and ITERM = 1, -11 SIGMAX not
 *   finite, -12 SIGTOL >= 1 and -13 MAXITS
 *   outside [1, MAXITN] (or making LWREQ exceed the int range) when sigma_1 is
 *   estimated, -14 MONIT > MAXITN, -17 LWORK < 120.
 *   A failed set-up leaves WORK unusable for F11GEF.
 * @par Workspace
 * WORK: LWREQ elements: CG 120 + 5N, SYMMLQ 120 + 6N, plus 2 MAXITS + 2 when sigma_1 is
 * estimated (SIGCMP = S and no SIGMAX > 0 given).
 * @par Example
 * tests/krylov/symmetric_test.cpp.
 */
KIV_API int KIV_CALL F11GDF(const char* method, const char* precon,             /* _q25698@116 */
                            const char* sigcmp, const char* norm, const char* weight, int iterm,
                            int n, double tol, int maxitn, double anorm, double sigmax,
                            double sigtol, int maxits, int monit, int* lwreq, double* work,
                            int lwork, char* record, int* ifail, int method_len, int precon_len,
                            int sigcmp_len, int norm_len, int weight_len, int record_len);

/**
 * @brief Host wrapper of F11GEF(), exported as `_q98114@28`: every argument by address. The
 *        wrapper poisons the outputs F11GEF writes, calls F11GEF and reports a disagreement
 *        between the returned IFAIL and the message record.
 * @param irevcm, u, v, wgt, work, lwork, ifail as in F11GEF()
 * @return the final IFAIL
 */
KIV_API int KIV_CALL F11GEF_HOST(int* irevcm, double* u, double* v,            /* _q98114@28 */
                                 const double* wgt, double* work, const int* lwork, int* ifail);

/**
 * @brief The reverse-communication iteration for a real symmetric system set up by F11GDF.
 *        Exported as `_q88577@36`.
 *
 * Call first with IREVCM = 0, U = x0 and V = b; after each return do what IREVCM asks and
 * call again with IREVCM unchanged: 1 V = A U; -1 V = A^T U = A U (only while ||A|| is
 * estimated); 2 solve M V = U (preconditioned problems); 3 monitoring: U and V hold the
 * iterate x_k and its residual, F11GFF may be called, both must be left unchanged; 4
 * finished: U holds x, V its residual b - A x. Instead of repeating a request the caller
 * may pass 5 (stop tidily at the next convergence test) or 6 (stop at once). All state
 * lives in WORK. CG declares convergence only after checking the true residual b - A x.
 * SYMMLQ tests the better of its two iterates, the LQ iterate and the CG point (the one
 * whose residual norm is the smaller fraction of its test's right-hand side), and hands
 * that one back; with ITERM = 2 its sigma_1 is the one given, estimated, or the row bound
 * of SIGCMP = N, none of which exceeds the true sigma_1.
 *
 * @param[in,out] irevcm     on entry 0 to start, the last request to go on, 5 or 6 to stop;
 *                           on exit the request: -1, 1, 2, 3 or 4
 * @param[in,out] u          N values: x0 on the first call; the vector a request is applied
 *                           to; on exit at IREVCM = 4 the solution
 * @param[in,out] v          N values: b on the first call; the caller's answer to a
 *                           request; at IREVCM = 4 the residual
 * @param[in]     wgt        N weights of the weighted norm, read only when WEIGHT = W
 * @param[in,out] work       the workspace passed to F11GDF, unchanged by the caller between
 *                           calls
 * @param[in]     lwork      length of WORK, >= LWREQ of F11GDF
 * @param[out]    record     the message record, at least 200 characters: "NONE" on success,
 *                           else the routine name, the error number, the message label and
 *                           its values
 * @param[in,out] ifail      on entry how an error is reported (0, -1, 1, 11 or -13: see the
 *                           conventions of kiv2.h); on exit 0 or an error number listed
 *                           under IFAIL
 * @param[in]     record_len length of RECORD: 200
 * @return the final IFAIL
 * @par IFAIL
 * - -1: IREVCM illegal (not 0 on the first call; later not the last request, 5 or 6)
 * - -6: LWORK < LWREQ (or < 120)
 * - 1: called again with IREVCM = 4 after the iteration completed (whichever entry it
 *   completed at); U and V are left as they were; set up a new problem
 * - 2: the accuracy limit was reached: the required accuracy could not be obtained, a
 *   reasonable one may have been
 * - 3: no successful F11GDF before, or WORK(1..120) was changed between calls: the block
 *   carries a check value, so any change is refused, even to a value in range (a copy of
 *   the whole WORK to another array carries on); also at the end, when the copy of b kept
 *   after the block, or the iterate while the caller formed its product, was changed
 *   between calls (U then holds the iterate, V is no residual). The method's other
 *   vectors after the block are not checked: a change to them changes the iterate, but V
 *   is still formed as b - A U.
 * - 4: tidy termination requested before convergence
 * - 5: MAXITN iterations without convergence
 * - 6: the preconditioner is not positive-definite ((r, M^-1 r) <= 0 with r nonzero; for
 *   SYMMLQ also Lanczos vectors grown beyond the range of doubles, as a preconditioner
 *   singular to working precision makes them)
 * - 7: CG: A is not positive-definite (a direction p with (p, A p) = 0), or STPLHS or
 *   STPRHS is not finite (an infinity or a NaN in b, U or a returned product); SYMMLQ,
 *   which takes an indefinite A: a breakdown ("Algorithm breakdown at iteration no."), for
 *   the same non-finite values or its scalars beyond the range of doubles
 * - 8: immediate termination requested (IREVCM = 6)
 * - Every failure returns IREVCM = 4; after 2, 4, 5, 6 and 7, U holds the last finite
 *   iterate (x0 at worst) and V its true residual b - A U (one more IREVCM = 1 request may
 *   come before the finish); after 8, V holds the method's last residual.
 * - b = 0 (every entry exactly 0) ends at once with U = V = 0 and IFAIL 0. Norms (the 2-norm
 *   too) are formed without overflow or underflow, and the vectors are kept scaled by a
 *   power of 2 when the first residual is far from 1 in size: s A x = s b runs the same
 *   iterations for s in [1e-150, 1e150].
 * @par Workspace
 * WORK: as set up by F11GDF; its elements 121 to LWREQ are cleared at the first call.
 * @par Example
 * tests/krylov/symmetric_test.cpp.
 */
KIV_API int KIV_CALL F11GEF(int* irevcm, double* u, double* v, const double* wgt, /* _q88577@36 */
                            double* work, int lwork, char* record, int* ifail, int record_len);

/**
 * @brief Host wrapper of F11GFF(), exported as `_q39747@40`: every argument by address. The
 *        wrapper poisons the outputs F11GFF writes, calls F11GFF and reports a disagreement
 *        between the returned IFAIL and the message record.
 * @param itn, stplhs, stprhs, anorm, sigmax, its, sigerr, work, lwork, ifail as in F11GFF()
 * @return the final IFAIL
 */
KIV_API int KIV_CALL F11GFF_HOST(int* itn, double* stplhs, double* stprhs,     /* _q39747@40 */
                                 double* anorm, double* sigmax, int* its, double* sigerr,
                                 const double* work, const int* lwork, int* ifail);

/**
 * @brief Monitoring of the real symmetric reverse-communication solver: the iteration count,
 *        the latest stopping test and the sigma_1 estimate. Exported as `_q22858@48`.
 *
 * Allowed right after an IREVCM = 3 return of F11GEF or after the iteration has ended. All
 * outputs are 0 on failure.
 *
 * @param[out]    itn        iterations done
 * @param[out]    stplhs     left side of the latest stopping test
 * @param[out]    stprhs     right side of the latest stopping test
 * @param[out]    anorm      ||A|| used (given or estimated)
 * @param[out]    sigmax     sigma_1 used (given or estimated)
 * @param[out]    its        rows of the Lanczos matrix T that fed the sigma_1 estimate: one
 *                           fewer than the iterations recorded (at most MAXITS + 1), since
 *                           the last row only couples them to the next Lanczos vector
 * @param[out]    sigerr     estimated relative error of the sigma_1 estimate: (w + beta |s|)
 *                           / SIGMAX, w the width of the final bisection bracket, beta |s|
 *                           the Lanczos residual bound of the Ritz value (beta the coupling
 *                           to the next vector, s the last component of the Ritz vector); 1
 *                           when only one row is known
 * @param[in]     work       the workspace of F11GEF
 * @param[in]     lwork      length of WORK, >= 120
 * @param[out]    record     the message record, at least 200 characters: "NONE" on success,
 *                           else the routine name, the error number, the message label and
 *                           its values
 * @param[in,out] ifail      on entry how an error is reported (0, -1, 1, 11 or -13: see the
 *                           conventions of kiv2.h); on exit 0 or an error number listed
 *                           under IFAIL
 * @param[in]     record_len length of RECORD: 200
 * @return the final IFAIL
 * @par IFAIL
 * - -9: LWORK < 120
 * - 1: called out of sequence, or the state block in WORK was altered
 * @par Example
 * tests/krylov/symmetric_test.cpp.
 */
KIV_API int KIV_CALL F11GFF(int* itn, double* stplhs, double* stprhs,          /* _q22858@48 */
                            double* anorm, double* sigmax, int* its, double* sigerr,
                            const double* work, int lwork, char* record, int* ifail,
                            int record_len);

/**
 * @brief Host wrapper of F11GRF(), exported as `_q24675@92`: every argument by address,
 *        followed by the lengths of the character arguments. The wrapper poisons the outputs
 *        F11GRF writes, calls F11GRF and reports a disagreement between the returned IFAIL and
 *        the message record.
 * @param method, precon, sigcmp, norm, weight, iterm, n, tol, maxitn, anorm, sigmax, sigtol,
 *        maxits, monit, lwreq, work, lwork, ifail, method_len, precon_len, sigcmp_len,
 *        norm_len, weight_len as in F11GRF()
 * @return the final IFAIL
 */
KIV_API int KIV_CALL F11GRF_HOST(const char* method, const char* precon,       /* _q24675@92 */
                                 const char* sigcmp, const char* norm, const char* weight,
                                 const int* iterm, const int* n, const double* tol,
                                 const int* maxitn, const double* anorm, const double* sigmax,
                                 const double* sigtol, const int* maxits, const int* monit,
                                 int* lwreq, kiv2_complex* work, const int* lwork, int* ifail,
                                 int method_len, int precon_len, int sigcmp_len, int norm_len,
                                 int weight_len);

/**
 * @brief Sets up a complex Hermitian system A x = b for the reverse-communication solver
 *        F11GSF. Exported as `_q90066@116`.
 *
 * As F11GDF(), for a complex Hermitian system: X, B and WORK complex (LWORK and LWREQ count
 * complex elements), and F11GSF in place of F11GEF. The text of F11GDF follows.
 *
 * @copydetails F11GDF
 */
KIV_API int KIV_CALL F11GRF(const char* method, const char* precon,             /* _q90066@116 */
                            const char* sigcmp, const char* norm, const char* weight, int iterm,
                            int n, double tol, int maxitn, double anorm, double sigmax,
                            double sigtol, int maxits, int monit, int* lwreq, kiv2_complex* work,
                            int lwork, char* record, int* ifail, int method_len, int precon_len,
                            int sigcmp_len, int norm_len, int weight_len, int record_len);

/**
 * @brief Host wrapper of F11GSF(), exported as `_q89008@28`: every argument by address. The
 *        wrapper poisons the outputs F11GSF writes, calls F11GSF and reports a disagreement
 *        between the returned IFAIL and the message record.
 * @param irevcm, u, v, wgt, work, lwork, ifail as in F11GSF()
 * @return the final IFAIL
 */
KIV_API int KIV_CALL F11GSF_HOST(int* irevcm, kiv2_complex* u, kiv2_complex* v,            /* _q89008@28 */
                                 const double* wgt, kiv2_complex* work, const int* lwork, int* ifail);

/**
 * @brief The reverse-communication iteration for a complex Hermitian system set up by F11GRF.
 *        Exported as `_q25479@36`.
 *
 * As F11GEF(), for a complex Hermitian system: U, V, WORK complex, A^H in place of A^T, F11GRF
 * in place of F11GDF and F11GTF in place of F11GFF. The text of F11GEF follows.
 *
 * @copydetails F11GEF
 */
KIV_API int KIV_CALL F11GSF(int* irevcm, kiv2_complex* u, kiv2_complex* v, const double* wgt, /* _q25479@36 */
                            kiv2_complex* work, int lwork, char* record, int* ifail, int record_len);

/**
 * @brief Host wrapper of F11GTF(), exported as `_q94429@40`: every argument by address. The
 *        wrapper poisons the outputs F11GTF writes, calls F11GTF and reports a disagreement
 *        between the returned IFAIL and the message record.
 * @param itn, stplhs, stprhs, anorm, sigmax, its, sigerr, work, lwork, ifail as in F11GTF()
 * @return the final IFAIL
 */
KIV_API int KIV_CALL F11GTF_HOST(int* itn, double* stplhs, double* stprhs,     /* _q94429@40 */
                                 double* anorm, double* sigmax, int* its, double* sigerr,
                                 const kiv2_complex* work, const int* lwork, int* ifail);

/**
 * @brief Monitoring of the complex Hermitian reverse-communication solver: the iteration
 *        count, the latest stopping test and the sigma_1 estimate. Exported as `_q87264@48`.
 *
 * As F11GFF(), for the complex Hermitian solver: F11GSF in place of F11GEF. The text of F11GFF
 * follows.
 *
 * @copydetails F11GFF
 */
KIV_API int KIV_CALL F11GTF(int* itn, double* stplhs, double* stprhs,          /* _q87264@48 */
                            double* anorm, double* sigmax, int* its, double* sigerr,
                            const kiv2_complex* work, int lwork, char* record, int* ifail,
                            int record_len);

#endif /* KIV2_KRYLOV_H */
