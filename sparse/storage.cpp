// Coordinate storage: the sorted-storage check, and F11ZAF, F11ZBF, F11ZNF,
// F11ZPF, which bring an arbitrary list of entries into valid CS or SCS
// form (one template over the value type and the format).
#include "sparse/storage.hpp"

#include <algorithm>
#include <type_traits>

#include "frame/entries.hpp"
#include "frame/option.hpp"
#include "frame/scalar.hpp"
#include "frame/twins.hpp"
#include "frame/wrappers.hpp"
#include "sorting/sorting.hpp"

namespace kiv::sparse {

// For each entry, the row is tested, then the column, then the order and location against the
// entry before it, all after the size tests; the first failing test of the first failing entry is
// reported.
StorageCheck check_sorted_storage(int n, int nnz, const int* irow, const int* icol, bool sym) {
  if (n < 1) return {1, 0};
  if (nnz < 1) return {2, 0};
  // The bound is formed in double because N*N overflows int from N = 46341 on; for SCS and N = 3
  // the bound is 6.
  const double dn = n;
  if (nnz > (sym ? dn * (dn + 1.0) / 2.0 : dn * dn)) return {3, 0};
  for (int k = 0; k < nnz; ++k) {
    const int r = irow[k], c = icol[k];
    if (r < 1 || r > n) return {4, k + 1};
    // In SCS a column above the row is out of range, so only the lower triangle passes.
    if (c < 1 || c > (sym ? r : n)) return {5, k + 1};
    if (k > 0) {
      const int pr = irow[k - 1], pc = icol[k - 1];
      // Order is tested before duplication: after (2, 3), the entry (2, 1) gives code 6, and (2,
      // 3) again gives code 7.
      if (r < pr || (r == pr && c < pc)) return {6, k + 1};
      if (r == pr && c == pc) return {7, k + 1};
    }
  }
  return {};
}

namespace {

// The duplicate and zero texts show the location rather than the position, because the entries
// have already been reordered when these are found.
#define KIV_TEXT_DUPLICATE_ENTRY                                            \
  " ** On entry, a duplicate entry has been found in row I and column J:\n" \
  "    I = %16ld, J = %16ld."
#define KIV_TEXT_ZERO_ENTRY                                            \
  " ** On entry, a zero entry has been found in row I and column J:\n" \
  "    I = %16ld, J = %16ld."
// The general and symmetric tables differ only in the DUP and ZERO texts and in the column range
// text.
#define KIV_SORT_MESSAGES(M, DUP, ZERO, COL_RANGE)                                  \
  M(n_small, KIV_TEXT_N_SMALL) M(nnz_negative, " ** On entry, NNZ .lt. 0: NNZ =%16ld.") \
  M(dup, DUP) M(zero, ZERO) M(row_range, KIV_TEXT_ROW_RANGE) M(col_range, COL_RANGE)   \
  M(duplicate_entry, KIV_TEXT_DUPLICATE_ENTRY) M(zero_entry, KIV_TEXT_ZERO_ENTRY)
#define KIV_GENERAL_SORT_MESSAGES(M)                                          \
  KIV_SORT_MESSAGES(M, " ** On entry, DUP .ne. 'R', 'S', or 'F': DUP = '%s'.", \
                    " ** On entry, ZERO .ne. 'R', 'K', or 'F': ZERO   = '%s'.", \
                    KIV_TEXT_CS_COL_RANGE)
#define KIV_SYMMETRIC_SORT_MESSAGES(M)                                  \
  KIV_SORT_MESSAGES(M, " ** On entry, DUP .ne. 'R' or 'S': DUP = '%s'.", \
                    " ** On entry, ZERO .ne. 'R' or 'K': ZERO = '%s' .", KIV_TEXT_SCS_COL_RANGE)
KIV_NAMED_MESSAGES(GeneralMessages, KIV_GENERAL_SORT_MESSAGES);
KIV_NAMED_MESSAGES(SymmetricMessages, KIV_SYMMETRIC_SORT_MESSAGES);
#undef KIV_TEXT_DUPLICATE_ENTRY
#undef KIV_TEXT_ZERO_ENTRY
#undef KIV_SORT_MESSAGES
#undef KIV_GENERAL_SORT_MESSAGES
#undef KIV_SYMMETRIC_SORT_MESSAGES

// Stable counting sort of the entries by KEY (values in [1, N]), carrying
// A and OTHER along: KEY becomes a rank vector, the entries move by it, and
// KEY is rewritten from the bucket bounds in ISTR.
template <class T>
void counting_pass(int n, int nnz, int* key, T* a, int* other, int* istr, int* iwork) {
  // Counts the entries per key; KEY must lie in [1, N], which the range checks before the sort
  // ensure.
  std::fill(iwork, iwork + n, 0);
  for (int k = 0; k < nnz; ++k) ++iwork[key[k] - 1];
  istr[0] = 1;
  // ISTR (N + 1 elements) gets the 1-based start of each bucket: keys 2, 1, 2 with N = 2 give
  // counts 1, 2 and ISTR = 1, 2, 4.
  for (int c = 0; c < n; ++c) istr[c + 1] = istr[c] + iwork[c];
  std::copy(istr, istr + n, iwork);
  // Each entry takes the next free place of its bucket, in input order, which keeps the sort
  // stable; the keys above become ranks 2, 1, 3.
  for (int k = 0; k < nnz; ++k) key[k] = iwork[key[k] - 1]++;
  // A permutation by construction.
  sorting::permute(key, nnz, a, other);
  // KEY held ranks, not keys, so it is rebuilt: bucket c + 1 covers positions ISTR(c) to ISTR(c +
  // 1) - 1, and all of them are given key c + 1.
  for (int c = 0; c < n; ++c) std::fill(key + istr[c] - 1, key + istr[c + 1] - 1, c + 1);
}

// The body of the four routines.  SYM: SCS (ICOL(k) in [1, IROW(k)], the SCS
// messages); FAIL_OPTIONS: DUP = 'F' and ZERO = 'F' accepted.
template <bool sym, class T>
int sort_storage(const char* name, bool fail_options, int n, int* nnz, T* a, int* irow,
                 int* icol, const char* dup, const char* zero, int* istr, int* iwork,
                 char* record, int* ifail, int dup_len, int zero_len, int record_len) {
  const auto msg = std::conditional_t<sym, SymmetricMessages, GeneralMessages>{};
  Reporter rep(name, record, record_len);
  // Validation runs in this order: N, NNZ, then every entry's row and column (IFAIL 2), and only
  // then the DUP and ZERO letters, so a bad index hides a bad option.
  if (n < 1) return rep.finish(ifail, 1, msg.n_small, n);
  if (*nnz < 0) return rep.finish(ifail, 1, msg.nnz_negative, *nnz);
  int count = *nnz;
  for (int k = 0; k < count; ++k) {
    if (irow[k] < 1 || irow[k] > n) return rep.finish(ifail, 2, msg.row_range, k + 1, irow[k], n);
    if (icol[k] < 1 || icol[k] > (sym ? irow[k] : n))
      return rep.finish(ifail, 2, msg.col_range, k + 1, icol[k], sym ? irow[k] : n);
  }
  const Option dup_option(dup, dup_len), zero_option(zero, zero_len);
  const char d = dup_option.letter(), z = zero_option.letter();
  // 'F' is refused unless FAIL_OPTIONS is set; any other letter is refused with IFAIL 1.
  if (d != 'R' && d != 'S' && !(d == 'F' && fail_options))
    return rep.finish(ifail, 1, msg.dup, dup_option.shown().text);
  if (z != 'R' && z != 'K' && !(z == 'F' && fail_options))
    return rep.finish(ifail, 1, msg.zero, zero_option.shown().text);

  // With fewer than two entries, the list is already sorted and holds no duplicate.
  if (count > 1) {
    // The column pass runs first and the row pass second; the stable second pass keeps each row's
    // columns in column order, giving rows ascending and columns ascending within them.
    counting_pass(n, count, icol, a, irow, istr, iwork);
    counting_pass(n, count, irow, a, icol, istr, iwork);

    // Merge entries at one location into the first of them.
    int m = 0;
    // M indexes the last kept entry. Under 'R', the entry first in the input survives: values 2
    // then 5 at (1, 1) keep 2, while 'S' gives 7.
    for (int k = 1; k < count; ++k) {
      if (irow[k] != irow[m] || icol[k] != icol[m]) {
        ++m;
        a[m] = a[k];
        irow[m] = irow[k];
        icol[m] = icol[k];
      } else if (d == 'F') {
        // Nothing was merged before the first duplicate: the arrays hold
        // all NNZ entries, sorted.
        return rep.finish(ifail, 3, msg.duplicate_entry, irow[k], icol[k]);
      } else if (d == 'S') {
        // Summed values may cancel to zero; the zero pass after the merge then treats them as zero
        // entries.
        a[m] += a[k];
      }
    }
    count = m + 1;
  }

  // 'K' keeps zero entries, 'R' drops them by compacting in place, and 'F' fails on the first one
  // with IFAIL 4. Values 3 and -3 summed under 'S' leave no entry under 'R'.
  if (z != 'K') {
    int m = 0;
    for (int k = 0; k < count; ++k) {
      if (a[k] == T{}) {
        if (z == 'F') {
          // NNZ follows the merge, so that the arrays and NNZ describe the
          // same entries.
          *nnz = count;
          return rep.finish(ifail, 4, msg.zero_entry, irow[k], icol[k]);
        }
        continue;
      }
      a[m] = a[k];
      irow[m] = irow[k];
      icol[m] = icol[k];
      ++m;
    }
    // COUNT may reach 0 when every entry was zero; ISTR then holds 1 throughout and NNZ returns as
    // 0.
    count = m;
  }

  // ISTR(i) ends as the 1-based position of row i's first entry, and ISTR(N + 1) as COUNT + 1;
  // rows 1, 1, 3 with N = 3 give 1, 3, 3, 4.
  std::fill(iwork, iwork + n, 0);
  for (int k = 0; k < count; ++k) ++iwork[irow[k] - 1];
  istr[0] = 1;
  for (int i = 0; i < n; ++i) istr[i + 1] = istr[i] + iwork[i];
  *nnz = count;
  return rep.finish(ifail);
}

}  // namespace

template <class T>
int sort_general(int n, int* nnz, T* a, int* irow, int* icol, const char* dup, const char* zero,
                 int* istr, int* iwork, char* record, int* ifail, int dup_len, int zero_len,
                 int record_len) {
  // The general routine accepts the 'F' options for both value types.
  return sort_storage<false>(Twin<T>::name.F11ZAF, true, n, nnz, a, irow, icol, dup, zero, istr,
                             iwork, record, ifail, dup_len, zero_len, record_len);
}

// The real routine refuses the 'F' options, the complex one takes them.
template <class T>
int sort_symmetric(int n, int* nnz, T* a, int* irow, int* icol, const char* dup,
                   const char* zero, int* istr, int* iwork, char* record, int* ifail, int dup_len,
                   int zero_len, int record_len) {
  return sort_storage<true>(Twin<T>::name.F11ZBF, kIsComplex<T>, n, nnz, a, irow, icol, dup, zero,
                            istr, iwork, record, ifail, dup_len, zero_len, record_len);
}

// The wrappers of F11ZAF, F11ZNF and F11ZPF: ISTR and IWORK poisoned.
template <class T, class Body>
int sort_storage_host(const char* name, Body body, const int* n, int* nnz, T* a, int* irow,
                      int* icol, const char* dup, const char* zero, int* istr, int* iwork,
                      int* ifail) {
  return host_call(
      name, ifail,
      [&] {
        // N + 1 elements without forming N + 1, which overflows at INT_MAX.
        POISON_INTEGERS(*n, istr);
        if (*n >= 0) POISON_INTEGER(istr + *n);
        POISON_INTEGERS(*n, iwork);
      },
      [&](char* rec) {
        // The host entries pass no string lengths, so DUP and ZERO are read with length 1.
        return body(*n, nnz, a, irow, icol, dup, zero, istr, iwork, rec, ifail, 1, 1,
                    KIV2_RECORD_LEN);
      });
}

template <class T>
int sort_general_host(const int* n, int* nnz, T* a, int* irow, int* icol, const char* dup,
                      const char* zero, int* istr, int* iwork, int* ifail) {
  return sort_storage_host(Twin<T>::name.F11ZAF, Twin<T>::F11ZAF, n, nnz, a, irow, icol, dup,
                           zero, istr, iwork, ifail);
}

}  // namespace kiv::sparse

