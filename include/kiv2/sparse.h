/**
 * @file kiv2/sparse.h
 * @brief Sparse linear systems: coordinate storage, sorting into it, and matrix-vector
 *        products.
 *
 * Part of kiv2.h, which a program includes; the conventions every routine shares are on
 * its page.
 */
#ifndef KIV2_SPARSE_H
#define KIV2_SPARSE_H

#include "common.h"

/* ===================================================================== */
/* Sparse linear systems: coordinate storage and products                 */
/* ===================================================================== */
/* Coordinate storage (CS): A, IROW, ICOL hold NNZ entries of a square
 * matrix of order N.  Symmetric coordinate storage (SCS) holds the lower
 * triangle (ICOL(k) <= IROW(k)) of a symmetric or Hermitian matrix.  Valid
 * storage is sorted by row, then column, without repeated locations. */

/**
 * @brief Host wrapper of F11ZAF(), exported as `_q68381@48`: every argument by address,
 *        followed by the lengths of the character arguments. The wrapper poisons the outputs
 *        F11ZAF writes, calls F11ZAF and reports a disagreement between the returned IFAIL and
 *        the message record.
 * @param n, nnz, a, irow, icol, dup, zero, istr, iwork, ifail, dup_len, zero_len as in
 *        F11ZAF()
 * @return the final IFAIL
 */
KIV_API int KIV_CALL F11ZAF_HOST(const int* n, int* nnz, double* a, int* irow,      /* _q68381@48 */
                                 int* icol, const char* dup, const char* zero, int* istr,
                                 int* iwork, int* ifail, int dup_len, int zero_len);

/**
 * @brief Sorts a list of entries into valid coordinate storage (CS) of a real matrix, removing
 *        or summing repeated entries and removing zeros as asked. Exported as `_q38098@56`.
 *
 * Coordinate storage (CS): A, IROW, ICOL hold NNZ entries of a square matrix of order N.
 * Valid storage is sorted by row, then column, without repeated locations. On IFAIL = 1 or
 * 2 nothing has changed. On IFAIL = 3 or 4 the entries are sorted and merged, NNZ is the
 * number left and ISTR is not set.
 *
 * @param[in]     n          order of the matrix, >= 1
 * @param[in,out] nnz        number of entries, >= 0 (0 gives an empty matrix); on exit the
 *                           number kept
 * @param[in,out] a          the NNZ values; on exit in sorted order
 * @param[in,out] irow       the NNZ row indices, each in 1..N; sorted on exit
 * @param[in,out] icol       the NNZ column indices, each in 1..N; sorted on exit
 * @param[in]     dup        repeated locations: 'R' keep the first value, 'S' sum the
 *                           values, 'F' fail
 * @param[in]     zero       zero values (after summing): 'R' remove them, 'K' keep them,
 *                           'F' fail
 * @param[out]    istr       N+1 row starts: row i occupies positions ISTR(i) to ISTR(i+1)-1
 * @param[out]    iwork      workspace of N integers; on exit the number of entries in each
 *                           row
 * @param[out]    record     the message record, at least 200 characters: "NONE" on success,
 *                           else the routine name, the error number, the message label and
 *                           its values
 * @param[in,out] ifail      on entry how an error is reported (0, -1, 1, 11 or -13: see the
 *                           conventions of kiv2.h); on exit 0 or an error number listed
 *                           under IFAIL
 * @param[in]     dup_len    length of DUP, >= 1 (only its first character is read)
 * @param[in]     zero_len   length of ZERO, >= 1 (only its first character is read)
 * @param[in]     record_len length of RECORD: 200
 * @return the final IFAIL
 * @par IFAIL
 * - 1: N < 1, NNZ < 0, or DUP or ZERO not one of its letters
 * - 2: a row or column index out of range (indices are checked before the options)
 * - 3: a repeated location with DUP = F
 * - 4: a zero value with ZERO = F
 * @par Workspace
 * IWORK: N integers; ISTR: N+1 integers.
 * @par Example
 * examples/sparse_solve.c; tests/sparse/storage_test.cpp; the kivhost tour stop "Coordinate
 * storage and a product".
 */
