// The reverse-communication solvers of symmetric and Hermitian systems:
// set-up, iteration and monitoring, real (F11GDF, F11GEF, F11GFF) and
// complex (F11GRF, F11GSF, F11GTF), one template over the scalar type.
#include <algorithm>
#include <climits>

#include "frame/constants.hpp"
#include "frame/entries.hpp"
#include "frame/errors.hpp"
#include "frame/option.hpp"
#include "frame/twins.hpp"
#include "frame/wrappers.hpp"
#include "kiv2.h"
#include "krylov/krylov.hpp"
#include "krylov/rcomm.hpp"
#include "krylov/setup_checks.hpp"

namespace kiv::krylov {
namespace {

// The three routine names of this family for scalar T, from Twin<T>::name, which EntryNames joins
// into the shared message texts.
template <class T>
struct SymmetricEntries {
  static constexpr const char* setup = Twin<T>::name.F11GDF;
  static constexpr const char* iterate = Twin<T>::name.F11GEF;
  static constexpr const char* monitor = Twin<T>::name.F11GFF;
};

// The symmetric family for the shared iteration and monitoring entries.
struct Symmetric {
  template <class T>
  using Names = EntryNames<SymmetricEntries<T>>;
  // True here, so the first iteration entry zeroes WORK from the end of the block up to LWREQ, a
  // short LWORK is always named in the first-entry form, failure 6 reports an indefinite
  // preconditioner, and 7 reports a breakdown under SYMMLQ and otherwise an indefinite A.
  static constexpr bool symmetric = true;
  template <class T>
  static const Layout& layout() { return kSymmetric; }
  template <class T>
  static bool sound(const T* work) { return sym_state_is_sound(work); }
  template <class T>
  static int kernel(int code, T* u, T* v, const double* wgt, T* work, int* failure) {
    return sym_method_kernel(code, u, v, wgt, work, failure);
  }
};

template <class T>
using Names = Symmetric::Names<T>;

// The sigma_1 the iteration uses: its mode (2 estimate it; 1 wanted by the
// method's own test; 0 not used) and the value the caller gave.  A sigma_1
// the caller knows replaces any of them.
struct Sigma {
  int mode;
  double value;
};
// SIGCMP decides first: "S" gives mode 2 whatever ITERM is; otherwise ITERM 2, or SYMMLQ without
// weights, gives 1; else 0. A positive SIGMAX then turns mode 1 or 2 into {0, SIGMAX}: CG with
// ITERM 2 and SIGMAX 5 yields {0, 5}. Under mode 0 any SIGMAX is dropped to 0, and a NaN SIGMAX
// fails the test and keeps the chosen mode with value 0.
Sigma sigma_choice(int method, const Option& sigcmp, bool weighted, int iterm, double sigmax) {
  const int mode =
      sigcmp.is_one_of("S") ? 2 : (iterm == 2 || (method == kSymmlq && !weighted)) ? 1 : 0;
  if (mode >= 1 && sigmax > 0.0) return {0, sigmax};
  return {mode, 0.0};
}

template <class T>
int setup(const char* method, const char* precon, const char* sigcmp, const char* norm,
          const char* weight, int iterm, int n, double tol, int maxitn, double anorm,
          double sigmax, double sigtol, int maxits, int monit, int* lwreq, T* work, int lwork,
          char* record, int* ifail, int method_len, int precon_len, int sigcmp_len,
          int norm_len, int weight_len, int record_len) {
  // The same block length serves the real and the complex scalar.
  constexpr int block = kSymBlockLen;
  constexpr Messages kMessages{kIllegal};
  Reporter rep(Names<T>::setup, record, record_len);
  *lwreq = 0;
  // WORK is touched only when it holds the whole block, so a short LWORK is never written past its
  // end.
  if (lwork >= block) sequence_guard(Guard::reset, work);

  // 0 when METHOD names neither CG nor SYMMLQ.
  const int code = sym_method_code(method, method_len);
  const Option weight_opt(weight, weight_len), sigcmp_opt(sigcmp, sigcmp_len);
  // Weighting, chosen by "W", decides whether SYMMLQ needs sigma_1 for its own test.
  const Sigma sigma = sigma_choice(code, sigcmp_opt, weight_opt.is_one_of("W"), iterm, sigmax);
  // A non-finite SIGMAX reaches the checks as given, so they can reject it; a finite one is
  // replaced by the chosen value. M is 0 since this family has no restart length.
  const SetupArgs args{.method = code,
                       .precon = Option(precon, precon_len),
                       .sigcmp = sigcmp_opt,
                       .weight = weight_opt,
                       .norm_code = norm_letter_code(Option(norm, norm_len)),
                       .iterm = iterm, .n = n, .m = 0, .maxitn = maxitn, .monit = monit,
                       .lwork = lwork, .block = block,
                       .tol = tol, .anorm = anorm,
                       .sigmax = std::isfinite(sigmax) ? sigma.value : sigmax,
                       .sigma_mode = sigma.mode, .maxits = maxits, .sigtol = sigtol};
  int bad = first_illegal(kSymmetricChecks, args);

  // Rows for the estimate are counted only in mode 2; otherwise MAXITS has no effect on the size
  // and kMaxits is stored as 0.
  const int rows = sigma.mode == 2 ? maxits : 0;
  // A workspace beyond the int range could never be passed: N, or else
  // MAXITS, is too large.
  const long long req = bad == 0 ? required_sym_work(code, n, rows) : 0;
  // When even the size without rows exceeds the int range, N (parameter 7) is at fault, else
  // MAXITS (parameter 13): a modest N with a huge MAXITS in mode 2 reports 13.
  if (req > INT_MAX) bad = required_sym_work(code, n, 0) > INT_MAX ? 7 : 13;
  // Any rejected parameter ends the call with failure -bad, *LWREQ still 0 and no block written.
  if (bad != 0) return rep.finish(ifail, -bad, kMessages[0], bad);
  *lwreq = static_cast<int>(req);

  // The stored SIGMAX is sigma.value: the caller's sigma_1 when it replaced the estimate or the
  // method's test, else 0.
  write_block(work, kSymmetric,
              {code, args.norm_code + (args.weighted() ? 3 : 0), iterm, n, maxitn, monit, *lwreq,
               tol, iterm == 1 && anorm > 0.0 ? anorm : 0.0, sigma.value,
               args.precon.is_one_of("P")});
  // The mode is stored for the iteration, which estimates sigma_1 only in mode 2.
  set_field(work, kSigmaMode, sigma.mode);
  set_field(work, kMaxits, rows);
  // SIGTOL is stored only in mode 2: a positive value raised to at least eps, any other value, NaN
  // included, replaced by 0.01.
  if (sigma.mode == 2) set_field(work, kSigtol, sigtol > 0.0 ? std::max(sigtol, kEps) : 0.01);
  sequence_guard(Guard::setup, work);
  // The seal follows the last write, since iterate and monitor_allowed reject a block whose seal
  // does not match.
  seal(work, block);
  return rep.finish(ifail);
}

// Besides the general family's outputs it returns ITS and SIGERR; every output starts at 0 and
// stays so when monitor_allowed refuses.
template <class T>
int monitor(int* itn, double* stplhs, double* stprhs, double* anorm, double* sigmax, int* its,
            double* sigerr, const T* work, int lwork, char* record, int* ifail,
            int record_len) {
  Reporter rep(Names<T>::monitor, record, record_len);
  *itn = *its = 0;
  *stplhs = *stprhs = *anorm = *sigmax = *sigerr = 0.0;
  // 9 is LWORK's place in this argument list, named in the message.
  if (monitor_allowed<Symmetric>(rep, work, lwork, 9)) {
    *itn = int_field(work, kItn);
    *its = int_field(work, kIts);
    *stplhs = field(work, kStplhs);
    *stprhs = field(work, kStprhs);
    *anorm = field(work, kAnorm);
    *sigmax = field(work, kSigmax);
    *sigerr = field(work, kSigerr);
  }
  return rep.finish(ifail);
}

// host_call gets a lambda applying POISON_INTEGER to LWREQ and poison to WORK, and a body passing
// PRECON, SIGCMP, NORM and WEIGHT with length 1 and METHOD with its own.
template <class T>
int setup_host(const char* method, const char* precon, const char* sigcmp, const char* norm,
               const char* weight, const int* iterm, const int* n, const double* tol,
               const int* maxitn, const double* anorm, const double* sigmax, const double* sigtol,
               const int* maxits, const int* monit, int* lwreq, T* work, const int* lwork,
               int* ifail, int method_len) {
  return host_call(
      Names<T>::setup, ifail, [&] { POISON_INTEGER(lwreq); poison(*lwork, work); },
      [&](char* rec) {
        return setup(method, precon, sigcmp, norm, weight, *iterm, *n, *tol, *maxitn, *anorm,
                     *sigmax, *sigtol, *maxits, *monit, lwreq, work, *lwork, rec, ifail,
                     method_len, 1, 1, 1, 1, KIV2_RECORD_LEN);
      });
}

template <class T>
int monitor_host(int* itn, double* stplhs, double* stprhs, double* anorm, double* sigmax,
                 int* its, double* sigerr, const T* work, const int* lwork, int* ifail) {
  // The first lambda poisons ITN and ITS as integers and the five real outputs as reals; the body
  // runs monitor with the host record length.
  return host_call(
      Names<T>::monitor, ifail,
      [&] {
        POISON_INTEGER(itn);
        POISON_INTEGER(its);
        for (double* out : {stplhs, stprhs, anorm, sigmax, sigerr}) POISON_REAL(out);
      },
      [&](char* rec) {
        return monitor(itn, stplhs, stprhs, anorm, sigmax, its, sigerr, work, *lwork, rec, ifail,
                       KIV2_RECORD_LEN);
      });
}

}  // namespace
}  // namespace kiv::krylov

