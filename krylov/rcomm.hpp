// The plumbing both families of reverse-communication solvers share: the
// routine names and texts, the fresh state block, the iteration entry
// (protocol, sequence guard, state checks, failure reports) and the
// monitoring entry's checks.  A family is described by a traits class:
//
//   struct Family {
//     template <class T> using Names = EntryNames<...>;   // routine names and texts
//     static constexpr bool symmetric;
//     template <class T> static const Layout& layout();
//     template <class T> static bool sound(const T* work);
//     template <class T> static int kernel(int code, T* u, T* v, const double* wgt,
//                                          T* work, int* failure);
//   };
#pragma once

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <initializer_list>

#include "frame/constants.hpp"
#include "frame/errors.hpp"
#include "frame/scalar.hpp"
#include "frame/twins.hpp"
#include "frame/wrappers.hpp"
#include "krylov/krylov.hpp"

namespace kiv::krylov {

inline constexpr const char* kIllegal = " ** On entry, parameter number %2ld had an illegal value.";

// A message text joined at compile time from PARTS.
struct JoinedText {
  char text[128] = {};
};
consteval JoinedText join(std::initializer_list<const char*> parts) {
  JoinedText t;
  std::size_t k = 0;
  for (const char* p : parts)
    for (; *p != '\0'; ++p) t.text[k++] = *p;
  return t;
}

// A family's routine names for one scalar (ENTRIES gives setup, iterate and
// monitor) and the texts that name them.
template <class Entries>
struct EntryNames : Entries {
  using Entries::iterate;
  using Entries::monitor;
  using Entries::setup;

 private:
  static constexpr JoinedText completed_ =
      join({" ** ", iterate, " has already completed its tasks. You need to set a new problem."});
  static constexpr JoinedText not_set_up_ =
      join({" ** Either ", setup, " was not called before calling this routine\n",
            " ** or it has returned an error."});
  static constexpr JoinedText out_of_sequence_ =
      join({" ** ", monitor, " has been called out of sequence."});

