// What the one-call drivers share, nonsymmetric and Hermitian alike: the
// common rows of their message tables, the checks, the workspace rule, and
// the run after the argument checks (the norm of A, the set-up, the
// reverse-communication loop answered by a product or a preconditioner
// solve, the mapping of the inner failures and the monitoring call).  A solver family (the set-up, iteration and
// monitoring routines of one scalar with their product) is a policy class.
#pragma once

#include <algorithm>
#include <complex>
#include <limits>

#include "frame/errors.hpp"
#include "frame/option.hpp"
#include "frame/scalar.hpp"
#include "frame/sizes.hpp"
#include "krylov/setup_checks.hpp"
#include "precon/checks.hpp"
#include "precon/sizes.hpp"
#include "precon/ssor.hpp"
#include "sparse/storage.hpp"

// Rows every driver's message table holds, after the rows of its storage
// check; IREVCM_ROUTINE names the family's iteration routine.
#define KIV_DRIVER_LWORK_ROW(M)                       \
  M(lwork,                                            \
    " ** On entry, LWORK is too small: LWORK =%16ld.\n" \
    "    Minimum required value of LWORK =%16ld.")
#define KIV_DRIVER_MAXITN_ROW(M) M(maxitn, " ** On entry, MAXITN .lt. 1: MAXITN =%16ld.")
#define KIV_DRIVER_NOT_CONVERGED_ROW(M) \
  M(not_converged, " ** The solution has not converged after%7ld iterations.")
#define KIV_DRIVER_SERIOUS_ROWS(M, IREVCM_ROUTINE)                                       \
  M(internal,                                                                           \
    " ** A serious error has occurred in an internal call to %6s: IFAIL =%6ld\n"        \
    "    Check all subroutine calls and array sizes. Seek expert help.")                \
  M(irevcm,                                                                             \
    " ** A serious error has occurred in an internal call to " IREVCM_ROUTINE            \
    ": IREVCM =%6ld\n"                                                                  \
    "    Check all subroutine calls and array sizes. Seek expert help.")
// The rows of a driver built on A alone: PRECON, OMEGA and the diagonal.
#define KIV_DRIVER_PRECON_ROWS(M)                                                  \
  M(precon, " ** On entry, PRECON .ne. 'N', 'J' or 'S': PRE  CON = '%s'.")        \
  M(omega, KIV_TEXT_OMEGA_RANGE) M(no_diagonal, KIV_TEXT_NO_DIAGONAL)              \
  M(zero_diagonal, " ** The matrix A has a zero diagonal entry in row%16ld.")
#define KIV_DRIVER_LA_ROW(M) M(la, KIV_TEXT_LA_SMALL)

