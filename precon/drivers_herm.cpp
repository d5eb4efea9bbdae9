// One-call solvers of complex Hermitian sparse systems by CG or SYMMLQ:
// F11JQF (with an incomplete Cholesky factor computed beforehand) and
// F11JSF (no, Jacobi or SSOR preconditioning).  They run the drivers'
// shared loop with the symmetric solver family and the Hermitian product.
#include <algorithm>
#include <cmath>

#include "frame/constants.hpp"
#include "frame/wrappers.hpp"
#include "krylov/krylov.hpp"
#include "precon/checks.hpp"
#include "precon/driver_loop.hpp"
#include "precon/sizes.hpp"

namespace kiv::precon {
namespace {

// The messages of the two drivers: F11JQF appends LA and the
// invalid-factor message, F11JSF PRECON, OMEGA and the diagonal messages.
// S, the advice naming the routine pair, follows each entry message of
// F11JQF.
#define KIV_HERM_MESSAGES(M, S, TOL)                                                        \
  KIV_SCS_CHECK_ROWS(M, S)                                                                 \
  KIV_DRIVER_LWORK_ROW(M)                                                                  \
  M(method, " ** On entry, METHOD .ne. 'CG' or 'SYMMLQ': METHOD = '%s'.")                  \
  M(tol, TOL) KIV_DRIVER_MAXITN_ROW(M)                                                      \
  M(accuracy,                                                                              \
    " ** The required accuracy could not be obtained.\n"                                   \
    "    However a reasonable accuracy has been achieved.")                                \
  KIV_DRIVER_NOT_CONVERGED_ROW(M)                                                          \
  M(precon_not_definite,                                                                   \
    " ** The preconditioner appears not to be positive-definite.\n"                        \
    "    The computation cannot continue.")                                                \
  M(not_definite,                                                                          \
    " ** The matrix of the coefficients A appears not to be positive-definite.\n"          \
    "    The computation cannot continue.")                                                \
  KIV_DRIVER_SERIOUS_ROWS(M, "F11GSF")
// F11JQF's table: its storage messages end with advice naming F11JNF and F11JQF, and it alone has
// the factor row, so only this driver has run report a failed preconditioner solve with IFAIL 3.
#define KIV_JQF_MESSAGES(M)                                                                 \
  KIV_HERM_MESSAGES(M, KIV_TEXT_ICHOL_ADVICE("F11JNF and F11JQF"),                          \
                    " ** On entry, TOL .ge. 1.0: TOL =%12.4e.")                             \
  KIV_DRIVER_LA_ROW(M)                                                                     \
  M(factor, " ** The SCS representation of the preconditioner is invalid."                 \
                KIV_TEXT_ICHOL_ADVICE("F11JNF and F11JQF"))
// F11JSF's table adds no advice to its storage messages and has no factor row; its TOL text
// differs from F11JQF's by a space before the number.
#define KIV_JSF_MESSAGES(M)                                                    \
  KIV_HERM_MESSAGES(M, "", " ** On entry, TOL .ge. 1.0: TOL = %12.4e.")        \
  KIV_DRIVER_PRECON_ROWS(M)                                                   \
  M(non_real, " ** The matrix A has a non-real diagonal entry in row%16ld.")
// run and the checks read rows by name and test for optional ones with requires-expressions, so
// the rows a table holds decide which failures its driver can report.
KIV_NAMED_MESSAGES(JqfMessages, KIV_JQF_MESSAGES);
KIV_NAMED_MESSAGES(JsfMessages, KIV_JSF_MESSAGES);
#undef KIV_HERM_MESSAGES
#undef KIV_JQF_MESSAGES
#undef KIV_JSF_MESSAGES

// The symmetric solver family of complex data with the Hermitian product.
struct Hermitian {
  // run adds each off-diagonal entry to both its row's and its column's sum for the norm: an entry
  // (3,1) counts in rows 3 and 1.
  static constexpr bool symmetric = true;
  // The IFAIL of an unexpected inner failure; NITS and RESNRM are not
  // fetched after a failure.
  static constexpr int serious = 8;
  // For any nonzero inner code, including 2 (accuracy) and 5 (not converged), run returns before
  // calling monitor.
  static constexpr bool monitor_failures = false;
  // Indexed by run's internal failures: 0 for the set-up (and for N below 1), 1 for the iteration,
  // 2 for the monitor.
  static constexpr const char* names[3] = {"F11GRF", "F11GSF", "F11GTF"};
  static double norm_term(Complex v) { return abs1(v); }
  static int m_bound(const char*, int) { return 0; }
  // M is ignored; both drivers pass 0 for it.
  static void setup(const char* method, int method_len, bool precon, int n, int /*m*/,
                    double tol, int maxitn, double anorm, int* lwreq, Complex* work, int lwork,
                    char* rec, int* ifail) {
    // PRECON goes in as 'P' only when the driver will answer solve requests; the trailing lengths
    // give METHOD its caller's length and each one-letter option 1.
    F11GRF(method, precon ? "P" : "N", "N", "I", "N", 1, n, tol, maxitn, anorm, 0.0, 0.0, 1, 0,
           lwreq, work, lwork, rec, ifail, method_len, 1, 1, 1, 1, KIV2_RECORD_LEN);
  }
  static void iterate(int* irevcm, Complex* u, Complex* v, const double* wgt, Complex* work,
                      int lwork, char* rec, int* ifail) {
    F11GSF(irevcm, u, v, wgt, work, lwork, rec, ifail, KIV2_RECORD_LEN);
  }
  // A^H = A: a transposed request gets the same product.
  static void product(int, int n, int nnz, const Complex* a, const int* irow, const int* icol,
                      const Complex* x, Complex* y) {
    char rec[KIV2_RECORD_LEN + 1];
    // F is never read: the drivers check the storage before the loop, so run takes the product as
    // unable to fail.
    int f = 1;
    F11XSF(n, nnz, a, irow, icol, "N", x, y, rec, &f, 1, KIV2_RECORD_LEN);
  }
  static void monitor(int* itn, double* stplhs, Complex* work, int lwork, char* rec,
                      int* ifail) {
    // Only ITN and STPLHS are returned; the other outputs are kept in locals and dropped.
    double stprhs = 0.0, anorm = 0.0, sigmax = 0.0, sigerr = 0.0;
    int its = 0;
    F11GTF(itn, stplhs, &stprhs, &anorm, &sigmax, &its, &sigerr, work, lwork, rec, ifail,
           KIV2_RECORD_LEN);
  }
};

// Checks the storage and LA, then LWORK, before any of WORK is written, then runs the loop
// answering solves with the factor the caller keeps in A, IROW, ICOL, IPIV and ISTR.
int ichol_driver(const char* method, int n, int nnz, const Complex* a, int la, const int* irow,
                 const int* icol, int* ipiv, const int* istr, const Complex* b, double tol,
                 int maxitn, Complex* x, double* resnrm, int* nits, Complex* work, int lwork,
                 char* record, int* ifail, int method_len, int record_len) {
  constexpr JqfMessages msg;
  Reporter rep("F11JQF", record, record_len);
  if (!factor_storage_ok(rep, msg, n, nnz, la, irow, icol, true)) return rep.finish(ifail);
  // A shortfall is reported with IFAIL 1 and the required length; run reports a shortfall found by
  // the set-up the same way, in its -6 case.
  if (const long long need = herm_requirement(method, method_len, n); lwork < need)
    return rep.finish(ifail, 1, msg.lwork, lwork, clamp_to_int(need));
  bool first = true;
  auto precondition = [&](const Complex* u, Complex* v) {
    char rec[KIV2_RECORD_LEN + 1];
    int f = 1;
    // The factor is checked once, on the first request; the unchecked
    // solve still keeps within the arrays.
    F11JPF(n, a, la, irow, icol, ipiv, istr, first ? "C" : "N", u, v, rec, &f, 1,
           KIV2_RECORD_LEN);
    first = false;
    // A nonzero F makes run hand IREVCM 6 to the iteration and, once that ends with IREVCM 4,
    // report the factor row with IFAIL 3.
    return f == 0;
  };
  // The preconditioned flag is fixed true, M is 0 and SHIFT 0, so the solver's workspace starts at
  // WORK(N+1).
  return run<Hermitian>(rep, msg, ifail, method, method_len, true, n, nnz, a, irow,
                        icol, b, 0, tol, maxitn, x, resnrm, nits, work, lwork, 0, precondition);
}

// Checks storage, PRECON with OMEGA, and LWORK; for 'J' or 'S' it also reads each row's diagonal
// into DINV, then runs the loop with Jacobi or SSOR solves.
int plain_driver(const char* method, const char* precon, int n, int nnz, const Complex* a,
                 const int* irow, const int* icol, double omega, const Complex* b, double tol,
                 int maxitn, Complex* x, double* resnrm, int* nits, double* dinv, Complex* work,
                 int lwork, int* iwork, char* record, int* ifail, int method_len, int precon_len,
                 int record_len) {
  constexpr JsfMessages msg;
  Reporter rep("F11JSF", record, record_len);
  // The symmetric storage check reports with IFAIL 1 or 2 by code, as in the factor drivers, and
  // refuses N or NNZ below 1.
  if (!sparse::storage_ok(rep, msg, n, nnz, irow, icol, 1, 2, true)) return rep.finish(ifail);
  const char p = precon_letter(rep, msg, precon, precon_len, omega);
  if (p == 0) return rep.finish(ifail);
  if (const long long need = herm_requirement(method, method_len, n); lwork < need)
    return rep.finish(ifail, 1, msg.lwork, lwork, clamp_to_int(need));

  if (p != 'N') {
    // Checked storage: every row index is within 1..N.
    const int* start = iwork;
    // IWORK gets N+1 one-based row starts; START(i+1) equal to START(i) means row i has no
    // entries.
    row_starts(n, nnz, irow, iwork);
    for (int i = 0; i < n; ++i) {
      // The row's last entry must be its diagonal: with starts {1, 2, 4}, row 2 holds entries 1
      // and 2 (counted from zero) and last = 4 - 2 = 2.
      const int last = start[i + 1] - 2;
      // Each row is checked in order: a missing diagonal (IFAIL 3), an imaginary part above 10
      // kEps in size (IFAIL 9), then a zero real part (IFAIL 3).
      if (start[i] == start[i + 1] || icol[last] != i + 1)
        return rep.finish(ifail, 3, msg.no_diagonal, i + 1);
      if (std::abs(a[last].imag()) > 10.0 * kEps) return rep.finish(ifail, 9, msg.non_real, i + 1);
      if (a[last].real() == 0.0) return rep.finish(ifail, 3, msg.zero_diagonal, i + 1);
      // Only the real part's reciprocal is kept, so the preconditioner works with a real diagonal.
      dinv[i] = 1.0 / a[last].real();
    }
  }
  auto precondition = [&](const Complex* u, Complex* v) {
    if (p == 'J') {
      for (int i = 0; i < n; ++i) v[i] = mul(u[i], dinv[i]);
    } else {
      // Checked storage: the solve cannot meet a bad index.
      hermitian_ssor_solve(n, a, icol, iwork, dinv, omega, u, v);
    }
    // No solve here can fail, so run's factor report never applies; F11JSF's table has no factor
    // row either.
    return true;
  };
  // The loop is preconditioned for 'J' and 'S' only; SHIFT is 0 because DINV is its own array.
  return run<Hermitian>(rep, msg, ifail, method, method_len, p != 'N', n, nnz, a,
                        irow, icol, b, 0, tol, maxitn, x, resnrm, nits, work, lwork, 0,
                        precondition);
}

}  // namespace
}  // namespace kiv::precon

