// Sizes formed in 64 bits.  A length or requirement that no int can hold is
// reported as the largest int, never wrapped; a product of dimensions stops
// growing once it is beyond every int, so it never overflows.
#pragma once

#include <algorithm>
#include <climits>

namespace kiv {

// V as the int a message prints: clamped into the int range.
constexpr int clamp_to_int(long long v) {
  return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

// A * B for non-negative A and B, saturating at a value beyond every int
// whose square still fits in 64 bits.
inline constexpr long long kBeyondInt = LLONG_MAX / INT_MAX;
constexpr long long saturating_product(long long a, long long b) {
  return std::min(a * b, kBeyondInt);
}
// The product of N(FROM..TO-1), each non-negative, saturating likewise.
constexpr long long saturating_product(const int* n, int from, int to) {
  long long p = 1;
  for (int i = from; i < to; ++i) p = saturating_product(p, n[i]);
  return p;
}

// A + B for B >= 0 (A of either sign), saturating at INT_MAX.
constexpr int saturating_sum(int a, int b) { return a > INT_MAX - b ? INT_MAX : a + b; }

}  // namespace kiv