// As in the general family, each macro binds a real and a complex entry name to one template; the
// host entries take scalars by pointer and ignore four trailing lengths.
KIV_TWIN_ENTRIES(int, F11GDF, F11GRF, kiv::krylov::setup,
                 (const char* method, const char* precon, const char* sigcmp, const char* norm,
                  const char* weight, int iterm, int n, double tol, int maxitn, double anorm,
                  double sigmax, double sigtol, int maxits, int monit, int* lwreq, T* work,
                  int lwork, char* record, int* ifail, int method_len, int precon_len,
                  int sigcmp_len, int norm_len, int weight_len, int record_len),
                 (method, precon, sigcmp, norm, weight, iterm, n, tol, maxitn, anorm, sigmax,
                  sigtol, maxits, monit, lwreq, work, lwork, record, ifail, method_len,
                  precon_len, sigcmp_len, norm_len, weight_len, record_len))
KIV_TWIN_ENTRIES(int, F11GEF, F11GSF, kiv::krylov::iterate<kiv::krylov::Symmetric>,
                 (int* irevcm, T* u, T* v, const double* wgt, T* work, int lwork, char* record,
                  int* ifail, int record_len),
                 (irevcm, u, v, wgt, work, lwork, record, ifail, record_len))
KIV_TWIN_ENTRIES(int, F11GFF, F11GTF, kiv::krylov::monitor,
                 (int* itn, double* stplhs, double* stprhs, double* anorm, double* sigmax,
                  int* its, double* sigerr, const T* work, int lwork, char* record, int* ifail,
                  int record_len),
                 (itn, stplhs, stprhs, anorm, sigmax, its, sigerr, work, lwork, record, ifail,
                  record_len))