KIV_API int KIV_CALL F11ZAF(int n, int* nnz, double* a, int* irow, int* icol,        /* _q38098@56 */
                            const char* dup, const char* zero, int* istr, int* iwork,
                            char* record, int* ifail, int dup_len, int zero_len,
                            int record_len);

/**
 * @brief Sorts a list of lower-triangle entries into valid symmetric coordinate storage
 *        (SCS) of a real symmetric matrix.
 *
 * Symmetric coordinate storage (SCS) holds the lower triangle (ICOL(k) <= IROW(k)) of a
 * symmetric or Hermitian matrix, sorted by row, then column, without repeated locations.
 * The routine body is the export; it has no host wrapper. On IFAIL = 1 or 2 nothing has
 * changed.
 *
 * Exported as `_q56966@56`.
 *
 * @param[in]     n          order of the matrix, >= 1
 * @param[in,out] nnz        number of entries, >= 0 (0 gives an empty matrix); on exit the
 *                           number kept
 * @param[in,out] a          the NNZ values; on exit in sorted order
 * @param[in,out] irow       the NNZ row indices, each in 1..N; sorted on exit
 * @param[in,out] icol       the NNZ column indices, each in 1..IROW(k); sorted on exit
 * @param[in]     dup        repeated locations: 'R' keep the first value, 'S' sum the
 *                           values
 * @param[in]     zero       zero values (after summing): 'R' remove them, 'K' keep them
 * @param[out]    istr       N+1 row starts: row i occupies positions ISTR(i) to ISTR(i+1)-1
 * @param[out]    iwork      workspace of N integers; on exit the number of entries in each
 *                           row
 * @param[out]    record     the message record, at least 200 characters: "NONE" on success,
 *                           else the routine name, the error number, the message label and
 *                           its values
 * @param[in,out] ifail      on entry how an error is reported (0, -1, 1, 11 or -13: see the
 *                           conventions of kiv2.h); on exit 0 or an error number listed
 *                           under IFAIL
 * @param[in]     dup_len    length of DUP, >= 1 (only its first character is read)
 * @param[in]     zero_len   length of ZERO, >= 1 (only its first character is read)
 * @param[in]     record_len length of RECORD: 200
 * @return the final IFAIL
 * @par IFAIL
 * - 1: N < 1, NNZ < 0, or DUP or ZERO not one of its letters
 * - 2: a row index outside 1..N or a column index outside 1..IROW(k)
 * @par Workspace
 * IWORK: N integers; ISTR: N+1 integers.
 * @par Example
 * examples/sparse_solve.c; tests/sparse/storage_test.cpp; the kivhost tour stop "Coordinate
 * storage and a product".
 */
KIV_API int KIV_CALL F11ZBF(int n, int* nnz, double* a, int* irow, int* icol,        /* _q56966@56 */
                            const char* dup, const char* zero, int* istr, int* iwork,
                            char* record, int* ifail, int dup_len, int zero_len,
                            int record_len);

/**
 * @brief Host wrapper of F11ZNF(), exported as `_q79557@48`: every argument by address,
 *        followed by the lengths of the character arguments. The wrapper poisons the outputs
 *        F11ZNF writes, calls F11ZNF and reports a disagreement between the returned IFAIL and
 *        the message record.
 * @param n, nnz, a, irow, icol, dup, zero, istr, iwork, ifail, dup_len, zero_len as in
 *        F11ZNF()
 * @return the final IFAIL
 */
KIV_API int KIV_CALL F11ZNF_HOST(const int* n, int* nnz, kiv2_complex* a, int* irow, /* _q79557@48 */
                                 int* icol, const char* dup, const char* zero, int* istr,
                                 int* iwork, int* ifail, int dup_len, int zero_len);

/**
 * @brief Sorts a list of entries into valid coordinate storage (CS) of a complex matrix,
 *        removing or summing repeated entries and removing zeros as asked. Exported as
 *        `_q70778@56`.
 *
 * As F11ZAF(), with complex values in A. The text of F11ZAF follows.
 *
 * @copydetails F11ZAF
 */
