/**
 * @file kiv2/sorting.h
 * @brief Sorting and ranking.
 *
 * Part of kiv2.h, which a program includes; the conventions every routine shares are on
 * its page.
 */
#ifndef KIV2_SORTING_H
#define KIV2_SORTING_H

#include "common.h"

/* ===================================================================== */
/* Sorting and ranking                                                    */
/* ===================================================================== */
/* Sections M1..M2 (1 <= M1 <= M2) of 1-based vectors; ORDER 'A' ascending
 * or 'D' descending.  IFAIL errors: 1 bad section (every routine), 2 bad
 * ORDER (M01CAF, M01DAF), 2 a rank or permutation entry outside M1..M2,
 * 3 a repeated entry (the others).  Rank and permutation vectors come back
 * as they went in, also after a failure. */

/**
 * @brief Sorts RV(M1..M2) in place into ascending or descending order (quicksort).
 *
 * The routines work on the section M1..M2 of 1-based vectors (1 <= M1 <= M2); elements
 * outside it are not touched. Equal values come out in no defined order; the results are
 * reproducible.
 *
 * @param[in,out] rv         the vector, at least M2 elements; the section is sorted on exit
 * @param[in]     m1         first element of the section, >= 1
 * @param[in]     m2         last element, >= M1
 * @param[in]     order      'A' ascending, 'D' descending (either case)
 * @param[out]    record     the message record, at least 200 characters: "NONE" on success,
 *                           else the routine name, the error number, the message label and
 *                           its values
 * @param[in,out] ifail      on entry how an error is reported (0, -1, 1, 11 or -13: see the
 *                           conventions of kiv2.h); on exit 0 or an error number listed
 *                           under IFAIL
 * @param[in]     order_len  length of ORDER, >= 1 (only its first character is read)
 * @param[in]     record_len length of RECORD: 200
 * @return the final IFAIL
 * @par IFAIL
 * - 1: M2 < 1, M1 < 1 or M1 > M2
 * - 2: ORDER is not A or D
 * @par Example
 * tests/sorting/sorting_test.cpp.
 */
KIV_API int KIV_CALL M01CAF(double* rv, int m1, int m2, const char* order, char* record,
                            int* ifail, int order_len, int record_len);

/**
 * @brief Host wrapper of M01DAF(), exported as `_q87198@28`: every argument by address,
 *        followed by the lengths of the character arguments. The wrapper poisons the outputs
 *        M01DAF writes, calls M01DAF and reports a disagreement between the returned IFAIL and
 *        the message record.
 * @param rv, m1, m2, order, irank, ifail, order_len as in M01DAF()
 * @return the final IFAIL
 */
KIV_API int KIV_CALL M01DAF_HOST(const double* rv, const int* m1, const int* m2,  /* _q87198@28 */
                                 const char* order, int* irank, int* ifail, int order_len);

/**
 * @brief Stable ranks of RV(M1..M2): IRANK(i) is the position element i takes in sorted
 *        order.
 *
 * The routines work on the section M1..M2 of 1-based vectors (1 <= M1 <= M2); elements
 * outside it are not touched. Equal values keep their input order in both directions.
 *
 * @param[in]     rv         the vector, at least M2 elements
 * @param[in]     m1         first element of the section, >= 1
 * @param[in]     m2         last element, >= M1
 * @param[in]     order      'A' ascending, 'D' descending (either case)
 * @param[out]    irank      ranks IRANK(M1..M2), a permutation of M1..M2
 * @param[out]    record     the message record, at least 200 characters: "NONE" on success,
 *                           else the routine name, the error number, the message label and
 *                           its values
 * @param[in,out] ifail      on entry how an error is reported (0, -1, 1, 11 or -13: see the
 *                           conventions of kiv2.h); on exit 0 or an error number listed
 *                           under IFAIL
 * @param[in]     order_len  length of ORDER, >= 1 (only its first character is read)
 * @param[in]     record_len length of RECORD: 200
 * @return the final IFAIL
 * @par IFAIL
 * - 1: M2 < 1, M1 < 1 or M1 > M2
 * - 2: ORDER is not A or D
 * @par Example
 * tests/sorting/sorting_test.cpp; the kivhost tour stop "Ranking, rearranging and
 * inverting".
 */
KIV_API int KIV_CALL M01DAF(const double* rv, int m1, int m2, const char* order, int* irank,
                            char* record, int* ifail, int order_len, int record_len);

