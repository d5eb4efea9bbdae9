// The state block in and out of the caller's WORK: the load and store of
// its three groups, its seal, and the sequence guard kept in its tags.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "krylov/krylov.hpp"

namespace kiv::krylov {

template <class T>
Scalars<T>::Scalars(const T* work, const Layout& lay) : layout(lay) {
  // The group sizes stored in the block say how much to copy; a block that a
  // caller damaged never makes the copy overrun.
  const int ni = std::clamp(int_field(work, kIntSize), 0, lay.ints);
  const int nr = std::clamp(int_field(work, kRealSize), 0, lay.reals);
  const int nl = std::clamp(int_field(work, kLogSize), 0, lay.logs);
  for (int k = 0; k < ni; ++k) ints[k] = to_int(re(work[k]));
  for (int k = 0; k < nr; ++k) reals[k] = work[lay.ints + k];
  for (int k = 0; k < nl; ++k) logs[k] = re(work[lay.ints + lay.reals + k]) > 1.0;
}

template <class T>
void Scalars<T>::store(T* work) const {
  const int ni = layout.ints, nr = layout.reals;
  for (int k = 0; k < ni; ++k) work[k] = static_cast<double>(ints[k]);
  for (int k = 0; k < nr; ++k) work[ni + k] = reals[k];
  for (int k = 0; k < layout.logs; ++k) work[ni + nr + k] = logs[k] ? 2.0 : 0.0;
}

namespace {

// One word as hashed: -0 as 0 and every NaN as one, since a host that keeps
// WORK in its own numbers may lose the sign of a zero or a NaN's payload.
inline std::uint64_t word(double d) {
  std::uint64_t bits;
  std::memcpy(&bits, &d, sizeof bits);
  return d == 0.0 ? 0 : d != d ? 0x7ff8000000000000ull : bits;
}

// Words [FIRST, LAST) into four lanes, word k into lane k % 4.  Each step
// (xor, odd multiply, fold of the high half) is a bijection of the lane, so
// a change to any one word always changes its lane; four lanes keep the
// multiplies' latencies overlapped.
inline void hash_words(const double* d, long long first, long long last, std::uint64_t (&h)[4]) {
  constexpr std::uint64_t kMul = 0x9e3779b97f4a7c15ull;
  for (long long k = first; k < last; ++k) {
    std::uint64_t& lane = h[k & 3];
    lane = (lane ^ word(d[k])) * kMul;
    lane ^= lane >> 32;
  }
}

constexpr std::uint64_t kLanes0[4] = {14695981039346656037ull, 1, 2, 3};

inline int fold(const std::uint64_t (&h)[4]) {
  std::uint64_t r = 0;
  for (std::uint64_t lane : h) r = (r ^ lane) * 1099511628211ull;
  return static_cast<int>((r ^ (r >> 31) ^ (r >> 62)) & 0x7fffffffu);
}

}  // namespace

template <class T>
int block_hash(const T* work, int block) {
  // Every double of the block but the seal's, in order.
  const int parts = kIsComplex<T> ? 2 : 1;
  const double* d = reinterpret_cast<const double*>(work);
  std::uint64_t h[4] = {kLanes0[0], kLanes0[1], kLanes0[2], kLanes0[3]};
  hash_words(d, 0, (kSeal - 1) * parts, h);
  hash_words(d, kSeal * parts, block * parts, h);
  return fold(h);
}

template <class T>
int vector_hash(long long n, const T* x) {
  std::uint64_t h[4] = {kLanes0[0], kLanes0[1], kLanes0[2], kLanes0[3]};
  hash_words(reinterpret_cast<const double*>(x), 0, n * (kIsComplex<T> ? 2 : 1), h);
  return fold(h);
}

template <class T>
bool sequence_guard(Guard mode, T* work) {
  auto stage = [&](int s) { set_field(work, kStage, s); };
  if (mode == Guard::reset || mode == Guard::setup) {
    set_field(work, kTag1, kTagValue1);
    set_field(work, kTag2, kTagValue2);
    stage(mode == Guard::reset ? kReset : kSetUp);
    return true;
  }
  if (int_field(work, kTag1) != kTagValue1 || int_field(work, kTag2) != kTagValue2) return false;
  switch (mode) {
    case Guard::start:
      if (int_field(work, kStage) != kSetUp) return false;
      stage(kIterating);
      return true;
    case Guard::finish:
      if (int_field(work, kLastIrevcm) == kDone) stage(kFinishedStage);
      return true;
    case Guard::monitor:
      return int_field(work, kStage) == kFinishedStage || int_field(work, kLastIrevcm) == kMonitor;
    default:
      return true;
  }
}

#define KIV_INSTANTIATE(T)                    \
  template struct Scalars<T>;                 \
  template int block_hash(const T*, int);     \
  template int vector_hash(long long, const T*); \
  template bool sequence_guard(Guard, T*);
KIV_FOR_SCALARS(KIV_INSTANTIATE)
#undef KIV_INSTANTIATE

}  // namespace kiv::krylov