 public:
  static constexpr const char* completed = completed_.text;
  static constexpr const char* not_set_up = not_set_up_.text;
  static constexpr const char* out_of_sequence = out_of_sequence_.text;
};

// What both families' set-up stores in a fresh block.
struct BlockFields {
  int method, norm_code, iterm, n, maxitn, monit, lwreq;
  double tol, anorm, sigmax;
  bool precon;
};

// Clears the block and writes the fields both families keep, at the places
// the layout gives; a family adds its own and then calls the guard.
template <class T>
void write_block(T* work, const Layout& lay, const BlockFields& f) {
  std::fill(work, work + lay.block, T(0.0));
  set_field(work, kIntSize, lay.ints);
  set_field(work, kRealSize, lay.reals);
  set_field(work, kLogSize, lay.logs);
  set_field(work, kMethod, f.method);
  set_field(work, lay.norm_code, f.norm_code);
  set_field(work, lay.norm_copy, f.norm_code);
  set_field(work, lay.iterm, f.iterm);
  set_field(work, lay.n, f.n);
  set_field(work, kMaxitn, f.maxitn);
  // Never monitored: a frequency beyond MAXITN, saturated at INT_MAX.
  set_field(work, kMonFreq, f.monit > 0 ? f.monit : std::min<long long>(f.maxitn + 4LL, INT_MAX));
  set_field(work, kLwreq, f.lwreq);
  set_field(work, kTol, f.tol > 0.0 ? std::max(f.tol, kEps) : std::sqrt(kEps));
  set_field(work, kAnorm, f.anorm);
  set_field(work, kSigmax, f.sigmax);
  set_bool(work, lay.log0 + kOffPrecon, f.precon);
  set_bool(work, lay.log0 + kOffFirstEntry, true);
  set_bool(work, lay.log0 + kOffFinished, false);
}

// The messages of an iteration entry (NAMES a family's EntryNames); the
// last two only the symmetric family reports.
#define KIV_KRYLOV_ITERATE_MESSAGES(M)                                                         \
  M(first_illegal, " ** On first entry, parameter number %2ld had an illegal value.")          \
  M(re_illegal, " ** On re-entry, parameter number %2ld had an illegal value.")                \
  M(completed, Names::completed)                                                               \
  M(accuracy,                                                                                  \
    " ** The required accuracy could not be obtained.\n"                                       \
    " ** However, a reasonable accuracy may have been achieved.")                              \
  M(user_accuracy,                                                                             \
    " ** User-requested termination: the required accuracy could not be obtained.\n"          \
    " ** However, a reasonable accuracy may have been achieved.")                              \
  M(not_set_up, Names::not_set_up)                                                             \
  M(tidy,                                                                                      \
    " ** User-requested tidy termination.\n"                                                   \
    " ** The solution has not converged after%7ld iterations.")                                \
  M(not_converged, " ** The solution has not converged after%7ld iterations.")                 \
  M(breakdown, " ** Algorithm breakdown at iteration no.%7ld")                                 \
  M(immediate, " ** User-requested immediate termination.")                                    \
  M(precon_indefinite,                                                                         \
    " ** The preconditioner appears not to be positive-definite.\n"                            \
    " ** The computation cannot continue.")                                                    \
  M(matrix_indefinite,                                                                         \
    " ** The matrix of the coefficients A appears not to be positive-definite.\n"              \
    " ** The computation cannot continue.")
template <class Names>
KIV_NAMED_MESSAGES(IterateMessages, KIV_KRYLOV_ITERATE_MESSAGES);

// How an iteration entry goes on: the failure found so far, the code the
// kernel is entered with (and its multiplier), whether it runs at all.
struct EntryPlan {
  int failure = 0;
  int multiplier = 1;
  int code = 0;
  bool run = false;
};

// The protocol of an entry: the first entry must pass IREVCM = 0 once the
// set-up is done; a later one answers the last request (or asks to stop:
// 5 tidily, 6 at once), and its code is that request times the multiplier.
template <class F, class T>
EntryPlan plan_entry(int irevcm, bool first, bool finished, T* work, int lwork) {
  const Layout& lay = F::template layout<T>();
  const long long lwreq = int_field(work, kLwreq);
  EntryPlan p;
  // Answering the end as if it were a request: whichever entry the
  // iteration ended at, its results stay as they were.
  if (finished && irevcm == kDone) {
    p.failure = 1;
    return p;
  }
  if (first) {
    if (irevcm != 0) {
      p.failure = -1;
    } else if (!sequence_guard(Guard::start, work)) {
      p.failure = 3;
    } else if (lwork < lwreq) {
      p.failure = -6;
    } else {
      set_field(work, kLwork, lwork);
      // The symmetric methods start from a clean workspace.
      if (F::symmetric) std::fill(work + lay.block, work + lwreq, T(0.0));
      p.run = true;
    }
    return p;
  }
  if (lwork < lwreq) {
    p.failure = -6;
    return p;
  }
  const int last = int_field(work, kLastRequest);
  if (irevcm == 5) {
    p.multiplier = 10;
  } else if (irevcm == 6) {
    p.multiplier = 100;
    p.failure = 8;
  } else if (irevcm == last) {
    p.multiplier = int_field(work, kMultiplier);
  } else {
    p.multiplier = 100;
    p.failure = -1;
  }
  p.code = p.multiplier * last;
  p.run = true;
  return p;
}

// The message of an iteration that ended with FAILURE.
template <class F, class T>
void report_end(Reporter& rep, int failure, bool first, int multiplier, const T* work) {
  constexpr IterateMessages<typename F::template Names<T>> kMsg{};
  const long itn = int_field(work, kItn);
  switch (failure) {
    case 0: break;
    case -1: case -6:
      rep.fail(failure, first ? kMsg.first_illegal : kMsg.re_illegal, -failure);
      break;
    case 1: rep.fail(1, kMsg.completed); break;
    case 2: rep.fail(2, multiplier == 10 ? kMsg.user_accuracy : kMsg.accuracy); break;
    case 3: rep.fail(3, kMsg.not_set_up); break;
    case 4: rep.fail(4, kMsg.tidy, itn); break;
    case 5: rep.fail(5, kMsg.not_converged, itn); break;
    case 6:
      if constexpr (F::symmetric) rep.fail(6, kMsg.precon_indefinite);
      else rep.fail(6, kMsg.breakdown, itn);
      break;
    case 7:
      // SYMMLQ takes an indefinite A: its 7 is a breakdown.
      if constexpr (F::symmetric) {
        if (int_field(work, kMethod) == kSymmlq) rep.fail(7, kMsg.breakdown, itn);
        else rep.fail(7, kMsg.matrix_indefinite);
      }
      break;
    default: rep.fail(8, kMsg.immediate); break;
  }
}

// The iteration entry of either family.
template <class F, class T>
int iterate(int* irevcm, T* u, T* v, const double* wgt, T* work, int lwork, char* record,
            int* ifail, int record_len) {
  using Names = typename F::template Names<T>;
  constexpr IterateMessages<Names> kMsg{};
  const Layout& lay = F::template layout<T>();
  const int block = lay.block;
  const int finished_at = lay.log0 + kOffFinished, first_at = lay.log0 + kOffFirstEntry;
  Reporter rep(Names::iterate, record, record_len);

  // Nothing in WORK may be touched when it is too short or was never set up.
  // (The symmetric family names a short block in the first-entry form.)
  if (lwork < block) {
    const bool first_form = *irevcm == 0 || F::symmetric;
    *irevcm = kDone;
    return rep.finish(ifail, -6, first_form ? kMsg.first_illegal : kMsg.re_illegal, 6);
  }
  // A block whose tags, sizes, counters or resume points were damaged is
  // treated as never set up: nothing it says is used to index or divide.
  if (!(int_field(work, kTag1) == kTagValue1 && int_field(work, kTag2) == kTagValue2) ||
      !sealed(work, block) || !F::sound(work)) {
    *irevcm = kDone;
    return rep.finish(ifail, 3, kMsg.not_set_up);
  }

  set_field(work, kLastIrevcm, *irevcm);
  bool first = bool_field(work, first_at);
  bool finished = bool_field(work, finished_at);
  EntryPlan plan = plan_entry<F>(*irevcm, first, finished, work, lwork);
  int request = kDone;
  if (plan.run) {
    int kernel_failure = 0;
    request = F::kernel(plan.code, u, v, wgt, work, &kernel_failure);
    if (plan.failure == 0) plan.failure = kernel_failure;
  }
  *irevcm = request;
  set_field(work, kLastIrevcm, request);

  if (request != kDone) {
    if (request <= kPrecondition) first = false;
  } else {
    if (!first || plan.failure == 0) {
      finished = true;
      sequence_guard(Guard::finish, work);
    } else if (plan.failure != 1 && plan.failure != 3) {
      sequence_guard(Guard::start, work);
      sequence_guard(Guard::finish, work);
    }
    report_end<F>(rep, plan.failure, first, plan.multiplier, work);
  }

  set_field(work, kLastRequest, request);
  set_field(work, kMultiplier, plan.multiplier);
  set_bool(work, finished_at, finished);
  set_bool(work, first_at, first);
  seal(work, block);
  return rep.finish(ifail);
}

// The checks of a monitoring entry: LWORK (argument LWORK_ARG) and the
// sequence; false, with the failure reported, when the outputs stay 0.
template <class F, class T>
bool monitor_allowed(Reporter& rep, const T* work, int lwork, int lwork_arg) {
  constexpr Messages kMessages{kIllegal, F::template Names<T>::out_of_sequence};
  if (lwork < F::template layout<T>().block) {
    rep.fail(-lwork_arg, kMessages[0], lwork_arg);
    return false;
  }
  if (!sequence_guard(Guard::monitor, const_cast<T*>(work)) ||
      !sealed(work, F::template layout<T>().block) || !F::sound(work)) {
    rep.fail(1, kMessages[1]);
    return false;
  }
  return true;
}

// The host wrapper of either family's iteration entry.  The record is
// compared only when the call ends with a failure; a body that fails always
// writes a record that agrees, so the check stays silent.
template <class F, class T>
int iterate_host(int* irevcm, T* u, T* v, const double* wgt, T* work, const int* lwork,
                 int* ifail) {
  return host_call(F::template Names<T>::iterate, ifail, no_poison, [&](char* rec) {
    return iterate<F>(irevcm, u, v, wgt, work, *lwork, rec, ifail, KIV2_RECORD_LEN);
  });
}

}  // namespace kiv::krylov
