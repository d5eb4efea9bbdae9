// Run-time choice of the instruction set for the hot kernels.
//
// The machine is examined once (cpuid and the operating system's saved
// register state); each subsystem keeps one table of kernel entry points
// per path, written once over a vector width and compiled once per path
// (sources named *_avx2.cpp and *_avx512.cpp get that path's flags), and
// picks the table of the path in force.  Every path gives the same bits:
// the kernels do per element exactly the operations of the baseline, in
// the same order, and nothing is contracted into fused multiply-adds.
//
// The widest path is not the fastest for every family of kernels (short
// passes lose more to the wide vectors' costs than they gain): each family
// states the widest path it runs, chosen from side-by-side measurements,
// and runs the path in force capped there.  A forced path (tests,
// benchmarks) is run as is.
#pragma once

namespace kiv {

enum class Path : int { sse2 = 0, avx2 = 1, avx512 = 2 };
inline constexpr int kPathCount = 3;

const char* path_name(Path p);

// The widest path that this machine and this build can run.
Path best_path();

// The path in force: best_path() unless a test forced another.
Path current_path();

// Whether a test or a benchmark forced the path in force.
bool path_forced();

// One table of entry points per path; a path that the build does not
// compile (the 32-bit builds have the baseline only) has none.  WIDEST is
// the family's own cap, measured.
template <class Table>
struct PathTables {
  const Table* at[kPathCount];
  Path widest = Path::avx512;
};

// The table of the path in force (capped at the family's widest unless
// forced), or of the widest compiled one below it.
template <class Table>
const Table& kernels_for(const PathTables<Table>& tables) {
  int p = static_cast<int>(current_path());
  if (!path_forced() && p > static_cast<int>(tables.widest)) p = static_cast<int>(tables.widest);
  while (p > 0 && tables.at[p] == nullptr) --p;
  return *tables.at[p];
}

namespace dispatch_testing {
// For the tests only: makes P the path in force for every family, or the
// widest one the machine has when it lacks P; returns the path that was in
// force.
Path force_path(Path p);
// Ends the forcing: each family back on its own choice.
void release_path();
}  // namespace dispatch_testing

}  // namespace kiv
