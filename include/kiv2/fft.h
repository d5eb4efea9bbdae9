/**
 * @file kiv2/fft.h
 * @brief Fast Fourier transforms: real, complex, multi-dimensional, sine and cosine.
 *
 * Part of kiv2.h, which a program includes; the conventions every routine shares are on
 * its page.
 */
#ifndef KIV2_FFT_H
#define KIV2_FFT_H

#include "common.h"

/* ===================================================================== */
/* Fast Fourier transforms                                                */
/* ===================================================================== */
/* Forward transforms scale by 1/sqrt(N): z_k = sum_j x_j exp(-2 pi i jk/N)
 * / sqrt(N); backward ones use +i.  Hermitian packed storage of a real
 * sequence's transform: a_k in X(k+1) for k <= N/2, b_k in X(N-k+1).
 * DIRECT: "F" forward, "B" backward.  WORK(1) holds on exit the number of
 * work elements used.
 *
 * Kept twiddles: C06PCF, C06PRF, C06PSF, C06PFF and C06PJF build the
 * twiddle table of length N in WORK(1 .. N) and leave it there, vouched for
 * by a check value in WORK(N+1) and WORK(N+2).  Calling again with the same
 * WORK and the same N (either direction) skips building the table when the
 * check still matches; any change in between to the table or to the check
 * value makes the call build it anew.  The results are the same bits either way, and the
 * caller may use WORK for anything between calls.  C06PPF and the sine and
 * cosine transforms (C06RAF, C06RBF, C06RCF, C06RDF) keep their real table
 * the same way at the start of WORK (for N of 4 or more), one table for
 * all five at a given N. */

/**
 * @brief Host wrapper of C06FAF(), exported as `_q49041@16`: every argument by address. The
 *        wrapper poisons the outputs C06FAF writes, calls C06FAF and reports a disagreement
 *        between the returned IFAIL and the message record.
 * @param x, n, work, ifail as in C06FAF()
 * @return the final IFAIL
 */
KIV_API int KIV_CALL C06FAF_HOST(double* x, const int* n, double* work,    /* _q49041@16 */
                                 int* ifail);

/**
 * @brief Discrete Fourier transform of a real sequence, the result in Hermitian packed
 *        form.
 *
 * Forward transforms compute z_k = sum_j x_j exp(-2 pi i jk/N) / sqrt(N), backward ones use
 * +i; both directions scale by 1/sqrt(N), so a forward and a backward transform give the
 * data back. Hermitian packed storage of the transform of a real sequence: a_k = Re z_k in
 * X(k+1) for 0 <= k <= N/2, b_k = Im z_k in X(N-k+1) for 0 < k < (N+1)/2.
 *
 * Exported as `_q21745@24`.
 *
 * @param[in,out] x          on entry x_0..x_{N-1}; on exit the transform, packed
 * @param[in]     n          number of values, > 1, with no prime factor above 19 and at
 *                           most 20 prime factors
 * @param[out]    work       workspace of N doubles
 * @param[out]    record     the message record, at least 200 characters: "NONE" on success,
 *                           else the routine name, the error number, the message label and
 *                           its values
 * @param[in,out] ifail      on entry how an error is reported (0, -1, 1, 11 or -13: see the
 *                           conventions of kiv2.h); on exit 0 or an error number listed
 *                           under IFAIL
 * @param[in]     record_len length of RECORD: 200
 * @return the final IFAIL
 * @par IFAIL
 * - 1: N has a prime factor above 19
 * - 2: N has more than 20 prime factors
 * - 3: N <= 1
 * - 4: unexpected internal failure
 * @par Workspace
 * WORK: N doubles.
 * @par Example
 * examples/real_fft.c (C06PPF); tests/fft/routines_test.cpp; the kivhost tour stop "Real
 * FFT, conjugate, Hermitian synthesis".
 */
KIV_API int KIV_CALL C06FAF(double* x, int n, double* work, char* record,  /* _q21745@24 */
                            int* ifail, int record_len);

/**
 * @brief Host wrapper of C06FBF(), exported as `_q94063@16`: every argument by address. The
 *        wrapper poisons the outputs C06FBF writes, calls C06FBF and reports a disagreement
 *        between the returned IFAIL and the message record.
 * @param x, n, work, ifail as in C06FBF()
 * @return the final IFAIL
 */
KIV_API int KIV_CALL C06FBF_HOST(double* x, const int* n, double* work,    /* _q94063@16 */
                                 int* ifail);