/**
 * @brief Host wrapper of M01EAF(), exported as `_q80753@20`: every argument by address. The
 *        wrapper poisons the outputs M01EAF writes, calls M01EAF and reports a disagreement
 *        between the returned IFAIL and the message record.
 * @param rv, m1, m2, irank, ifail as in M01EAF()
 * @return the final IFAIL
 */
KIV_API int KIV_CALL M01EAF_HOST(double* rv, const int* m1, const int* m2,        /* _q80753@20 */
                                 int* irank, int* ifail);

/**
 * @brief Rearranges RV(M1..M2) by ranks: element i moves to position IRANK(i).
 *
 * The routines work on the section M1..M2 of 1-based vectors (1 <= M1 <= M2); elements
 * outside it are not touched. IRANK is given back as it came, also after a failure; after
 * error 2 the data are unchanged, after error 3 the section holds its elements in some
 * order.
 *
 * @param[in,out] rv         the real vector, at least M2 elements
 * @param[in]     m1         first element of the section, >= 1
 * @param[in]     m2         last element, >= M1
 * @param[in]     irank      the ranks IRANK(M1..M2), a permutation of M1..M2 (its sign bits
 *                           are borrowed during the call)
 * @param[out]    record     the message record, at least 200 characters: "NONE" on success,
 *                           else the routine name, the error number, the message label and
 *                           its values
 * @param[in,out] ifail      on entry how an error is reported (0, -1, 1, 11 or -13: see the
 *                           conventions of kiv2.h); on exit 0 or an error number listed
 *                           under IFAIL
 * @param[in]     record_len length of RECORD: 200
 * @return the final IFAIL
 * @par IFAIL
 * - 1: M2 < 1, M1 < 1 or M1 > M2
 * - 2: a rank outside M1..M2
 * - 3: a repeated rank
 * @par Example
 * tests/sorting/sorting_test.cpp; the kivhost tour stop "Ranking, rearranging and
 * inverting".
 */
KIV_API int KIV_CALL M01EAF(double* rv, int m1, int m2, int* irank, char* record, int* ifail,
                            int record_len);

/**
 * @brief Rearranges the integers IV(M1..M2) by ranks: element i moves to position IRANK(i).
 *
 * The routines work on the section M1..M2 of 1-based vectors (1 <= M1 <= M2); elements
 * outside it are not touched. IRANK is given back as it came, also after a failure; after
 * error 2 the data are unchanged, after error 3 the section holds its elements in some
 * order.
 *
 * @param[in,out] iv         the integer vector, at least M2 elements
 * @param[in]     m1         first element of the section, >= 1
 * @param[in]     m2         last element, >= M1
 * @param[in]     irank      the ranks IRANK(M1..M2), a permutation of M1..M2 (its sign bits
 *                           are borrowed during the call)
 * @param[out]    record     the message record, at least 200 characters: "NONE" on success,
 *                           else the routine name, the error number, the message label and
 *                           its values
 * @param[in,out] ifail      on entry how an error is reported (0, -1, 1, 11 or -13: see the
 *                           conventions of kiv2.h); on exit 0 or an error number listed
 *                           under IFAIL
 * @param[in]     record_len length of RECORD: 200
 * @return the final IFAIL
 * @par IFAIL
 * - 1: M2 < 1, M1 < 1 or M1 > M2
 * - 2: a rank outside M1..M2
 * - 3: a repeated rank
 * @par Example
 * tests/sorting/sorting_test.cpp; the kivhost tour stop "Ranking, rearranging and
 * inverting".
 */
KIV_API int KIV_CALL M01EBF(int* iv, int m1, int m2, int* irank, char* record, int* ifail,
                            int record_len);

/**
 * @brief Host wrapper of M01EDF(), exported as `_q83773@20`: every argument by address. The
 *        wrapper poisons the outputs M01EDF writes, calls M01EDF and reports a disagreement
 *        between the returned IFAIL and the message record.
 * @param cv, m1, m2, irank, ifail as in M01EDF()
 * @return the final IFAIL
 */
KIV_API int KIV_CALL M01EDF_HOST(kiv2_complex* cv, const int* m1, const int* m2,  /* _q83773@20 */
                                 int* irank, int* ifail);

