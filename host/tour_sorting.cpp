// Tour stops of sorting, coordinate storage and sparse products.
#include "tour.hpp"

namespace {

void ranking() {
  // Ties (3.0 twice, 2.0 twice) and a negative value are ranked together; M1 = 1 to M2 = 6 covers
  // all six elements.
  double rv[6] = {3.0, 1.0, 3.0, 2.0, -1.0, 2.0};
  int irank[6], m1 = 1, m2 = 6, ifail = 1;
  // IFAIL = 1 on entry asks for a silent return on error; the trailing 1 is the length of the
  // option "D".
  KIVHOST_ENTRY(M01DAF_HOST)(rv, &m1, &m2, "D", irank, &ifail, 1);
  std::printf("descending ranks:");
  for (int r : irank) std::printf(" %d", r);
  std::printf("   IFAIL = %d\n", ifail);
  KIVHOST_ENTRY(M01EAF_HOST)(rv, &m1, &m2, irank, &ifail);
  std::printf("rearranged:      ");
  for (double v : rv) std::printf(" %g", v);
  std::printf("\n");
  KIVHOST_ENTRY(M01ZAF_HOST)(irank, &m1, &m2, &ifail);
  std::printf("inverse ranks:   ");
  for (int r : irank) std::printf(" %d", r);
  std::printf("\n");
  // BAD holds 2 twice and no 1, so it is not a set of ranks of three elements; IFAIL = -1 asks
  // that an error print its message and return.
  int bad[3] = {2, 2, 3};
  m2 = 3;
  ifail = -1;
  KIVHOST_ENTRY(M01EAF_HOST)(rv, &m1, &m2, bad, &ifail);
}

void storage_and_product() {
  // Entries of [[2, 1, 0], [0, 3, 0], [1, 0, 4]] in any order, with (1,1)
  // split in two and an explicit zero.
  double a[7] = {4.0, 1.0, 1.5, 3.0, 0.0, 0.5, 1.0};
  // Indices are 1-based, as every array of the library is.
  int irow[7] = {3, 1, 1, 2, 2, 1, 3}, icol[7] = {3, 2, 1, 2, 3, 1, 1};
  int n = 3, nnz = 7, istr[4], iwork[3], ifail = 1;
  // ISTR has N + 1 = 4 slots for the row starts and IWORK has N; the trailing 1, 1 are the lengths
  // of "S" and "R".
  KIVHOST_ENTRY(F11ZAF_HOST)(&n, &nnz, a, irow, icol, "S", "R", istr, iwork, &ifail, 1, 1);
  std::printf("sorted, NNZ = %d, IFAIL = %d:\n", nnz, ifail);
  for (int k = 0; k < nnz; ++k) std::printf("  (%d,%d) %g\n", irow[k], icol[k], a[k]);
  std::printf("row starts: %d %d %d %d\n", istr[0], istr[1], istr[2], istr[3]);
  const double x[3] = {1.0, 2.0, 3.0};
  double y[3];
  auto product = KIVHOST_ENTRY(F11XAF_HOST);
  // For that matrix and x = (1, 2, 3), A x = (4, 6, 13) and A^T x = (5, 7, 12).
  for (const char* trans : {"N", "T"}) {
    product(trans, &n, &nnz, a, irow, icol, "C", x, y, &ifail, 1, 1);
    std::printf("TRANS = %s: y = %g %g %g   IFAIL = %d\n", trans, y[0], y[1], y[2], ifail);
  }
}

}  // namespace

KIVHOST_STOP(60, "Ranking, rearranging and inverting", ranking, M01DAF_HOST, M01EAF_HOST,
             M01ZAF_HOST);
// As in the first stop, the names after the function are the entry points it calls.
KIVHOST_STOP(61, "Coordinate storage and a product", storage_and_product, F11ZAF_HOST, F11XAF_HOST);