/**
 * @brief Hermitian synthesis: the real sequence x_j = sum_k z_k exp(-2 pi i jk/N) / sqrt(N)
 *        of a Hermitian sequence z in packed form.
 *
 * Hermitian packed storage of the transform of a real sequence: a_k = Re z_k in X(k+1) for
 * 0 <= k <= N/2, b_k = Im z_k in X(N-k+1) for 0 < k < (N+1)/2. C06GBF then C06FBF inverts
 * C06FAF.
 *
 * Exported as `_q71337@24`.
 *
 * @param[in,out] x          on entry z in Hermitian packed form; on exit the real
 *                           x_0..x_{N-1}
 * @param[in]     n          number of values, > 1, with no prime factor above 19 and at
 *                           most 20 prime factors
 * @param[out]    work       workspace of N doubles
 * @param[out]    record     the message record, at least 200 characters: "NONE" on success,
 *                           else the routine name, the error number, the message label and
 *                           its values
 * @param[in,out] ifail      on entry how an error is reported (0, -1, 1, 11 or -13: see the
 *                           conventions of kiv2.h); on exit 0 or an error number listed
 *                           under IFAIL
 * @param[in]     record_len length of RECORD: 200
 * @return the final IFAIL
 * @par IFAIL
 * - 1: N has a prime factor above 19
 * - 2: N has more than 20 prime factors
 * - 3: N <= 1
 * - 4: unexpected internal failure
 * @par Workspace
 * WORK: N doubles.
 * @par Example
 * examples/real_fft.c (C06PPF); tests/fft/routines_test.cpp; the kivhost tour stop "Real
 * FFT, conjugate, Hermitian synthesis".
 */
KIV_API int KIV_CALL C06FBF(double* x, int n, double* work, char* record,  /* _q71337@24 */
                            int* ifail, int record_len);

/**
 * @brief Host wrapper of C06GBF(), exported as `_q48547@12`: every argument by address. The
 *        wrapper poisons the outputs C06GBF writes, calls C06GBF and reports a disagreement
 *        between the returned IFAIL and the message record.
 * @param x, n, ifail as in C06GBF()
 * @return the final IFAIL
 */
KIV_API int KIV_CALL C06GBF_HOST(double* x, const int* n, int* ifail);     /* _q48547@12 */

/**
 * @brief Conjugates a Hermitian sequence in packed form (negates its stored imaginary
 *        parts).
 *
 * Hermitian packed storage of the transform of a real sequence: a_k = Re z_k in X(k+1) for
 * 0 <= k <= N/2, b_k = Im z_k in X(N-k+1) for 0 < k < (N+1)/2. Elements (N+4)/2 to N are
 * negated; N = 1 and 2 change nothing.
 *
 * @param[in,out] x          the packed sequence, N doubles
 * @param[in]     n          number of values, >= 1
 * @param[out]    record     the message record, at least 200 characters: "NONE" on success,
 *                           else the routine name, the error number, the message label and
 *                           its values
 * @param[in,out] ifail      on entry how an error is reported (0, -1, 1, 11 or -13: see the
 *                           conventions of kiv2.h); on exit 0 or an error number listed
 *                           under IFAIL
 * @param[in]     record_len length of RECORD: 200
 * @return the final IFAIL
 * @par IFAIL
 * - 1: N < 1
 * @par Example
 * examples/real_fft.c (C06PPF); tests/fft/routines_test.cpp; the kivhost tour stop "Real
 * FFT, conjugate, Hermitian synthesis".
 */
KIV_API int KIV_CALL C06GBF(double* x, int n, char* record, int* ifail, int record_len);

/**
 * @brief Host wrapper of C06PCF(), exported as `_q44888@24`: every argument by address,
 *        followed by the lengths of the character arguments. The wrapper poisons the outputs
 *        C06PCF writes, calls C06PCF and reports a disagreement between the returned IFAIL and
 *        the message record.
 * @param direct, x, n, work, ifail, direct_len as in C06PCF()
 * @return the final IFAIL
 */
KIV_API int KIV_CALL C06PCF_HOST(const char* direct, kiv2_complex* x,      /* _q44888@24 */
                                 const int* n, kiv2_complex* work, int* ifail,
                                 int direct_len);

