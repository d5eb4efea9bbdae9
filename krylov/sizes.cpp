// The workspace each method asks for, the state block included, in 64 bits
// so that a size beyond the int range is seen as such.
#include "frame/sizes.hpp"
#include "krylov/krylov.hpp"

namespace kiv::krylov {

namespace {

// The general methods' workspace over the number type N: long long for the
// value, double for a magnitude that cannot overflow.
template <class N>
N general_work(int block, int method, int iterm, bool precon, N n, N m) {
  switch (method) {
    case kRgmres: return block + n * (m + 3) + m * (m + 5) + 1;
    case kCgs: return block + 7 * n;
    case kBicgstab:
      return block + (2 * n + m) * (m + 2) + ((iterm == 2 || (precon && m > 1)) ? n : 0) +
             ((m > 1 && iterm == 2) ? n : 0);
    default: return block + 10 * n;
  }
}

}  // namespace

long long required_work(int block, int method, int iterm, bool precon, long long n, long long m) {
  // The drivers ask before the set-up has checked M, and with N and M near
  // the int limit a product here passes 2^63.  Such a size is beyond every
  // int, which is all a caller can see of it.
  const double magnitude =
      general_work<double>(block, method, iterm, precon, static_cast<double>(n), static_cast<double>(m));
  if (magnitude > 0x1p62) return kBeyondInt;
  if (magnitude < -0x1p62) return -kBeyondInt;
  return general_work<long long>(block, method, iterm, precon, n, m);
}

long long required_sym_work(int method, long long n, long long maxits) {
  return kSymBlockLen + sym_vectors(method) * n + (maxits > 0 ? 2 * maxits + 2 : 0);
}

template <class T>
long long solver_workspace(Family family, int method, long long n, long long m) {
  if (family == Family::symmetric)
    return method == kCg || method == kSymmlq ? required_sym_work(method, n, 0) : 0;
  if (method < kRgmres || method > kTfqmr) return 0;
  const long long need = required_work(kBlockLen<T>, method, 1, true, n, m);
  // Order 1 has no correction vector of its own.
  return method == kBicgstab && m <= 1 ? need + n : need;
}

#define KIV_INSTANTIATE(T) template long long solver_workspace<T>(Family, int, long long, long long);
KIV_FOR_SCALARS(KIV_INSTANTIATE)
#undef KIV_INSTANTIATE

}  // namespace kiv::krylov
