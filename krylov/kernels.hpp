// The dispatched vector kernels of the Krylov methods: one table of entry
// points per instruction-set path (frame/dispatch.hpp), all made from the
// one source in kernels.inc.  Declarations only: the path sources include
// this, and nothing inline may be compiled there for the baseline to share.
// Complex vectors are passed as their doubles (real, imaginary, ...).
#pragma once

namespace kiv::krylov {

struct VectorKernels {
  // sum x_i y_i over LEN doubles in eight chains (element i to chain i % 8,
  // combined in one fixed order); CROSS also gives the imaginary part of
  // the conjugated complex product, LEN then being twice the length.
  double (*sum_products)(long long len, const double* x, const double* y);
  void (*cross_sums)(long long len, const double* x, const double* y, double* re, double* im);
  // (x, y) and (z, y) in one pass over y, four chains (element i to chain
  // i % 4); for complex vectors XY and ZY get two doubles each.
  void (*dots_real)(int n, const double* y, const double* x, const double* z, double* xy,
                    double* zy);
  void (*dots_complex)(int n, const double* y, const double* x, const double* z, double* xy,
                       double* zy);
  // y += a x, element by element.
  void (*axpy_real)(int n, double a, const double* x, double* y);
  void (*axpy_complex)(int n, double ar, double ai, const double* x, double* y);
};

// The table of the path in force.
const VectorKernels& vector_kernels();

// Null where the build does not compile the path.
extern const VectorKernels* const kVectorSse2;
extern const VectorKernels* const kVectorAvx2;
extern const VectorKernels* const kVectorAvx512;

}  // namespace kiv::krylov