KIV_API int KIV_CALL F11ZNF(int n, int* nnz, kiv2_complex* a, int* irow, int* icol,  /* _q70778@56 */
                            const char* dup, const char* zero, int* istr, int* iwork,
                            char* record, int* ifail, int dup_len, int zero_len,
                            int record_len);

/**
 * @brief Host wrapper of F11ZPF(), exported as `_q84157@48`: every argument by address,
 *        followed by the lengths of the character arguments. The wrapper poisons the outputs
 *        F11ZPF writes, calls F11ZPF and reports a disagreement between the returned IFAIL and
 *        the message record.
 * @param n, nnz, a, irow, icol, dup, zero, istr, iwork, ifail, dup_len, zero_len as in
 *        F11ZPF()
 * @return the final IFAIL
 */
KIV_API int KIV_CALL F11ZPF_HOST(const int* n, int* nnz, kiv2_complex* a, int* irow, /* _q84157@48 */
                                 int* icol, const char* dup, const char* zero, int* istr,
                                 int* iwork, int* ifail, int dup_len, int zero_len);

/**
 * @brief Sorts a list of lower-triangle entries into valid symmetric coordinate storage
 *        (SCS) of a complex Hermitian matrix.
 *
 * Symmetric coordinate storage (SCS) holds the lower triangle (ICOL(k) <= IROW(k)) of a
 * symmetric or Hermitian matrix, sorted by row, then column, without repeated locations. On
 * IFAIL = 1 or 2 nothing has changed. On IFAIL = 3 or 4 the entries are sorted and merged,
 * NNZ is the number left and ISTR is not set.
 *
 * Exported as `_q16903@56`.
 *
 * @param[in]     n          order of the matrix, >= 1
 * @param[in,out] nnz        number of entries, >= 0 (0 gives an empty matrix); on exit the
 *                           number kept
 * @param[in,out] a          the NNZ complex values; on exit in sorted order
 * @param[in,out] irow       the NNZ row indices, each in 1..N; sorted on exit
 * @param[in,out] icol       the NNZ column indices, each in 1..IROW(k); sorted on exit
 * @param[in]     dup        repeated locations: 'R' keep the first value, 'S' sum the
 *                           values, 'F' fail
 * @param[in]     zero       zero values (after summing): 'R' remove them, 'K' keep them,
 *                           'F' fail
 * @param[out]    istr       N+1 row starts: row i occupies positions ISTR(i) to ISTR(i+1)-1
 * @param[out]    iwork      workspace of N integers; on exit the number of entries in each
 *                           row
 * @param[out]    record     the message record, at least 200 characters: "NONE" on success,
 *                           else the routine name, the error number, the message label and
 *                           its values
 * @param[in,out] ifail      on entry how an error is reported (0, -1, 1, 11 or -13: see the
 *                           conventions of kiv2.h); on exit 0 or an error number listed
 *                           under IFAIL
 * @param[in]     dup_len    length of DUP, >= 1 (only its first character is read)
 * @param[in]     zero_len   length of ZERO, >= 1 (only its first character is read)
 * @param[in]     record_len length of RECORD: 200
 * @return the final IFAIL
 * @par IFAIL
 * - 1: N < 1, NNZ < 0, or DUP or ZERO not one of its letters
 * - 2: a row index outside 1..N or a column index outside 1..IROW(k)
 * - 3: a repeated location with DUP = F
 * - 4: a zero value with ZERO = F
 * @par Workspace
 * IWORK: N integers; ISTR: N+1 integers.
 * @par Example
 * examples/sparse_solve.c; tests/sparse/storage_test.cpp; the kivhost tour stop "Coordinate
 * storage and a product".
 */
KIV_API int KIV_CALL F11ZPF(int n, int* nnz, kiv2_complex* a, int* irow, int* icol,  /* _q16903@56 */
                            const char* dup, const char* zero, int* istr, int* iwork,
                            char* record, int* ifail, int dup_len, int zero_len,
                            int record_len);

/**
 * @brief Host wrapper of F11XAF(), exported as `_q19673@48`: every argument by address,
 *        followed by the lengths of the character arguments. The wrapper poisons the outputs
 *        F11XAF writes, calls F11XAF and reports a disagreement between the returned IFAIL and
 *        the message record.
 * @param trans, n, nnz, a, irow, icol, check, x, y, ifail, trans_len, check_len as in F11XAF()
 * @return the final IFAIL
 */
