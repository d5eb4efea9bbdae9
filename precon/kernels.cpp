#include "precon/kernels.hpp"

#include "frame/dispatch.hpp"

namespace kiv::precon {

const FactorKernels& factor_kernels() {
  return kernels_for(PathTables<FactorKernels>{{kFactorSse2, kFactorAvx2, kFactorAvx512}});
}

}  // namespace kiv::precon
