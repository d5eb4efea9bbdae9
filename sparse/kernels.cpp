/*
 * Returns the product kernel table of the instruction-set path in force, chosen from three
 * per-path tables.
 */
#include "sparse/kernels.hpp"

#include "frame/dispatch.hpp"

namespace kiv::sparse {

const ProductKernels& product_kernels() {
  return kernels_for(PathTables<ProductKernels>{{kProductsSse2, kProductsAvx2, kProductsAvx512}});
}

}  // namespace kiv::sparse
