// Coordinate storage: the sorted-storage check that every sparse routine
// runs on its matrix before use, its message texts and its report.
//
// A matrix of order N with NNZ entries is held in A(1..NNZ), IROW(1..NNZ),
// ICOL(1..NNZ).  In coordinate storage (CS) it is valid when N >= 1,
// 1 <= NNZ <= N*N, every index lies in [1, N], the entries are ordered by
// row and then by column, and no location repeats.  Symmetric coordinate
// storage (SCS) holds the lower triangle only: NNZ <= N*(N+1)/2 and
// 1 <= ICOL(k) <= IROW(k).
#pragma once

#include "frame/errors.hpp"

namespace kiv::sparse {

// Outcome of the check: CODE 0 valid, 1 N < 1, 2 NNZ < 1, 3 NNZ above the
// bound of the format (compared in double), 4 row index out of range,
// 5 column index out of range (SCS: also above the row), 6 entry out of
// order, 7 duplicate location.  For codes 4 to 7, I is the 1-based index of
// the first offending entry (its row tested before its column, both before
// the order and duplicate tests); otherwise 0.
struct StorageCheck {
  int code = 0;
  int i = 0;
};

// SYM false: CS; true: SCS.  IROW and ICOL are read for NNZ entries only
// when N and NNZ pass.
StorageCheck check_sorted_storage(int n, int nnz, const int* irow, const int* icol, bool sym);

}  // namespace kiv::sparse

// The texts of the check, literals so that a routine checking a factor
// read back from its arrays can append its advice to them.
#define KIV_TEXT_N_SMALL " ** On entry, N .lt. 1: N =%16ld."
#define KIV_TEXT_NNZ_SMALL " ** On entry, NNZ .lt. 1: NNZ =%16ld."
#define KIV_TEXT_CS_NNZ_LARGE " ** On entry, NNZ .gt. N**2:\n    NNZ =%16ld N =%16ld."
#define KIV_TEXT_SCS_NNZ_LARGE " ** On entry, NNZ .gt. N*(N+1)/2:\n    NNZ =%16ld N =%16ld."
#define KIV_TEXT_ROW_RANGE                         \
  " ** On entry, IROW(I) .lt. 1 or IROW(I) .gt. N:\n" \
  "    I = %16ld, IROW(I) = %16ld, N = %16ld."
#define KIV_TEXT_CS_COL_RANGE                      \
  " ** On entry, ICOL(I) .lt. 1 or ICOL(I) .gt. N:\n" \
  "    I = %16ld, ICOL(I) = %16ld, N = %16ld."
#define KIV_TEXT_SCS_COL_RANGE                           \
  " ** On entry, ICOL(I) .lt. 1 or ICOL(I) .gt. IROW(I):\n" \
  "    I =%16ld, ICOL(I) =%16ld, IROW(I) =%16ld."
#define KIV_TEXT_ORDER " ** On entry, A(I) is out of order:\n    I =%16ld."
#define KIV_TEXT_DUPLICATE \
  " ** On entry, the location (IROW(I), ICOL(I)) is a duplicate:\n    I =%16ld."
// The options of the routines that check storage on request and apply or
// solve with a matrix.
#define KIV_TEXT_CHECK_OPTION " ** On entry, CHECK .ne. 'C' or 'N': CHECK = '%s'."
#define KIV_TEXT_TRANS_OPTION " ** On entry, TRANS .ne. 'N' or 'T': TRANS = '%s'."

// The rows of a message table (KIV_NAMED_MESSAGES) for the check: the size
// rows (codes 1-3) and the entry rows (codes 4-7), S appended to each
// entry text.  A table that has other messages between them lists the two
// parts apart.
#define KIV_CS_SIZE_ROWS(M) \
  M(n_small, KIV_TEXT_N_SMALL) M(nnz_small, KIV_TEXT_NNZ_SMALL) M(nnz_large, KIV_TEXT_CS_NNZ_LARGE)
#define KIV_SCS_SIZE_ROWS(M) \
  M(n_small, KIV_TEXT_N_SMALL) M(nnz_small, KIV_TEXT_NNZ_SMALL) M(nnz_large, KIV_TEXT_SCS_NNZ_LARGE)
#define KIV_CS_ENTRY_ROWS(M, S)                                                   \
  M(row_range, KIV_TEXT_ROW_RANGE S) M(col_range, KIV_TEXT_CS_COL_RANGE S)         \
  M(order, KIV_TEXT_ORDER S) M(duplicate, KIV_TEXT_DUPLICATE S)
#define KIV_SCS_ENTRY_ROWS(M, S)                                                  \
  M(row_range, KIV_TEXT_ROW_RANGE S) M(col_range, KIV_TEXT_SCS_COL_RANGE S)        \
  M(order, KIV_TEXT_ORDER S) M(duplicate, KIV_TEXT_DUPLICATE S)
#define KIV_CS_CHECK_ROWS(M, S) KIV_CS_SIZE_ROWS(M) KIV_CS_ENTRY_ROWS(M, S)
#define KIV_SCS_CHECK_ROWS(M, S) KIV_SCS_SIZE_ROWS(M) KIV_SCS_ENTRY_ROWS(M, S)

namespace kiv::sparse {

// The check's messages of a table that holds them under other names.
struct StorageMessages {
  Message n_small, nnz_small, nnz_large, row_range, col_range, order, duplicate;
};

// Reports entry I (1-based, into IROW and ICOL) as failing check CODE
// (4-7) with IERR, from the entry rows of MSG.  The SCS column message
// (SYM) shows IROW(I) where the CS one shows N.
template <class Msgs>
void report_entry(Reporter& rep, const Msgs& msg, int code, int i, int n, const int* irow,
                  const int* icol, int ierr, bool sym) {
  const int at = i - 1;
  switch (code) {
    case 4: rep.fail(ierr, msg.row_range, i, irow[at], n); break;
    case 5: rep.fail(ierr, msg.col_range, i, icol[at], sym ? irow[at] : n); break;
    case 6: rep.fail(ierr, msg.order, i); break;
    default: rep.fail(ierr, msg.duplicate, i); break;
  }
}

// Reports the failed check C of a matrix (SYM for SCS): codes 1-3 with
// IERR_SIZE, 4-7 with IERR_ENTRY, from the rows of MSG.
template <class Msgs>
void report_storage(Reporter& rep, const Msgs& msg, StorageCheck c, int n, int nnz,
                    const int* irow, const int* icol, int ierr_size, int ierr_entry, bool sym) {
  switch (c.code) {
    case 1: rep.fail(ierr_size, msg.n_small, n); break;
    case 2: rep.fail(ierr_size, msg.nnz_small, nnz); break;
    case 3: rep.fail(ierr_size, msg.nnz_large, nnz, n); break;
    default: report_entry(rep, msg, c.code, c.i, n, irow, icol, ierr_entry, sym); break;
  }
}

// Checks the storage and reports a failure as report_storage does; true
// when the storage is valid.
template <class Msgs>
bool storage_ok(Reporter& rep, const Msgs& msg, int n, int nnz, const int* irow,
                const int* icol, int ierr_size, int ierr_entry, bool sym) {
  const StorageCheck c = check_sorted_storage(n, nnz, irow, icol, sym);
  if (c.code == 0) return true;
  report_storage(rep, msg, c, n, nnz, irow, icol, ierr_size, ierr_entry, sym);
  return false;
}

}  // namespace kiv::sparse
