// The choice of a kernel table: the path in force capped at the family's
// widest, a forced path taken as is, a path the build lacks falling back to
// the widest compiled one below it.
#include <gtest/gtest.h>

#include "frame/dispatch.hpp"

namespace {

using kiv::Path;

struct Table {
  Path path;
};
constexpr Table kSse2{Path::sse2}, kAvx2{Path::avx2}, kAvx512{Path::avx512};

Path chosen(const kiv::PathTables<Table>& t) { return kiv::kernels_for(t).path; }

Path lower(Path a, Path b) { return static_cast<int>(a) < static_cast<int>(b) ? a : b; }

TEST(Dispatch, FamilyCapAppliesUnlessForced) {
  const Path best = kiv::best_path();
  const kiv::PathTables<Table> all{{&kSse2, &kAvx2, &kAvx512}};
  for (Path cap : {Path::sse2, Path::avx2, Path::avx512}) {
    const kiv::PathTables<Table> capped{{&kSse2, &kAvx2, &kAvx512}, cap};
    EXPECT_EQ(chosen(capped), lower(best, cap));
    for (Path p : {Path::sse2, Path::avx2, Path::avx512}) {
      kiv::dispatch_testing::force_path(p);
      EXPECT_EQ(chosen(capped), lower(best, p)) << kiv::path_name(p);
      kiv::dispatch_testing::release_path();
    }
    EXPECT_FALSE(kiv::path_forced());
    EXPECT_EQ(chosen(capped), lower(best, cap));
  }
  EXPECT_EQ(chosen(all), best);
}

TEST(Dispatch, MissingPathFallsBackBelow) {
  const kiv::PathTables<Table> no_avx2{{&kSse2, nullptr, nullptr}};
  EXPECT_EQ(chosen(no_avx2), Path::sse2);
  const kiv::PathTables<Table> capped{{&kSse2, nullptr, &kAvx512}, Path::avx2};
  EXPECT_EQ(chosen(capped), Path::sse2);
}

}  // namespace