KIV_API int KIV_CALL F11XAF_HOST(const char* trans, const int* n, const int* nnz,    /* _q19673@48 */
                                 const double* a, const int* irow, const int* icol,
                                 const char* check, const double* x, double* y, int* ifail,
                                 int trans_len, int check_len);

/**
 * @brief y = A x or y = A^T x for a real matrix in coordinate storage (CS). Exported as
 *        `_q36382@56`.
 *
 * Coordinate storage (CS): A, IROW, ICOL hold NNZ entries of a square matrix of order N.
 * Valid storage is sorted by row, then column, without repeated locations. With CHECK = N
 * the order is trusted but every index is still kept within 1..N. Y is not computed on
 * error (the host wrapper leaves it poisoned).
 *
 * @param[in]     trans      'N' y = A x, 'T' y = A^T x
 * @param[in]     n          order of A, >= 1
 * @param[in]     nnz        number of entries, 1 <= NNZ <= N^2
 * @param[in]     a          the NNZ values
 * @param[in]     irow       the NNZ row indices, 1..N, sorted
 * @param[in]     icol       the NNZ column indices, 1..N, sorted within a row
 * @param[in]     check      'C' check the storage first, 'N' trust its order
 * @param[in]     x          the vector x, N values
 * @param[out]    y          the product, N values
 * @param[out]    record     the message record, at least 200 characters: "NONE" on success,
 *                           else the routine name, the error number, the message label and
 *                           its values
 * @param[in,out] ifail      on entry how an error is reported (0, -1, 1, 11 or -13: see the
 *                           conventions of kiv2.h); on exit 0 or an error number listed
 *                           under IFAIL
 * @param[in]     trans_len  length of TRANS, >= 1 (only its first character is read)
 * @param[in]     check_len  length of CHECK, >= 1 (only its first character is read)
 * @param[in]     record_len length of RECORD: 200
 * @return the final IFAIL
 * @par IFAIL
 * - 1: CHECK or TRANS not one of its letters (CHECK is read first)
 * - 2: N < 1, NNZ < 1 or NNZ > N^2
 * - 3: an index out of range, an entry out of order or a repeated location
 * @par Example
 * examples/sparse_solve.c; tests/sparse/products_test.cpp; the kivhost tour stop
 * "Coordinate storage and a product".
 */
KIV_API int KIV_CALL F11XAF(const char* trans, int n, int nnz, const double* a,      /* _q36382@56 */
                            const int* irow, const int* icol, const char* check,
                            const double* x, double* y, char* record, int* ifail,
                            int trans_len, int check_len, int record_len);

/**
 * @brief Host wrapper of F11XEF(), exported as `_q52022@40`: every argument by address,
 *        followed by the lengths of the character arguments. The wrapper poisons the outputs
 *        F11XEF writes, calls F11XEF and reports a disagreement between the returned IFAIL and
 *        the message record.
 * @param n, nnz, a, irow, icol, check, x, y, ifail, check_len as in F11XEF()
 * @return the final IFAIL
 */
KIV_API int KIV_CALL F11XEF_HOST(const int* n, const int* nnz, const double* a,     /* _q52022@40 */
                                 const int* irow, const int* icol, const char* check,
                                 const double* x, double* y, int* ifail, int check_len);

