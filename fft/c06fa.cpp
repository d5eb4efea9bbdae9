// C06FAF, C06FBF and C06GBF: one real or Hermitian sequence in place,
// through the in-place real/Hermitian engine.
#include "fft/fft.hpp"
#include "frame/errors.hpp"
#include "frame/wrappers.hpp"
#include "kiv2.h"

namespace {

// Each entry pairs a member name of the message set with its text; the %16ld fields take N, and
// the members of kMsg are what the Reporter calls below receive.
#define KIV_C06FA_MESSAGES(M)                                                              \
  M(n_small, " ** On entry, N .le. 1: N =%16ld.")                                          \
  M(factor_large, " ** At least one prime factor of N is greater than 19.\n    N =%16ld.") \
  M(too_many_factors, " ** N has more than 20 prime factors.\n    N =%16ld.")              \
  M(internal, " ** Unexpected failure in an internal call.")
KIV_NAMED_MESSAGES(C06faMessages, KIV_C06FA_MESSAGES);
constexpr C06faMessages kMsg;

// C06FAF (ANALYSIS) and C06FBF share their checks and messages.
int one_sequence(const char* name, bool analysis, double* x, int n, double* work, char* record,
                 int* ifail, int record_len) {
  kiv::Reporter rep(name, record, record_len);
  int grouped[kiv::fft::kInplaceListLen], ungrouped[kiv::fft::kInplaceListLen];
  // N of 0 or 1 fails with code 3 before any factorising, so codes 1 and 2 can only arise for N of
  // at least 2; the code and message go straight to finish.
  if (n <= 1) return rep.finish(ifail, 3, kMsg.n_small, n);
  // Factorising fills both factor lists for the engine; result 1 is reported as a prime factor
  // above 19, result 2 as more than 20 factors, and any other non-zero result as code 4, with X
  // left unchanged in every failing case.
  switch (kiv::fft::inplace_factorise(n, grouped, ungrouped)) {
    case 0:
      // The same factor lists drive either direction; X is overwritten in place and WORK serves as
      // scratch.
      if (analysis)
        kiv::fft::inplace_analysis(n, grouped, ungrouped, x, work);
      else
        kiv::fft::inplace_synthesis(n, grouped, ungrouped, x, work);
      break;
    case 1:
      rep.fail(1, kMsg.factor_large, n);
      break;
    case 2:
      rep.fail(2, kMsg.too_many_factors, n);
      break;
    default:
      rep.fail(4, kMsg.internal);
      break;
  }
  return rep.finish(ifail);
}

#define KIV_C06GB_MESSAGES(M) M(n_small, " ** On entry, N .lt. 1: N = %16ld.")
KIV_NAMED_MESSAGES(C06gbMessages, KIV_C06GB_MESSAGES);
constexpr C06gbMessages kC06gbf;

}  // namespace

extern "C" {

int KIV_CALL C06FAF(double* x, int n, double* work, char* record, int* ifail, int record_len) {
  return one_sequence("C06FAF", true, x, n, work, record, ifail, record_len);
}

int KIV_CALL C06FBF(double* x, int n, double* work, char* record, int* ifail, int record_len) {
  return one_sequence("C06FBF", false, x, n, work, record, ifail, record_len);
}

int KIV_CALL C06GBF(double* x, int n, char* record, int* ifail, int record_len) {
  kiv::Reporter rep("C06GBF", record, record_len);
  // Unlike C06FAF and C06FBF, N = 1 is accepted here; the elements from stored_b_first(N) to the
  // end are negated in place and those before it are left as they are.
  if (n < 1)
    rep.fail(1, kC06gbf.n_small, n);
  else
    for (int k = kiv::fft::stored_b_first(n); k < n; ++k) x[k] = -x[k];
  return rep.finish(ifail);
}

// The host entries read N through its pointer, give the record KIV2_RECORD_LEN characters, and
// hand host_call a step that poisons the N reals of WORK.
int KIV_CALL C06FAF_HOST(double* x, const int* n, double* work, int* ifail) {
  return kiv::host_call(
      "C06FAF", ifail, [&] { POISON_REALS(*n, work); },
      [&](char* rec) { return C06FAF(x, *n, work, rec, ifail, KIV2_RECORD_LEN); });
}

int KIV_CALL C06FBF_HOST(double* x, const int* n, double* work, int* ifail) {
  return kiv::host_call(
      "C06FBF", ifail, [&] { POISON_REALS(*n, work); },
      [&](char* rec) { return C06FBF(x, *n, work, rec, ifail, KIV2_RECORD_LEN); });
}

// With no WORK argument there is nothing to poison.
int KIV_CALL C06GBF_HOST(double* x, const int* n, int* ifail) {
  return kiv::host_call("C06GBF", ifail, kiv::no_poison,
                        [&](char* rec) { return C06GBF(x, *n, rec, ifail, KIV2_RECORD_LEN); });
}

}  // extern "C"