#define KIV_SORT_PARAMS                                                                   \
  (int n, int* nnz, T* a, int* irow, int* icol, const char* dup, const char* zero, int* istr, \
   int* iwork, char* record, int* ifail, int dup_len, int zero_len, int record_len)
#define KIV_SORT_ARGS \
  (n, nnz, a, irow, icol, dup, zero, istr, iwork, record, ifail, dup_len, zero_len, record_len)
KIV_TWIN_ENTRIES(int, F11ZAF, F11ZNF, kiv::sparse::sort_general, KIV_SORT_PARAMS, KIV_SORT_ARGS)
KIV_TWIN_ENTRIES(int, F11ZBF, F11ZPF, kiv::sparse::sort_symmetric, KIV_SORT_PARAMS, KIV_SORT_ARGS)
#undef KIV_SORT_PARAMS
#undef KIV_SORT_ARGS
KIV_TWIN_ENTRIES(int, F11ZAF_HOST, F11ZNF_HOST, kiv::sparse::sort_general_host,
                 (const int* n, int* nnz, T* a, int* irow, int* icol, const char* dup,
                  const char* zero, int* istr, int* iwork, int* ifail, int, int),
                 (n, nnz, a, irow, icol, dup, zero, istr, iwork, ifail))

extern "C" int KIV_CALL F11ZPF_HOST(const int* n, int* nnz, kiv2_complex* a, int* irow,
                                    int* icol, const char* dup, const char* zero, int* istr,
                                    int* iwork, int* ifail, int, int) {
  // The complex symmetric host entry is written out by hand, with its routine name as a literal,
  // over the same poisoning wrapper.
  return kiv::sparse::sort_storage_host("F11ZPF", F11ZPF, n, nnz, a, irow, icol, dup, zero, istr,
                                        iwork, ifail);
}