/**
 * @brief Discrete Fourier transform of one complex sequence, forward or backward.
 *
 * Forward transforms compute z_k = sum_j x_j exp(-2 pi i jk/N) / sqrt(N), backward ones use
 * +i; both directions scale by 1/sqrt(N), so a forward and a backward transform give the
 * data back. On exit WORK(1) holds the number of work elements used.
 *
 * Exported as `_q29400@32`.
 *
 * @param[in]     direct     'F' forward transform, 'B' backward (either case)
 * @param[in,out] x          the N complex values; on exit their transform
 * @param[in]     n          number of values, >= 1, with fewer than 31 prime factors
 * @param[out]    work       workspace of 2N complex values
 * @param[out]    record     the message record, at least 200 characters: "NONE" on success,
 *                           else the routine name, the error number, the message label and
 *                           its values
 * @param[in,out] ifail      on entry how an error is reported (0, -1, 1, 11 or -13: see the
 *                           conventions of kiv2.h); on exit 0 or an error number listed
 *                           under IFAIL
 * @param[in]     direct_len length of DIRECT, >= 1 (only its first character is read)
 * @param[in]     record_len length of RECORD: 200
 * @return the final IFAIL
 * @par IFAIL
 * - 1: N < 1
 * - 2: DIRECT is not F or B (checked before N = 1 is handled)
 * - 3: N has 31 or more prime factors
 * - 4: unexpected internal failure
 * @par Workspace
 * WORK: 2N complex values; WORK(1) = 2N on exit.
 * @par Example
 * tests/fft/routines_test.cpp; the kivhost tour stop "Complex FFT and its inverse";
 * `kivhost fft`.
 */
KIV_API int KIV_CALL C06PCF(const char* direct, kiv2_complex* x, int n,    /* _q29400@32 */
                            kiv2_complex* work, char* record, int* ifail, int direct_len,
                            int record_len);

/**
 * @brief Host wrapper of C06PPF(), exported as `_q48967@28`: every argument by address,
 *        followed by the lengths of the character arguments. The wrapper poisons the outputs
 *        C06PPF writes, calls C06PPF and reports a disagreement between the returned IFAIL and
 *        the message record.
 * @param direct, m, n, x, work, ifail, direct_len as in C06PPF()
 * @return the final IFAIL
 */
KIV_API int KIV_CALL C06PPF_HOST(const char* direct, const int* m,         /* _q48967@28 */
                                 const int* n, double* x, double* work, int* ifail,
                                 int direct_len);

/**
 * @brief Discrete Fourier transforms of M real sequences (forward) or M conjugate-even
 *        sequences (backward), stored by rows.
 *
 * Forward transforms compute z_k = sum_j x_j exp(-2 pi i jk/N) / sqrt(N), backward ones use
 * +i; both directions scale by 1/sqrt(N), so a forward and a backward transform give the
 * data back. Sequence s (1..M) is row s of X, M by N+2: element k in X(s, k+1). Complex
 * conjugate-even form: Re z_k in column 2k+1 and Im z_k in column 2k+2 for 0 <= k <= N/2
 * (1-based columns); the imaginary parts that must be 0 are stored as 0. On exit WORK(1)
 * holds the number of work elements used.
 *
 * Exported as `_q20876@36`.
 *
 * @param[in]     direct     'F' real sequences to their conjugate-even transforms, 'B'
 *                           conjugate-even sequences to real ones
 * @param[in]     m          number of sequences, >= 1
 * @param[in]     n          length of each sequence, >= 1
 * @param[in,out] x          the M by N+2 array of sequences (leading dimension M);
 *                           backward, columns N+1 and N+2 are set to 0 on exit
 * @param[out]    work       workspace of (N+2)M + 2N doubles (3N when M = 1)
 * @param[out]    record     the message record, at least 200 characters: "NONE" on success,
 *                           else the routine name, the error number, the message label and
 *                           its values
 * @param[in,out] ifail      on entry how an error is reported (0, -1, 1, 11 or -13: see the
 *                           conventions of kiv2.h); on exit 0 or an error number listed
 *                           under IFAIL
 * @param[in]     direct_len length of DIRECT, >= 1 (only its first character is read)
 * @param[in]     record_len length of RECORD: 200
 * @return the final IFAIL
 * @par IFAIL
 * - 1: M < 1
 * - 2: N < 1
 * - 3: DIRECT is not F or B
 * - 4: unexpected internal failure
 * @par Workspace
 * WORK: (N+2)M + 2N doubles, 3N when M = 1.
 * @par Example
 * examples/real_fft.c (C06PPF); tests/fft/routines_test.cpp; the kivhost tour stop "Real
 * FFT, conjugate, Hermitian synthesis".
 */
KIV_API int KIV_CALL C06PPF(const char* direct, int m, int n, double* x,   /* _q20876@36 */
                            double* work, char* record, int* ifail, int direct_len,
                            int record_len);

/**
 * @brief Host wrapper of C06PRF(), exported as `_q53176@28`: every argument by address,
 *        followed by the lengths of the character arguments. The wrapper poisons the outputs
 *        C06PRF writes, calls C06PRF and reports a disagreement between the returned IFAIL and
 *        the message record.
 * @param direct, m, n, x, work, ifail, direct_len as in C06PRF()
 * @return the final IFAIL
 */