extern "C" {

int KIV_CALL F11JQF(const char* method, int n, int nnz, const kiv2_complex* a, int la,
                    const int* irow, const int* icol, int* ipiv, const int* istr,
                    const kiv2_complex* b, double tol, int maxitn, kiv2_complex* x,
                    double* resnrm, int* nits, kiv2_complex* work, int lwork, char* record,
                    int* ifail, int method_len, int record_len) {
  return kiv::precon::ichol_driver(method, n, nnz, a, la, irow, icol, ipiv, istr, b, tol, maxitn,
                                   x, resnrm, nits, work, lwork, record, ifail, method_len,
                                   record_len);
}

int KIV_CALL F11JSF(const char* method, const char* precon, int n, int nnz,
                    const kiv2_complex* a, const int* irow, const int* icol, double omega,
                    const kiv2_complex* b, double tol, int maxitn, kiv2_complex* x,
                    double* resnrm, int* nits, double* dinv, kiv2_complex* work, int lwork,
                    int* iwork, char* record, int* ifail, int method_len, int precon_len,
                    int record_len) {
  return kiv::precon::plain_driver(method, precon, n, nnz, a, irow, icol, omega, b, tol, maxitn,
                                   x, resnrm, nits, dinv, work, lwork, iwork, record, ifail,
                                   method_len, precon_len, record_len);
}

// Takes each number by pointer, lets host_call supply the record buffer of KIV2_RECORD_LEN
// characters, and before the call passes RESNRM, NITS and WORK(1..LWORK) to the POISON macros.
int KIV_CALL F11JQF_HOST(const char* method, const int* n, const int* nnz,
                         const kiv2_complex* a, const int* la, const int* irow, const int* icol,
                         int* ipiv, const int* istr, const kiv2_complex* b, const double* tol,
                         const int* maxitn, kiv2_complex* x, double* resnrm, int* nits,
                         kiv2_complex* work, const int* lwork, int* ifail, int method_len) {
  return kiv::host_call(
      "F11JQF", ifail,
      [&] {
        POISON_REAL(resnrm);
        POISON_INTEGER(nits);
        POISON_COMPLEXES(*lwork, work);
      },
      [&](char* rec) {
        return F11JQF(method, *n, *nnz, a, *la, irow, icol, ipiv, istr, b, *tol, *maxitn, x,
                      resnrm, nits, work, *lwork, rec, ifail, method_len, KIV2_RECORD_LEN);
      });
}

int KIV_CALL F11JSF_HOST(const char* method, const char* precon, const int* n, const int* nnz,
                         const kiv2_complex* a, const int* irow, const int* icol,
                         const double* omega, const kiv2_complex* b, const double* tol,
                         const int* maxitn, kiv2_complex* x, double* resnrm, int* nits,
                         double* dinv, kiv2_complex* work, const int* lwork, int* iwork,
                         int* ifail, int method_len, int precon_len) {
  // As F11JQF_HOST, with DINV(1..N) and IWORK also handed to POISON macros.
  return kiv::host_call(
      "F11JSF", ifail,
      [&] {
        POISON_REAL(resnrm);
        POISON_INTEGER(nits);
        POISON_REALS(*n, dinv);
        POISON_COMPLEXES(*lwork, work);
        // plain_driver reads N+1 row starts from IWORK.
        POISON_INTEGERS(kiv::poison_count(*n, 1), iwork);
      },
      [&](char* rec) {
        return F11JSF(method, precon, *n, *nnz, a, irow, icol, *omega, b, *tol, *maxitn, x,
                      resnrm, nits, dinv, work, *lwork, iwork, rec, ifail, method_len,
                      precon_len, KIV2_RECORD_LEN);
      });
}

}  // extern "C"