// Host wrappers.
KIV_TWIN_ENTRIES(int, F11GDF_HOST, F11GRF_HOST, kiv::krylov::setup_host,
                 (const char* method, const char* precon, const char* sigcmp, const char* norm,
                  const char* weight, const int* iterm, const int* n, const double* tol,
                  const int* maxitn, const double* anorm, const double* sigmax,
                  const double* sigtol, const int* maxits, const int* monit, int* lwreq,
                  T* work, const int* lwork, int* ifail, int method_len, int, int, int, int),
                 (method, precon, sigcmp, norm, weight, iterm, n, tol, maxitn, anorm, sigmax,
                  sigtol, maxits, monit, lwreq, work, lwork, ifail, method_len))
KIV_TWIN_ENTRIES(int, F11GEF_HOST, F11GSF_HOST, kiv::krylov::iterate_host<kiv::krylov::Symmetric>,
                 (int* irevcm, T* u, T* v, const double* wgt, T* work, const int* lwork,
                  int* ifail),
                 (irevcm, u, v, wgt, work, lwork, ifail))
KIV_TWIN_ENTRIES(int, F11GFF_HOST, F11GTF_HOST, kiv::krylov::monitor_host,
                 (int* itn, double* stplhs, double* stprhs, double* anorm, double* sigmax,
                  int* its, double* sigerr, const T* work, const int* lwork, int* ifail),
                 (itn, stplhs, stprhs, anorm, sigmax, its, sigerr, work, lwork, ifail))
