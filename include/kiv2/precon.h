/**
 * @file kiv2/precon.h
 * @brief Sparse linear systems: preconditioners (incomplete LU and Cholesky, SSOR, Jacobi)
 *        and the one-call drivers.
 *
 * Part of kiv2.h, which a program includes; the conventions every routine shares are on
 * its page.
 */
#ifndef KIV2_PRECON_H
#define KIV2_PRECON_H

#include "common.h"

/* ===================================================================== */
/* Sparse linear systems: preconditioners and one-call drivers            */
/* ===================================================================== */

/**
 * @brief Host wrapper of F11DAF(), exported as `_q85132@84`: every argument by address,
 *        followed by the lengths of the character arguments; it calls F11DAF with its own
 *        message record.
 * @param n, nnz, a, la, irow, icol, lfill, dtol, pstrat, milu, ipivp, ipivq, istr, idiag,
 *        nnzfac, npvmod, iwork, liwork, ifail, pstrat_len, milu_len as in F11DAF()
 * @return the final IFAIL
 */
KIV_API int KIV_CALL F11DAF_HOST(const int* n, const int* nnz, double* a,       /* _q85132@84 */
                                 const int* la, int* irow, int* icol, const int* lfill,
                                 const double* dtol, const char* pstrat, const char* milu,
                                 int* ipivp, int* ipivq, int* istr, int* idiag, int* nnzfac,
                                 int* npvmod, int* iwork, const int* liwork, int* ifail,
                                 int pstrat_len, int milu_len);
/**
 * @brief Incomplete LU factorisation M = P L D U Q of a real sparse matrix in coordinate
 *        storage, appended to A, IROW, ICOL behind the matrix. Exported as `_q35085@96`.
 *
 * Factor entry (i, j) in pivot numbering holds L(i,j) for j < i, 1/D(i) for j = i and U(i,j)
 * for j > i; M(IPIVP(i), IPIVQ(j)) = (L D U)(i, j). The first NNZ positions of A, IROW, ICOL
 * come back as they went in.
 *
 * @param[in]      n          order of A, >= 1
 * @param[in]      nnz        entries of A, 1 <= NNZ <= N*N
 * @param[in,out]  a          A(1..NNZ): the matrix, sorted by row then column without repeated
 *                            locations (returned unchanged); A(NNZ+1..NNZ+NNZFAC) receives the
 *                            factor
 * @param[in]      la         length of A, IROW and ICOL, >= 2*NNZ
 * @param[in,out]  irow       row indices of A (1..NNZ, returned unchanged); the factor's
 *                            behind them
 * @param[in,out]  icol       column indices of A (1..NNZ, returned unchanged); the factor's
 *                            behind them
 * @param[in]      lfill      >= 0: largest level of fill; < 0: fill is controlled by DTOL
 *                            alone
 * @param[in]      dtol       drop tolerance relative to max |A(i,j)|, >= 0 when LFILL < 0
 * @param[in]      pstrat     'N' no pivoting, 'U' pivots given in IPIVP and IPIVQ, 'P' partial
 *                            (column) pivoting, 'C' complete pivoting
 * @param[in]      milu       'M' modified factorisation (row sums kept), 'N' none
 * @param[in,out]  ipivp      row permutation, N elements: input with PSTRAT = 'U' (a
 *                            permutation of 1..N), output always
 * @param[in,out]  ipivq      column permutation, N elements: as IPIVP
 * @param[out]     istr       ISTR(1..N+1): position of the first factor entry of each row;
 *                            ISTR(N+1) is one past the last
 * @param[out]     idiag      IDIAG(1..N): position of each factor row's diagonal entry
 * @param[out]     nnzfac     number of factor entries
 * @param[out]     npvmod     pivots replaced by 1; -1 when none was but a row was recomputed
 *                            without dropping
 * @param[out]     iwork      workspace, LIWORK elements
 * @param[in]      liwork     length of IWORK, >= 7N+2
 * @param[out]     record     the message record, at least 200 characters: "NONE" on success,
 *                            else the routine name, the error number, the message label and
 *                            its values
 * @param[in,out]  ifail      on entry how an error is reported (0, -1, 1, 11 or -13: see the
 *                            conventions of kiv2.h); on exit 0 or an error number listed under
 *                            IFAIL
 * @param[in]      pstrat_len length of PSTRAT, >= 1 (only its first character is read)
 * @param[in]      milu_len   length of MILU, >= 1 (only its first character is read)
 * @param[in]      record_len length of RECORD, >= 200
 * @return the final IFAIL
 * @par IFAIL
 * - 1: LA, DTOL, PSTRAT, MILU, N, NNZ or LIWORK invalid (a bad MILU is reported as well
 *   after a bad PSTRAT)
 * - 2: an index out of range, an entry out of order or a repeated location
 * - 3: IPIVP or IPIVQ not a permutation (PSTRAT = 'U')
 * - 4: the factor does not fit in LA (the factor outputs are incomplete)
 * - 5: internal failure of the factor's sort
 * @par Workspace
 * IWORK: 7N+2 integers; the factor needs NNZFAC positions behind NNZ in A, IROW and ICOL. A
 * requirement beyond the int range is reported as too small.
 * @par Example
 * tests/precon/ilu_test.cpp; the kivhost tour stop "Incomplete LU" (real).
 */
KIV_API int KIV_CALL F11DAF(int n, int nnz, double* a, int la, int* irow, int* icol, /* _q35085@96 */
                            int lfill, double dtol, const char* pstrat, const char* milu,
                            int* ipivp, int* ipivq, int* istr, int* idiag, int* nnzfac,
                            int* npvmod, int* iwork, int liwork, char* record, int* ifail,
                            int pstrat_len, int milu_len, int record_len);
/**
 * @brief Factorisation kernel of F11DAF on checked arguments: every row in pivot order with
 *        its fill, compensation and pivot, before renumbering. Exported as `_q82502@108`.
 *
 * @param[in]      n         order of A, >= 1
 * @param[in]      nnz       entries of A, 1 <= NNZ <= N*N
 * @param[in,out]  a         A(1..NNZ): the matrix, sorted by row then column without repeated
 *                           locations (returned unchanged); A(NNZ+1..NNZ+NNZFAC) receives the
 *                           factor
 * @param[in]      la        length of A, IROW and ICOL, >= 2*NNZ
 * @param[in,out]  irow      as IROW of F11DAF (IROW of factor entries holds their levels
 *                           during the call)
 * @param[in,out]  icol      column indices of A (1..NNZ, returned unchanged); the factor's
 *                           behind them
 * @param[in]      lfill     >= 0: largest level of fill; < 0: fill is controlled by DTOL alone
 * @param[in]      tau_drop  absolute drop threshold, >= 0
 * @param[in]      tau_pivot small-pivot threshold, >= 0
 * @param[in]      omega     compensation weight: 1 (modified factorisation) or 0
 * @param[in]      pstrat    'N', 'U', 'P' or 'C' as a character code
 * @param[in,out]  ipivp     row permutation, N elements: input with PSTRAT = 'U' (a
 *                           permutation of 1..N), output always
 * @param[in,out]  ipivq     column permutation, N elements: as IPIVP
 * @param[out]     istr      ISTR(1..N+1): position of the first factor entry of each row;
 *                           ISTR(N+1) is one past the last
 * @param[out]     idiag     IDIAG(1..N): position of each factor row's diagonal entry
 * @param[out]     nnzfac    number of factor entries
 * @param[out]     npvmod    pivots replaced by 1; -1 when none was but a row was recomputed
 *                           without dropping
 * @param[out]     rowstart  part of IWORK of F11DAF, N+1 elements
 * @param[out]     colhead   part of IWORK, N elements
 * @param[out]     count     part of IWORK, N elements
 * @param[out]     heap      part of IWORK, N elements
 * @param[out]     heappos   part of IWORK, N elements
 * @param[out]     spare     part of IWORK, N elements
 * @param[out]     step      part of IWORK, N elements
 * @return 0, or 4 when the factor does not fit in LA
 * @par IFAIL
 * Not an argument: the result is the error number (0 or 4) for F11DAF to report.
 * @par Workspace
 * the seven parts of IWORK of F11DAF.
 */
KIV_API int KIV_CALL F11DAZ(int n, int nnz, double* a, int la, int* irow, int* icol, /* _q82502@108 */
                            int lfill, double tau_drop, double tau_pivot, double omega,
                            int pstrat, int* ipivp, int* ipivq, int* istr, int* idiag,
                            int* nnzfac, int* npvmod, int* rowstart, int* colhead, int* count,
                            int* heap, int* heappos, int* spare, int* step);

