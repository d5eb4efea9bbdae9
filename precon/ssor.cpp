// SSOR preconditioner solve: F11DDF, F11DRF (real and complex, one
// template over the scalar) and F11JRF (complex Hermitian); the SSOR row
// structure and sweeps that the one-call drivers share.
#include <algorithm>

#include "frame/entries.hpp"
#include "frame/option.hpp"
#include "frame/scalar.hpp"
#include "frame/twins.hpp"
#include "frame/wrappers.hpp"
#include "precon/checks.hpp"
#include "precon/kernels.hpp"
#include "precon/ssor.hpp"
#include "sparse/storage.hpp"

namespace kiv::precon {

// Counts each row's entries into START(row), then turns the counts into 1-based first positions,
// ending with START(N) = NNZ + 1. These are the rows' ranges only when the entries are stored row
// by row. Example: N = 2 and IROW = {1, 1, 2} give counts {0, 2, 1} and then {1, 3, 4}. Returns
// -(k + 1) for the first entry k whose row is outside 1..N, leaving START partial.
int row_starts(int n, int nnz, const int* irow, int* start) {
  std::fill(start, start + n + 1, 0);
  for (int k = 0; k < nnz; ++k) {
    if (!in_range(irow[k], n)) return -(k + 1);
    ++start[irow[k]];
  }
  // START[0] received no count because rows are 1-based; it seeds the sum with the first position.
  start[0] = 1;
  for (int i = 0; i < n; ++i) start[i + 1] += start[i];
  return 0;
}

// Leaves the N + 1 row starts in IWORK, followed by N diagonal positions (1-based entry, 0 when
// the row has none, the last such entry winning), so IWORK needs 2N + 1. Returns row_starts'
// negative code, else the first row without a diagonal, else 0.
int row_structure(int n, int nnz, const int* irow, const int* icol, int* iwork) {
  const int* start = iwork;
  int* diag = iwork + n + 1;
  if (const int bad = row_starts(n, nnz, irow, iwork); bad != 0) return bad;
  int missing = 0;
  for (int i = 0; i < n; ++i) {
    diag[i] = 0;
    for (int k = start[i] - 1; k < start[i + 1] - 1; ++k)
      if (icol[k] == i + 1) diag[i] = k + 1;
    if (diag[i] == 0 && missing == 0) missing = i + 1;
  }
  return missing;
}

namespace {

// The dispatched sweeps: KIND 0 M x = y, 1 M^H x = y, 2 the Hermitian
// matrix's M x = y; DINV real (2) or of the matrix's type.
template <class T, class R>
int ssor_sweeps(int kind, int n, const T* a, const int* icol, const int* start, const int* dpos,
                int shift, const R* dinv, double omega, const T* y, T* x) {
  const auto& k = factor_kernels().ssor;
  // A real matrix takes the real kernel whatever R is. A complex matrix takes either the
  // complex-DINV kernel or the one for a real DINV.
  const Ssor sweeps = !kIsComplex<T> ? k.real : kIsComplex<R> ? k.complex : k.complex_real_dinv;
  // The kernels take complex arrays as interleaved doubles, so the casts only relabel the storage.
  return sweeps(kind, n, reinterpret_cast<const double*>(a), icol, start, dpos, shift,
                reinterpret_cast<const double*>(dinv), omega, reinterpret_cast<const double*>(y),
                reinterpret_cast<double*>(x));
}

}  // namespace

// DPOS is the diagonal positions row_structure stored after the starts; they already point at the
// diagonal entry, so the shift is 0.
template <class T>
int ssor_solve(bool trans, int n, const T* a, const int* icol, const int* iwork, const T* dinv,
               double omega, const T* y, T* x) {
  return ssor_sweeps(trans ? 1 : 0, n, a, icol, iwork, iwork + n + 1, 0, dinv, omega, y, x);
}

#define KIV_INSTANTIATE(T)                                                                  \
  template int ssor_solve(bool, int, const T*, const int*, const int*, const T*, double, const T*, \
                          T*);
KIV_FOR_SCALARS(KIV_INSTANTIATE)
#undef KIV_INSTANTIATE

int hermitian_ssor_solve(int n, const Complex* a, const int* icol, const int* start,
                         const double* dinv, double omega, const Complex* y, Complex* x) {
  // The diagonal is the last entry of its row: START(i+1) - 1.
  return ssor_sweeps(2, n, a, icol, start, start + 1, -1, dinv, omega, y, x);
}

namespace {

#define KIV_SSOR_MESSAGES(M)                                                           \
  M(trans, KIV_TEXT_TRANS_OPTION) M(check, KIV_TEXT_CHECK_OPTION) KIV_CS_SIZE_ROWS(M) \
  M(omega, KIV_TEXT_OMEGA_RANGE) KIV_CS_ENTRY_ROWS(M, "") M(no_diagonal, KIV_TEXT_NO_DIAGONAL)
KIV_NAMED_MESSAGES(SsorMessages, KIV_SSOR_MESSAGES);
#undef KIV_SSOR_MESSAGES
#define KIV_HERMITIAN_SSOR_MESSAGES(M)                                        \
  M(check, KIV_TEXT_CHECK_OPTION) KIV_SCS_SIZE_ROWS(M) M(omega, KIV_TEXT_OMEGA_RANGE) \
  KIV_SCS_ENTRY_ROWS(M, "") M(no_diagonal, KIV_TEXT_NO_DIAGONAL)
KIV_NAMED_MESSAGES(HermitianSsorMessages, KIV_HERMITIAN_SSOR_MESSAGES);
#undef KIV_HERMITIAN_SSOR_MESSAGES

}  // namespace

// Checks the options (IFAIL 1), then, only with CHECK = 'C', the storage and OMEGA in (0, 2)
// (IFAIL 2); unchecked, OMEGA reaches the sweeps as given. A row out of range or a bad column met
// by the sweeps is IFAIL 3, and a row without a diagonal is IFAIL 4.
template <class T>
int ssor(const char* trans, int n, int nnz, const T* a, const int* irow, const int* icol,
         const T* dinv, double omega, const char* check, const T* y, T* x, int* iwork,
         char* record, int* ifail, int trans_len, int check_len, int record_len) {
  constexpr SsorMessages msg;
  Reporter rep(Twin<T>::name.F11DDF, record, record_len);
  const Option t(trans, trans_len), ck(check, check_len);
  if (!t.is_one_of("NT")) return rep.finish(ifail, 1, msg.trans, t.shown().text);
  if (!ck.is_one_of("CN")) return rep.finish(ifail, 1, msg.check, ck.shown().text);
  if (ck.letter() == 'C') {
    if (!sparse::storage_ok(rep, msg, n, nnz, irow, icol, 2, 3, false)) return rep.finish(ifail);
    if (!(omega > 0.0 && omega < 2.0)) return rep.finish(ifail, 2, msg.omega, omega);
  }
  if (n < 1) return rep.finish(ifail);
  // A negative NNZ counts as no entries, so row 1 is reported as having no diagonal.
  const int missing = row_structure(n, std::max(nnz, 0), irow, icol, iwork);
  // -MISSING is the 1-based entry whose row is out of range; the message shows that entry, its row
  // and N.
  if (missing < 0) return rep.finish(ifail, 3, msg.row_range, -missing, irow[-missing - 1], n);
  // Unchecked storage without a diagonal would have nothing to scale by.
  if (missing > 0) return rep.finish(ifail, 4, msg.no_diagonal, missing);
  // BAD is the 1-based position of the first column outside 1..N. X was left partly solved, so it
  // is poisoned before the report.
  if (const int bad = ssor_solve(t.letter() == 'T', n, a, icol, iwork, dinv, omega, y, x);
      bad != 0) {
    poison(n, x);
    return rep.finish(ifail, 3, msg.col_range, bad, icol[bad - 1], n);
  }
  return rep.finish(ifail);
}

// Uses only the N + 1 row starts of IWORK and a real DINV. With CHECK = 'N', it takes the last
// entry of each non-empty row as the diagonal without looking at its column.
int hermitian_ssor(int n, int nnz, const Complex* a, const int* irow, const int* icol,
                   const double* dinv, double omega, const char* check, const Complex* y,
                   Complex* x, int* iwork, char* record, int* ifail, int check_len,
                   int record_len) {
  constexpr HermitianSsorMessages msg;
  Reporter rep("F11JRF", record, record_len);
  const Option ck(check, check_len);
  if (!ck.is_one_of("CN")) return rep.finish(ifail, 1, msg.check, ck.shown().text);
  if (ck.letter() == 'C') {
    if (!sparse::storage_ok(rep, msg, n, nnz, irow, icol, 2, 3, true)) return rep.finish(ifail);
    if (!(omega > 0.0 && omega < 2.0)) return rep.finish(ifail, 2, msg.omega, omega);
  }
  if (n < 1) return rep.finish(ifail);
  int* start = iwork;
  if (const int bad = row_starts(n, std::max(nnz, 0), irow, start); bad != 0)
    return rep.finish(ifail, 3, msg.row_range, -bad, irow[-bad - 1], n);
  // An empty row has no last entry to take as its diagonal, checked or not.
  for (int i = 0; i < n; ++i)
    if (start[i] == start[i + 1] || (ck.letter() == 'C' && icol[start[i + 1] - 2] != i + 1))
      return rep.finish(ifail, 4, msg.no_diagonal, i + 1);
  if (const int bad = hermitian_ssor_solve(n, a, icol, start, dinv, omega, y, x); bad != 0) {
    poison(n, x);
    // Unlike ssor, the message shows the bad column's row instead of N.
    return rep.finish(ifail, 3, msg.col_range, bad, icol[bad - 1], irow[bad - 1]);
  }
  return rep.finish(ifail);
}

// Dereferences the scalars, gives each option length 1, and poisons the N entries of X in the
// first lambda.
template <class T>
int ssor_host(const char* trans, const int* n, const int* nnz, const T* a, const int* irow,
              const int* icol, const T* dinv, const double* omega, const char* check, const T* y,
              T* x, int* iwork, int* ifail) {
  return host_call(
      Twin<T>::name.F11DDF, ifail, [&] { poison(*n, x); },
      [&](char* rec) {
        return ssor(trans, *n, *nnz, a, irow, icol, dinv, *omega, check, y, x, iwork, rec, ifail,
                    1, 1, KIV2_RECORD_LEN);
      });
}

}  // namespace kiv::precon

