// The export table as a host sees it: libkiv2.so loaded by file name, every
// entry resolved by its export name and by its plain ELF name.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "frame/export_names.hpp"
#include "frame/export_table.hpp"

namespace {

// Each test in this suite shares the library handle and the kiv2_entry resolver that are set up
// once for the whole suite; every name lookup in the tests below goes through entry_.
class Loaded : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // RTLD_NOW binds every symbol at load time, so an unresolved symbol fails here rather than at
    // its first call. RTLD_LOCAL keeps the library's symbols out of global lookup, so the dlsym
    // calls on handle_ see only this library.
    handle_ = dlopen(KIV2_SO_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle_, nullptr) << dlerror();
    // POSIX allows the void* that dlsym returns to be cast to a function pointer.
    entry_ = reinterpret_cast<void* (*)(const char*)>(dlsym(handle_, "kiv2_entry"));
    ASSERT_NE(entry_, nullptr);
  }
  static void TearDownTestSuite() { dlclose(handle_); }

  // "_q26243@8" -> "q26243"
  static std::string elf_name(const std::string& name) {
    // For "_q26243@8", '@' is at index 7, so substr(1, 6) gives "q26243". A name without '@' would
    // give npos - 1 as the length, which takes the rest of the string.
    return name.substr(1, name.find('@') - 1);
  }

  static inline void* handle_ = nullptr;
  static inline void* (*entry_)(const char*) = nullptr;
};

TEST_F(Loaded, EveryRowResolvesByBothNames) {
  std::size_t n = 0;
  // The row count is written through the pointer, and the return value points at the first row.
  const kiv::Export* table = kiv::exports(&n);
  ASSERT_GT(n, 0u);
  for (std::size_t i = 0; i < n; ++i) {
    const std::string name = table[i].name;
    ASSERT_EQ(name.substr(0, 2), "_q") << name;
    // With '@' at index 7, every name is "_q", then five characters, then '@'.
    ASSERT_EQ(name.find('@'), 7u) << name;
    // atoi reads the digits after '@', for example 8 from "_q26243@8", and the test requires them
    // to equal the row's k.
    EXPECT_EQ(std::atoi(name.c_str() + 8), table[i].k) << name;
    void* by_export = entry_(name.c_str());
    ASSERT_NE(by_export, nullptr) << name;
    // The plain ELF name, looked up on the handle, must give the same address as the export name
    // does through entry_.
    EXPECT_EQ(dlsym(handle_, elf_name(name).c_str()), by_export) << name;
  }
}

TEST_F(Loaded, FrameAndGammaExportsArePresent) {
  const char* names[] = {
      "_q43484@4",  "_q44339@8",  "_q68526@4",  "_q18327@8",  "_q29267@4",  "_q67045@8",
      "_q43156@28", "_q54230@36", "_q87554@8",  "_q42761@0",  "_q48540@0",  "_q48900@0",
      "_q54356@0",  "_q22647@0",  "_q32811@0",  "_q84763@24", "_q18805@16", "_q95043@16",
      "_q84615@40", "_q56221@8",  "_q51030@8",  "_q81284@8",  "_q98008@8",  "_q80933@0",
      "_q26243@8"};
  for (const char* name : names) EXPECT_NE(entry_(name), nullptr) << name;
  // The two names of the safe minimum are one routine.
  EXPECT_EQ(entry_("_q48900@0"), entry_("_q54356@0"));
}

TEST_F(Loaded, CompileTimeNamesAreTheTableRows) {
  std::size_t n = 0;
  const kiv::Export* table = kiv::exports(&n);
  // The compile-time list must match the runtime table in length and in row order.
  ASSERT_EQ(n, std::size(kiv::kExportNames));
  for (std::size_t i = 0; i < n; ++i)
    EXPECT_STREQ(kiv::kExportNames[i].name, table[i].name) << kiv::kExportNames[i].function;
  // A function's export name reaches that function; of the two names of
  // the safe minimum, the first row's.
  EXPECT_EQ(kiv2_entry(KIV_EXPORT_NAME(S14AAF_HOST)), reinterpret_cast<void*>(&S14AAF_HOST));
  // kiv2_entry is the linked symbol called directly here, while entry_ is the same routine reached
  // through dlopen.
  EXPECT_EQ(kiv2_entry(KIV_EXPORT_NAME(C06PCF)), reinterpret_cast<void*>(&C06PCF));
  EXPECT_STREQ(KIV_EXPORT_NAME(S14AAF_HOST), "_q26243@8");
  EXPECT_STREQ(KIV_EXPORT_NAME(SAFE_MINIMUM), "_q48900@0");
  EXPECT_NE(entry_(KIV_EXPORT_NAME(C06PCF_HOST)), nullptr);
}

TEST_F(Loaded, OnlyExactNamesResolve) {
  // A wrong suffix, a missing underscore, a missing suffix, a trailing space, an empty string and
  // a different case all fail, so a name must match exactly to resolve.
  for (const char* name : {"_q26243@12", "q26243", "_q26243", "_q26243@8 ", "", "_Q26243@8"})
    EXPECT_EQ(entry_(name), nullptr) << name;
  // A null name yields null rather than a lookup.
  EXPECT_EQ(entry_(nullptr), nullptr);
}

TEST_F(Loaded, GammaEndToEndThroughTheHostWrapper) {
  using Gamma = double(KIV_CALL*)(const double*, int*);
  auto gamma = reinterpret_cast<Gamma>(entry_("_q26243@8"));
  double x = 5.0;
  int ifail = 0;
  // Gamma(5) = 4! = 24, and the result is exact.
  EXPECT_EQ(gamma(&x, &ifail), 24.0);
  EXPECT_EQ(ifail, 0);
  x = -3.0;
  // An IFAIL of 0 on entry makes this error end the process, as the hard-failure test in the gamma
  // tests shows, so 1 is passed and the test reads back the 4 that the wrapper stores.
  ifail = 1;
  EXPECT_EQ(gamma(&x, &ifail), 4.3e+304);
  EXPECT_EQ(ifail, 4);
}

}  // namespace
