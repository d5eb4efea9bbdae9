// The SSOR preconditioner's row structure and solve, shared by F11DDF,
// F11DRF, F11JRF and the one-call drivers, and the texts of its checks.
#pragma once

#include "frame/scalar.hpp"

#define KIV_TEXT_OMEGA_RANGE " ** On entry, OMEGA .le. 0.0 or OMEGA .ge. 2.0: OMEGA = %12.4e."
#define KIV_TEXT_NO_DIAGONAL " ** The matrix A has no diagonal entry in row%16ld."

namespace kiv::precon {

// The row starts of a coordinate list in START (N+1 integers).  The rows
// are counted, so an unchecked matrix gets starts within 1..NNZ+1.
// Returns -k when entry k has a row outside 1..N (the starts are then not
// set), else 0.
int row_starts(int n, int nnz, const int* irow, int* start);

// The row structure of a CS matrix in IWORK (2N+1 integers): IWORK(1..N+1)
// the row starts, IWORK(N+1+i) the diagonal position of row i or 0.
// Returns -k when entry k has a row outside 1..N (nothing else is then
// set), else the first row without a diagonal entry, or 0.
int row_structure(int n, int nnz, const int* irow, const int* icol, int* iwork);

// The SSOR solve M x = y (TRANS false) or M^H x = y, with the row
// structure above, the reciprocal diagonal DINV and 0 < OMEGA < 2.  A
// matrix that was not checked still has its indices kept within 1..N:
// returns the 1-based position of the first bad column met, or 0.
template <class T>
int ssor_solve(bool trans, int n, const T* a, const int* icol, const int* iwork, const T* dinv,
               double omega, const T* y, T* x);

// The SSOR solve M x = y of a Hermitian matrix in symmetric coordinate
// storage, M = (D + wL) D^-1 (D + wL^H) / (w(2 - w)), with the row starts
// START (every row not empty; its last entry is its diagonal) and the real
// reciprocal diagonal DINV.  Columns are kept within 1..N as in ssor_solve.
int hermitian_ssor_solve(int n, const Complex* a, const int* icol, const int* start,
                         const double* dinv, double omega, const Complex* y, Complex* x);

}  // namespace kiv::precon