/**
 * @brief Host wrapper of F11DBF(), exported as `_q50007@64`: every argument by address,
 *        followed by the lengths of the character arguments; it calls F11DBF with its own
 *        message record.
 * @param trans, n, a, la, irow, icol, ipivp, ipivq, istr, idiag, check, y, x, ifail,
 *        trans_len, check_len as in F11DBF()
 * @return the final IFAIL
 */
KIV_API int KIV_CALL F11DBF_HOST(const char* trans, const int* n, const double* a,  /* _q50007@64 */
                                 const int* la, const int* irow, const int* icol, int* ipivp,
                                 int* ipivq, const int* istr, const int* idiag,
                                 const char* check, const double* y, double* x, int* ifail,
                                 int trans_len, int check_len);
/**
 * @brief Solves M x = y or M^T x = y with the incomplete LU factor of F11DAF.
 *        Exported as `_q24993@72`.
 *
 * Whatever was changed between the calls, nothing outside A, IROW, ICOL (LA), the
 * permutations, X and Y is read or written: with CHECK = 'N' the row starts, diagonal
 * positions, column indices and permutation values are still kept in range, and a corrupted
 * factor fails with IFAIL 3.
 *
 * @param[in]      trans      'N' solves M x = y, 'T' solves M^T x = y
 * @param[in]      n          order, >= 1
 * @param[in]      a          the factor as F11DAF returned it, LA elements
 * @param[in]      la         length of A, IROW and ICOL, >= 1
 * @param[in]      irow       row indices as F11DAF returned them, LA elements
 * @param[in]      icol       column indices as F11DAF returned them, LA elements
 * @param[in,out]  ipivp      row permutation from F11DAF, N elements (its sign bits are
 *                            borrowed during the call and restored)
 * @param[in,out]  ipivq      column permutation from F11DAF, N elements (as IPIVP)
 * @param[in]      istr       factor row starts from F11DAF, N+1 elements
 * @param[in]      idiag      factor diagonal positions from F11DAF, N elements
 * @param[in]      check      'C' checks the factor first, 'N' does not (the accesses are still
 *                            kept in range)
 * @param[in]      y          right-hand side, N elements
 * @param[out]     x          solution, N elements
 * @param[out]     record     the message record, at least 200 characters: "NONE" on success,
 *                            else the routine name, the error number, the message label and
 *                            its values
 * @param[in,out]  ifail      on entry how an error is reported (0, -1, 1, 11 or -13: see the
 *                            conventions of kiv2.h); on exit 0 or an error number listed under
 *                            IFAIL
 * @param[in]      trans_len  length of TRANS, >= 1 (only its first character is read)
 * @param[in]      check_len  length of CHECK, >= 1 (only its first character is read)
 * @param[in]      record_len length of RECORD, >= 200
 * @return the final IFAIL
 * @par IFAIL
 * - 1: CHECK or TRANS invalid
 * - 2: N < 1 (CHECK = 'C')
 * - 3: the factor, ISTR, IDIAG, IPIVP or IPIVQ is invalid
 * @par Example
 * tests/precon/ilu_test.cpp.
 */
KIV_API int KIV_CALL F11DBF(const char* trans, int n, const double* a, int la,     /* _q24993@72 */
                            const int* irow, const int* icol, int* ipivp, int* ipivq,
                            const int* istr, const int* idiag, const char* check,
                            const double* y, double* x, char* record, int* ifail, int trans_len,
                            int check_len, int record_len);

/**
 * @brief Host wrapper of F11DNF(), exported as `_q49142@84`: every argument by address,
 *        followed by the lengths of the character arguments; it calls F11DNF with its own
 *        message record.
 * @param n, nnz, a, la, irow, icol, lfill, dtol, pstrat, milu, ipivp, ipivq, istr, idiag,
 *        nnzfac, npvmod, iwork, liwork, ifail, pstrat_len, milu_len as in F11DNF()
 * @return the final IFAIL
 */
KIV_API int KIV_CALL F11DNF_HOST(const int* n, const int* nnz, kiv2_complex* a, /* _q49142@84 */
                                 const int* la, int* irow, int* icol, const int* lfill,
                                 const double* dtol, const char* pstrat, const char* milu,
                                 int* ipivp, int* ipivq, int* istr, int* idiag, int* nnzfac,
                                 int* npvmod, int* iwork, const int* liwork, int* ifail,
                                 int pstrat_len, int milu_len);
/**
 * @brief Incomplete LU factorisation M = P L D U Q of a complex sparse matrix in coordinate
 *        storage, appended to A, IROW, ICOL behind the matrix. Exported as `_q68468@96`.
 *
 * As F11DAF(), for a complex matrix: A complex, magnitudes are moduli and a replaced pivot is
 * 1 + 0i. The text of F11DAF follows.
 *
 * @copydetails F11DAF
 */
KIV_API int KIV_CALL F11DNF(int n, int nnz, kiv2_complex* a, int la, int* irow,   /* _q68468@96 */
                            int* icol, int lfill, double dtol, const char* pstrat,
                            const char* milu, int* ipivp, int* ipivq, int* istr, int* idiag,
                            int* nnzfac, int* npvmod, int* iwork, int liwork, char* record,
                            int* ifail, int pstrat_len, int milu_len, int record_len);
/**
 * @brief Factorisation kernel of F11DNF on checked arguments, as F11DAZ() for a complex
 *        matrix. Exported as `_q30453@108`.
 *
 * A complex, magnitudes moduli; F11DNF in place of F11DAF. The text of F11DAZ follows.
 *
 * @copydetails F11DAZ
 */
KIV_API int KIV_CALL F11DNZ(int n, int nnz, kiv2_complex* a, int la, int* irow,   /* _q30453@108 */
                            int* icol, int lfill, double tau_drop, double tau_pivot,
                            double omega, int pstrat, int* ipivp, int* ipivq, int* istr,
                            int* idiag, int* nnzfac, int* npvmod, int* rowstart, int* colhead,
                            int* count, int* heap, int* heappos, int* spare, int* step);
/**
 * @brief Host wrapper of F11DPF(), exported as `_q42366@64`: every argument by address,
 *        followed by the lengths of the character arguments; it calls F11DPF with its own
 *        message record.
 * @param trans, n, a, la, irow, icol, ipivp, ipivq, istr, idiag, check, y, x, ifail,
 *        trans_len, check_len as in F11DPF()
 * @return the final IFAIL
 */
KIV_API int KIV_CALL F11DPF_HOST(const char* trans, const int* n,               /* _q42366@64 */
                                 const kiv2_complex* a, const int* la, const int* irow,
                                 const int* icol, int* ipivp, int* ipivq, const int* istr,
                                 const int* idiag, const char* check, const kiv2_complex* y,
                                 kiv2_complex* x, int* ifail, int trans_len, int check_len);
/**
 * @brief Solves M x = y or M^T x = y with the incomplete LU factor of F11DNF.
 *        Exported as `_q30245@72`.
 *
 * As F11DBF(), for a complex factor: A, Y and X complex, the factor of F11DNF in place of
 * that of F11DAF; TRANS = 'T' is the plain transpose, not the conjugate one. The text of
 * F11DBF follows.
 *
 * @copydetails F11DBF
 */
KIV_API int KIV_CALL F11DPF(const char* trans, int n, const kiv2_complex* a,       /* _q30245@72 */
                            int la, const int* irow, const int* icol, int* ipivp, int* ipivq,
                            const int* istr, const int* idiag, const char* check,
                            const kiv2_complex* y, kiv2_complex* x, char* record, int* ifail,
                            int trans_len, int check_len, int record_len);

/**
 * @brief Host wrapper of F11DDF(), exported as `_q87260@60`: every argument by address,
 *        followed by the lengths of the character arguments; it calls F11DDF with its own
 *        message record.
 * @param trans, n, nnz, a, irow, icol, dinv, omega, check, y, x, iwork, ifail, trans_len,
 *        check_len as in F11DDF()
 * @return the final IFAIL
 */
KIV_API int KIV_CALL F11DDF_HOST(const char* trans, const int* n, const int* nnz,  /* _q87260@60 */
                                 const double* a, const int* irow, const int* icol,
                                 const double* dinv, const double* omega, const char* check,
                                 const double* y, double* x, int* iwork, int* ifail,
                                 int trans_len, int check_len);