KIV_API int KIV_CALL C06PRF_HOST(const char* direct, const int* m,         /* _q53176@28 */
                                 const int* n, kiv2_complex* x, kiv2_complex* work,
                                 int* ifail, int direct_len);

/**
 * @brief Discrete Fourier transforms of M complex sequences of length N stored by rows.
 *
 * Forward transforms compute z_k = sum_j x_j exp(-2 pi i jk/N) / sqrt(N), backward ones use
 * +i; both directions scale by 1/sqrt(N), so a forward and a backward transform give the
 * data back. Sequence s is row s of X, M by N (element k in X(s, k+1)). On exit WORK(1)
 * holds the number of work elements used.
 *
 * Exported as `_q22767@36`.
 *
 * @param[in]     direct     'F' forward transform, 'B' backward (either case)
 * @param[in]     m          number of sequences, >= 1
 * @param[in]     n          length of each sequence, >= 1, with fewer than 31 prime factors
 * @param[in,out] x          the M by N complex array (leading dimension M); on exit the
 *                           transforms
 * @param[out]    work       workspace of (M+1)N complex values
 * @param[out]    record     the message record, at least 200 characters: "NONE" on success,
 *                           else the routine name, the error number, the message label and
 *                           its values
 * @param[in,out] ifail      on entry how an error is reported (0, -1, 1, 11 or -13: see the
 *                           conventions of kiv2.h); on exit 0 or an error number listed
 *                           under IFAIL
 * @param[in]     direct_len length of DIRECT, >= 1 (only its first character is read)
 * @param[in]     record_len length of RECORD: 200
 * @return the final IFAIL
 * @par IFAIL
 * - 1: M < 1
 * - 2: N < 1
 * - 3: DIRECT is not F or B
 * - 4: N has 31 or more prime factors
 * - 5: unexpected internal failure
 * @par Workspace
 * WORK: (M+1)N complex values.
 * @par Example
 * tests/fft/routines_test.cpp.
 */
KIV_API int KIV_CALL C06PRF(const char* direct, int m, int n, kiv2_complex* x,  /* _q22767@36 */
                            kiv2_complex* work, char* record, int* ifail, int direct_len,
                            int record_len);

/**
 * @brief Discrete Fourier transforms of M complex sequences of length N stored by columns.
 *
 * Forward transforms compute z_k = sum_j x_j exp(-2 pi i jk/N) / sqrt(N), backward ones use
 * +i; both directions scale by 1/sqrt(N), so a forward and a backward transform give the
 * data back. Sequence s is column s of X, N by M (element k in X(k+1, s)). The routine body
 * is the export; it has no host wrapper. On exit WORK(1) holds the number of work elements
 * used.
 *
 * Exported as `_q62811@36`.
 *
 * @param[in]     direct     'F' forward transform, 'B' backward (either case)
 * @param[in]     n          length of each sequence, >= 1, with fewer than 31 prime factors
 * @param[in]     m          number of sequences, >= 1
 * @param[in,out] x          the N by M complex array (leading dimension N); on exit the
 *                           transforms
 * @param[out]    work       workspace of (M+1)N complex values
 * @param[out]    record     the message record, at least 200 characters: "NONE" on success,
 *                           else the routine name, the error number, the message label and
 *                           its values
 * @param[in,out] ifail      on entry how an error is reported (0, -1, 1, 11 or -13: see the
 *                           conventions of kiv2.h); on exit 0 or an error number listed
 *                           under IFAIL
 * @param[in]     direct_len length of DIRECT, >= 1 (only its first character is read)
 * @param[in]     record_len length of RECORD: 200
 * @return the final IFAIL
 * @par IFAIL
 * - 1: M < 1
 * - 2: N < 1
 * - 3: DIRECT is not F or B
 * - 4: N has 31 or more prime factors
 * - 5: unexpected internal failure
 * @par Workspace
 * WORK: (M+1)N complex values.
 * @par Example
 * tests/fft/routines_test.cpp.
 */
KIV_API int KIV_CALL C06PSF(const char* direct, int n, int m, kiv2_complex* x,  /* _q62811@36 */
                            kiv2_complex* work, char* record, int* ifail, int direct_len,
                            int record_len);

/* --------------------------------------------------------------------- */
/* Multi-dimensional, sine and cosine transforms                          */
/* --------------------------------------------------------------------- */