/**
 * @brief y = A x for a real symmetric matrix in symmetric coordinate storage (SCS). Exported
 *        as `_q65037@48`.
 *
 * Symmetric coordinate storage (SCS) holds the lower triangle (ICOL(k) <= IROW(k)) of a
 * symmetric or Hermitian matrix, sorted by row, then column, without repeated locations. An
 * off-diagonal entry acts in both triangles. Y is not computed on error.
 *
 * @param[in]     n          order of A, >= 1
 * @param[in]     nnz        number of entries, 1 <= NNZ <= N(N+1)/2
 * @param[in]     a          the NNZ values
 * @param[in]     irow       the NNZ row indices, 1..N, sorted
 * @param[in]     icol       the NNZ column indices, 1..IROW(k), sorted within a row
 * @param[in]     check      'C' check the storage first, 'N' trust its order
 * @param[in]     x          the vector x, N values
 * @param[out]    y          the product, N values
 * @param[out]    record     the message record, at least 200 characters: "NONE" on success,
 *                           else the routine name, the error number, the message label and
 *                           its values
 * @param[in,out] ifail      on entry how an error is reported (0, -1, 1, 11 or -13: see the
 *                           conventions of kiv2.h); on exit 0 or an error number listed
 *                           under IFAIL
 * @param[in]     check_len  length of CHECK, >= 1 (only its first character is read)
 * @param[in]     record_len length of RECORD: 200
 * @return the final IFAIL
 * @par IFAIL
 * - 1: CHECK not C or N
 * - 2: N < 1, NNZ < 1 or NNZ > N(N+1)/2
 * - 3: an index out of range, an entry out of order or a repeated location
 * @par Example
 * examples/sparse_solve.c; tests/sparse/products_test.cpp; the kivhost tour stop
 * "Coordinate storage and a product".
 */
KIV_API int KIV_CALL F11XEF(int n, int nnz, const double* a, const int* irow,        /* _q65037@48 */
                            const int* icol, const char* check, const double* x, double* y,
                            char* record, int* ifail, int check_len, int record_len);

/**
 * @brief Host wrapper of F11XNF(), exported as `_q19507@48`: every argument by address,
 *        followed by the lengths of the character arguments. The wrapper poisons the outputs
 *        F11XNF writes, calls F11XNF and reports a disagreement between the returned IFAIL and
 *        the message record.
 * @param trans, n, nnz, a, irow, icol, check, x, y, ifail, trans_len, check_len as in F11XNF()
 * @return the final IFAIL
 */
KIV_API int KIV_CALL F11XNF_HOST(const char* trans, const int* n, const int* nnz,    /* _q19507@48 */
                                 const kiv2_complex* a, const int* irow, const int* icol,
                                 const char* check, const kiv2_complex* x, kiv2_complex* y,
                                 int* ifail, int trans_len, int check_len);

/**
 * @brief y = A x or y = A^H x for a complex matrix in coordinate storage (CS). Exported as
 *        `_q74286@56`.
 *
 * As F11XAF(), with complex A, X and Y, and TRANS = 'T' giving y = A^H x (the conjugate
 * transpose) in place of A^T x. The text of F11XAF follows.
 *
 * @copydetails F11XAF
 */
KIV_API int KIV_CALL F11XNF(const char* trans, int n, int nnz, const kiv2_complex* a, /* _q74286@56 */
                            const int* irow, const int* icol, const char* check,
                            const kiv2_complex* x, kiv2_complex* y, char* record, int* ifail,
                            int trans_len, int check_len, int record_len);

/**
 * @brief Host wrapper of F11XSF(), exported as `_q30820@40`: every argument by address,
 *        followed by the lengths of the character arguments. The wrapper poisons the outputs
 *        F11XSF writes, calls F11XSF and reports a disagreement between the returned IFAIL and
 *        the message record.
 * @param n, nnz, a, irow, icol, check, x, y, ifail, check_len as in F11XSF()
 * @return the final IFAIL
 */
KIV_API int KIV_CALL F11XSF_HOST(const int* n, const int* nnz, const kiv2_complex* a, /* _q30820@40 */
                                 const int* irow, const int* icol, const char* check,
                                 const kiv2_complex* x, kiv2_complex* y, int* ifail,
                                 int check_len);

/**
 * @brief y = A x for a complex Hermitian matrix in symmetric coordinate storage (SCS).
 *        Exported as `_q19079@48`.
 *
 * As F11XEF(), with complex A, X and Y, the matrix Hermitian: a stored off-diagonal entry a
 * acts as a below the diagonal and conj(a) above. The text of F11XEF follows.
 *
 * @copydetails F11XEF
 */
KIV_API int KIV_CALL F11XSF(int n, int nnz, const kiv2_complex* a, const int* irow,  /* _q19079@48 */
                            const int* icol, const char* check, const kiv2_complex* x,
                            kiv2_complex* y, char* record, int* ifail, int check_len,
                            int record_len);

#endif /* KIV2_SPARSE_H */
