// For the tests of dispatched kernels: the tables of the paths this machine
// runs, and random arrays placed off the vector alignment.
#pragma once

#include <cstring>
#include <random>
#include <utility>
#include <vector>

#include "frame/dispatch.hpp"

namespace kivtest {

// The tables of the paths the machine runs (and the build compiled), from
// the three per-path pointers of a subsystem (null where not compiled).
template <class Table>
std::vector<std::pair<kiv::Path, const Table*>> runnable_paths(const Table* sse2,
                                                               const Table* avx2,
                                                               const Table* avx512) {
  const Table* all[] = {sse2, avx2, avx512};
  std::vector<std::pair<kiv::Path, const Table*>> v;
  for (int p = 0; p <= static_cast<int>(kiv::best_path()); ++p)
    if (all[p] != nullptr) v.push_back({static_cast<kiv::Path>(p), all[p]});
  return v;
}

// Random values with signed zeros among them; OFFSET doubles before the
// first, so that the data sits off the 16-, 32- and 64-byte boundaries.
struct PathArray {
  std::vector<double> store;
  int offset;
  PathArray(long count, int offset, std::mt19937_64& gen)
      : store(count + offset + 8), offset(offset) {
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    for (double& x : store) {
      const auto r = gen() % 16;
      x = r == 0 ? 0.0 : r == 1 ? -0.0 : u(gen);
    }
  }
  double* data() { return store.data() + offset; }
  const double* data() const { return store.data() + offset; }
  bool same_bits(const PathArray& o) const {
    return std::memcmp(store.data(), o.store.data(), store.size() * sizeof(double)) == 0;
  }
};

}  // namespace kivtest