/**
 * @brief Host wrapper of C06PFF(), exported as `_q27462@40`: every argument by address,
 *        followed by the length of DIRECT. The wrapper poisons WORK(1..LWORK), calls C06PFF
 *        and reports a disagreement between the returned IFAIL and the message record.
 * @param direct, ndim, l, nd, n, x, work, lwork, ifail, direct_len as in C06PFF()
 * @return the final IFAIL
 */
KIV_API int KIV_CALL C06PFF_HOST(const char* direct, const int* ndim,        /* _q27462@40 */
                                 const int* l, const int* nd, const int* n, kiv2_complex* x,
                                 kiv2_complex* work, const int* lwork, int* ifail,
                                 int direct_len);

/**
 * @brief Transforms a multi-dimensional complex array along one dimension.
 *
 * X holds ND(1) x ... x ND(NDIM) values, first index fastest; every sequence along
 * dimension L is transformed, forward with exp(-2 pi i jk/n), backward with +i, both scaled
 * by 1/sqrt(n), n = ND(L). A dimension of length 1 leaves X unchanged. Lengths beyond the
 * int range are shown in the messages as 2147483647, never wrapped.
 *
 * Exported as `_q92645@52`.
 *
 * @param[in]     entry      entry selector, 0 from the host wrapper; any value, ignored
 * @param[in]     direct     'F' forward transform, 'B' backward (either case)
 * @param[in]     ndim       number of dimensions, >= 1
 * @param[in]     l          the dimension to transform, 1 <= L <= NDIM
 * @param[in]     nd         the NDIM lengths, each >= 1; ND(L) with fewer than 31 prime
 *                           factors
 * @param[in]     n          number of values, the product of the ND(I)
 * @param[in,out] x          the N complex values; on exit their transforms along
 *                           dimension L
 * @param[out]    work       workspace of LWORK complex values; WORK(1) on exit is the work
 *                           length used
 * @param[in]     lwork      length of WORK, >= N + ND(L) + 15
 * @param[out]    record     the message record, at least 200 characters: "NONE" on success,
 *                           else the routine name, the error number, the message label and
 *                           its values
 * @param[in,out] ifail      on entry how an error is reported (0, -1, 1, 11 or -13: see the
 *                           conventions of kiv2.h); on exit 0 or an error number listed
 *                           under IFAIL
 * @param[in]     direct_len length of DIRECT, >= 1 (only its first character is read)
 * @param[in]     record_len length of RECORD: 200
 * @return the final IFAIL
 * @par IFAIL
 * - 1: NDIM < 1
 * - 2: L < 1 or L > NDIM
 * - 3: DIRECT is not F or B
 * - 4: some ND(I) < 1
 * - 5: N differs from the product of the ND(I)
 * - 6: LWORK < N + ND(L) + 15 (checked before 5)
 * - 7: ND(L) has 31 or more prime factors
 * - 8: unexpected internal failure
 * @par Workspace
 * WORK: LWORK complex values, LWORK >= N + ND(L) + 15. WORK(1) on exit: 2 ND(1) when
 * NDIM = 1; otherwise (B+1) ND(L), B the product of the lengths before L, when B > 1, else
 * (A+1) ND(L), A the product of those after; 1 when ND(L) = 1.
 * @par Example
 * tests/fft/multidim_test.cpp.
 */
KIV_API int KIV_CALL C06PFF(int entry, const char* direct, int ndim, int l,  /* _q92645@52 */
                            const int* nd, int n, kiv2_complex* x, kiv2_complex* work,
                            int lwork, char* record, int* ifail, int direct_len,
                            int record_len);

/**
 * @brief Host wrapper of C06PJF(), exported as `_q59607@36`: every argument by address,
 *        followed by the length of DIRECT. The wrapper poisons WORK(1..LWORK), calls C06PJF
 *        and reports a disagreement between the returned IFAIL and the message record.
 * @param direct, ndim, nd, n, x, work, lwork, ifail, direct_len as in C06PJF()
 * @return the final IFAIL
 */
KIV_API int KIV_CALL C06PJF_HOST(const char* direct, const int* ndim,        /* _q59607@36 */
                                 const int* nd, const int* n, kiv2_complex* x,
                                 kiv2_complex* work, const int* lwork, int* ifail,
                                 int direct_len);

