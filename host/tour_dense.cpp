// Tour stops of the dense layer, every entry resolved by its export name.
#include "tour.hpp"

namespace {

void product() {
  // Both arrays are column-major with leading dimension 2, so the correct product prints as [19
  // 22; 43 50].
  const double a[4] = {1, 3, 2, 4}, b[4] = {5, 7, 6, 8};  // column-major [1 2; 3 4], [5 6; 7 8]
  double c[4] = {};
  const auto gemm = KIVHOST_ENTRY(F06YAF);
  // Alpha 1 and beta 0 make C = A B outright, and the trailing 12s are the lengths of the two "No
  // transpose" strings.
  gemm("No transpose", "No transpose", 2, 2, 2, 1.0, a, 2, b, 2, 0.0, c, 2, 12, 12);
  // C is printed row by row, so with leading dimension 2 the element c[2] is row 1, column 2.
  std::printf("[1 2; 3 4] * [5 6; 7 8] = [%g %g; %g %g]\n", c[0], c[2], c[1], c[3]);
}

void lu_and_inverse() {
  // Column-major, this is [2 1 1; 4 -6 0; -2 7 2], and INFO starts at -1 so the print shows the
  // value the call stores.
  double a[9] = {2, 4, -2, 1, -6, 7, 1, 0, 2};
  int ipiv[3], info = -1;
  KIVHOST_ENTRY(F07ADF)(3, 3, a, 3, ipiv, &info);
  // With leading dimension 3 the diagonal sits at a[0], a[4] and a[8].
  std::printf("LU: INFO = %d, pivots %d %d %d, U diagonal %g %g %g\n", info, ipiv[0], ipiv[1],
              ipiv[2], a[0], a[4], a[8]);

  // The expected inverse is [6 -7; -2 4] / 10 = [0.6 -0.7; -0.2 0.4].
  double m[4] = {4, 2, 7, 6}, x[4], piv[2];  // [4 7; 2 6], determinant 10
  const int two = 2;
  int ifail = 1;
  // This entry takes every size by address, hence the const int two.
  KIVHOST_ENTRY(F01AAZ_BYREF)(m, &two, &two, x, &two, piv, &ifail);
  std::printf("inverse of [4 7; 2 6] = [%g %g; %g %g], IFAIL = %d\n", x[0], x[2], x[1], x[3],
              ifail);
}

void eigenvalues() {
  // Companion matrix of x^3 - 6x^2 + 11x - 6 = (x-1)(x-2)(x-3).
  double h[9] = {6, 1, 0, -11, 0, 1, 6, 0, 0}, wr[3], wi[3], z[1], work[3];
  int info = -1;
  const auto hseqr = KIVHOST_ENTRY(F08PEF);
  // The trailing 11 and 10 are the lengths of "Eigenvalues" and "No vectors"; Z is a one-element
  // dummy because no vectors are asked for.
  hseqr("Eigenvalues", "No vectors", 3, 1, 3, h, 3, wr, wi, z, 1, work, 3, &info, 11, 10);
  std::printf("eigenvalues %.15g %.15g %.15g, INFO = %d\n", wr[0], wr[1], wr[2], info);
  // BAD starts at 99 so the print shows whatever the call with the illegal JOB leaves in it.
  int bad = 99;
  KIVHOST_ENTRY(F08PEF)("x", "N", 3, 1, 3, h, 3, wr, wi, z, 1, work, 3, &bad, 1, 1);
  std::printf("JOB = \"x\": INFO = %d, nothing written\n", bad);
}

void tuning() {
  auto store = KIVHOST_ENTRY(TUNING_STORE);
  int nb = 0, shifts = 0, none = 0, out_of_range = 0;
  // Each output starts at 0, and the trailing 6 is the length of the six-character routine name.
  store(1, "F07ADF", &nb, 0, 6);
  store(4, "F08PEF", &shifts, 0, 6);
  store(1, "DGETRF", &none, 0, 6);
  store(9, "F07ADF", &out_of_range, 0, 6);
  std::printf("F07ADF block size %d, F08PEF shifts %d, DGETRF %d, parameter 9 %d\n", nb, shifts,
              none, out_of_range);
}

}  // namespace

// Orders 20 to 23 place these stops after the frame stops (10 to 12) and before the roots stops
// (30 and 31).
KIVHOST_STOP(20, "Matrix product through the library-name entry", product, F06YAF);
KIVHOST_STOP(21, "LU factorisation and inverse", lu_and_inverse, F07ADF, F01AAZ_BYREF);
KIVHOST_STOP(22, "Hessenberg QR eigenvalues and a silent illegal option", eigenvalues, F08PEF);
KIVHOST_STOP(23, "The tuning store", tuning, TUNING_STORE);