/**
 * @brief SSOR preconditioner solve M x = y or M^T x = y, with M = (D + w L) D^-1 (D + w U) /
 *        (w (2 - w)) for A = D + L + U. Exported as `_q87479@72`.
 *
 * @param[in]      trans      'N' solves M x = y, 'T' solves M^T x = y (M^H x = y, the
 *                            conjugate transpose, for a complex A)
 * @param[in]      n          order, >= 1
 * @param[in]      nnz        entries of A, 1 <= NNZ <= N*N
 * @param[in]      a          A in sorted CS storage, NNZ elements, every row with its diagonal
 *                            entry
 * @param[in]      irow       row indices, NNZ elements, 1..N
 * @param[in]      icol       column indices, NNZ elements, 1..N
 * @param[in]      dinv       DINV(i) = 1/A(i,i), N elements, taken as given
 * @param[in]      omega      relaxation parameter, 0 < OMEGA < 2 (checked with CHECK = 'C')
 * @param[in]      check      'C' checks A and OMEGA first, 'N' does not (indices are still
 *                            kept within 1..N)
 * @param[in]      y          right-hand side, N elements
 * @param[out]     x          solution, N elements
 * @param[out]     iwork      workspace, 2N+1 elements: row starts, then diagonal positions
 * @param[out]     record     the message record, at least 200 characters: "NONE" on success,
 *                            else the routine name, the error number, the message label and
 *                            its values
 * @param[in,out]  ifail      on entry how an error is reported (0, -1, 1, 11 or -13: see the
 *                            conventions of kiv2.h); on exit 0 or an error number listed under
 *                            IFAIL
 * @param[in]      trans_len  length of TRANS, >= 1 (only its first character is read)
 * @param[in]      check_len  length of CHECK, >= 1 (only its first character is read)
 * @param[in]      record_len length of RECORD, >= 200
 * @return the final IFAIL
 * @par IFAIL
 * - 1: TRANS or CHECK invalid
 * - 2: N, NNZ or OMEGA invalid
 * - 3: an index out of range, an entry out of order or a repeated location
 * - 4: a row without a diagonal entry
 * @par Workspace
 * IWORK: 2N+1 integers.
 * @par Example
 * tests/precon/ssor_jacobi_test.cpp.
 */
KIV_API int KIV_CALL F11DDF(const char* trans, int n, int nnz, const double* a,    /* _q87479@72 */
                            const int* irow, const int* icol, const double* dinv, double omega,
                            const char* check, const double* y, double* x, int* iwork,
                            char* record, int* ifail, int trans_len, int check_len,
                            int record_len);
/**
 * @brief Host wrapper of F11DRF(), exported as `_q30310@60`: every argument by address,
 *        followed by the lengths of the character arguments; it calls F11DRF with its own
 *        message record.
 * @param trans, n, nnz, a, irow, icol, dinv, omega, check, y, x, iwork, ifail, trans_len,
 *        check_len as in F11DRF()
 * @return the final IFAIL
 */
KIV_API int KIV_CALL F11DRF_HOST(const char* trans, const int* n, const int* nnz,  /* _q30310@60 */
                                 const kiv2_complex* a, const int* irow, const int* icol,
                                 const kiv2_complex* dinv, const double* omega,
                                 const char* check, const kiv2_complex* y, kiv2_complex* x,
                                 int* iwork, int* ifail, int trans_len, int check_len);
/**
 * @brief SSOR preconditioner solve M x = y or M^H x = y for a complex matrix in coordinate
 *        storage. Exported as `_q28158@72`.
 *
 * As F11DDF(), for a complex matrix: A, DINV, Y and X complex, and TRANS = 'T' solves with
 * the conjugate transpose M^H. The text of F11DDF follows.
 *
 * @copydetails F11DDF
 */
KIV_API int KIV_CALL F11DRF(const char* trans, int n, int nnz,                   /* _q28158@72 */
                            const kiv2_complex* a, const int* irow, const int* icol,
                            const kiv2_complex* dinv, double omega, const char* check,
                            const kiv2_complex* y, kiv2_complex* x, int* iwork, char* record,
                            int* ifail, int trans_len, int check_len, int record_len);

/**
 * @brief Host wrapper of F11DKF(), exported as `_q83796@76`: every argument by address,
 *        followed by the lengths of the character arguments; it calls F11DKF with its own
 *        message record.
 * @param store, trans, init, niter, n, nnz, a, irow, icol, check, y, x, diag, work, ifail,
 *        store_len, trans_len, init_len, check_len as in F11DKF()
 * @return the final IFAIL
 */
KIV_API int KIV_CALL F11DKF_HOST(const char* store, const char* trans,             /* _q83796@76 */
                                 const char* init, const int* niter, const int* n,
                                 const int* nnz, const double* a, const int* irow,
                                 const int* icol, const char* check, const double* y, double* x,
                                 double* diag, double* work, int* ifail, int store_len,
                                 int trans_len, int init_len, int check_len);
/**
 * @brief Preconditioner of NITER Jacobi iterations on A x = y (or the transposed system) from
 *        x = 0: x1 = D^-1 y, x(k+1) = D^-1 (y - (A - D) x(k)). Exported as `_q80478@84`.
 *
 * @param[in]      store      'N' CS storage of a general matrix; 'S' SCS storage (lower
 *                            triangle) of a symmetric matrix (Hermitian for a complex A)
 * @param[in]      trans      'N' iterates with A, 'T' with A^T (A^H for a complex A; ignored
 *                            with STORE = 'S')
 * @param[in]      init       'I' computes DIAG from A; 'N' DIAG holds it from an earlier call
 * @param[in]      niter      number of iterations, >= 1
 * @param[in]      n          order, >= 1
 * @param[in]      nnz        entries, 1 <= NNZ <= N*N (N(N+1)/2 with STORE = 'S')
 * @param[in]      a          the matrix, sorted, NNZ elements
 * @param[in]      irow       row indices, NNZ elements, 1..N
 * @param[in]      icol       column indices, NNZ elements, 1..N
 * @param[in]      check      'C' checks the storage (and a given DIAG) first, 'N' does not
 * @param[in]      y          right-hand side, N elements
 * @param[out]     x          result, N elements
 * @param[in,out]  diag       the diagonal of A, N elements: output with INIT = 'I', input with
 *                            INIT = 'N'
 * @param[out]     work       workspace, N elements
 * @param[out]     record     the message record, at least 200 characters: "NONE" on success,
 *                            else the routine name, the error number, the message label and
 *                            its values
 * @param[in,out]  ifail      on entry how an error is reported (0, -1, 1, 11 or -13: see the
 *                            conventions of kiv2.h); on exit 0 or an error number listed under
 *                            IFAIL
 * @param[in]      store_len  length of STORE, >= 1 (only its first character is read)
 * @param[in]      trans_len  length of TRANS, >= 1 (only its first character is read)
 * @param[in]      init_len   length of INIT, >= 1 (only its first character is read)
 * @param[in]      check_len  length of CHECK, >= 1 (only its first character is read)
 * @param[in]      record_len length of RECORD, >= 200
 * @return the final IFAIL
 * @par IFAIL
 * - 1: an option or NITER invalid
 * - 2: N or NNZ invalid
 * - 3: an index out of range, an entry out of order or a repeated location
 * - 4: a zero DIAG(I) (INIT = 'N', CHECK = 'C')
 * - 5: a zero or missing diagonal entry (INIT = 'I')
 * @par Workspace
 * WORK: N elements.
 * @par Example
 * tests/precon/ssor_jacobi_test.cpp.
 */
KIV_API int KIV_CALL F11DKF(const char* store, const char* trans, const char* init, /* _q80478@84 */
                            int niter, int n, int nnz, const double* a, const int* irow,
                            const int* icol, const char* check, const double* y, double* x,
                            double* diag, double* work, char* record, int* ifail, int store_len,
                            int trans_len, int init_len, int check_len, int record_len);
/**
 * @brief Host wrapper of F11DXF(), exported as `_q20761@76`: every argument by address,
 *        followed by the lengths of the character arguments; it calls F11DXF with its own
 *        message record.
 * @param store, trans, init, niter, n, nnz, a, irow, icol, check, y, x, diag, work, ifail,
 *        store_len, trans_len, init_len, check_len as in F11DXF()
 * @return the final IFAIL
 */
KIV_API int KIV_CALL F11DXF_HOST(const char* store, const char* trans,             /* _q20761@76 */
                                 const char* init, const int* niter, const int* n,
                                 const int* nnz, const kiv2_complex* a, const int* irow,
                                 const int* icol, const char* check, const kiv2_complex* y,
                                 kiv2_complex* x, kiv2_complex* diag, kiv2_complex* work,
                                 int* ifail, int store_len, int trans_len, int init_len,
                                 int check_len);
/**
 * @brief Preconditioner of NITER Jacobi iterations on a complex system A x = y (or the
 *        conjugate-transposed one) from x = 0. Exported as `_q97772@84`.
 *
 * As F11DKF(), for a complex matrix: A, Y, X, DIAG and WORK complex, TRANS = 'T' iterates on
 * A^H, and STORE = 'S' holds a Hermitian matrix. The text of F11DKF follows.
 *
 * @copydetails F11DKF
 */
