// The reverse-communication solvers of general systems: set-up, iteration
// and monitoring, real (F11BDF, F11BEF, F11BFF) and complex (F11BRF, F11BSF,
// F11BTF), one template over the scalar type.
#include <climits>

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

// The three routine names of this family for scalar T, taken from Twin<T>::name; EntryNames joins
// them into the completed, not-set-up and out-of-sequence texts at compile time.
template <class T>
struct GeneralEntries {
  static constexpr const char* setup = Twin<T>::name.F11BDF;
  static constexpr const char* iterate = Twin<T>::name.F11BEF;
  static constexpr const char* monitor = Twin<T>::name.F11BFF;
};

// The general family for the shared iteration and monitoring entries.
struct General {
  template <class T>
  using Names = EntryNames<GeneralEntries<T>>;
  // False here, so on the first entry the shared iterate leaves WORK past the block as it is,
  // reports failure 6 as a breakdown with the iteration count, and reports nothing of its own for
  // 7; an LWORK shorter than the block is named in the first-entry form only when IREVCM was 0.
  static constexpr bool symmetric = false;
  template <class T>
  static const Layout& layout() { return kGeneral<T>; }
  template <class T>
  static bool sound(const T* work) { return state_is_sound(work); }
  template <class T>
  static int kernel(int code, T* u, T* v, const double* wgt, T* work, int* failure) {
    return method_kernel(code, u, v, wgt, work, failure);
  }
};

template <class T>
using Names = General::Names<T>;

// The steps run in order: guard reset, argument checks, workspace size, block writes, the setup
// guard, and last the seal over everything written.
template <class T>
int setup(const char* method, const char* precon, const char* norm, const char* weight,
          int iterm, int n, int m, double tol, int maxitn, double anorm, double sigmax, int monit,
          int* lwreq, T* work, int lwork, char* record, int* ifail, int method_len,
          int precon_len, int norm_len, int weight_len, int record_len) {
  constexpr int block = kBlockLen<T>;
  constexpr Messages kMessages{kIllegal};
  Reporter rep(Names<T>::setup, record, record_len);
  *lwreq = 0;
  // WORK is touched only when it holds the whole block, so a short LWORK is never written past its
  // end.
  if (lwork >= block) sequence_guard(Guard::reset, work);

  // This family has no sigma_1 options: SIGCMP is empty and the sigma mode, MAXITS and SIGTOL are
  // zero.
  const SetupArgs args{.method = method_code(method, method_len),
                       .precon = Option(precon, precon_len),
                       .sigcmp = Option(nullptr, 0),
                       .weight = Option(weight, weight_len),
                       .norm_code = norm_letter_code(Option(norm, norm_len)),
                       .iterm = iterm, .n = n, .m = m, .maxitn = maxitn, .monit = monit,
                       .lwork = lwork, .block = block,
                       .tol = tol, .anorm = anorm, .sigmax = sigmax,
                       .sigma_mode = 0, .maxits = 0, .sigtol = 0.0};
  // The number of the first parameter these checks reject, or 0; it gives both the failure -bad
  // and the number in the message.
  int bad = first_illegal(kGeneralChecks, args);
  const bool preconditioned = args.precon.is_one_of("P");
  // Only RGMRES and BiCGSTAB take M; the other methods count 0 for it in the size and store 0 as
  // kM.
  const bool uses_m = args.method == kRgmres || args.method == kBicgstab;
  // A workspace beyond the int range could never be passed: N is too large.
  const long long req =
      bad == 0 ? required_work(block, args.method, iterm, preconditioned, n, uses_m ? m : 0) : 0;
  // Parameter 6 is N: a requirement of, say, 3e9 elements cannot be passed as an int LWORK.
  if (req > INT_MAX) bad = 6;
  if (bad != 0) return rep.finish(ifail, -bad, kMessages[0], bad);

  *lwreq = static_cast<int>(req);
  // A weighted norm adds 3, matching vector_norm's weighted codes 3 to 5, so code 1 with weights
  // is stored as 4. ANORM is kept only for ITERM 1 and SIGMAX only for ITERM 2, each only when
  // positive, else 0.
  write_block(work, kGeneral<T>,
              {args.method, args.norm_code + (args.weighted() ? 3 : 0), iterm, n, maxitn, monit,
               *lwreq, tol, iterm == 1 && anorm > 0.0 ? anorm : 0.0,
               iterm == 2 && sigmax > 0.0 ? sigmax : 0.0, preconditioned});
  // M is capped by MAXITN: M = 30 with MAXITN = 10 stores 10.
  set_field(work, kM, uses_m ? std::min(m, maxitn) : 0);
  sequence_guard(Guard::setup, work);
  // The seal follows the last write, since iterate and monitor_allowed reject a block whose seal
  // does not match.
  seal(work, block);
  return rep.finish(ifail);
}