// One exported name per scalar, each forwarding to ssor<T>; the host pair ignores its two trailing
// lengths.
KIV_TWIN_ENTRIES(int, F11DDF, F11DRF, kiv::precon::ssor,
                 (const char* trans, int n, int nnz, const T* a, const int* irow, const int* icol,
                  const T* dinv, double omega, const char* check, const T* y, T* x, int* iwork,
                  char* record, int* ifail, int trans_len, int check_len, int record_len),
                 (trans, n, nnz, a, irow, icol, dinv, omega, check, y, x, iwork, record, ifail,
                  trans_len, check_len, record_len))
KIV_TWIN_ENTRIES(int, F11DDF_HOST, F11DRF_HOST, kiv::precon::ssor_host,
                 (const char* trans, const int* n, const int* nnz, const T* a, const int* irow,
                  const int* icol, const T* dinv, const double* omega, const char* check,
                  const T* y, T* x, int* iwork, int* ifail, int, int),
                 (trans, n, nnz, a, irow, icol, dinv, omega, check, y, x, iwork, ifail))

extern "C" {

int KIV_CALL F11JRF(int n, int nnz, const kiv2_complex* a, const int* irow, const int* icol,
                    const double* dinv, double omega, const char* check, const kiv2_complex* y,
                    kiv2_complex* x, int* iwork, char* record, int* ifail, int check_len,
                    int record_len) {
  return kiv::precon::hermitian_ssor(n, nnz, a, irow, icol, dinv, omega, check, y, x, iwork,
                                     record, ifail, check_len, record_len);
}

// Dereferences N, NNZ and OMEGA, gives CHECK length 1, and poisons X and IWORK in the first
// lambda.
int KIV_CALL F11JRF_HOST(const int* n, const int* nnz, const kiv2_complex* a, const int* irow,
                         const int* icol, const double* dinv, const double* omega,
                         const char* check, const kiv2_complex* y, kiv2_complex* x, int* iwork,
                         int* ifail, int) {
  return kiv::host_call(
      "F11JRF", ifail,
      [&] {
        kiv::poison(*n, x);
        POISON_INTEGERS(kiv::poison_count(*n, 1), iwork);
      },
      [&](char* rec) {
        return F11JRF(*n, *nnz, a, irow, icol, dinv, *omega, check, y, x, iwork, rec, ifail, 1,
                      KIV2_RECORD_LEN);
      });
}

}  // extern "C"