KIV_API int KIV_CALL F11DXF(const char* store, const char* trans, const char* init, /* _q97772@84 */
                            int niter, int n, int nnz, const kiv2_complex* a, const int* irow,
                            const int* icol, const char* check, const kiv2_complex* y,
                            kiv2_complex* x, kiv2_complex* diag, kiv2_complex* work,
                            char* record, int* ifail, int store_len, int trans_len,
                            int init_len, int check_len, int record_len);

/**
 * @brief Host wrapper of F11DCF(), exported as `_q87762@88`: every argument by address,
 *        followed by the lengths of the character arguments; it calls F11DCF with its own
 *        message record.
 * @param method, n, nnz, a, la, irow, icol, ipivp, ipivq, istr, idiag, b, m, tol, maxitn, x,
 *        resnrm, nits, work, lwork, ifail, method_len as in F11DCF()
 * @return the final IFAIL
 */
KIV_API int KIV_CALL F11DCF_HOST(const char* method, const int* n, const int* nnz, /* _q87762@88 */
                                 const double* a, const int* la, const int* irow,
                                 const int* icol, int* ipivp, int* ipivq, const int* istr,
                                 const int* idiag, const double* b, const int* m,
                                 const double* tol, const int* maxitn, double* x,
                                 double* resnrm, int* nits, double* work, const int* lwork,
                                 int* ifail, int method_len);
/**
 * @brief Solves a real nonsymmetric sparse system A x = b with RGMRES, CGS, BICGSTAB or TFQMR,
 *        preconditioned by the incomplete LU factor of F11DAF, in one call.
 *        Exported as `_q39635@100`.
 *
 * Stops when ||b - A x||_inf <= TOL (||b||_inf + ||A||_inf ||x||_inf). The factor is checked
 * on the first preconditioner request.
 *
 * @param[in]      method     "RGMRES", "CGS", "BICGSTAB" or "TFQMR" (case and surrounding
 *                            blanks ignored)
 * @param[in]      n          order, >= 1
 * @param[in]      nnz        entries of A, 1 <= NNZ <= N*N
 * @param[in]      a          A and its factor as F11DAF returned them, LA elements
 * @param[in]      la         length of A, IROW and ICOL, >= 2*NNZ
 * @param[in]      irow       row indices of A and the factor, LA elements
 * @param[in]      icol       column indices of A and the factor, LA elements
 * @param[in,out]  ipivp      row permutation from F11DAF, N elements (sign bits borrowed
 *                            during the call and restored)
 * @param[in,out]  ipivq      column permutation from F11DAF, N elements (as IPIVP)
 * @param[in]      istr       factor row starts from F11DAF, N+1 elements
 * @param[in]      idiag      factor diagonal positions from F11DAF, N elements
 * @param[in]      b          right-hand side, N elements
 * @param[in]      m          RGMRES: restart length, 1 <= M <= min(N,50); BICGSTAB: order l, 1
 *                            <= M <= min(N,10); otherwise not used
 * @param[in]      tol        tolerance, < 1 (<= 0 selects sqrt(eps))
 * @param[in]      maxitn     iteration limit, >= 1
 * @param[in,out]  x          initial guess in, solution out, N elements
 * @param[out]     resnrm     infinity norm of the final residual
 * @param[out]     nits       iterations done
 * @param[out]     work       workspace, LWORK elements
 * @param[in]      lwork      length of WORK, with s = 100 (120 for a complex A): RGMRES
 *                            M(M+N+5)+4N+s+1; CGS 8N+s; BICGSTAB M(M+2)+2N(M+3)+s; TFQMR 11N+s
 * @param[out]     record     the message record, at least 200 characters: "NONE" on success,
 *                            else the routine name, the error number, the message label and
 *                            its values
 * @param[in,out]  ifail      on entry how an error is reported (0, -1, 1, 11 or -13: see the
 *                            conventions of kiv2.h); on exit 0 or an error number listed under
 *                            IFAIL
 * @param[in]      method_len length of METHOD, >= 1
 * @param[in]      record_len length of RECORD, >= 200
 * @return the final IFAIL
 * @par IFAIL
 * - 1: N, NNZ, LA, LWORK, METHOD, M, TOL or MAXITN invalid
 * - 2: an index out of range, an entry out of order or a repeated location
 * - 3: the factor is invalid (found at the first preconditioner solve)
 * - 4: the accuracy required could not be reached
 * - 5: no convergence in MAXITN iterations
 * - 6: breakdown
 * - 7: an unexpected failure of an inner routine
 * @par Workspace
 * WORK: LWORK elements as above; a requirement beyond the int range is too small for any
 * LWORK.
 * @par Example
 * tests/precon/drivers_test.cpp; the kivhost tour stop "Incomplete LU" (real).
 */
KIV_API int KIV_CALL F11DCF(const char* method, int n, int nnz, const double* a,   /* _q39635@100 */
                            int la, const int* irow, const int* icol, int* ipivp, int* ipivq,
                            const int* istr, const int* idiag, const double* b, int m,
                            double tol, int maxitn, double* x, double* resnrm, int* nits,
                            double* work, int lwork, char* record, int* ifail, int method_len,
                            int record_len);
/**
 * @brief Host wrapper of F11DQF(), exported as `_q22790@88`: every argument by address,
 *        followed by the lengths of the character arguments; it calls F11DQF with its own
 *        message record.
 * @param method, n, nnz, a, la, irow, icol, ipivp, ipivq, istr, idiag, b, m, tol, maxitn, x,
 *        resnrm, nits, work, lwork, ifail, method_len as in F11DQF()
 * @return the final IFAIL
 */
KIV_API int KIV_CALL F11DQF_HOST(const char* method, const int* n, const int* nnz, /* _q22790@88 */
                                 const kiv2_complex* a, const int* la, const int* irow,
                                 const int* icol, int* ipivp, int* ipivq, const int* istr,
                                 const int* idiag, const kiv2_complex* b, const int* m,
                                 const double* tol, const int* maxitn, kiv2_complex* x,
                                 double* resnrm, int* nits, kiv2_complex* work,
                                 const int* lwork, int* ifail, int method_len);
/**
 * @brief Solves a complex nonsymmetric sparse system A x = b with RGMRES, CGS, BICGSTAB or
 *        TFQMR, preconditioned by the incomplete LU factor of F11DNF, in one call.
 *        Exported as `_q99368@100`.
 *
 * As F11DCF(), for a complex system: A, B, X and WORK complex (LWORK counts complex
 * elements, s = 120), the factor of F11DNF in place of that of F11DAF. The text of F11DCF
 * follows.
 *
 * @copydetails F11DCF
 */
KIV_API int KIV_CALL F11DQF(const char* method, int n, int nnz,                  /* _q99368@100 */
                            const kiv2_complex* a, int la, const int* irow, const int* icol,
                            int* ipivp, int* ipivq, const int* istr, const int* idiag,
                            const kiv2_complex* b, int m, double tol, int maxitn,
                            kiv2_complex* x, double* resnrm, int* nits, kiv2_complex* work,
                            int lwork, char* record, int* ifail, int method_len,
                            int record_len);
/**
 * @brief Host wrapper of F11DEF(), exported as `_q54529@84`: every argument by address,
 *        followed by the lengths of the character arguments; it calls F11DEF with its own
 *        message record.
 * @param method, precon, n, nnz, a, irow, icol, omega, b, m, tol, maxitn, x, resnrm, nits,
 *        work, lwork, iwork, ifail, method_len, precon_len as in F11DEF()
 * @return the final IFAIL
 */
KIV_API int KIV_CALL F11DEF_HOST(const char* method, const char* precon,           /* _q54529@84 */
                                 const int* n, const int* nnz, const double* a, const int* irow,
                                 const int* icol, const double* omega, const double* b,
                                 const int* m, const double* tol, const int* maxitn, double* x,
                                 double* resnrm, int* nits, double* work, const int* lwork,
                                 int* iwork, int* ifail, int method_len, int precon_len);