// The outputs are zeroed first, so a refused call returns zeros.
template <class T>
int monitor(int* itn, double* stplhs, double* stprhs, double* anorm, double* sigmax,
            const T* work, int lwork, char* record, int* ifail, int record_len) {
  Reporter rep(Names<T>::monitor, record, record_len);
  *itn = 0;
  *stplhs = *stprhs = *anorm = *sigmax = 0.0;
  // 7 is LWORK's place in the argument list, named in the message.
  if (monitor_allowed<General>(rep, work, lwork, 7)) {
    *itn = int_field(work, kItn);
    *stplhs = field(work, kStplhs);
    *stprhs = field(work, kStprhs);
    *anorm = field(work, kAnorm);
    *sigmax = field(work, kSigmax);
  }
  return rep.finish(ifail);
}

// host_call gets the routine name, IFAIL, a lambda applying POISON_INTEGER to LWREQ and poison to
// WORK, and a body that takes the record buffer.
template <class T>
int setup_host(const char* method, const char* precon, const char* norm, const char* weight,
               const int* iterm, const int* n, const int* m, const double* tol,
               const int* maxitn, const double* anorm, const double* sigmax, const int* monit,
               int* lwreq, T* work, const int* lwork, int* ifail, int method_len) {
  return host_call(
      Names<T>::setup, ifail, [&] { POISON_INTEGER(lwreq); poison(*lwork, work); },
      [&](char* rec) {
        // PRECON, NORM and WEIGHT are passed with length 1, METHOD with its own length.
        return setup(method, precon, norm, weight, *iterm, *n, *m, *tol, *maxitn, *anorm, *sigmax,
                     *monit, lwreq, work, *lwork, rec, ifail, method_len, 1, 1, 1,
                     KIV2_RECORD_LEN);
      });
}

template <class T>
int monitor_host(int* itn, double* stplhs, double* stprhs, double* anorm, double* sigmax,
                 const T* work, const int* lwork, int* ifail) {
  return host_call(
      Names<T>::monitor, ifail,
      [&] {
        POISON_INTEGER(itn);
        for (double* out : {stplhs, stprhs, anorm, sigmax}) POISON_REAL(out);
      },
      [&](char* rec) {
        return monitor(itn, stplhs, stprhs, anorm, sigmax, work, *lwork, rec, ifail,
                       KIV2_RECORD_LEN);
      });
}

}  // namespace
}  // namespace kiv::krylov

// Each KIV_TWIN_ENTRIES binds a real and a complex entry name to one template, given its
// parameters and the arguments it forwards; the host entries take scalars by pointer and ignore
// three trailing lengths.
KIV_TWIN_ENTRIES(int, F11BDF, F11BRF, kiv::krylov::setup,
                 (const char* method, const char* precon, const char* norm, const char* weight,
                  int iterm, int n, int m, double tol, int maxitn, double anorm, double sigmax,
                  int monit, int* lwreq, T* work, int lwork, char* record, int* ifail,
                  int method_len, int precon_len, int norm_len, int weight_len, int record_len),
                 (method, precon, norm, weight, iterm, n, m, tol, maxitn, anorm, sigmax, monit,
                  lwreq, work, lwork, record, ifail, method_len, precon_len, norm_len,
                  weight_len, record_len))
KIV_TWIN_ENTRIES(int, F11BEF, F11BSF, kiv::krylov::iterate<kiv::krylov::General>,
                 (int* irevcm, T* u, T* v, const double* wgt, T* work, int lwork, char* record,
                  int* ifail, int record_len),
                 (irevcm, u, v, wgt, work, lwork, record, ifail, record_len))
KIV_TWIN_ENTRIES(int, F11BFF, F11BTF, kiv::krylov::monitor,
                 (int* itn, double* stplhs, double* stprhs, double* anorm, double* sigmax,
                  const T* work, int lwork, char* record, int* ifail, int record_len),
                 (itn, stplhs, stprhs, anorm, sigmax, work, lwork, record, ifail, record_len))

// Host wrappers.
KIV_TWIN_ENTRIES(int, F11BDF_HOST, F11BRF_HOST, kiv::krylov::setup_host,
                 (const char* method, const char* precon, const char* norm, const char* weight,
                  const int* iterm, const int* n, const int* m, const double* tol,
                  const int* maxitn, const double* anorm, const double* sigmax, const int* monit,
                  int* lwreq, T* work, const int* lwork, int* ifail, int method_len, int, int,
                  int),
                 (method, precon, norm, weight, iterm, n, m, tol, maxitn, anorm, sigmax, monit,
                  lwreq, work, lwork, ifail, method_len))
KIV_TWIN_ENTRIES(int, F11BEF_HOST, F11BSF_HOST, kiv::krylov::iterate_host<kiv::krylov::General>,
                 (int* irevcm, T* u, T* v, const double* wgt, T* work, const int* lwork,
                  int* ifail),
                 (irevcm, u, v, wgt, work, lwork, ifail))
KIV_TWIN_ENTRIES(int, F11BFF_HOST, F11BTF_HOST, kiv::krylov::monitor_host,
                 (int* itn, double* stplhs, double* stprhs, double* anorm, double* sigmax,
                  const T* work, const int* lwork, int* ifail),
                 (itn, stplhs, stprhs, anorm, sigmax, work, lwork, ifail))
