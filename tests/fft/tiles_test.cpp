// Many short rows run through a buffer a few lanes at a time: the bits of
// all lanes at once, on every tail of lanes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "fft/fft.hpp"

namespace {

namespace kf = kiv::fft;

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
      std::vector<double> tiled = x, whole = x, scratch(count);
      kf::rows_transform(forward, c.m, c.n, factors, table.data(), tiled.data(), scratch.data());
      kf::lanes_transform(forward, c.n, factors, table.data(), c.m, whole.data(), scratch.data());
      EXPECT_EQ(std::memcmp(tiled.data(), whole.data(), count * sizeof(double)), 0) << forward;
    }
  }
}

}  // namespace
