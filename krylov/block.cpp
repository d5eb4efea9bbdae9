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

template <class T>
int block_hash(const T* work, int block) {
  // FNV-1a over the bytes of each double, in order.
  std::uint64_t h = 14695981039346656037ull;
  const int parts = kIsComplex<T> ? 2 : 1;
  const double* d = reinterpret_cast<const double*>(work);
  for (int k = 0; k < block * parts; ++k) {
    if (k / parts == kSeal - 1) continue;
    // -0 as 0: a host that keeps WORK in its own numbers may lose the sign
    // of a zero.
    const double e = d[k] == 0.0 ? 0.0 : d[k];
    std::uint64_t bits;
    std::memcpy(&bits, &e, sizeof bits);
    for (int byte = 0; byte < 8; ++byte) {
      h ^= (bits >> (8 * byte)) & 0xffu;
      h *= 1099511628211ull;
    }
  }
  return static_cast<int>((h ^ (h >> 31) ^ (h >> 62)) & 0x7fffffffu);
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
  template bool sequence_guard(Guard, T*);
KIV_FOR_SCALARS(KIV_INSTANTIATE)
#undef KIV_INSTANTIATE

}  // namespace kiv::krylov
