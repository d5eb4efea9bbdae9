// One-call solvers of nonsymmetric sparse systems: F11DCF, F11DQF (with an
// incomplete LU factor computed beforehand) and F11DEF, F11DSF (no, Jacobi
// or SSOR preconditioning), real and complex, one template over the
// scalar.  They run the reverse-communication loop of the landed solvers,
// answering each request with a sparse product or a preconditioner solve.
#include <algorithm>
#include <type_traits>

#include "frame/entries.hpp"
#include "frame/twins.hpp"
#include "frame/wrappers.hpp"
#include "krylov/krylov.hpp"
#include "precon/checks.hpp"
#include "precon/driver_loop.hpp"
#include "precon/sizes.hpp"

namespace kiv::precon {
namespace {

// The messages of the four drivers: the ILU drivers append LA and the
// invalid-factor message, the others PRECON, OMEGA and the diagonal
// messages.  S, the advice naming the routine pair, follows each entry
// message of the ILU drivers.
#define KIV_DRIVER_MESSAGES(M, S, TOL, IREVCM_ROUTINE)                                     \
  KIV_CS_CHECK_ROWS(M, S)                                                                  \
  KIV_DRIVER_LWORK_ROW(M)                                                                  \
  M(method, " ** On entry, METHOD .ne. 'RGMRES', 'CGS', or '  BICGSTAB':\n    METHOD = '%s'.") \
  M(m, " ** On entry, M .lt. 1 or M .gt. MIN (N,%2ld):\n    M =%16ld N =%16ld.")               \
  M(tol, TOL) KIV_DRIVER_MAXITN_ROW(M)                                                      \
  M(accuracy,                                                                              \
    " ** The required accuracy could not be obtained.\n"                                   \
    "    However a reasonable accuracy may have been achieved.")                           \
  KIV_DRIVER_NOT_CONVERGED_ROW(M)                                                          \
  M(breakdown,                                                                             \
    " ** Algorithmic breakdown. A solution is returned, although\n"                        \
    "    it is possible that it is completely inaccurate.")                                \
  KIV_DRIVER_SERIOUS_ROWS(M, IREVCM_ROUTINE)
// The ILU drivers pass their routine-pair advice as S, so the storage-check and invalid-factor
// messages name the pair that made the factor. After the shared rows they add the LA row and the
// factor row.
#define KIV_ILU_DRIVER_MESSAGES(M, PAIR, IREVCM_ROUTINE)                                   \
  KIV_DRIVER_MESSAGES(M, KIV_TEXT_ILU_ADVICE(PAIR), " ** On entry, TOL .ge. 1.0: TOL =%12.4e.", \
                      IREVCM_ROUTINE)                                                      \
  KIV_DRIVER_LA_ROW(M)                                                                     \
  M(factor, " ** The CS representation of the preconditioner is invalid." KIV_TEXT_ILU_ADVICE(PAIR))
// The plain drivers pass an empty advice string, so S adds nothing to their entry messages. After
// the shared rows they add the PRECON, OMEGA and diagonal rows.
#define KIV_PLAIN_DRIVER_MESSAGES(M, IREVCM_ROUTINE)                                        \
  KIV_DRIVER_MESSAGES(M, "", " ** On entry, TOL .ge. 1.0: TOL = %12.4e.", IREVCM_ROUTINE)  \
  KIV_DRIVER_PRECON_ROWS(M)
// The last argument is the routine that the serious-error rows blame: F11BEF for the real drivers,
// F11BSF for the complex ones.
#define KIV_DCF_MESSAGES(M) KIV_ILU_DRIVER_MESSAGES(M, "F11DAF and F11DCF", "F11BEF")
#define KIV_DQF_MESSAGES(M) KIV_ILU_DRIVER_MESSAGES(M, "F11DNF and F11DQF", "F11BSF")
#define KIV_DEF_MESSAGES(M) KIV_PLAIN_DRIVER_MESSAGES(M, "F11BEF")
#define KIV_DSF_MESSAGES(M) KIV_PLAIN_DRIVER_MESSAGES(M, "F11BSF")
// ilu_driver picks DcfMessages or DqfMessages at compile time by kIsComplex, and plain_driver
// picks DefMessages or DsfMessages the same way.
KIV_NAMED_MESSAGES(DcfMessages, KIV_DCF_MESSAGES);
KIV_NAMED_MESSAGES(DqfMessages, KIV_DQF_MESSAGES);
KIV_NAMED_MESSAGES(DefMessages, KIV_DEF_MESSAGES);
KIV_NAMED_MESSAGES(DsfMessages, KIV_DSF_MESSAGES);
#undef KIV_DRIVER_MESSAGES
#undef KIV_ILU_DRIVER_MESSAGES
#undef KIV_PLAIN_DRIVER_MESSAGES
#undef KIV_DCF_MESSAGES
#undef KIV_DQF_MESSAGES
#undef KIV_DEF_MESSAGES
#undef KIV_DSF_MESSAGES

// The nonsymmetric family for the shared run.
template <class T>
struct Family {
  using R = Twin<T>;
  static constexpr bool symmetric = false;
  // The IFAIL of an unexpected inner failure; NITS and RESNRM are fetched
  // after IFAIL 4 to 6 as well.
  static constexpr int serious = 7;
  static constexpr bool monitor_failures = true;
  // These are the routines that setup, iterate and monitor call, in that order.
  static constexpr const char* names[3] = {R::name.F11BDF, R::name.F11BEF, R::name.F11BFF};
  static double norm_term(T v) { return magnitude(v); }
  // This is the bound that the M message prints as MIN(N, bound): 50 for RGMRES and 10 for CGS or
  // BICGSTAB. For example, METHOD = 'CGS' with N = 30 allows M up to 10.
  static int m_bound(const char* method, int len) {
    return krylov::method_code(method, len) == krylov::kRgmres ? 50 : 10;
  }
  static void setup(const char* method, int method_len, bool precon, int n, int m, double tol,
                    int maxitn, double anorm, int* lwreq, T* work, int lwork, char* rec,
                    int* ifail) {
    // PRECON becomes 'P' or 'N', and the other option letters and numbers are fixed. The trailing
    // lengths give METHOD its own length, each one-letter option a length of 1, and then the
    // record.
    R::F11BDF(method, precon ? "P" : "N", "I", "N", 1, n, m, tol, maxitn, anorm, 0.0, 0, lwreq,
             work, lwork, rec, ifail, method_len, 1, 1, 1, KIV2_RECORD_LEN);
  }
  static void iterate(int* irevcm, T* u, T* v, const double* wgt, T* work, int lwork, char* rec,
                      int* ifail) {
    // IREVCM returns the request to the loop in run, which answers it with product or the
    // preconditioner and calls again with the same WORK.
    R::F11BEF(irevcm, u, v, wgt, work, lwork, rec, ifail, KIV2_RECORD_LEN);
  }
  static void product(int irevcm, int n, int nnz, const T* a, const int* irow, const int* icol,
                      const T* x, T* y) {
    char rec[KIV2_RECORD_LEN + 1];
    int f = 1;
    // An IREVCM of 1 gives the plain product y = A x. Any other request that reaches here gives
    // the transposed product.
    R::F11XAF(irevcm == 1 ? "N" : "T", n, nnz, a, irow, icol, "N", x, y, rec, &f, 1, 1,
               KIV2_RECORD_LEN);
  }
  static void monitor(int* itn, double* stplhs, T* work, int lwork, char* rec, int* ifail) {
    double stprhs = 0.0, anorm = 0.0, sigmax = 0.0;
    // Only ITN and the left side of the stopping test go back to the caller. The right side, the
    // norm estimate and SIGMAX land in locals.
    R::F11BFF(itn, stplhs, &stprhs, &anorm, &sigmax, work, lwork, rec, ifail, KIV2_RECORD_LEN);
  }
};

// The ILU driver checks the factor storage and LWORK, then runs the shared loop with
// preconditioning on. Each preconditioner request is a solve with the incomplete LU factor through
// F11DBF.
template <class T>
int ilu_driver(const char* method, int n, int nnz, const T* a, int la, const int* irow,
               const int* icol, int* ipivp, int* ipivq, const int* istr, const int* idiag,
               const T* b, int m, double tol, int maxitn, T* x, double* resnrm, int* nits,
               T* work, int lwork, char* record, int* ifail, int method_len, int record_len) {
  constexpr std::conditional_t<kIsComplex<T>, DqfMessages, DcfMessages> msg{};
  Reporter rep(Twin<T>::name.F11DCF, record, record_len);
  // A failing check has already recorded its message in rep, so finish is called with IFAIL alone.
  if (!factor_storage_ok(rep, msg, n, nnz, la, irow, icol, false)) return rep.finish(ifail);
  // The shift is 0, so this driver reserves no workspace for a preconditioner: its factor is read
  // from A.
  const long long need = nonsym_requirement<T>(method, method_len, n, m, 0);
  // The message shows LWORK and the requirement; the requirement is clamped to an int before it is
  // printed.
  if (lwork < need) return rep.finish(ifail, 1, msg.lwork, lwork, clamp_to_int(need));
  bool first = true;
  auto precondition = [&](const T* u, T* v) {
    char rec[KIV2_RECORD_LEN + 1];
    int f = 1;
    // The factor is checked once, on the first request.
    Twin<T>::F11DBF("N", n, a, la, irow, icol, ipivp, ipivq, istr, idiag, first ? "C" : "N", u, v,
                    rec, &f, 1, 1, KIV2_RECORD_LEN);
    first = false;
    // A nonzero IFAIL from F11DBF reaches run as false.
    return f == 0;
  };
  return run<Family<T>>(rep, msg, ifail, method, method_len, true, n, nnz, a, irow, icol, b, m,
                        tol, maxitn, x, resnrm, nits, work, lwork, 0, precondition);
}

// The plain driver checks storage and reads PRECON. For any letter but 'N', it stores the inverted
// diagonal at WORK(N+1..2N) before running the shared loop.
template <class T>
int plain_driver(const char* method, const char* precon, int n, int nnz, const T* a,
                 const int* irow, const int* icol, double omega, const T* b, int m, double tol,
                 int maxitn, T* x, double* resnrm, int* nits, T* work, int lwork, int* iwork,
                 char* record, int* ifail, int method_len, int precon_len, int record_len) {
  constexpr std::conditional_t<kIsComplex<T>, DsfMessages, DefMessages> msg{};
  Reporter rep(Twin<T>::name.F11DEF, record, record_len);
  if (!sparse::storage_ok(rep, msg, n, nnz, irow, icol, 1, 2, false)) return rep.finish(ifail);
  // precon_letter returns 0 once it has recorded an error for PRECON or OMEGA.
  const char p = precon_letter(rep, msg, precon, precon_len, omega);
  if (p == 0) return rep.finish(ifail);
  // Jacobi and SSOR keep N values of DINV in WORK. The same shift goes to both the size
  // requirement and run.
  const int shift = p == 'N' ? 0 : n;
  const long long need = nonsym_requirement<T>(method, method_len, n, m, shift);
  if (lwork < need) return rep.finish(ifail, 1, msg.lwork, lwork, clamp_to_int(need));

  T* const dinv = work + n;
  if (p != 'N') {
    // The diagonal positions come after the first N+1 entries of IWORK. diag[i] is the 1-based
    // position in A of row i+1's diagonal, or 0 when that row has none.
    row_structure(n, nnz, irow, icol, iwork);
    const int* diag = iwork + n + 1;
    for (int i = 0; i < n; ++i) {
      // The first row without a diagonal, or with a zero one, ends the call with IFAIL 3 before
      // any iteration, reported 1-based.
      if (diag[i] == 0) return rep.finish(ifail, 3, msg.no_diagonal, i + 1);
      if (a[diag[i] - 1] == T{}) return rep.finish(ifail, 3, msg.zero_diagonal, i + 1);
      // A diagonal of 4 stores 0.25, so the Jacobi step becomes a multiplication.
      dinv[i] = T(1.0) / a[diag[i] - 1];
    }
  }
  auto precondition = [&](const T* u, T* v) {
    // Any letter but 'J' that reaches this point takes the SSOR solve, which uses the row
    // structure in IWORK, DINV and OMEGA.
    if (p == 'J') {
      for (int i = 0; i < n; ++i) v[i] = mul(u[i], dinv[i]);
    } else {
      // Checked storage: the solve cannot meet a bad index.
      ssor_solve(false, n, a, icol, iwork, dinv, omega, u, v);
    }
    // This preconditioner reports no failure.
    return true;
  };
  // Preconditioning is switched on for every letter but 'N'.
  return run<Family<T>>(rep, msg, ifail, method, method_len, p != 'N', n, nnz, a, irow, icol, b,
                        m, tol, maxitn, x, resnrm, nits, work, lwork, shift, precondition);
}

// The host entry takes every scalar by pointer. host_call poisons the outputs first and supplies
// the record buffer, then runs ilu_driver.
template <class T>
int ilu_driver_host(const char* method, const int* n, const int* nnz, const T* a, const int* la,
                    const int* irow, const int* icol, int* ipivp, int* ipivq, const int* istr,
                    const int* idiag, const T* b, const int* m, const double* tol,
                    const int* maxitn, T* x, double* resnrm, int* nits, T* work,
                    const int* lwork, int* ifail, int method_len) {
  return host_call(
      Twin<T>::name.F11DCF, ifail,
      [&] {
        POISON_REAL(resnrm);
        POISON_INTEGER(nits);
        // WORK is poisoned here only for the complex scalar; the plain host entry poisons it for
        // both scalars.
        if constexpr (kIsComplex<T>) poison(*lwork, work);
      },
      [&](char* rec) {
        return ilu_driver(method, *n, *nnz, a, *la, irow, icol, ipivp, ipivq, istr, idiag, b, *m,
                          *tol, *maxitn, x, resnrm, nits, work, *lwork, rec, ifail, method_len,
                          KIV2_RECORD_LEN);
      });
}

template <class T>
int plain_driver_host(const char* method, const char* precon, const int* n, const int* nnz,
                      const T* a, const int* irow, const int* icol, const double* omega,
                      const T* b, const int* m, const double* tol, const int* maxitn, T* x,
                      double* resnrm, int* nits, T* work, const int* lwork, int* iwork,
                      int* ifail, int method_len) {
  // This entry is the same as the ILU host entry but forwards to plain_driver, and it poisons WORK
  // for both scalars.
  return host_call(
      Twin<T>::name.F11DEF, ifail,
      [&] {
        POISON_REAL(resnrm);
        POISON_INTEGER(nits);
        poison(*lwork, work);
      },
      [&](char* rec) {
        // The host entry's trailing length argument is left unnamed, and PRECON is passed on with
        // a length of 1.
        return plain_driver(method, precon, *n, *nnz, a, irow, icol, *omega, b, *m, *tol, *maxitn,
                            x, resnrm, nits, work, *lwork, iwork, rec, ifail, method_len, 1,
                            KIV2_RECORD_LEN);
      });
}

}  // namespace
}  // namespace kiv::precon

