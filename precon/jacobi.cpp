// The preconditioner of NITER Jacobi iterations: F11DKF, F11DXF, real and
// complex, one template over the scalar.
#include <algorithm>

#include "frame/entries.hpp"
#include "frame/option.hpp"
#include "frame/scalar.hpp"
#include "frame/twins.hpp"
#include "frame/wrappers.hpp"
#include "precon/checks.hpp"
#include "sparse/storage.hpp"

namespace kiv::precon {
namespace {

// Each M(name, text) pairs a member name with its message format. The storage entries are passed
// to the sparse checks below; the rest are raised here with IFAIL 1, 4 or 5.
#define KIV_JACOBI_MESSAGES(M)                                                     \
  M(store, " ** On entry, STORE .ne. 'N' or 'S': STORE = '%s'.")                  \
  M(trans, KIV_TEXT_TRANS_OPTION)                                                  \
  M(init, " ** On entry, INIT .ne. 'N' or 'I': INIT = '%s' .")                    \
  M(check, " ** On entry, CHECK .ne. 'N' or 'C': CHECK = '%s'.")                  \
  M(niter, " ** On entry, NITER .lt. 1: NITER =%16ld.")                           \
  M(n_small, KIV_TEXT_N_SMALL) M(nnz_small, KIV_TEXT_NNZ_SMALL)                    \
  M(nnz_large, KIV_TEXT_CS_NNZ_LARGE) M(nnz_large_sym, KIV_TEXT_SCS_NNZ_LARGE)     \
  M(row_range, KIV_TEXT_ROW_RANGE) M(col_range, KIV_TEXT_CS_COL_RANGE)             \
  M(col_range_sym, KIV_TEXT_SCS_COL_RANGE) M(order, KIV_TEXT_ORDER)                \
  M(duplicate, KIV_TEXT_DUPLICATE)                                                 \
  M(diag_zero, " ** On entry, the element DIAG(I) is zero:\n    I =%16ld.")       \
  M(diag_missing,                                                                  \
    " ** On entry, the diagonal element of the I-th row is zero or missing:\n    I =%16ld.")
KIV_NAMED_MESSAGES(JacobiMessages, KIV_JACOBI_MESSAGES);
#undef KIV_JACOBI_MESSAGES

// Y := op(A) X by the products, CHECK "No check", soft IFAIL.
template <class T>
int product(bool sym, char trans, int n, int nnz, const T* a, const int* irow, const int* icol,
            const T* x, T* y) {
  // The product writes its messages into this local record, so none of them reaches the caller's
  // RECORD, and jacobi turns a nonzero return into its own entry report. The trailing lengths are
  // those of TRANS (1), "No check" (8) and the record.
  char rec[KIV2_RECORD_LEN + 1];
  int ifail = 1;
  const char t[2] = {trans, 0};
  // The symmetric product takes no TRANS, so for STORE = 'S' the TRANS letter is validated but has
  // no effect.
  return sym ? Twin<T>::F11XEF(n, nnz, a, irow, icol, "No check", x, y, rec, &ifail, 8,
                               KIV2_RECORD_LEN)
             : Twin<T>::F11XAF(t, n, nnz, a, irow, icol, "No check", x, y, rec, &ifail, 1, 8,
                               KIV2_RECORD_LEN);
}

}  // namespace

// Checks the options and NITER (IFAIL 1), then optionally the storage and DIAG. Starting from x =
// D^-1 y, it runs NITER - 1 further steps of x := (y - A x + D x) / D. Example: N = 1, A = [2], Y
// = [4]; then x = 2, A x = 4 and (4 - 4 + 2*2) / 2 = 2, the fixed point.
template <class T>
int jacobi(const char* store, const char* trans, const char* init, int niter, int n, int nnz,
           const T* a, const int* irow, const int* icol, const char* check, const T* y, T* x,
           T* diag, T* work, char* record, int* ifail, int store_len, int trans_len,
           int init_len, int check_len, int record_len) {
  constexpr JacobiMessages msg;
  // The reported routine name comes from Twin<T>, so it follows the scalar.
  Reporter rep(Twin<T>::name.F11DKF, record, record_len);
  const Option st(store, store_len), tr(trans, trans_len), in(init, init_len),
      ck(check, check_len);
  if (!st.is_one_of("NS")) return rep.finish(ifail, 1, msg.store, st.shown().text);
  if (!tr.is_one_of("NT")) return rep.finish(ifail, 1, msg.trans, tr.shown().text);
  if (!in.is_one_of("NI")) return rep.finish(ifail, 1, msg.init, in.shown().text);
  if (!ck.is_one_of("NC")) return rep.finish(ifail, 1, msg.check, ck.shown().text);
  if (niter < 1) return rep.finish(ifail, 1, msg.niter, niter);
  const bool sym = st.letter() == 'S';
  // The check's messages of the storage STORE names.
  const sparse::StorageMessages storage{msg.n_small,
                                        msg.nnz_small,
                                        sym ? msg.nnz_large_sym : msg.nnz_large,
                                        msg.row_range,
                                        sym ? msg.col_range_sym : msg.col_range,
                                        msg.order,
                                        msg.duplicate};
  // Reports entry I (1-based) under CODE with the storage's messages and returns the finished
  // IFAIL.
  auto entry_fail = [&](int code, int i) {
    sparse::report_entry(rep, storage, code, i, n, irow, icol, 3, sym);
    return rep.finish(ifail);
  };
  // Only with CHECK = 'C' are the storage and a supplied DIAG checked. A zero in DIAG given with
  // INIT = 'N' is IFAIL 4, while a zero found by INIT = 'I' is IFAIL 5 further down.
  if (ck.letter() == 'C') {
    if (!sparse::storage_ok(rep, storage, n, nnz, irow, icol, 2, 3, sym)) return rep.finish(ifail);
    if (in.letter() == 'N')
      for (int i = 0; i < n; ++i)
        if (diag[i] == T{}) return rep.finish(ifail, 4, msg.diag_zero, i + 1);
  }
  // N < 1 stops here, before DIAG, X or WORK is written.
  if (n < 1) return rep.finish(ifail);
  if (in.letter() == 'I') {
    // DIAG is rebuilt from zero, and when a row stores its diagonal more than once the last stored
    // entry wins.
    std::fill(diag, diag + n, T{});
    for (int k = 0; k < nnz; ++k) {
      // Only the row is range-checked, because it alone indexes DIAG; the column is only compared.
      if (!in_range(irow[k], n)) return entry_fail(4, k + 1);
      if (irow[k] == icol[k]) diag[irow[k] - 1] = a[k];
    }
    for (int i = 0; i < n; ++i)
      if (diag[i] == T{}) return rep.finish(ifail, 5, msg.diag_missing, i + 1);
  }
  // Jacobi on A^H divides by the conjugate diagonal.
  const bool adjoint = !sym && tr.letter() == 'T';
  auto d = [&](int i) { return adjoint ? conj(diag[i]) : diag[i]; };
  // With NITER = 1 this is the whole result and no product is formed.
  for (int i = 0; i < n; ++i) x[i] = y[i] / d(i);
  // Each later step costs one product A x into WORK.
  for (int it = 1; it < niter; ++it) {
    if (product(sym, tr.letter(), n, nnz, a, irow, icol, x, work) != 0) {
      // Only unchecked storage gets here; the product kept to 1..N.
      for (int k = 0; k < nnz; ++k)
        if (!in_range(irow[k], n) || !in_range(icol[k], n) || (sym && icol[k] > irow[k]))
          return entry_fail(in_range(irow[k], n) ? 5 : 4, k + 1);
      // Reached only when the scan finds no offending entry; entry 1 is then reported under code
      // 4.
      return entry_fail(4, 1);
    }
    // Adding back D x cancels the diagonal's share of A x, which leaves x = D^-1 (y - (A - D) x).
    // X is overwritten in place, and each element uses only its own old value and its own WORK
    // entry.
    for (int i = 0; i < n; ++i) x[i] = (y[i] - work[i] + mul(d(i), x[i])) / d(i);
  }
  return rep.finish(ifail);
}

// Dereferences the scalars and passes 1 as each option's length with a record of KIV2_RECORD_LEN;
// the first lambda poisons the N entries of X and WORK.
template <class T>
int jacobi_host(const char* store, const char* trans, const char* init, const int* niter,
                const int* n, const int* nnz, const T* a, const int* irow, const int* icol,
                const char* check, const T* y, T* x, T* diag, T* work, int* ifail) {
  return host_call(
      Twin<T>::name.F11DKF, ifail,
      [&] {
        poison(*n, x);
        poison(*n, work);
      },
      [&](char* rec) {
        return jacobi(store, trans, init, *niter, *n, *nnz, a, irow, icol, check, y, x, diag,
                      work, rec, ifail, 1, 1, 1, 1, KIV2_RECORD_LEN);
      });
}

}  // namespace kiv::precon

// One exported name per scalar, each forwarding to jacobi<T>. The host pair below forwards to
// jacobi_host and ignores its four trailing lengths.
KIV_TWIN_ENTRIES(int, F11DKF, F11DXF, kiv::precon::jacobi,
                 (const char* store, const char* trans, const char* init, int niter, int n,
                  int nnz, const T* a, const int* irow, const int* icol, const char* check,
                  const T* y, T* x, T* diag, T* work, char* record, int* ifail, int store_len,
                  int trans_len, int init_len, int check_len, int record_len),
                 (store, trans, init, niter, n, nnz, a, irow, icol, check, y, x, diag, work,
                  record, ifail, store_len, trans_len, init_len, check_len, record_len))
KIV_TWIN_ENTRIES(int, F11DKF_HOST, F11DXF_HOST, kiv::precon::jacobi_host,
                 (const char* store, const char* trans, const char* init, const int* niter,
                  const int* n, const int* nnz, const T* a, const int* irow, const int* icol,
                  const char* check, const T* y, T* x, T* diag, T* work, int* ifail, int, int,
                  int, int),
                 (store, trans, init, niter, n, nnz, a, irow, icol, check, y, x, diag, work,
                  ifail))