/**
 * @brief Solves a real nonsymmetric sparse system with RGMRES, CGS, BICGSTAB or TFQMR and no,
 *        Jacobi or SSOR preconditioning, in one call. Exported as `_q96143@100`.
 *
 * Stops as F11DCF.
 *
 * @param[in]      method     "RGMRES", "CGS", "BICGSTAB" or "TFQMR" (case and surrounding
 *                            blanks ignored)
 * @param[in]      precon     'N' none, 'J' Jacobi (M = D), 'S' SSOR
 * @param[in]      n          order, >= 1
 * @param[in]      nnz        entries of A, 1 <= NNZ <= N*N
 * @param[in]      a          A in sorted CS storage, NNZ elements
 * @param[in]      irow       row indices, NNZ elements, 1..N
 * @param[in]      icol       column indices, NNZ elements, 1..N
 * @param[in]      omega      SSOR relaxation parameter, 0 < OMEGA < 2 (PRECON = 'S' only)
 * @param[in]      b          right-hand side, N elements
 * @param[in]      m          RGMRES: restart length, 1 <= M <= min(N,50); BICGSTAB: order l, 1
 *                            <= M <= min(N,10); otherwise not used
 * @param[in]      tol        tolerance, < 1 (<= 0 selects sqrt(eps))
 * @param[in]      maxitn     iteration limit, >= 1
 * @param[in,out]  x          initial guess in, solution out, N elements
 * @param[out]     resnrm     infinity norm of the final residual
 * @param[out]     nits       iterations done
 * @param[out]     work       workspace, LWORK elements
 * @param[in]      lwork      length of WORK: as LWORK of F11DCF, plus N with PRECON = 'J' or
 *                            'S'
 * @param[out]     iwork      workspace, 2N+1 elements
 * @param[out]     record     the message record, at least 200 characters: "NONE" on success,
 *                            else the routine name, the error number, the message label and
 *                            its values
 * @param[in,out]  ifail      on entry how an error is reported (0, -1, 1, 11 or -13: see the
 *                            conventions of kiv2.h); on exit 0 or an error number listed under
 *                            IFAIL
 * @param[in]      method_len length of METHOD, >= 1
 * @param[in]      precon_len length of PRECON, >= 1 (only its first character is read)
 * @param[in]      record_len length of RECORD, >= 200
 * @return the final IFAIL
 * @par IFAIL
 * - 1: N, NNZ, PRECON, OMEGA, LWORK, METHOD, M, TOL or MAXITN invalid
 * - 2: an index out of range, an entry out of order or a repeated location
 * - 3: a missing or zero diagonal entry (PRECON = 'J' or 'S')
 * - 4, 5, 6, 7: as F11DCF
 * @par Workspace
 * WORK: LWORK elements as above; IWORK: 2N+1 integers.
 * @par Example
 * tests/precon/drivers_test.cpp.
 */
KIV_API int KIV_CALL F11DEF(const char* method, const char* precon, int n, int nnz, /* _q96143@100 */
                            const double* a, const int* irow, const int* icol, double omega,
                            const double* b, int m, double tol, int maxitn, double* x,
                            double* resnrm, int* nits, double* work, int lwork, int* iwork,
                            char* record, int* ifail, int method_len, int precon_len,
                            int record_len);
/**
 * @brief Host wrapper of F11DSF(), exported as `_q72961@84`: every argument by address,
 *        followed by the lengths of the character arguments; it calls F11DSF with its own
 *        message record.
 * @param method, precon, n, nnz, a, irow, icol, omega, b, m, tol, maxitn, x, resnrm, nits,
 *        work, lwork, iwork, ifail, method_len, precon_len as in F11DSF()
 * @return the final IFAIL
 */
KIV_API int KIV_CALL F11DSF_HOST(const char* method, const char* precon,           /* _q72961@84 */
                                 const int* n, const int* nnz, const kiv2_complex* a,
                                 const int* irow, const int* icol, const double* omega,
                                 const kiv2_complex* b, const int* m, const double* tol,
                                 const int* maxitn, kiv2_complex* x, double* resnrm, int* nits,
                                 kiv2_complex* work, const int* lwork, int* iwork, int* ifail,
                                 int method_len, int precon_len);
/**
 * @brief Solves a complex nonsymmetric sparse system with RGMRES, CGS, BICGSTAB or TFQMR and
 *        no, Jacobi or SSOR preconditioning, in one call. Exported as `_q88899@100`.
 *
 * As F11DEF(), for a complex system: A, B, X and WORK complex (LWORK counts complex elements,
 * its term s of F11DCF 120), with complex SSOR and reciprocal diagonal. The text of F11DEF
 * follows.
 *
 * @copydetails F11DEF
 */
KIV_API int KIV_CALL F11DSF(const char* method, const char* precon, int n, int nnz, /* _q88899@100 */
                            const kiv2_complex* a, const int* irow, const int* icol,
                            double omega, const kiv2_complex* b, int m, double tol, int maxitn,
                            kiv2_complex* x, double* resnrm, int* nits, kiv2_complex* work,
                            int lwork, int* iwork, char* record, int* ifail, int method_len,
                            int precon_len, int record_len);

/* ===================================================================== */
/* Sparse linear systems: incomplete Cholesky factorisation and solve     */
/* ===================================================================== */

/**
 * @brief Host wrapper of F11JAF(), exported as `_q99068@80`: every argument by address,
 *        followed by the lengths of MIC and PSTRAT; it poisons ISTR, NNZFAC, NPVMOD and IWORK
 *        and calls F11JAF with its own message record.
 * @param n, nnz, a, la, irow, icol, lfill, dtol, mic, dshift, pstrat, ipiv, istr, nnzfac,
 *        npvmod, iwork, liwork, ifail, mic_len, pstrat_len as in F11JAF()
 * @return as F11JAF()
 */
KIV_API int KIV_CALL F11JAF_HOST(const int* n, const int* nnz, double* a,       /* _q99068@80 */
                                 const int* la, int* irow, int* icol, const int* lfill,
                                 const double* dtol, const char* mic, const double* dshift,
                                 const char* pstrat, int* ipiv, int* istr, int* nnzfac,
                                 int* npvmod, int* iwork, const int* liwork, int* ifail,
                                 int mic_len, int pstrat_len);
/**
 * @brief Incomplete Cholesky factorisation C = P L D L^T P^T of a real
 *        symmetric sparse matrix in symmetric coordinate storage. Exported
 *        as `_q23802@96`.
 *
 * The factor is written behind the matrix: positions NNZ+1..NNZ+NNZFAC of
 * A, IROW, ICOL hold its lower triangle in sorted symmetric coordinate
 * storage, in the permuted numbering; each row ends with its diagonal,
 * which holds 1/D(i); the other entries hold L(i,j).  A pivot d_p whose
 * real part is <= 0.01 s (s the sum of the moduli of the off-diagonal entries of
 * its row and column still to be eliminated) is replaced by s, or by 1
 * when s = 0, and counted in NPVMOD.
 *
 * @param[in] n order, >= 1
 * @param[in] nnz entries of the lower triangle, 1..N(N+1)/2
 * @param[in,out] a values (LA): A(1..NNZ) the matrix, kept; the factor behind it
 * @param[in] la length of A, IROW, ICOL, >= 2 NNZ (the factor's fill needs more)
 * @param[in,out] irow,icol row and column indices (LA), sorted by row then
 *        column, ICOL <= IROW, no repeats; the factor's indices behind them
 * @param[in] lfill >= 0: the largest level of fill kept; < 0: fill is
 *        dropped by DTOL instead
 * @param[in] dtol drop tolerance (LFILL < 0), >= 0: a fill value f of
 *        (r, c) is kept when |f| >= DTOL sqrt(|d_r d_c|)
 * @param[in] mic 'M' modified: a dropped fill f of (r, c) is added to d_r
 *        and conj(f) to d_c, f itself when real (row sums kept); 'N' plain
 * @param[in] dshift every diagonal is multiplied by 1 + DSHIFT first
 * @param[in] pstrat 'N' natural order, 'U' order in IPIV, 'M' Markowitz
 *        (least entries first, ties to the larger |diagonal|, then the
 *        smaller index)
 * @param[in,out] ipiv (N) PSTRAT = 'U': the order on entry; on exit
 *        IPIV(i) is the index eliminated at step i
 * @param[out] istr (N+1) starts of the factor's rows in A (ISTR(1) = NNZ+1)
 * @param[out] nnzfac entries of the factor
 * @param[out] npvmod pivots modified
 * @param[out] iwork workspace (LIWORK)
 * @param[in] liwork length of IWORK
 * @param[in,out] ifail error indicator
 * @param[in] mic_len,pstrat_len lengths of MIC and PSTRAT
 * @param[out] record message record
 * @param[in] record_len length of RECORD, KIV2_RECORD_LEN
 * @return IFAIL
 * @par IFAIL
 *  1 LA < 2 NNZ, DTOL < 0, MIC, PSTRAT, N, NNZ or LIWORK invalid;
 *  2 an index out of range, an entry out of order or a repeated location;
 *  3 IPIV (PSTRAT = 'U') not a permutation;
 *  4 the factor does not fit in LA (the outputs must not be used; the
 *    matrix itself is intact);
 *  5 internal failure of the factor's sort (F11ZBF; F11ZPF for a complex
 *    A), or a non-finite value in
 *    A(1..NNZ), a pivot or a factor entry (the matrix itself is intact).
 * @par Workspace
 *  LIWORK >= 2 LA - 3 NNZ + 7 N + 1 (LFILL >= 0) or LA - NNZ + 7 N + 1
 *  (LFILL < 0), computed without overflow: a requirement beyond the int
 *  range is reported as INT_MAX.
 *  Example: tests/ichol/ichol_test.cpp, the kivhost tour stop "Incomplete Cholesky".
 */
