// C06PCF, C06PRF and C06PSF: complex sequences through the self-sorting
// complex engine, one at a time, by rows or by columns.
#include "fft/checks.hpp"
#include "fft/fft.hpp"
#include "frame/errors.hpp"
#include "frame/wrappers.hpp"
#include "kiv2.h"

namespace kiv::fft {

// The table of N stays in WORK(1 .. N) between calls, sealed in WORK(N+1)
// and WORK(N+2), the start of the scratch.
void c06pc_compute(bool forward, int n, const int* factors, double* x, double* work) {
  // The scratch given to the transform begins at double offset 2N, exactly where the seal sits, so
  // the transform may overwrite it; the seal taken here is written back by put_seal only after the
  // transform, which keeps the table reusable by the next call of the same N.
  const Seal seal = complex_table_kept(n, factors, work);
  complex_transform(forward, n, factors, work, x, work + 2L * n);
  put_seal(seal, 2L * n, work);
  // WORK(1) then reports the length used as 2N with zero imaginary part, so N = 8 gives 16.0.
  work[0] = 2.0 * n;
  work[1] = 0.0;
}

void sequences_compute(bool forward, bool by_rows, int m, int n, const int* factors, double* x,
                       double* work) {
  // A single sequence takes the one-sequence path; its 2N report agrees with (M+1)N for M = 1.
  if (m == 1) return c06pc_compute(forward, n, factors, x, work);
  const Seal seal = complex_table_kept(n, factors, work);
  // The two engines take the dimensions in opposite orders: M, N by rows, but N, M by columns.
  if (by_rows)
    rows_transform(forward, m, n, factors, work, x, work + 2L * n);
  else
    columns_transform(forward, n, m, factors, work, x, work + 2L * n);
  put_seal(seal, 2L * n, work);
  // For M = 3 and N = 8, WORK(1) reports (3+1)*8 = 32.0.
  work[0] = (m + 1.0) * n;
  work[1] = 0.0;
}

}  // namespace kiv::fft

namespace {

using kiv::fft::Direction;

// Complex arrays reach the engines as interleaved real and imaginary doubles, which is why complex
// offsets appear doubled, as in 2L * n.
double* reals(kiv2_complex* z) { return reinterpret_cast<double*>(z); }

// The messages after the dimensions', the same in the three routines.
#define KIV_C06P_DIRECT_MESSAGES(M)                                             \
  M(direct, " ** %1s is an invalid value of DIRECT.")                           \
  M(too_many_factors, " ** N must have less than 31 prime factors: N = %16ld.") \
  M(internal, " ** Unexpected failure in an internal call.")
// C06PSF's texts drop the "On entry" prefix; otherwise the three sets differ only in whether M is
// checked.
#define KIV_C06PC_MESSAGES(M) \
  M(n_small, " ** On entry, N .lt. 1: N = %16ld.") KIV_C06P_DIRECT_MESSAGES(M)
#define KIV_C06PR_MESSAGES(M)                      \
  M(m_small, " ** On entry, M .lt. 1: M = %16ld.") \
  M(n_small, " ** On entry, N .lt. 1: N = %16ld.") KIV_C06P_DIRECT_MESSAGES(M)
#define KIV_C06PS_MESSAGES(M)            \
  M(m_small, " ** M .lt. 1: M = %16ld.") \
  M(n_small, " ** N .lt. 1: N = %16ld.") KIV_C06P_DIRECT_MESSAGES(M)
KIV_NAMED_MESSAGES(C06pcMessages, KIV_C06PC_MESSAGES);
KIV_NAMED_MESSAGES(C06prMessages, KIV_C06PR_MESSAGES);
KIV_NAMED_MESSAGES(C06psMessages, KIV_C06PS_MESSAGES);
constexpr C06pcMessages kC06pcf;
constexpr C06prMessages kC06prf;
constexpr C06psMessages kC06psf;

// C06PRF (BY_ROWS) and C06PSF: the same checks, two layouts.
template <class Messages>
int multiple(const char* name, const Messages& messages, bool by_rows, const char* direct, int m,
             int n, kiv2_complex* x, kiv2_complex* work, char* record, int* ifail, int direct_len,
             int record_len) {
  kiv::Reporter rep(name, record, record_len);
  const Direction dir = kiv::fft::read_direction(direct, direct_len);
  int factors[kiv::fft::kComplexListLen];
  // sequences_ok records any failure of M, N or DIRECT itself; the factor failure below then takes
  // code 4, against C06PCF's code 3.
  if (!kiv::fft::sequences_ok(rep, messages, m, n, dir)) return rep.finish(ifail);
  // A length of 1 needs no transform: X is left as given and WORK(1) reports 1.0, with no table or
  // seal written.
  if (n == 1)
    work[0] = 1.0;
  else if (kiv::fft::complex_factorise(n, factors) == kiv::fft::kComplexTooMany)
    rep.fail(4, messages.too_many_factors, n);
  else
    kiv::fft::sequences_compute(dir.forward, by_rows, m, n, factors, reals(x), reals(work));
  return rep.finish(ifail);
}

}  // namespace