/**
 * @brief Transforms a multi-dimensional complex array along every dimension.
 *
 * X holds ND(1) x ... x ND(NDIM) values, first index fastest. The dimensions of length 1
 * are skipped; the others are transformed in increasing order, each as C06PFF does. Every
 * length is checked before X changes. The messages are composed in lines of 180
 * characters.
 *
 * Exported as `_q40979@48`.
 *
 * @param[in]     entry      entry selector, 0 from the host wrapper; any value, ignored
 * @param[in]     direct     'F' forward transform, 'B' backward (either case)
 * @param[in]     ndim       number of dimensions, >= 1
 * @param[in]     nd         the NDIM lengths, each >= 1 with fewer than 31 prime factors
 * @param[in]     n          number of values, the product of the ND(I)
 * @param[in,out] x          the N complex values; on exit their multi-dimensional transform
 * @param[out]    work       workspace of LWORK complex values; WORK(1) on exit is the
 *                           largest work length C06PFF reports over L = 1 .. NDIM
 * @param[in]     lwork      length of WORK, >= N + 3 (max ND(I) + 5)
 * @param[out]    record     the message record, at least 200 characters: "NONE" on success,
 *                           else the routine name, the error number, the message label and
 *                           its values
 * @param[in,out] ifail      on entry how an error is reported (0, -1, 1, 11 or -13: see the
 *                           conventions of kiv2.h); on exit 0 or an error number listed
 *                           under IFAIL
 * @param[in]     direct_len length of DIRECT, >= 1 (only its first character is read)
 * @param[in]     record_len length of RECORD: 200
 * @return the final IFAIL
 * @par IFAIL
 * - 1: NDIM < 1
 * - 2: DIRECT is not F or B
 * - 3: some ND(I) < 1
 * - 4: N differs from the product of the ND(I)
 * - 5: LWORK < N + 3 (max ND(I) + 5) (checked before 4)
 * - 6: some ND(I) has 31 or more prime factors (X unchanged)
 * - 7: unexpected internal failure
 * @par Workspace
 * WORK: LWORK complex values, LWORK >= N + 3 (max ND(I) + 5).
 * @par Example
 * the kivhost tour stop "A 3-D transform of a plane wave"; tests/fft/multidim_test.cpp.
 */
KIV_API int KIV_CALL C06PJF(int entry, const char* direct, int ndim,         /* _q40979@48 */
                            const int* nd, int n, kiv2_complex* x, kiv2_complex* work,
                            int lwork, char* record, int* ifail, int direct_len,
                            int record_len);

/**
 * @brief Host wrapper of C06RAF(), exported as `_q12278@20`: every argument by address. The
 *        wrapper poisons nothing (X is read and written, WORK's first element is the result),
 *        calls C06RAF and reports a disagreement between the returned IFAIL and the message
 *        record.
 * @param m, n, x, work, ifail as in C06RAF()
 * @return the final IFAIL
 */
KIV_API int KIV_CALL C06RAF_HOST(const int* m, const int* n, double* x,     /* _q12278@20 */
                                 double* work, int* ifail);

/**
 * @brief Discrete sine transforms of M real sequences stored by rows.
 *
 * x^_k = sqrt(2/N) sum_{j=1}^{N-1} x_j sin(pi j k/N), k = 1 .. N-1. The transform is its
 * own inverse. Its odd-numbered results are a running sum, whose rounding error grows like
 * N eps (about 1e-11 of the data's size at N = 10^5), not log N as for the other
 * transforms.
 *
 * Exported as `_q33216@28`.
 *
 * @param[in]     m          number of sequences, >= 1
 * @param[in]     n          N, one more than the number of values of each sequence, >= 1
 * @param[in,out] x          the M by N+2 array (leading dimension M): x_j in column j on
 *                           entry, x^_k in column k on exit; columns N, N+1 and N+2 are set
 *                           to 0
 * @param[out]    work       workspace of 2N + (N+2)M doubles (3N when M = 1); WORK(1) on
 *                           exit is the work length C06PPF reports (1 when N = 1)
 * @param[out]    record     the message record, at least 200 characters: "NONE" on success,
 *                           else the routine name, the error number, the message label and
 *                           its values
 * @param[in,out] ifail      on entry how an error is reported (0, -1, 1, 11 or -13: see the
 *                           conventions of kiv2.h); on exit 0 or an error number listed
 *                           under IFAIL
 * @param[in]     record_len length of RECORD: 200
 * @return the final IFAIL
 * @par IFAIL
 * - 1: M < 1
 * - 2: N < 1
 * - 3: unexpected internal failure
 * @par Workspace
 * WORK: 2N + (N+2)M doubles, 3N when M = 1.
 * @par Example
 * tests/fft/sine_cosine_test.cpp.
 */
KIV_API int KIV_CALL C06RAF(int m, int n, double* x, double* work,          /* _q33216@28 */
                            char* record, int* ifail, int record_len);

/**
 * @brief Host wrapper of C06RBF(), exported as `_q26629@20`: every argument by address. The
 *        wrapper poisons nothing (X is read and written, WORK's first element is the result),
 *        calls C06RBF and reports a disagreement between the returned IFAIL and the message
 *        record.
 * @param m, n, x, work, ifail as in C06RBF()
 * @return the final IFAIL
 */