KIV_API int KIV_CALL F11JAF(int n, int nnz, double* a, int la, int* irow, int* icol, /* _q23802@96 */
                            int lfill, double dtol, const char* mic, double dshift,
                            const char* pstrat, int* ipiv, int* istr, int* nnzfac, int* npvmod,
                            int* iwork, int liwork, char* record, int* ifail, int mic_len,
                            int pstrat_len, int record_len);
/** @brief Elimination kernel of F11JAF on checked arguments: the working
 *  copy, the order, the elimination with fill control and the renumbering;
 *  the factor is left unsorted in positions NNZ+1..NNZ+NNZFAC. Exported as `_q63039@120`.
 *  @param[in] n,nnz,la,lfill,dtol,dshift as F11JAF
 *  @param[in,out] a,irow,icol as F11JAF (links of the chains during the call)
 *  @param[in] omega weight of the dropped fill added to the diagonals (1 or 0)
 *  @param[in] pivtol a pivot <= PIVTOL times its off-diagonal sum is modified
 *  @param[in] pstrat 'N', 'U' or 'M' as a character code
 *  @param[in,out] ipiv elimination order (in for 'U')
 *  @param[out] istr N integers: the per-index marker
 *  @param[out] nnzfac,npvmod as F11JAF
 *  @param[out] level fill levels of positions 2 NNZ+1.. (LV)
 *  @param[in] lv length of LEVEL (LA - 2 NNZ, or 0 when LFILL < 0)
 *  @param[out] tcol true column of each copy position (LA - NNZ)
 *  @param[out] count,rowhead,colhead,nbr,heap,heappos,spare lists: N each, SPARE N+1
 *        (HEAP and HEAPPOS order the live indices for PSTRAT = 'M')
 *  @return 0, 4 when the factor does not fit in LA, or 5 when a pivot,
 *          its inverse or a factor entry is not finite
 *  @par IFAIL none: the return value only.
 *  @par Workspace the arrays above. */
KIV_API int KIV_CALL F11JAZ(int n, int nnz, double* a, int la, int* irow, int* icol, /* _q63039@120 */
                            int lfill, double dtol, double omega, double dshift, double pivtol,
                            int pstrat, int* ipiv, int* istr, int* nnzfac, int* npvmod,
                            int* level, int lv, int* tcol, int* count, int* rowhead,
                            int* colhead, int* nbr, int* heap, int* heappos, int* spare);

/**
 * @brief Host wrapper of F11JBF(), exported as `_q77786@48`: every argument by address,
 *        followed by the length of CHECK; it poisons X and calls F11JBF with its own message
 *        record.
 * @param n, a, la, irow, icol, ipiv, istr, check, y, x, ifail, check_len as in F11JBF()
 * @return as F11JBF()
 */
KIV_API int KIV_CALL F11JBF_HOST(const int* n, const double* a, const int* la,  /* _q77786@48 */
                                 const int* irow, const int* icol, int* ipiv, const int* istr,
                                 const char* check, const double* y, double* x, int* ifail,
                                 int check_len);
/**
 * @brief Solves C x = y with the incomplete Cholesky factor of F11JAF.
 *        Exported as `_q22791@56`.
 *
 * Whatever was changed between the calls, nothing outside A, IROW, ICOL
 * (LA), ISTR, IPIV, X and Y is read or written: with CHECK = 'N' the row
 * starts, column indices and IPIV values are still kept in range, and a
 * corrupted factor fails with IFAIL 3.
 *
 * @param[in] n order, >= 1
 * @param[in] a,irow,icol the arrays as F11JAF returned them (length LA)
 * @param[in] la their length
 * @param[in] ipiv the order from F11JAF (its sign bits are borrowed during
 *        the call and restored)
 * @param[in] istr the factor's row starts
 * @param[in] check 'C' check the factor first, 'N' no check
 * @param[in] y right-hand side (N)
 * @param[out] x solution (N)
 * @param[in,out] ifail error indicator
 * @param[in] check_len length of CHECK
 * @param[out] record message record
 * @param[in] record_len length of RECORD, KIV2_RECORD_LEN
 * @return IFAIL
 * @par IFAIL
 *  1 CHECK invalid; 2 N < 1 (CHECK = 'C'); 3 the factor, ISTR or IPIV is invalid.
 *  With CHECK = 'C' a row I of the factor that does not end with its
 *  diagonal entry (at ISTR(I+1)-1, taken as 1/D) is reported as "ISTR(I)
 *  is inconsistent with IROW" with I + 1, the row start that places it.
 */
KIV_API int KIV_CALL F11JBF(int n, const double* a, int la, const int* irow,       /* _q22791@56 */
                            const int* icol, int* ipiv, const int* istr, const char* check,
                            const double* y, double* x, char* record, int* ifail,
                            int check_len, int record_len);

/**
 * @brief Host wrapper of F11JNF(), exported as `_q63420@80`: every argument by address,
 *        followed by the lengths of MIC and PSTRAT; it poisons ISTR, NNZFAC, NPVMOD and IWORK
 *        and calls F11JNF with its own message record.
 * @param n, nnz, a, la, irow, icol, lfill, dtol, mic, dshift, pstrat, ipiv, istr, nnzfac,
 *        npvmod, iwork, liwork, ifail, mic_len, pstrat_len as in F11JNF()
 * @return as F11JNF()
 */
KIV_API int KIV_CALL F11JNF_HOST(const int* n, const int* nnz, kiv2_complex* a, /* _q63420@80 */
                                 const int* la, int* irow, int* icol, const int* lfill,
                                 const double* dtol, const char* mic, const double* dshift,
                                 const char* pstrat, int* ipiv, int* istr, int* nnzfac,
                                 int* npvmod, int* iwork, const int* liwork, int* ifail,
                                 int mic_len, int pstrat_len);
/**
 * @brief Incomplete Cholesky factorisation C = P L D L^H P^T of a complex
 *        Hermitian sparse matrix in symmetric coordinate storage. Exported
 *        as `_q13243@96`.
 *
 * As F11JAF(), for a Hermitian matrix: A complex, its lower triangle
 * stored (the entry above the diagonal is the conjugate), magnitudes are
 * moduli and L^H takes the place of L^T.  The text of F11JAF follows.
 *
 * @copydetails F11JAF
 */
KIV_API int KIV_CALL F11JNF(int n, int nnz, kiv2_complex* a, int la, int* irow,    /* _q13243@96 */
                            int* icol, int lfill, double dtol, const char* mic, double dshift,
                            const char* pstrat, int* ipiv, int* istr, int* nnzfac, int* npvmod,
                            int* iwork, int liwork, char* record, int* ifail, int mic_len,
                            int pstrat_len, int record_len);
/**
 * @brief Elimination kernel of F11JNF on checked arguments, as F11JAZ() for
 *        a complex Hermitian matrix. Exported as `_q80706@120`.
 *
 * A complex; F11JNF in place of F11JAF.  The text of F11JAZ follows.
 *
 * @copydetails F11JAZ
 */
KIV_API int KIV_CALL F11JNZ(int n, int nnz, kiv2_complex* a, int la, int* irow,    /* _q80706@120 */
                            int* icol, int lfill, double dtol, double omega, double dshift,
                            double pivtol, int pstrat, int* ipiv, int* istr, int* nnzfac,
                            int* npvmod, int* level, int lv, int* tcol, int* count, int* rowhead,
                            int* colhead, int* nbr, int* heap, int* heappos, int* spare);

/**
 * @brief Host wrapper of F11JPF(), exported as `_q43905@48`: every argument by address,
 *        followed by the length of CHECK; it poisons X and calls F11JPF with its own message
 *        record.
 * @param n, a, la, irow, icol, ipiv, istr, check, y, x, ifail, check_len as in F11JPF()
 * @return as F11JPF()
 */
KIV_API int KIV_CALL F11JPF_HOST(const int* n, const kiv2_complex* a,           /* _q43905@48 */
                                 const int* la, const int* irow, const int* icol, int* ipiv,
                                 const int* istr, const char* check, const kiv2_complex* y,
                                 kiv2_complex* x, int* ifail, int check_len);
