#include "krylov/kernels.hpp"

#include "frame/dispatch.hpp"

namespace kiv::krylov {

const VectorKernels& vector_kernels() {
  // 256 bits at most: on an AVX-512 machine the AVX2 passes ran CG and
  // BiCGSTAB(1) 6-11% faster at n = 1e4 and as fast at 1e5 (side by side,
  // medians of 9).
  return kernels_for(PathTables<VectorKernels>{{kVectorSse2, kVectorAvx2, kVectorAvx512},
                                               Path::avx2});
}

}  // namespace kiv::krylov