extern "C" {

int KIV_CALL C06PCF(const char* direct, kiv2_complex* x, int n, kiv2_complex* work, char* record,
                    int* ifail, int direct_len, int record_len) {
  kiv::Reporter rep("C06PCF", record, record_len);
  const Direction dir = kiv::fft::read_direction(direct, direct_len);
  int factors[kiv::fft::kComplexListLen];
  // Checks run in the order N, DIRECT, factorisation, giving codes 1, 2 and 3; the first failure
  // stops the rest.
  if (n < 1)
    rep.fail(1, kC06pcf.n_small, n);
  else if (!dir.valid)
    rep.fail(2, kC06pcf.direct, dir.text);
  else if (n == 1)
    work[0] = 1.0;
  else if (kiv::fft::complex_factorise(n, factors) == kiv::fft::kComplexTooMany)
    rep.fail(3, kC06pcf.too_many_factors, n);
  else
    kiv::fft::c06pc_compute(dir.forward, n, factors, reals(x), reals(work));
  return rep.finish(ifail);
}

int KIV_CALL C06PRF(const char* direct, int m, int n, kiv2_complex* x, kiv2_complex* work,
                    char* record, int* ifail, int direct_len, int record_len) {
  return multiple("C06PRF", kC06prf, true, direct, m, n, x, work, record, ifail, direct_len,
                  record_len);
}

// C06PSF takes N before M in its arguments, but hands them to multiple in the same M, N order as
// C06PRF, with by_rows false.
int KIV_CALL C06PSF(const char* direct, int n, int m, kiv2_complex* x, kiv2_complex* work,
                    char* record, int* ifail, int direct_len, int record_len) {
  return multiple("C06PSF", kC06psf, false, direct, m, n, x, work, record, ifail, direct_len,
                  record_len);
}

// The host entries give DIRECT a length of 1 and ignore their trailing length argument; WORK is
// not poisoned before these calls.
int KIV_CALL C06PCF_HOST(const char* direct, kiv2_complex* x, const int* n, kiv2_complex* work,
                         int* ifail, int) {
  return kiv::host_call("C06PCF", ifail, kiv::no_poison, [&](char* rec) {
    return C06PCF(direct, x, *n, work, rec, ifail, 1, KIV2_RECORD_LEN);
  });
}

int KIV_CALL C06PRF_HOST(const char* direct, const int* m, const int* n, kiv2_complex* x,
                         kiv2_complex* work, int* ifail, int) {
  return kiv::host_call("C06PRF", ifail, kiv::no_poison, [&](char* rec) {
    return C06PRF(direct, *m, *n, x, work, rec, ifail, 1, KIV2_RECORD_LEN);
  });
}

}  // extern "C"