/**
 * @brief Solves C x = y with the incomplete Cholesky factor of F11JNF.
 *        Exported as `_q22592@56`.
 *
 * As F11JBF(), for a complex factor: A, Y and X complex, the factor of
 * F11JNF in place of that of F11JAF, and the backward sweep uses the
 * conjugates of the stored entries (L^H).  The text of F11JBF follows.
 *
 * @copydetails F11JBF
 */
KIV_API int KIV_CALL F11JPF(int n, const kiv2_complex* a, int la, const int* irow, /* _q22592@56 */
                            const int* icol, int* ipiv, const int* istr, const char* check,
                            const kiv2_complex* y, kiv2_complex* x, char* record, int* ifail,
                            int check_len, int record_len);

/**
 * @brief Host wrapper of F11JRF(), exported as `_q48472@52`: every argument by address,
 *        followed by the length of CHECK; it poisons X and IWORK and calls F11JRF with its own
 *        message record.
 * @param n, nnz, a, irow, icol, dinv, omega, check, y, x, iwork, ifail, check_len as in
 *        F11JRF()
 * @return the final IFAIL
 */
KIV_API int KIV_CALL F11JRF_HOST(const int* n, const int* nnz, const kiv2_complex* a, /* _q48472@52 */
                                 const int* irow, const int* icol, const double* dinv,
                                 const double* omega, const char* check, const kiv2_complex* y,
                                 kiv2_complex* x, int* iwork, int* ifail, int check_len);
/**
 * @brief Solves M x = y with the SSOR preconditioner of a complex Hermitian matrix in
 *        symmetric coordinate storage, M = (D + wL) D^-1 (D + wL^H) / (w(2 - w)).
 *        Exported as `_q50756@64`.
 *
 * D is the diagonal and L the strictly lower triangle of A; the diagonal of a row is its
 * last entry.  With CHECK = 'N' neither OMEGA nor the diagonal entries are examined, but
 * every index is still kept within the arrays: a row index outside 1..N or a column outside
 * 1..N fails with IFAIL 3 (X poisoned), an empty row with IFAIL 4.
 *
 * @param[in]      n          order, >= 1
 * @param[in]      nnz        entries of the lower triangle, 1 <= NNZ <= N(N+1)/2
 * @param[in]      a          complex: the lower triangle of A in sorted SCS storage, NNZ
 *                            elements, every row ending with its diagonal entry
 * @param[in]      irow       row indices, NNZ elements, 1..N
 * @param[in]      icol       column indices, NNZ elements, 1..IROW(I)
 * @param[in]      dinv       real: DINV(i) = 1/A(i,i), N elements, taken as given
 * @param[in]      omega      relaxation parameter, 0 < OMEGA < 2 (checked with CHECK = 'C')
 * @param[in]      check      'C' checks A, OMEGA and the diagonal entries first, 'N' does not
 * @param[in]      y          complex: right-hand side, N elements
 * @param[out]     x          complex: solution, N elements
 * @param[out]     iwork      workspace, N+1 elements: the row starts
 * @param[out]     record     the message record, at least 200 characters: "NONE" on success,
 *                            else the routine name, the error number, the message label and
 *                            its values
 * @param[in,out]  ifail      on entry how an error is reported (0, -1, 1, 11 or -13: see the
 *                            conventions of kiv2.h); on exit 0 or an error number listed under
 *                            IFAIL
 * @param[in]      check_len  length of CHECK, >= 1 (only its first character is read)
 * @param[in]      record_len length of RECORD, >= 200
 * @return the final IFAIL
 * @par IFAIL
 * - 1: CHECK is not 'C' or 'N'
 * - 2: N < 1, NNZ < 1, NNZ > N(N+1)/2, or OMEGA outside (0, 2) (CHECK = 'C')
 * - 3: an index out of range, an entry out of order or a repeated location
 * - 4: a row without a diagonal entry (CHECK = 'C'), or an empty row
 * @par Workspace
 * IWORK: N+1 elements.
 * @par Example
 * tests/precon/hermitian_test.cpp.
 */
KIV_API int KIV_CALL F11JRF(int n, int nnz, const kiv2_complex* a, const int* irow, /* _q50756@64 */
                            const int* icol, const double* dinv, double omega, const char* check,
                            const kiv2_complex* y, kiv2_complex* x, int* iwork, char* record,
                            int* ifail, int check_len, int record_len);

/**
 * @brief Host wrapper of F11JQF(), exported as `_q18583@76`: every argument by address,
 *        followed by the length of METHOD; it poisons RESNRM, NITS and WORK and calls F11JQF
 *        with its own message record.
 * @param method, n, nnz, a, la, irow, icol, ipiv, istr, b, tol, maxitn, x, resnrm, nits, work,
 *        lwork, ifail, method_len as in F11JQF()
 * @return the final IFAIL
 */
KIV_API int KIV_CALL F11JQF_HOST(const char* method, const int* n, const int* nnz, /* _q18583@76 */
                                 const kiv2_complex* a, const int* la, const int* irow,
                                 const int* icol, int* ipiv, const int* istr,
                                 const kiv2_complex* b, const double* tol, const int* maxitn,
                                 kiv2_complex* x, double* resnrm, int* nits, kiv2_complex* work,
                                 const int* lwork, int* ifail, int method_len);
/**
 * @brief Solves a complex Hermitian system A x = b by CG or SYMMLQ with the incomplete
 *        Cholesky factor computed by F11JNF as preconditioner. Exported as `_q18774@88`.
 *
 * The driver checks the matrix, sets up F11GRF (infinity norm, ITERM = 1, ||A|| the largest
 * row sum of |re| + |im| over the full matrix), answers F11GSF's requests with F11XSF and the
 * solve of F11JPF (the factor checked on the first request only), and fetches NITS and
 * RESNRM from F11GTF on success.
 *
 * @param[in]      method     "CG" (A positive definite) or "SYMMLQ" (A may be indefinite),
 *                            blanks and case ignored
 * @param[in]      n          order, >= 1
 * @param[in]      nnz        entries of the lower triangle of A, 1 <= NNZ <= N(N+1)/2
 * @param[in]      a          complex, LA elements: A in sorted SCS storage (1..NNZ), then the
 *                            factor as F11JNF returned it
 * @param[in]      la         length of A, IROW and ICOL, >= 2 NNZ
 * @param[in]      irow       row indices, LA elements, as F11JNF returned them
 * @param[in]      icol       column indices, LA elements, as F11JNF returned them
 * @param[in]      ipiv       the pivot order of F11JNF, N elements
 * @param[in]      istr       the factor's row starts of F11JNF, N+1 elements
 * @param[in]      b          complex: right-hand side, N elements
 * @param[in]      tol        tolerance, < 1 (<= 0: the default sqrt(eps))
 * @param[in]      maxitn     iteration limit, >= 1
 * @param[in,out]  x          complex, N elements: initial guess on entry, solution on exit
 * @param[out]     resnrm     the final residual norm (set only when IFAIL = 0)
 * @param[out]     nits       iterations done (set only when IFAIL = 0)
 * @param[out]     work       complex workspace, LWORK elements
 * @param[in]      lwork      length of WORK: >= 6N + 120 for CG, >= 7N + 120 for SYMMLQ
 * @param[out]     record     the message record, at least 200 characters: "NONE" on success,
 *                            else the routine name, the error number, the message label and
 *                            its values
 * @param[in,out]  ifail      on entry how an error is reported (0, -1, 1, 11 or -13: see the
 *                            conventions of kiv2.h); on exit 0 or an error number listed under
 *                            IFAIL
 * @param[in]      method_len length of METHOD, >= 1
 * @param[in]      record_len length of RECORD, >= 200
 * @return the final IFAIL
 * @par IFAIL
 * - 1: N, NNZ, LA, LWORK, METHOD, TOL or MAXITN invalid
 * - 2: an index of A out of range, an entry out of order or a repeated location (A, IROW or
 *      ICOL corrupted since F11JNF)
 * - 3: the factor is not a valid SCS factor (corrupted since F11JNF)
 * - 4: the requested accuracy could not be reached; a reasonable one was
 * - 5: no convergence within MAXITN iterations
 * - 6: the preconditioner appears not to be positive definite
 * - 7: A appears not to be positive definite (CG)
 * - 8: an unexpected failure of an inner routine
 * @par Workspace
 * WORK: 6N + 120 (CG) or 7N + 120 (SYMMLQ) complex elements.
 * @par Example
 * tests/precon/hermitian_drivers_test.cpp.
 */
KIV_API int KIV_CALL F11JQF(const char* method, int n, int nnz, const kiv2_complex* a, /* _q18774@88 */
                            int la, const int* irow, const int* icol, int* ipiv,
                            const int* istr, const kiv2_complex* b, double tol, int maxitn,
                            kiv2_complex* x, double* resnrm, int* nits, kiv2_complex* work,
                            int lwork, char* record, int* ifail, int method_len, int record_len);

