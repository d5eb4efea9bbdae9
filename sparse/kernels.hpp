// The dispatched kernels of the coordinate-storage products: one table of
// entry points per instruction-set path (frame/dispatch.hpp), all made from
// the one source in kernels.inc.  Declarations only: the path sources
// include this, and nothing inline may be compiled there for the baseline
// to share.  Complex arrays are passed as their doubles (real, imaginary,
// ...).
#pragma once

namespace kiv::sparse {

// Y = op(A) X for the NNZ entries A, IROW, ICOL of a matrix of order N,
// the entries taken in storage order: each element of Y gets its terms in
// the order of a scatter into a zeroed Y, whatever the storage order (runs
// of one row, rows met again, repeated locations).  No index is used before
// it is checked, sorted storage or not.  Returns the 1-based position of
// the first entry whose row or column lies outside 1..N (Y then holds
// nothing useful; only Y(1..N) was written), or 0; with N < 1, 1 when NNZ
// > 0 (Y untouched).
typedef int (*Multiply)(int n, int nnz, const double* a, const int* irow, const int* icol,
                        const double* x, double* y);

struct ProductKernels {
  // A X; A^T X (complex: A^H X); A X for the symmetric (complex: Hermitian)
  // A held by its lower triangle, an entry off the diagonal applied twice.
  Multiply plain_real, transposed_real, symmetric_real;
  Multiply plain_complex, transposed_complex, symmetric_complex;
};

// The table of the path in force.
const ProductKernels& product_kernels();

// Null where the build does not compile the path.
extern const ProductKernels* const kProductsSse2;
extern const ProductKernels* const kProductsAvx2;
extern const ProductKernels* const kProductsAvx512;

}  // namespace kiv::sparse
