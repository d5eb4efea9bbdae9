/*
 * Detects once which instruction-set path this machine and build can run, and keeps a separate
 * path in force that tests may override. best_path caches detect() in a function-local static.
 * in_force starts from that value on its first use. forced() records an override, so that
 * kernels_for stops capping at each family's widest path. force_path never goes above best_path,
 * and release_path restores both pieces of state.
 */
#include "frame/dispatch.hpp"

#if defined(__x86_64__)
#include <cpuid.h>
#endif

namespace kiv {
namespace {

Path detect() {
#if defined(__x86_64__) && defined(KIV2_WIDE_PATHS)
  unsigned a, b, c, d;
  if (!__get_cpuid(1, &a, &b, &c, &d)) return Path::sse2;
  const bool osxsave = c & (1u << 27), avx = c & (1u << 28);
  if (!osxsave || !avx) return Path::sse2;
  // The registers the operating system saves: XMM and YMM (bits 1, 2),
  // and for AVX-512 also the mask and upper ZMM state (bits 5, 6, 7).
  unsigned lo, hi;
  __asm__("xgetbv" : "=a"(lo), "=d"(hi) : "c"(0));
  if ((lo & 0x6u) != 0x6u) return Path::sse2;
  if (!__get_cpuid_count(7, 0, &a, &b, &c, &d)) return Path::sse2;
  const bool avx2 = b & (1u << 5), avx512f = b & (1u << 16);
  // AVX-512 is chosen only when the feature bit is set and the OS saves all five state components;
  // otherwise the machine falls back to avx2 or sse2.
  if (avx512f && (lo & 0xE6u) == 0xE6u) return Path::avx512;
  return avx2 ? Path::avx2 : Path::sse2;
#else
  return Path::sse2;
#endif
}

Path& in_force() {
  static Path path = best_path();
  return path;
}

bool& forced() {
  static bool f = false;
  return f;
}

}  // namespace

const char* path_name(Path p) {
  switch (p) {
    case Path::avx2:
      return "avx2";
    case Path::avx512:
      return "avx512";
    default:
      return "sse2";
  }
}

Path best_path() {
  static const Path best = detect();
  return best;
}

Path current_path() { return in_force(); }

bool path_forced() { return forced(); }

Path dispatch_testing::force_path(Path p) {
  const Path was = in_force();
  // For example, with best avx2 (1), forcing avx512 (2) gives 2 > 1, so avx2 is put in force.
  in_force() = static_cast<int>(p) <= static_cast<int>(best_path()) ? p : best_path();
  forced() = true;
  return was;
}

void dispatch_testing::release_path() {
  in_force() = best_path();
  forced() = false;
}

}  // namespace kiv
