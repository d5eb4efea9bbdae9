// The vector norms of the stopping test.
#include <cmath>

#include "krylov/krylov.hpp"

namespace kiv::krylov {

template <class T>
double vector_norm(int code, int n, const T* x, const double* w, bool /*plain*/) {
  switch (code) {
    case 0:
      return sum_abs(n, x, nullptr);
    case 1:
      // The largest magnitude; a NaN anywhere makes the norm NaN.
      return max_abs(n, x, nullptr);
    case 2:
      // The root of x.x whenever that is safely in range, else scaled.
      return nrm2(n, x);
    case 3:
      return sum_abs(n, x, w);
    case 4:
      return max_abs(n, x, w);
    default: {
      // Scaled sum of squares of |w_i x_i|, as DNRM2 keeps it.
      double scale = 0.0, ssq = 1.0;
      for (int i = 0; i < n; ++i) {
        const double a = std::abs(x[i]) * std::fabs(w[i]);
        if (a == 0.0) continue;
        if (scale < a) {
          ssq = 1.0 + ssq * (scale / a) * (scale / a);
          scale = a;
        } else {
          ssq += (a / scale) * (a / scale);
        }
      }
      return scale * std::sqrt(ssq);
    }
  }
}

#define KIV_INSTANTIATE(T) template double vector_norm(int, int, const T*, const double*, bool);
KIV_FOR_SCALARS(KIV_INSTANTIATE)
#undef KIV_INSTANTIATE

}  // namespace kiv::krylov
