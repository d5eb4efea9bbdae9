// The dispatched solves of the incomplete factors and the SSOR sweeps: one
// table of entry points per instruction-set path (frame/dispatch.hpp), all
// made from the one source in kernels.inc.  Declarations only: the path
// sources include this, and nothing inline may be compiled there for the
// baseline to share.  Complex arrays are passed as their doubles (real,
// imaginary, ...); indices are 1-based as the caller stores them.
//
// The kernels read the structure from the caller's arrays and keep every
// access inside them whatever was corrupted: a row's bounds are checked
// before the row is used, a column outside 1..N reads or writes X(1)
// instead and sets *BAD, a permutation value outside 1..N stops the solve.
#pragma once

namespace kiv::precon {

typedef int (*LuSolve)(int n, const double* a, const int* icol, const int* istr,
                       const int* idiag, const int* perm, const int* scatter, const double* y,
                       double* x, unsigned* bad, int* identity);
typedef int (*IcSolve)(int n, const double* a, const int* icol, const int* istr, const int* perm,
                       const double* y, double* x, unsigned* bad, int* identity);
typedef int (*Ssor)(int kind, int n, const double* a, const int* icol, const int* start,
                    const int* dpos, int shift, const double* dinv, double omega, const double* y,
                    double* x);

// One kernel per value type.
template <class F>
struct RealComplex {
  F real, complex;
};

struct FactorKernels {
  // The incomplete LU solve, (LU) x = y with y gathered through PERM
  // (IPIVP) and x left in pivot order for the caller to scatter through
  // SCATTER (IPIVQ).  Returns 0 (*IDENTITY then tells whether SCATTER is
  // the identity, x needing no rearrangement), or i + 1 when row i's starts
  // or diagonal are out of order (ISTR(N+1) = LAST bounds them all), or
  // -(i + 1) when PERM(i) is outside 1..N.
  RealComplex<LuSolve> lu_solve;
  // The same for (LU)^T x = y with y gathered through PERM (IPIVQ) and
  // SCATTER (IPIVP); every PERM value is checked before the first row.
  RealComplex<LuSolve> lu_solve_trans;
  // The incomplete Cholesky solve, L D L^H x = y with y gathered through
  // PERM (IPIV); row i ends with 1/D(i) at ISTR(i+1)-1.  Returns 0
  // (*IDENTITY then tells whether PERM is the identity, x needing no
  // rearrangement), or i + 1 when row i is empty or ends beyond ISTR(N+1)
  // = LAST, or -(i + 1) when PERM(i) is outside 1..N (x then partly
  // written; rows after i unchecked).
  RealComplex<IcSolve> ic_solve;
  // The SSOR sweeps (KIND 0 M x = y, 1 M^H x = y, 2 the Hermitian
  // matrix's M x = y): row i runs from START(i) to START(i+1)-1, its
  // diagonal sits at DPOS(i) + SHIFT inside it, DINV holds the reciprocal
  // diagonal.  Returns 0 or the 1-based position of the first column met
  // outside 1..N (X is then partly solved).  DINV of the matrix's type, or
  // real for a complex matrix (KIND 2 only).
  struct {
    Ssor real, complex, complex_real_dinv;
  } ssor;
};

// The table of the path in force.
const FactorKernels& factor_kernels();

// Null where the build does not compile the path.
extern const FactorKernels* const kFactorSse2;
extern const FactorKernels* const kFactorAvx2;
extern const FactorKernels* const kFactorAvx512;

}  // namespace kiv::precon