KIV_API int KIV_CALL C06RBF_HOST(const int* m, const int* n, double* x,     /* _q26629@20 */
                                 double* work, int* ifail);

/**
 * @brief Discrete cosine transforms of M real sequences stored by rows.
 *
 * x^_k = sqrt(2/N) (x_0/2 + sum_{j=1}^{N-1} x_j cos(pi j k/N) + (-1)^k x_N/2), k = 0 .. N.
 * The transform is its own inverse. Its odd-numbered results are a running sum, with an
 * error growing like N eps (as for C06RAF).
 *
 * Exported as `_q92175@28`.
 *
 * @param[in]     m          number of sequences, >= 1
 * @param[in]     n          N, one less than the number of values of each sequence, >= 1
 * @param[in,out] x          the M by N+3 array (leading dimension M): x_j in column j+1 on
 *                           entry, x^_k in column k+1 on exit; column N+3 is scratch
 * @param[out]    work       workspace of 2N + (N+2)M doubles (3N when M = 1); WORK(1) on
 *                           exit is the work length C06PPF reports (1 when N = 1)
 * @param[out]    record     the message record, at least 200 characters: "NONE" on success,
 *                           else the routine name, the error number, the message label and
 *                           its values
 * @param[in,out] ifail      on entry how an error is reported (0, -1, 1, 11 or -13: see the
 *                           conventions of kiv2.h); on exit 0 or an error number listed
 *                           under IFAIL
 * @param[in]     record_len length of RECORD: 200
 * @return the final IFAIL
 * @par IFAIL
 * - 1: M < 1
 * - 2: N < 1
 * - 3: unexpected internal failure
 * @par Workspace
 * WORK: 2N + (N+2)M doubles, 3N when M = 1.
 * @par Example
 * the kivhost tour stop "A discrete cosine transform, its own inverse";
 * tests/fft/sine_cosine_test.cpp.
 */
KIV_API int KIV_CALL C06RBF(int m, int n, double* x, double* work,          /* _q92175@28 */
                            char* record, int* ifail, int record_len);

/**
 * @brief Host wrapper of C06RCF(), exported as `_q16953@28`: every argument by address,
 *        followed by the length of DIRECT. The wrapper poisons nothing (X is read and written,
 *        WORK's first element is the result), calls C06RCF and reports a disagreement between
 *        the returned IFAIL and the message record.
 * @param direct, m, n, x, work, ifail, direct_len as in C06RCF()
 * @return the final IFAIL
 */
KIV_API int KIV_CALL C06RCF_HOST(const char* direct, const int* m,          /* _q16953@28 */
                                 const int* n, double* x, double* work, int* ifail,
                                 int direct_len);

/**
 * @brief Quarter-wave sine transforms of M real sequences stored by rows.
 *
 * Forward: x^_k = (sum_{j=1}^{N-1} x_j sin((2k-1) j phi) + x_N sin((2k-1) N phi)/2)
 * / sqrt(N), k = 1 .. N, phi = pi/(2N). Backward, its inverse:
 * x_j = (2/sqrt(N)) sum_{k=1}^{N} x^_k sin((2k-1) j phi).
 *
 * Exported as `_q86805@36`.
 *
 * @param[in]     direct     'F' forward transform, 'B' backward (either case)
 * @param[in]     m          number of sequences, >= 1
 * @param[in]     n          number of values of each sequence, >= 1
 * @param[in,out] x          the M by N+2 array (leading dimension M): the N values of each
 *                           sequence in columns 1 .. N, on exit their transforms; columns
 *                           N+1 and N+2 are scratch (0 on exit when N > 1)
 * @param[out]    work       workspace of 2N + (N+2)M doubles (3N when M = 1); WORK(1) on
 *                           exit is the work length C06PPF reports (1 when N = 1)
 * @param[out]    record     the message record, at least 200 characters: "NONE" on success,
 *                           else the routine name, the error number, the message label and
 *                           its values
 * @param[in,out] ifail      on entry how an error is reported (0, -1, 1, 11 or -13: see the
 *                           conventions of kiv2.h); on exit 0 or an error number listed
 *                           under IFAIL
 * @param[in]     direct_len length of DIRECT, >= 1 (only its first character is read)
 * @param[in]     record_len length of RECORD: 200
 * @return the final IFAIL
 * @par IFAIL
 * - 1: M < 1
 * - 2: N < 1
 * - 3: DIRECT is not F or B
 * - 4: unexpected internal failure
 * @par Workspace
 * WORK: 2N + (N+2)M doubles, 3N when M = 1.
 * @par Example
 * tests/fft/sine_cosine_test.cpp.
 */
