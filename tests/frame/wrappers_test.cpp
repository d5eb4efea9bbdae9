// The host-wrapper protocol and the poison routines.
#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cstdint>
#include <cstring>
#include <string>

#include "frame/errors.hpp"
#include "frame/wrappers.hpp"
#include "support/capture.hpp"

namespace {

using kivtest::capture_stdout;

// This is the bit pattern of a poisoned double. The PatternsAndCounts test shows that it reads as
// -2139062144.0, the same value as a poisoned int.
constexpr std::uint64_t kRealPoisonBits = 0xC1DFDFDFE0000000u;

// A body stand-in: writes RECORD and returns BODY_IFAIL through *ifail.
struct FakeBody {
  // The record text this fake body writes into the wrapper's buffer.
  const char* record;
  int body_ifail;
  int operator()(char* rec, int* ifail) const {
    // strncpy fills the buffer with NULs up to kRecordLen when the text is shorter, so a short
    // record ends cleanly.
    std::strncpy(rec, record, kiv::kRecordLen);
    *ifail = body_ifail;
    // The fixed result 17 lets a test tell the body's return value apart from a value produced by
    // the wrapper.
    return 17;
  }
};

// This wraps FakeBody as routine C02ALF with no poisoning, and passes the wrapper's record buffer
// through to the body.
int call(FakeBody body, int* ifail) {
  return kiv::host_call("C02ALF", ifail, kiv::no_poison,
                        [&](char* rec) { return body(rec, ifail); });
}

TEST(HostCall, SuccessReturnsTheBodyResultSilently) {
  int ifail = 1, result = 0;
  // The record is never looked at on success.
  const std::string out = capture_stdout([&] { result = call({"garbage 99", 0}, &ifail); });
  EXPECT_EQ(out, "");
  EXPECT_EQ(result, 17);
}

TEST(HostCall, AgreeingRecordReturnsTheCommonValueSilently) {
  int ifail = 1, result = 0;
  // The record carries 2 and the body also sets IFAIL 2. They agree, so the wrapper returns 2
  // instead of the body's 17.
  const std::string out =
      capture_stdout([&] { result = call({"C02ALF     2 99999     0", 2}, &ifail); });
  EXPECT_EQ(out, "");
  EXPECT_EQ(result, 2);
  EXPECT_EQ(ifail, 2);
}

TEST(HostCall, MismatchIsReportedInSixHostCallsAndANewline) {
  int ifail = 1, result = 0;
  // capture_host records the wrapper's host calls, with the fields separated by '|'.
  const std::string host = kivtest::capture_host([&] {
    result = call({"C02ALF     2 99999     0", 1}, &ifail);
  });
  EXPECT_EQ(host,
            " *** IFAIL MISMATCH IN C02ALF: IFAIL = | 1| , IERR =| 2| , SRNAME =| C02ALF|");
  EXPECT_EQ(result, '\n');  // putchar's result
  EXPECT_EQ(ifail, 1);      // outputs stay as the body left them

  // The same mismatch is captured again as plain stdout, where the fields appear with their
  // printed widths.
  const std::string out = capture_stdout([&] { call({"C02ALF     2 99999     0", 1}, &ifail); });
  EXPECT_EQ(out, " *** IFAIL MISMATCH IN C02ALF: IFAIL =  1 , IERR = 2 , SRNAME = C02ALF\n");
}

TEST(HostCall, RecordWithoutANumberAlwaysMismatches) {
  int ifail = 1;
  // "NONE" holds no number, so IERR prints -2139062144, the integer poison value, and no IFAIL can
  // ever match it.
  const std::string out = capture_stdout([&] { call({"NONE", 5}, &ifail); });
  EXPECT_EQ(out,
            " *** IFAIL MISMATCH IN C02ALF: IFAIL =  5 , IERR = -2139062144 , SRNAME = NONE\n");
}

TEST(HostCall, LongFirstWordIsCutToTheNameBuffer) {
  int ifail = 1;
  // The first word is sixteen characters long, but only six of them reach SRNAME. The " 3" after
  // it is never read as IERR.
  const std::string out =
      capture_stdout([&] { call({"ABCDEFGHIJKLMNOP 3", 4}, &ifail); });
  // The word is cut at six characters; the rest is not a number.
  EXPECT_EQ(out,
            " *** IFAIL MISMATCH IN C02ALF: IFAIL =  4 , IERR = -2139062144 , SRNAME = ABCDEF\n");
}

TEST(HostCall, FunctionWrapperReturnsItsValueAfterAMismatch) {
  int ifail = 1;
  double value = 0.0;
  capture_stdout([&] {
    // A wrapper around a double-valued body returns the body's 2.5 even after the IFAIL mismatch
    // (4 against 9), whereas the int wrapper returns putchar's result.
    value = kiv::host_call("S14AAF", &ifail, kiv::no_poison, [&](char* rec) {
      std::strcpy(rec, "S14AAF     9 99999     0");
      ifail = 4;
      return 2.5;
    });
  });
  EXPECT_EQ(value, 2.5);
}

TEST(HostCall, PoisonsBeforeTheBodyRuns) {
  int ifail = 0;
  double out[3] = {1, 2, 3};
  int iout = 7;
  kiv::host_call(
      "T01ABF", &ifail,
      [&] {
        POISON_REALS(3, out);
        POISON_INTEGER(&iout);
      },
      [&](char* rec) {
        // The body sees the poison and a cleared record.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(out[1]), kRealPoisonBits);
        EXPECT_EQ(iout, -2139062144);
        EXPECT_EQ(rec[0], '\0');
        out[0] = 1.0;
        return 0;
      });
  EXPECT_EQ(out[0], 1.0);
  // out[2] was never written by the body, so it keeps the poison after the call.
  EXPECT_EQ(std::bit_cast<std::uint64_t>(out[2]), kRealPoisonBits);
}

TEST(Poison, PatternsAndCounts) {
  double d[4] = {1, 1, 1, 1};
  POISON_REAL(&d[0]);
  EXPECT_EQ(std::bit_cast<std::uint64_t>(d[0]), kRealPoisonBits);
  EXPECT_EQ(d[0], -2139062144.0);
  EXPECT_EQ(d[1], 1.0);

  int i[4] = {1, 1, 1, 1};
  POISON_INTEGERS(3, i);
  EXPECT_EQ(static_cast<std::uint32_t>(i[2]), 0x80808080u);
  EXPECT_EQ(i[3], 1);
  POISON_INTEGER(&i[3]);
  EXPECT_EQ(i[3], -2139062144);

  kiv2_complex z[3] = {{1, 1}, {1, 1}, {1, 1}};
  POISON_COMPLEXES(2, z);
  // z[1].imag() carries the poison, and z[2] is untouched, so the count of 2 covers exactly two
  // complex elements.
  EXPECT_EQ(std::bit_cast<std::uint64_t>(z[1].imag()), kRealPoisonBits);
  EXPECT_EQ(z[2], kiv2_complex(1, 1));
  POISON_COMPLEX(&z[2]);
  EXPECT_EQ(std::bit_cast<std::uint64_t>(z[2].real()), kRealPoisonBits);

  // Counts below 1 poison nothing.
  for (int n : {0, -1, -2139062144}) {
    double dd = 1;
    int ii = 1;
    kiv2_complex zz = {1, 1};
    POISON_REALS(n, &dd);
    POISON_INTEGERS(n, &ii);
    POISON_COMPLEXES(n, &zz);
    EXPECT_EQ(dd, 1.0);
    EXPECT_EQ(ii, 1);
    EXPECT_EQ(zz, kiv2_complex(1, 1));
  }
}

// The count of an N+1 array (ISTR, IWORK) from an N the body has not
// checked yet: N = INT_MAX must not overflow; a negative N poisons nothing.
TEST(Poison, CountOfOneMoreThanNSaturates) {
  // The static_assert shows that poison_count is usable at compile time, and INT_MAX + 1 saturates
  // to INT_MAX.
  static_assert(kiv::poison_count(INT_MAX, 1) == INT_MAX);
  EXPECT_EQ(kiv::poison_count(INT_MAX - 1, 1), INT_MAX);
  EXPECT_EQ(kiv::poison_count(INT_MAX - 1, 2), INT_MAX);
  EXPECT_EQ(kiv::poison_count(5, 1), 6);
  EXPECT_EQ(kiv::poison_count(-1, 1), 0);
  // The result INT_MIN + 1 is still below 1, so the POISON macros do nothing with it.
  EXPECT_EQ(kiv::poison_count(INT_MIN, 1), INT_MIN + 1);
}

}  // namespace