/**
 * @brief Host wrapper of F11JSF(), exported as `_q48075@84`: every argument by address,
 *        followed by the lengths of METHOD and PRECON; it poisons RESNRM, NITS, DINV, WORK and
 *        IWORK and calls F11JSF with its own message record.
 * @param method, precon, n, nnz, a, irow, icol, omega, b, tol, maxitn, x, resnrm, nits, dinv,
 *        work, lwork, iwork, ifail, method_len, precon_len as in F11JSF()
 * @return the final IFAIL
 */
KIV_API int KIV_CALL F11JSF_HOST(const char* method, const char* precon,           /* _q48075@84 */
                                 const int* n, const int* nnz, const kiv2_complex* a,
                                 const int* irow, const int* icol, const double* omega,
                                 const kiv2_complex* b, const double* tol, const int* maxitn,
                                 kiv2_complex* x, double* resnrm, int* nits, double* dinv,
                                 kiv2_complex* work, const int* lwork, int* iwork, int* ifail,
                                 int method_len, int precon_len);
/**
 * @brief Solves a complex Hermitian system A x = b by CG or SYMMLQ with no, Jacobi or SSOR
 *        preconditioning. Exported as `_q99232@100`.
 *
 * As F11JQF, with the preconditioner built from A: M = D (Jacobi) or the SSOR matrix of
 * F11JRF with OMEGA.  Each row must end with its diagonal entry, whose imaginary part may be
 * at most 10 eps in magnitude (it is ignored) and whose real part must not be zero; PRECON =
 * 'N' does not look at the diagonal.
 *
 * @param[in]      method     "CG" or "SYMMLQ", blanks and case ignored
 * @param[in]      precon     'N' none, 'J' Jacobi, 'S' SSOR
 * @param[in]      n          order, >= 1
 * @param[in]      nnz        entries of the lower triangle of A, 1 <= NNZ <= N(N+1)/2
 * @param[in]      a          complex: the lower triangle of A in sorted SCS storage, NNZ
 *                            elements
 * @param[in]      irow       row indices, NNZ elements, 1..N
 * @param[in]      icol       column indices, NNZ elements, 1..IROW(I)
 * @param[in]      omega      relaxation parameter, 0 < OMEGA < 2 (read only with PRECON = 'S')
 * @param[in]      b          complex: right-hand side, N elements
 * @param[in]      tol        tolerance, < 1 (<= 0: the default sqrt(eps))
 * @param[in]      maxitn     iteration limit, >= 1
 * @param[in,out]  x          complex, N elements: initial guess on entry, solution on exit
 * @param[out]     resnrm     the final residual norm (set only when IFAIL = 0)
 * @param[out]     nits       iterations done (set only when IFAIL = 0)
 * @param[out]     dinv       N reals: 1/re(A(i,i)) (PRECON 'J' or 'S')
 * @param[out]     work       complex workspace, LWORK elements
 * @param[in]      lwork      length of WORK: >= 6N + 120 for CG, >= 7N + 120 for SYMMLQ
 * @param[out]     iwork      workspace, N+1 elements: the row starts
 * @param[out]     record     the message record, at least 200 characters: "NONE" on success,
 *                            else the routine name, the error number, the message label and
 *                            its values
 * @param[in,out]  ifail      on entry how an error is reported (0, -1, 1, 11 or -13: see the
 *                            conventions of kiv2.h); on exit 0 or an error number listed under
 *                            IFAIL
 * @param[in]      method_len length of METHOD, >= 1
 * @param[in]      precon_len length of PRECON, >= 1 (only its first character is read)
 * @param[in]      record_len length of RECORD, >= 200
 * @return the final IFAIL
 * @par IFAIL
 * - 1: N, NNZ, PRECON, OMEGA, LWORK, METHOD, TOL or MAXITN invalid
 * - 2: an index out of range, an entry out of order or a repeated location
 * - 3: a row without a diagonal entry, or a diagonal entry with zero real part (PRECON 'J'
 *      or 'S')
 * - 4: the requested accuracy could not be reached; a reasonable one was
 * - 5: no convergence within MAXITN iterations
 * - 6: the preconditioner appears not to be positive definite
 * - 7: A appears not to be positive definite (CG)
 * - 8: an unexpected failure of an inner routine
 * - 9: a diagonal entry with an imaginary part above 10 eps (PRECON 'J' or 'S')
 * @par Workspace
 * WORK: 6N + 120 (CG) or 7N + 120 (SYMMLQ) complex elements; IWORK: N+1.
 * @par Example
 * tests/precon/hermitian_drivers_test.cpp.
 */
KIV_API int KIV_CALL F11JSF(const char* method, const char* precon, int n, int nnz, /* _q99232@100 */
                            const kiv2_complex* a, const int* irow, const int* icol,
                            double omega, const kiv2_complex* b, double tol, int maxitn,
                            kiv2_complex* x, double* resnrm, int* nits, double* dinv,
                            kiv2_complex* work, int lwork, int* iwork, char* record, int* ifail,
                            int method_len, int precon_len, int record_len);

/* ===================================================================== */
/* Workspace lengths (Linux extensions, not exported by kiv2.dll)         */
/* ===================================================================== */

/**
 * @brief LWORK a one-call sparse solver checks (Linux extension, not exported by kiv2.dll),
 *        computed by the driver's own formula.
 *
 * The length is in 64 bits: a value above INT_MAX is beyond what the driver can take, and
 * refusing it is the caller's part.
 *
 * @param[in] driver "F11DCF", "F11DQF", "F11DEF", "F11DSF", "F11JQF" or "F11JSF", in capitals
 * @param[in] method the driver's METHOD ("RGMRES", "CGS", "BICGSTAB", "TFQMR"; "CG", "SYMMLQ"
 *        for F11JQF and F11JSF), read as the driver reads it
 * @param[in] precon F11DEF and F11DSF: the driver's PRECON ('N', 'J' or 'S'; the latter two keep
 *        the inverse diagonal in WORK); ignored otherwise (may be NULL)
 * @param[in] n order of the system, >= 1
 * @param[in] m the driver's M (RGMRES and BICGSTAB; ignored otherwise). For an M the driver
 *        refuses, the length that lets the driver reach its check of M.
 * @return the least LWORK the driver accepts, or -1 for an unknown DRIVER, METHOD or
 *         PRECON, or N < 1
 * @par Example
 * python/kiv2/sparse/linalg.py (gmres, cg and their siblings size WORK with it).
 */
KIV_API long long kiv2_driver_lwork(const char* driver, const char* method, const char* precon,
                                    int n, int m);
/**
 * @brief LIWORK an incomplete factorisation checks (Linux extension, not exported by
 *        kiv2.dll), computed by the factorisation's own formula.
 *
 * F11DAF and F11DNF need 7N + 2; F11JAF and F11JNF need 2 LA - 3 NNZ + 7 N + 1 (LFILL >= 0)
 * or LA - NNZ + 7 N + 1 (LFILL < 0). The length is in 64 bits: a value above INT_MAX is
 * beyond what the routine can take, and refusing it is the caller's part.
 *
 * @param[in] factoriser "F11DAF", "F11DNF", "F11JAF" or "F11JNF", in capitals
 * @param[in] n order, >= 1
 * @param[in] nnz entries of the matrix (the lower triangle for F11JAF, F11JNF), >= 1
 * @param[in] la length of A, IROW, ICOL (F11JAF, F11JNF only: >= kiv2_factor_la(NNZ))
 * @param[in] lfill the factorisation's LFILL (F11JAF, F11JNF only)
 * @return the least LIWORK the routine accepts, or -1 for an unknown FACTORISER or an
 *         argument out of the ranges above
 * @par Example
 * python/kiv2/sparse/linalg.py (ichol sizes IWORK with it).
 */
KIV_API long long kiv2_factor_liwork(const char* factoriser, int n, int nnz, int la, int lfill);
/**
 * @brief The least LA of the incomplete factorisations (F11DAF, F11DNF, F11JAF, F11JNF) and
 *        of the drivers that take their factor (Linux extension, not exported by kiv2.dll):
 *        2 NNZ, the matrix and as much room behind it. The factor's fill may need more;
 *        the factorisations report IFAIL 4 when it does not fit.
 * @param[in] nnz entries of the matrix (the lower triangle for F11JAF, F11JNF), >= 1
 * @return 2 NNZ in 64 bits, or -1 when NNZ < 1
 * @par Example
 * python/kiv2/sparse/linalg.py (the factorisations start from it).
 */
KIV_API long long kiv2_factor_la(int nnz);

#endif /* KIV2_PRECON_H */