KIV_API int KIV_CALL C06RCF(const char* direct, int m, int n, double* x,    /* _q86805@36 */
                            double* work, char* record, int* ifail, int direct_len,
                            int record_len);

/**
 * @brief Host wrapper of C06RDF(), exported as `_q12240@28`: every argument by address,
 *        followed by the length of DIRECT. The wrapper poisons nothing (X is read and written,
 *        WORK's first element is the result), calls C06RDF and reports a disagreement between
 *        the returned IFAIL and the message record.
 * @param direct, m, n, x, work, ifail, direct_len as in C06RDF()
 * @return the final IFAIL
 */
KIV_API int KIV_CALL C06RDF_HOST(const char* direct, const int* m,          /* _q12240@28 */
                                 const int* n, double* x, double* work, int* ifail,
                                 int direct_len);

/**
 * @brief Quarter-wave cosine transforms of M real sequences stored by rows.
 *
 * Forward: x^_k = (x_0/2 + sum_{j=1}^{N-1} x_j cos((2k+1) j phi)) / sqrt(N), k = 0 .. N-1,
 * phi = pi/(2N). Backward, its inverse: x_j = (2/sqrt(N)) sum_{k=0}^{N-1} x^_k
 * cos((2k+1) j phi).
 *
 * Exported as `_q85317@36`.
 *
 * @param[in]     direct     'F' forward transform, 'B' backward (either case)
 * @param[in]     m          number of sequences, >= 1
 * @param[in]     n          number of values of each sequence, >= 1
 * @param[in,out] x          the M by N+2 array (leading dimension M): the N values of each
 *                           sequence in columns 1 .. N, on exit their transforms; columns
 *                           N+1 and N+2 are scratch (0 on exit when N > 1)
 * @param[out]    work       workspace of 2N + (N+2)M doubles (3N when M = 1); WORK(1) on
 *                           exit is the work length C06PPF reports (1 when N = 1)
 * @param[out]    record     the message record, at least 200 characters: "NONE" on success,
 *                           else the routine name, the error number, the message label and
 *                           its values
 * @param[in,out] ifail      on entry how an error is reported (0, -1, 1, 11 or -13: see the
 *                           conventions of kiv2.h); on exit 0 or an error number listed
 *                           under IFAIL
 * @param[in]     direct_len length of DIRECT, >= 1 (only its first character is read)
 * @param[in]     record_len length of RECORD: 200
 * @return the final IFAIL
 * @par IFAIL
 * - 1: M < 1
 * - 2: N < 1
 * - 3: DIRECT is not F or B
 * - 4: unexpected internal failure
 * @par Workspace
 * WORK: 2N + (N+2)M doubles, 3N when M = 1.
 * @par Example
 * tests/fft/sine_cosine_test.cpp.
 */
KIV_API int KIV_CALL C06RDF(const char* direct, int m, int n, double* x,    /* _q85317@36 */
                            double* work, char* record, int* ifail, int direct_len,
                            int record_len);

/**
 * @brief LWORK C06PFF() checks (Linux extension, not exported by kiv2.dll): N + ND(L) + 15,
 *        N the product of the dimensions.
 *
 * The length is in 64 bits: a value above INT_MAX is beyond what the routine can take, and
 * refusing it is the caller's part.
 *
 * @param[in] ndim number of dimensions, >= 1
 * @param[in] l the dimension transformed, 1..NDIM
 * @param[in] nd (NDIM) the dimensions, each >= 1
 * @return the least LWORK C06PFF accepts, or -1 for an argument out of the ranges above
 * @par Example
 * python/kiv2/fft.py (each axis of fft, ifft and fftn).
 */
KIV_API long long kiv2_c06pff_lwork(int ndim, int l, const int* nd);
/**
 * @brief LWORK C06PJF() checks (Linux extension, not exported by kiv2.dll):
 *        N + 3 (max ND(i) + 5), N the product of the dimensions.
 *
 * The length is in 64 bits: a value above INT_MAX is beyond what the routine can take, and
 * refusing it is the caller's part.
 *
 * @param[in] ndim number of dimensions, >= 1
 * @param[in] nd (NDIM) the dimensions, each >= 1
 * @return the least LWORK C06PJF accepts, or -1 for an argument out of the ranges above
 * @par Example
 * host/tour_fft.cpp.
 */
KIV_API long long kiv2_c06pjf_lwork(int ndim, const int* nd);

#endif /* KIV2_FFT_H */