namespace kiv::precon {

// The checks of a driver whose arrays also hold a factor (LA elements): the
// storage check (codes 1-3 IFAIL 1, 4-7 IFAIL 2), then LA >= 2 NNZ.
// Arrays shorter than NNZ cannot hold the matrix, so LA is reported before
// the check would read past them; a size below 1 is reported whatever LA
// is (its check reads nothing), so that no N or NNZ below 1 ever reaches
// the run.
template <class Msgs>
bool factor_storage_ok(Reporter& rep, const Msgs& msg, int n, int nnz, int la, const int* irow,
                       const int* icol, bool sym) {
  if ((nnz < 1 || la >= nnz) && !sparse::storage_ok(rep, msg, n, nnz, irow, icol, 1, 2, sym))
    return false;
  if (la < factor_la(nnz)) {
    rep.fail(1, msg.la, la, nnz);
    return false;
  }
  return true;
}

// PRECON of a driver built on A ('N', 'J' or 'S'; with 'S', 0 < OMEGA < 2):
// its letter, or 0 after reporting the failure with IFAIL 1.
template <class Msgs>
char precon_letter(Reporter& rep, const Msgs& msg, const char* precon, int precon_len,
                   double omega) {
  const Option option(precon, precon_len);
  if (!option.is_one_of("NJS")) {
    rep.fail(1, msg.precon, option.shown().text);
    return 0;
  }
  const char p = option.letter();
  if (p == 'S' && !(omega > 0.0 && omega < 2.0)) {
    rep.fail(1, msg.omega, omega);
    return 0;
  }
  return p;
}

// The run of a driver with family F after its own checks, reporting from
// the named rows of MSG (a table without the row M, FACTOR or NOT_DEFINITE
// belongs to a family that has no such failure).  WORK(1..N) is V; SHIFT
// further values (the reciprocal diagonal) precede the solver's
// workspace.  PRECONDITION answers a solve request (U in, V out) and
// returns false when it fails.
template <class F, class T, class Msgs, class Precondition>
int run(Reporter& rep, const Msgs& msg, int* ifail, const char* method, int method_len,
        bool preconditioned, int n, int nnz, const T* a, const int* irow, const int* icol,
        const T* b, int m, double tol, int maxitn, T* x, double* resnrm, int* nits, T* work,
        int lwork, int shift, Precondition&& precondition) {
  auto internal = [&](int which, int code) {
    return rep.finish(ifail, F::serious, msg.internal, F::names[which], code);
  };
  char rec[KIV2_RECORD_LEN + 1];
  // The callers' storage checks refuse N < 1; said here, the lengths below
  // are known to be in range.
  if (n < 1) return internal(0, n);

  // The infinity norm; symmetric storage adds an off-diagonal entry to its
  // column's sum too.
  std::fill(work, work + n, T{});
  for (int k = 0; k < nnz; ++k) {
    const double e = F::norm_term(a[k]);
    work[irow[k] - 1] += e;
    if (F::symmetric && icol[k] != irow[k]) work[icol[k] - 1] += e;
  }
  double anorm = 0.0;
  for (int i = 0; i < n; ++i) anorm = std::max(anorm, std::real(work[i]));
  // Row sums beyond the range of doubles (entries near the largest double)
  // leave the largest double as the norm: the stopping test can then only
  // be stricter, and a test that overflows is a breakdown, not a failed set-up.
  if (!(anorm <= std::numeric_limits<double>::max())) anorm = std::numeric_limits<double>::max();
  std::copy(b, b + n, work);

  T* const solver_work = work + n + shift;
  const int solver_len = lwork - n - shift;
  int lwreq = 0, inner = 1;
  F::setup(method, method_len, preconditioned, n, m, tol, maxitn, anorm, &lwreq, solver_work,
           solver_len, rec, &inner);
  if (inner == -1)
    return rep.finish(ifail, 1, msg.method, Option(method, method_len).shown_name<32>().text);
  if constexpr (requires { msg.m; })
    if (inner == -krylov::kArgM)
      return rep.finish(ifail, 1, msg.m, F::m_bound(method, method_len), m, n);
  if (inner == -krylov::kArgTol) return rep.finish(ifail, 1, msg.tol, tol);
  if (inner == -krylov::kArgMaxitn) return rep.finish(ifail, 1, msg.maxitn, maxitn);
  if (inner != 0) return internal(0, inner);

  const double weight = 1.0;  // WEIGHT = 'N': never read
  int irevcm = 0;
  bool precon_failed = false;
  for (;;) {
    inner = 1;
    F::iterate(&irevcm, x, work, &weight, solver_work, solver_len, rec, &inner);
    if (irevcm == -1 || irevcm == 1) {
      // The matrix was checked: the products cannot fail.
      F::product(irevcm, n, nnz, a, irow, icol, x, work);
    } else if (irevcm == 2) {
      if (!precondition(x, work)) {
        irevcm = 6;
        precon_failed = true;
      }
    } else {
      break;
    }
  }
  if (irevcm != 4) return rep.finish(ifail, F::serious, msg.irevcm, irevcm);
  if constexpr (requires { msg.factor; })
    if (precon_failed) return rep.finish(ifail, 3, msg.factor);
  switch (inner) {
    case 0: break;
    case 2: rep.fail(4, msg.accuracy); break;
    case 5: rep.fail(5, msg.not_converged, maxitn); break;
    case 6:
      // A breakdown; for the Hermitian family, an indefinite preconditioner.
      if constexpr (requires { msg.breakdown; }) rep.fail(6, msg.breakdown);
      else rep.fail(6, msg.precon_not_definite);
      break;
    case -6:
      return rep.finish(ifail, 1, msg.lwork, lwork,
                        clamp_to_int(static_cast<long long>(lwreq) + n + shift));
    default:
      if constexpr (requires { msg.not_definite; }) {
        if (inner == 7) {
          rep.fail(7, msg.not_definite);
          break;
        }
      }
      return internal(1, inner);
  }
  if (inner != 0 && !F::monitor_failures) return rep.finish(ifail);
  int itn = 0, mfail = 1;
  double stplhs = 0.0;
  F::monitor(&itn, &stplhs, solver_work, solver_len, rec, &mfail);
  if (mfail != 0) return internal(2, mfail);
  *nits = itn;
  *resnrm = stplhs;
  return rep.finish(ifail);
}

}  // namespace kiv::precon
