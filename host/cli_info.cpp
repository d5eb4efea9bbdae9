// kivhost info: the library's implementation details, its machine constants
// and its exports, each resolved by name.
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "cli.hpp"
#include "kiv2.h"
#include "tour.hpp"

namespace kivhost {
namespace {

constexpr const char* kHelp =
    "Usage: kivhost info\n"
    "Show libkiv2's implementation details, its machine constants and the number\n"
    "of its exports (every name of the export table is resolved in the loaded\n"
    "library).\n"
    "\n"
    "  -h, --help    show this help and exit\n";

// argc counts the command's own name, since main passes its arguments from the command word on, so
// any argc above 1 is a word the info command does not take.
int run(int argc, char** argv) {
  if (argc > 1) return usage_error("info", std::string("unexpected argument '") + argv[1] + "'");
  std::printf("Implementation details:\n");
  // Flushing here makes the heading already written come out before whatever the library prints
  // for its implementation details.
  std::fflush(stdout);
  KIVHOST_ENTRY(IMPLEMENTATION_DETAILS)();
  std::printf("\nMachine constants:\n");
  std::printf("  pi                  %.17g\n", KIVHOST_ENTRY(CONST_PI)());
  std::printf("  machine precision   %.17g\n", KIVHOST_ENTRY(MACHINE_PRECISION)());
  std::printf("  safe minimum        %.17g\n", KIVHOST_ENTRY(SAFE_MINIMUM)());
  std::printf("  largest real        %.17g\n", KIVHOST_ENTRY(LARGEST_REAL)());
  std::printf("  model base          %d\n", KIVHOST_ENTRY(MODEL_BASE)());
  int missing = 0;
  // The export table kivhost was built with.
  for (const kiv::ExportName& e : kiv::kExportNames) {
    // A null from entry counts that name as missing, and the loop goes on, so every missing export
    // gets its own line on standard error.
    if (entry(e.name) == nullptr) {
      std::fprintf(stderr, "kivhost info: export %s not found\n", e.name);
      ++missing;
    }
  }
  const int count = static_cast<int>(std::size(kiv::kExportNames));
  std::printf("\nExports: %d (%d resolved)\n", count, count - missing);
  // The command succeeds only when every name resolved: with 3 of N missing it prints "N (N-3
  // resolved)" and returns kExitFailed.
  return missing == 0 ? EXIT_SUCCESS : kExitFailed;
}

}  // namespace

KIVHOST_COMMAND("info", "show implementation details, constants and the export count", kHelp, run);

}  // namespace kivhost
