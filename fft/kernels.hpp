// The dispatched kernels of the complex engine: one table of entry points
// per instruction-set path (frame/dispatch.hpp), all made from the one
// source in kernels.inc.  Declarations only: the path sources include this,
// and nothing inline may be compiled there for the baseline to share.
#pragma once

namespace kiv::fft {

struct ComplexKernels {
  // One pass of a factor F in 2, 3, 4, 5, 7, 11, 13 (see complex_engine.cpp);
  // the last pass (L = 1) multiplies by SCALE.
  void (*pass)(int f, bool forward, int L, int m, const double* a, double* b, const double* rows,
               double scale);
  // The same pass on LANES sequences stored by rows.
  void (*lanes_pass)(int f, bool forward, int L, int m, long lanes, const double* a, double* b,
                     const double* rows, double scale);
};

// Null where the build does not compile the path.
extern const ComplexKernels* const kComplexSse2;
extern const ComplexKernels* const kComplexAvx2;
extern const ComplexKernels* const kComplexAvx512;

}  // namespace kiv::fft
