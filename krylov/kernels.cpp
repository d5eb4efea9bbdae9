#include "krylov/kernels.hpp"

#include "frame/dispatch.hpp"

namespace kiv::krylov {

const VectorKernels& vector_kernels() {
  return kernels_for(PathTables<VectorKernels>{{kVectorSse2, kVectorAvx2, kVectorAvx512}});
}

}  // namespace kiv::krylov
