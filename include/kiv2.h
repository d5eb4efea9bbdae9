/**
 * @file kiv2.h
 * @brief kiv2's public interface: every exported entry point, with its reference documentation.
 *
 * Every entry point that the library exports is declared through this header, which
 * includes one header per chapter from kiv2/ (frame.h, dense.h, roots.h, fft.h,
 * quadrature.h, sparse.h, krylov.h, precon.h, sorting.h, special.h, and common.h for the
 * shared types and macros); each declaration has its export name ("_qNNNNN@K") beside it.
 * On Linux each export is also an ELF symbol without the underscore and the "@K"
 * ("q26243"), and kiv2_entry() resolves an exact export name the way a host resolves a DLL
 * export.  C and C++ programs may also call the functions by their
 * names; the headers compile as C99 and as C++.  Programs include kiv2.h only.
 *
 * @par Conventions shared by every routine
 * - Arrays are column-major and 1-based: element (i,j) of an array with leading dimension
 *   LDA lies at offset (i-1) + (j-1) LDA.
 * - Real is double, Integer is a 32-bit int, complex data is two doubles (real part first).
 * - Character arguments are (address, length) pairs, the lengths at the end of the argument
 *   list in the order of the character arguments; only the first letter of an option is
 *   read, in either case.
 * - User-callable routines end with IFAIL.  On entry it selects how an error is reported:
 *   0 print the message and end the process; -1 or 11 print it and return; 1 return
 *   silently; -13 print only the message lines and return (more generally a positive value
 *   prints when its tens digit is not 0 and returns when its units digit is 1; other
 *   negative values are silent).  On exit it holds 0 or the error number.  Text goes to the
 *   host's print function OldTarlePrintf (the stand-in print library, tarlec.h), a newline
 *   to standard output after each line.
 * - Host wrappers (the NAME_HOST functions) take every argument by address, poison the
 *   outputs and cross-check the error report.  A wrapper's page names its body NAME, whose
 *   page documents the arguments, IFAIL values, workspace and examples for both.  Routine
 *   bodies take input scalars by value, then a 200-character message record, the address
 *   of IFAIL and the character lengths, 200 last.
 * - The matrix-level routines of the dense layer report through INFO instead: the level-2
 *   and level-3 kernels end the process on an illegal argument; the factorisations and the
 *   eigenvalue routines set INFO = -k silently.
 *
 * @par Using the library
 * Link with `-lkiv2` (pkg-config: `pkg-config --cflags --libs kiv2`; CMake:
 * `find_package(kiv2)` and the target `kiv2::kiv2`).  Examples: examples/sparse_solve.c (a
 * sparse system by reverse communication) and examples/real_fft.c (a real FFT and its
 * inverse).
 */
#ifndef KIV2_H
#define KIV2_H

/**
 * @mainpage kiv2 reference manual
 *
 * kiv2 is a numerical subroutine library with a procedural C interface: sparse iterative
 * solvers, FFTs, roots, quadrature, a dense layer over BLAS/LAPACK, sorting and special
 * functions.  Everything a program calls is declared in kiv2.h: its page gives the
 * conventions every routine shares (arrays, character arguments, IFAIL, host wrappers and
 * routine bodies); the page of each chapter header it includes (kiv2/frame.h,
 * kiv2/dense.h, ...) documents that chapter's routines, with their arguments, their IFAIL
 * or INFO values, the workspace they need and an example.
 */

#include "kiv2/common.h"
#include "kiv2/frame.h"
#include "kiv2/dense.h"
#include "kiv2/roots.h"
#include "kiv2/fft.h"
#include "kiv2/quadrature.h"
#include "kiv2/sparse.h"
#include "kiv2/krylov.h"
#include "kiv2/precon.h"
#include "kiv2/sorting.h"
#include "kiv2/special.h"

#endif /* KIV2_H */
