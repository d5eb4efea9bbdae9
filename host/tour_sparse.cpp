// Tour stop of the sparse solvers: a small convection-diffusion system
// solved by each method, the host answering every request itself.
#include <cmath>
#include <string_view>
#include <vector>

#include "tour.hpp"

namespace {

// -u_xx - u_yy + 20 u_x on an 8 x 8 grid (cell Peclet number 0.5), as a
// five-point stencil applied in place of a stored matrix.
constexpr int kSide = 8;
constexpr int kN = kSide * kSide;
constexpr double kWest = -1.25, kEast = -0.75, kSouth = -1.0, kNorth = -1.0, kCentre = 4.0;

void product(const double* x, double* y, bool transpose) {
  // Only the convection part is unsymmetric, so the transpose just swaps west and east: A^T(k,
  // k-1) = A(k-1, k) = kEast.
  const double w = transpose ? kEast : kWest, e = transpose ? kWest : kEast;
  for (int j = 0; j < kSide; ++j)
    for (int i = 0; i < kSide; ++i) {
      // k runs along i first; neighbours off the grid are dropped, so corner k = 0 sums only
      // centre, east and north.
      const int k = j * kSide + i;
      double s = kCentre * x[k];
      if (i > 0) s += w * x[k - 1];
      if (i < kSide - 1) s += e * x[k + 1];
      if (j > 0) s += kSouth * x[k - kSide];
      if (j < kSide - 1) s += kNorth * x[k + kSide];
      y[k] = s;
    }
}

void sparse_solve() {
  auto setup = KIVHOST_ENTRY(F11BDF_HOST);
  auto iterate = KIVHOST_ENTRY(F11BEF_HOST);
  auto monitor = KIVHOST_ENTRY(F11BFF_HOST);
  std::printf("%-9s %-7s %6s %10s %14s\n", "method", "precon", "IFAIL", "iterations",
              "max|b - Ax|");
  for (const char* method : {"RGMRES", "CGS", "BICGSTAB", "TFQMR"})
    for (const char* precon : {"N", "P"}) {
      const int iterm = 1, n = kN, m = 4, maxitn = 500, monit = 0;
      const double tol = 1e-10, anorm = 0.0, sigmax = 0.0;
      int lwreq = 0, lwork = 2000, ifail = 1;
      std::vector<double> work(lwork);
      const int method_len = static_cast<int>(std::string_view(method).size());
      setup(method, precon, "I", "N", &iterm, &n, &m, &tol, &maxitn, &anorm, &sigmax, &monit,
            &lwreq, work.data(), &lwork, &ifail, method_len, 1, 1, 1);
      // V starts as the right side, all ones, and U as a zero first guess; B keeps a copy because
      // the loop overwrites V.
      std::vector<double> u(n, 0.0), v(n, 1.0), wgt(n, 1.0), b = v;
      int irevcm = 0;
      for (;;) {
        // Reset before every call so that an error returns silently instead of ending the process.
        ifail = 1;
        iterate(&irevcm, u.data(), v.data(), wgt.data(), work.data(), &lwork, &ifail);
        if (irevcm == 4) break;
        // IREVCM 1 asks for A u in V and -1 for A^T u; 2 asks for the Jacobi step, dividing by the
        // diagonal 4.
        if (irevcm == 1 || irevcm == -1) product(u.data(), v.data(), irevcm == -1);
        else if (irevcm == 2)
          for (int i = 0; i < n; ++i) v[i] = u[i] / kCentre;  // Jacobi
      }
      int itn = 0, mfail = 1;
      double lhs, rhs, an, sg;
      // Reads the iteration count from the WORK that setup and the iterations filled, so it must
      // follow the loop; MFAIL leaves IFAIL for printing.
      monitor(&itn, &lhs, &rhs, &an, &sg, work.data(), &lwork, &mfail);
      std::vector<double> r(n);
      // The residual is recomputed from U with the host's own product rather than taken from the
      // solver.
      product(u.data(), r.data(), false);
      double worst = 0.0;
      for (int i = 0; i < n; ++i) worst = std::fmax(worst, std::fabs(b[i] - r[i]));
      std::printf("%-9s %-7s %6d %10d %14.3e\n", method, precon, ifail, itn, worst);
    }
}

}  // namespace

KIVHOST_STOP(60, "Sparse solve by reverse communication", sparse_solve, F11BDF_HOST, F11BEF_HOST,
             F11BFF_HOST);