// Each use defines a real and a complex entry point from one template, the first name for the real
// scalar. The parameter list is written once over T, then the arguments are forwarded in order.
KIV_TWIN_ENTRIES(int, F11DCF, F11DQF, kiv::precon::ilu_driver,
                 (const char* method, int n, int nnz, const T* a, int la, const int* irow,
                  const int* icol, int* ipivp, int* ipivq, const int* istr, const int* idiag,
                  const T* b, int m, double tol, int maxitn, T* x, double* resnrm, int* nits,
                  T* work, int lwork, char* record, int* ifail, int method_len, int record_len),
                 (method, n, nnz, a, la, irow, icol, ipivp, ipivq, istr, idiag, b, m, tol, maxitn,
                  x, resnrm, nits, work, lwork, record, ifail, method_len, record_len))
KIV_TWIN_ENTRIES(int, F11DEF, F11DSF, kiv::precon::plain_driver,
                 (const char* method, const char* precon, int n, int nnz, const T* a,
                  const int* irow, const int* icol, double omega, const T* b, int m, double tol,
                  int maxitn, T* x, double* resnrm, int* nits, T* work, int lwork, int* iwork,
                  char* record, int* ifail, int method_len, int precon_len, int record_len),
                 (method, precon, n, nnz, a, irow, icol, omega, b, m, tol, maxitn, x, resnrm,
                  nits, work, lwork, iwork, record, ifail, method_len, precon_len, record_len))
