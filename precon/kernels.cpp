#include "precon/kernels.hpp"

#include "frame/dispatch.hpp"

namespace kiv::precon {

const FactorKernels& factor_kernels() {
  // 256 bits at most: on an AVX-512 machine the AVX2 sweeps applied the
  // IC(0) factors of 2-D and 3-D Poisson 2-12% faster in every side-by-side
  // pair of medians, and the ILU(1) substitutions were even.
  return kernels_for(PathTables<FactorKernels>{{kFactorSse2, kFactorAvx2, kFactorAvx512},
                                               Path::avx2});
}

}  // namespace kiv::precon
