// The library's cases on every instruction-set path.  A benchmark program
// whose subsystem has kernels dispatched by instruction set (frame/
// dispatch.hpp) registers its cases through add() with Kernels::dispatched;
// each "kiv/<case>" then also runs as "kiv@<path>/<case>", forced onto every
// path the machine has, right after the case itself, and the shared main()
// prints a ratio for each path beside that of "kiv" (the path the dispatch
// picks for the family: the machine's widest, capped at the family's own
// widest).  A subsystem whose kernels become dispatched flips
// its one Kernels constant.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "frame/dispatch.hpp"

namespace kivbench {

enum class Kernels { fixed, dispatched };

// The benchmarks one add() made: the settings apply to every one.
class Registered {
 public:
  explicit Registered(std::vector<benchmark::internal::Benchmark*> all) : all_(std::move(all)) {}
  template <class... A>
  Registered& Arg(A... a) { return each([&](auto* b) { b->Arg(a...); }); }
  template <class... A>
  Registered& Args(A... a) { return each([&](auto* b) { b->Args(a...); }); }
  template <class... A>
  Registered& Range(A... a) { return each([&](auto* b) { b->Range(a...); }); }
  template <class... A>
  Registered& RangeMultiplier(A... a) { return each([&](auto* b) { b->RangeMultiplier(a...); }); }
  template <class F>
  Registered& Apply(F f) { return each([&](auto* b) { b->Apply(f); }); }
  Registered& Unit(benchmark::TimeUnit u) { return each([&](auto* b) { b->Unit(u); }); }
  Registered& Iterations(benchmark::IterationCount n) {
    return each([&](auto* b) { b->Iterations(n); });
  }
  Registered& MinTime(double t) { return each([&](auto* b) { b->MinTime(t); }); }
  Registered* operator->() { return this; }

 private:
  template <class F>
  Registered& each(F&& f) {
    for (auto* b : all_) f(b);
    return *this;
  }
  std::vector<benchmark::internal::Benchmark*> all_;
};

// Registers NAME running FN, and with dispatched KERNELS a library case
// once more on each path the machine has (none beside "kiv" when it has the
// baseline only).
inline Registered add(const std::string& name, std::function<void(benchmark::State&)> fn,
                      Kernels kernels) {
  std::vector<benchmark::internal::Benchmark*> all{benchmark::RegisterBenchmark(name.c_str(), fn)};
  const bool library = name.rfind("kiv/", 0) == 0;
  if (kernels == Kernels::dispatched && library && kiv::best_path() != kiv::Path::sse2)
    for (int p = 0; p <= static_cast<int>(kiv::best_path()); ++p) {
      const kiv::Path path = static_cast<kiv::Path>(p);
      const std::string forced = "kiv@" + std::string(kiv::path_name(path)) + name.substr(3);
      all.push_back(benchmark::RegisterBenchmark(forced.c_str(), [fn, path](benchmark::State& st) {
        kiv::dispatch_testing::force_path(path);
        fn(st);
        kiv::dispatch_testing::release_path();
      }));
    }
  return Registered(std::move(all));
}

}  // namespace kivbench