KIV_TWIN_ENTRIES(int, F11DCF_HOST, F11DQF_HOST, kiv::precon::ilu_driver_host,
                 (const char* method, const int* n, const int* nnz, const T* a, const int* la,
                  const int* irow, const int* icol, int* ipivp, int* ipivq, const int* istr,
                  const int* idiag, const T* b, const int* m, const double* tol,
                  const int* maxitn, T* x, double* resnrm, int* nits, T* work, const int* lwork,
                  int* ifail, int method_len),
                 (method, n, nnz, a, la, irow, icol, ipivp, ipivq, istr, idiag, b, m, tol, maxitn,
                  x, resnrm, nits, work, lwork, ifail, method_len))
KIV_TWIN_ENTRIES(int, F11DEF_HOST, F11DSF_HOST, kiv::precon::plain_driver_host,
                 (const char* method, const char* precon, const int* n, const int* nnz,
                  const T* a, const int* irow, const int* icol, const double* omega, const T* b,
                  const int* m, const double* tol, const int* maxitn, T* x, double* resnrm,
                  int* nits, T* work, const int* lwork, int* iwork, int* ifail, int method_len,
                  int),
                 (method, precon, n, nnz, a, irow, icol, omega, b, m, tol, maxitn, x, resnrm,
                  nits, work, lwork, iwork, ifail, method_len))