/**
 * @brief Rearranges the complex CV(M1..M2) by ranks: element i moves to position IRANK(i).
 *
 * The routines work on the section M1..M2 of 1-based vectors (1 <= M1 <= M2); elements
 * outside it are not touched. IRANK is given back as it came, also after a failure; after
 * error 2 the data are unchanged, after error 3 the section holds its elements in some
 * order.
 *
 * @param[in,out] cv         the complex vector, at least M2 elements
 * @param[in]     m1         first element of the section, >= 1
 * @param[in]     m2         last element, >= M1
 * @param[in]     irank      the ranks IRANK(M1..M2), a permutation of M1..M2 (its sign bits
 *                           are borrowed during the call)
 * @param[out]    record     the message record, at least 200 characters: "NONE" on success,
 *                           else the routine name, the error number, the message label and
 *                           its values
 * @param[in,out] ifail      on entry how an error is reported (0, -1, 1, 11 or -13: see the
 *                           conventions of kiv2.h); on exit 0 or an error number listed
 *                           under IFAIL
 * @param[in]     record_len length of RECORD: 200
 * @return the final IFAIL
 * @par IFAIL
 * - 1: M2 < 1, M1 < 1 or M1 > M2
 * - 2: a rank outside M1..M2
 * - 3: a repeated rank
 * @par Example
 * tests/sorting/sorting_test.cpp; the kivhost tour stop "Ranking, rearranging and
 * inverting".
 */
KIV_API int KIV_CALL M01EDF(kiv2_complex* cv, int m1, int m2, int* irank, char* record,
                            int* ifail, int record_len);

/**
 * @brief Host wrapper of M01ZAF(), exported as `_q45975@16`: every argument by address. The
 *        wrapper poisons the outputs M01ZAF writes, calls M01ZAF and reports a disagreement
 *        between the returned IFAIL and the message record.
 * @param iperm, m1, m2, ifail as in M01ZAF()
 * @return the final IFAIL
 */
KIV_API int KIV_CALL M01ZAF_HOST(int* iperm, const int* m1, const int* m2,        /* _q45975@16 */
                                 int* ifail);

/**
 * @brief Inverts the permutation IPERM(M1..M2) in place.
 *
 * The routines work on the section M1..M2 of 1-based vectors (1 <= M1 <= M2); elements
 * outside it are not touched. After a failure IPERM is given back as it came.
 *
 * @param[in,out] iperm      a permutation of M1..M2 in IPERM(M1..M2); its inverse on exit
 * @param[in]     m1         first element of the section, >= 1
 * @param[in]     m2         last element, >= M1
 * @param[out]    record     the message record, at least 200 characters: "NONE" on success,
 *                           else the routine name, the error number, the message label and
 *                           its values
 * @param[in,out] ifail      on entry how an error is reported (0, -1, 1, 11 or -13: see the
 *                           conventions of kiv2.h); on exit 0 or an error number listed
 *                           under IFAIL
 * @param[in]     record_len length of RECORD: 200
 * @return the final IFAIL
 * @par IFAIL
 * - 1: M2 < 1, M1 < 1 or M1 > M2
 * - 2: an entry outside M1..M2
 * - 3: a repeated entry
 * @par Example
 * tests/sorting/sorting_test.cpp.
 */
KIV_API int KIV_CALL M01ZAF(int* iperm, int m1, int m2, char* record, int* ifail,
                            int record_len);

/**
 * @brief Checks that IPERM(M1..M2) is a permutation of M1..M2.
 *
 * The routines work on the section M1..M2 of 1-based vectors (1 <= M1 <= M2); elements
 * outside it are not touched. IPERM's sign bits are borrowed during the call and restored.
 *
 * @param[in]     iperm      the vector to check, at least M2 elements
 * @param[in]     m1         first element of the section, >= 1
 * @param[in]     m2         last element, >= M1
 * @param[out]    record     the message record, at least 200 characters: "NONE" on success,
 *                           else the routine name, the error number, the message label and
 *                           its values
 * @param[in,out] ifail      on entry how an error is reported (0, -1, 1, 11 or -13: see the
 *                           conventions of kiv2.h); on exit 0 or an error number listed
 *                           under IFAIL
 * @param[in]     record_len length of RECORD: 200
 * @return the final IFAIL
 * @par IFAIL
 * - 1: M2 < 1, M1 < 1 or M1 > M2
 * - 2: an entry outside M1..M2
 * - 3: a repeated entry
 * @par Example
 * tests/sorting/sorting_test.cpp.
 */
KIV_API int KIV_CALL M01ZBF(int* iperm, int m1, int m2, char* record, int* ifail,
                            int record_len);

#endif /* KIV2_SORTING_H */
