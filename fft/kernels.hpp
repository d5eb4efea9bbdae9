// The dispatched kernels of the complex engine and of the real transforms
// made from it: one table of entry points
// per instruction-set path (frame/dispatch.hpp), all made from the one
// source in kernels.inc.  Declarations only: the path sources include this,
// and nothing inline may be compiled there for the baseline to share.
#pragma once

namespace kiv::fft {

// The shape of one pass of the real engines (hermitian.hpp).
struct PassShape {
  bool blocks_outer;  // visit index j inside each block (cheap twiddles),
                      // or each block inside index j (costly ones)
  int m;              // length of the F sub-transforms
  int lanes;          // values per element (sequences at once)
  int blocks;         // independent groups of F sub-transforms
  long in_block;      // doubles between blocks of the input
  long out_block;     // doubles between blocks of the output
  long sub_stride;    // doubles between sub-transforms (input of a combine,
                      // output of a split); F*m elements apart from the
                      // other side's block
};

inline constexpr int kGeneralRadixMax = 89;

struct ComplexKernels {
  // One pass of a factor F in 2, 3, 4, 5, 7, 11, 13 (see complex_engine.cpp);
  // the last pass (L = 1) multiplies by SCALE.
  void (*pass)(int f, bool forward, int L, int m, const double* a, double* b, const double* rows,
               double scale);
  // The same for any odd F up to kGeneralRadixMax (the roots from the
  // first entries of the table rows, see complex_engine.cpp).
  void (*general_pass)(int f, bool forward, int L, int m, const double* a, double* b,
                       const double* rows, double scale);
  // The same pass on LANES sequences stored by rows.
  void (*lanes_pass)(int f, bool forward, int L, int m, long lanes, const double* a, double* b,
                     const double* rows, double scale);
  // Real sequences by rows as complex ones (rows 2j and 2j+1 the parts of
  // complex row j) and back; the split of their transforms into those of
  // the real sequences, and its inverse (see c06pp.cpp).
  void (*lanes_interleave)(long rows, long lanes, const double* x, double* z);
  void (*lanes_deinterleave)(long rows, long lanes, const double* z, double* x);
  void (*lanes_split)(int n, long lanes, const double* z, const double* roots, double* x,
                      double s);
  void (*lanes_join)(int n, long lanes, const double* roots, const double* x, double* z,
                     double s);
  // The split and the join of one sequence, in place or not (c06pp.cpp).
  void (*split_one)(int n, const double* src, const double* roots, double* x, double s);
  void (*join_one)(int n, const double* roots, const double* x, double* dst, double s);
  // OUT[d] = BASE times NEAR[d], d < COUNT: the twiddle table's long rows.
  void (*span_products)(double base_r, double base_i, const double* near, int count,
                        double* out);
  // OUT[k] = A[k] times W[k] for k < COUNT, as mul() forms it (complex
  // values interleaved); OUT may be A: the chirp and kernel products of
  // the prime-length convolutions.
  void (*products)(const double* a, const double* w, long count, double* out);
  // Where a real pass lives, by its factor F alone: F in 2 .. 7, 11, 13 is
  // written once in hermitian.hpp (one sequence runs it there, many through
  // real_pass below); odd F from 17 to kGeneralRadixMax is the general
  // kernel of kernels.inc (real_pass, one sequence or many); larger F is
  // real_engine.cpp's (chirp convolution, or the plain sums).
  //
  // The real engine's pass of a factor F in 2 .. 7, 11, 13 (hermitian.hpp),
  // or of any odd F from 17 up to kGeneralRadixMax (real_engine.cpp): the
  // combine (FORWARD) or the split, vectors across the G.lanes sequences,
  // per sequence the operations of one.  RE and IM hold the factor's table
  // rows (G.m entries each).
  void (*real_pass)(int f, bool forward, const PassShape& g, const double* in, double* out,
                          const double* re, const double* im);
};

// The table of the path in force.
const ComplexKernels& kernels();

// Null where the build does not compile the path.
extern const ComplexKernels* const kComplexSse2;
extern const ComplexKernels* const kComplexAvx2;
extern const ComplexKernels* const kComplexAvx512;

}  // namespace kiv::fft
