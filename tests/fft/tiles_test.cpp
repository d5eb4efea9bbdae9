// Many short rows run through a buffer a few lanes at a time: the bits of
// all lanes at once, on every tail of lanes and every path.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "fft/fft.hpp"
#include "frame/dispatch.hpp"
#include "support/paths.hpp"

namespace {

namespace kf = kiv::fft;
using kiv::Path;

TEST(Tiles, ManyShortRowsGiveTheBitsOfAllLanesAtOnce) {
  struct Case {
    int m, n;
  };
  // 333 and 2000 lanes leave tails of 13 and 0; 77 runs the radix 7 and 11.
  for (const Case c : {Case{4096, 64}, Case{333, 64}, Case{2000, 77}, Case{40000, 8}}) {
    SCOPED_TRACE(std::to_string(c.m) + " rows of " + std::to_string(c.n));
    int factors[kf::kComplexListLen];
    kf::complex_factorise(c.n, factors);
    std::vector<double> table(2 * c.n);
    kf::complex_table(c.n, factors, table.data());
    const long count = 2L * c.m * c.n;
    std::vector<double> x(count);
    for (long k = 0; k < count; ++k) x[k] = std::sin(0.37 * k) + 0.001 * (k % 7);
    for (bool forward : {true, false}) {
      std::vector<double> baseline;
      for (int p = 0; p <= static_cast<int>(kiv::best_path()); ++p) {
        const Path was = kiv::dispatch_testing::force_path(static_cast<Path>(p));
        std::vector<double> tiled = x, whole = x, scratch(count);
        kf::rows_transform(forward, c.m, c.n, factors, table.data(), tiled.data(), scratch.data());
        kf::lanes_transform(forward, c.n, factors, table.data(), c.m, whole.data(),
                            scratch.data());
        kiv::dispatch_testing::force_path(was);
        const char* path = kiv::path_name(static_cast<Path>(p));
        EXPECT_EQ(std::memcmp(tiled.data(), whole.data(), count * sizeof(double)), 0)
            << path << (forward ? " forward" : " backward");
        if (p == 0) baseline = tiled;
        EXPECT_EQ(std::memcmp(tiled.data(), baseline.data(), count * sizeof(double)), 0)
            << path << (forward ? " forward" : " backward");
      }
    }
  }
}

}  // namespace
