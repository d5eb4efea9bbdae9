// kivhost solve's report: the progress line on standard error, the rows of
// the history file, and the summary on standard output with the residual
// computed afresh from x.
#include <unistd.h>

#include "solve.hpp"

namespace kivhost::solve_cmd {

Progress::Progress() : tty_(isatty(STDERR_FILENO) != 0), start_(clock::now()) {}

double Progress::elapsed() const {
  return std::chrono::duration<double>(clock::now() - start_).count();
}

// Lines other than the last are throttled: if one was printed at 2.00 s, a step at 2.05 s is
// dropped on a terminal (needs 0.1 s) and elsewhere until 3.00 s. On a terminal each line
// overwrites the one before with "\r" and clears its tail with "\x1b[K", so only the last line
// ends in a newline; lines_ records that a line was left open.
void Progress::show(int itn, double lhs, double rhs, bool last) {
  const double t = elapsed();
  if (!last && t - shown_ < (tty_ ? 0.1 : 1.0)) return;
  shown_ = t;
  std::fprintf(stderr, "%siteration %6d  residual %s  target %s  %8.3f s%s", tty_ ? "\r" : "", itn,
               shown(lhs).c_str(), shown(rhs).c_str(), t, tty_ ? (last ? "\n" : "\x1b[K") : "\n");
  std::fflush(stderr);
  lines_ = !last;
}

// Ends the open terminal line so later output starts on a fresh line; off a terminal every line
// already ended in a newline.
void Progress::close() {
  if (tty_ && lines_) std::fputc('\n', stderr);
  lines_ = false;
}

// The header goes out at once; data rows follow one behind, through hold.
Watch::Watch(bool show, std::FILE* history) : show_(show), history_(history) {
  if (history_ != nullptr) std::fprintf(history_, "iteration\tresidual\tseconds\n");
}

// The row is only held, so that finish can replace it if the last monitor call reports the same
// iteration again.
void Watch::step(int itn, double lhs, double rhs) {
  hold({itn, lhs, elapsed()});
  if (show_) progress_.show(itn, lhs, rhs, false);
}

// Dropping a held row with the same count writes one row per iteration: step(12, …) then
// finish(12, …) gives a single row 12, with the final residual and time.
void Watch::finish(int itn, double lhs, double rhs) {
  if (held_ && last_.itn == itn) held_ = false;
  hold({itn, lhs, elapsed()});
  if (show_) progress_.show(itn, lhs, rhs, true);
}

// The empty row pushes the last real row out to the file, and clearing held_ keeps the empty row
// itself from ever being written; without this call the final row is lost.
void Watch::close() {
  hold({});
  held_ = false;
  progress_.close();
}

// Writes the row held before, not ROW, so each row waits until the next one arrives.
void Watch::hold(const Row& row) {
  if (held_ && history_ != nullptr)
    std::fprintf(history_, "%d\t%.17g\t%.6f\n", last_.itn, last_.residual, last_.seconds);
  last_ = row;
  held_ = true;
}

template <class T>
void print_summary(const Options& opt, Entries<T>& lib, const System<T>& s,
                   const std::string& method, int m, const std::string& pstrat,
                   const std::string& why, const Outcome<T>& out) {
  // The residual is formed from x with the library's product on the whole A, not taken from the
  // solver's own estimate.
  const bool symmetric = opt.symmetric_method();
  std::vector<T> ax(s.n);
  product(lib, s, out.x.data(), ax.data());
  double rnorm = 0.0, bnorm = 0.0, xnorm = 0.0;
  for (int i = 0; i < s.n; ++i) {
    rnorm = worse(rnorm, magnitude(s.b[i] - ax[i]));
    bnorm = worse(bnorm, magnitude(s.b[i]));
    xnorm = worse(xnorm, magnitude(out.x[i]));
  }
  // The denominator of the backward error, with ||A|| from the stored row sums.
  const double scale = s.anorm * xnorm + bnorm;
  // A zero numerator gives 0 whatever the denominator, so b = 0 and x = 0 print 0 rather than 0/0.
  auto ratio = [](double num, double den) { return num == 0.0 ? 0.0 : num / den; };
  // The symmetric methods hold only the lower triangle, so that count is shown.
  std::printf("matrix      %s: n = %d, %d entries held\n", opt.a_path.c_str(), s.n,
              symmetric ? s.lower_nnz : s.nnz);
  std::printf("method      %s", method.c_str());
  if (method == "RGMRES") std::printf(" (restart %d)", m);
  if (method == "BICGSTAB") std::printf(" (l = %d)", m);
  std::printf("\nprecon      %s", opt.precon.c_str());
  if (opt.precon == "ilu" || opt.precon == "ic") {
    if (opt.dtol_given)
      std::printf(" (drop tolerance %g", opt.dtol);
    else
      std::printf(" (level of fill %d", opt.lfill);
    std::printf("%s)", opt.milu ? ", modified" : "");
  }
  if (opt.precon == "ssor") std::printf(" (omega %g)", opt.omega);
  if (opt.precon == "ilu") std::printf("\npivoting    %s (%s)", pstrat.c_str(), why.c_str());
  // A driver that ended with an IFAIL after which it leaves the count unset gets no number
  // printed.
  if (out.itn_known)
    std::printf("\niterations  %d\n", out.itn);
  else
    std::printf("\niterations  not reported by the driver after IFAIL %d\n", out.ifail);
  std::printf("residual    ||b - Ax|| = %s (infinity norm)\n", shown(rnorm).c_str());
  std::printf("relative    ||b - Ax|| / ||b|| = %s\n", shown(ratio(rnorm, bnorm)).c_str());
  std::printf("backward    ||b - Ax|| / (||A|| ||x|| + ||b||) = %s\n",
              shown(ratio(rnorm, scale)).c_str());
  if (opt.criterion == "residual")
    std::printf("criterion   residual: ||r|| <= T ||b||, T = %.1e\n", opt.tol);
  else
    std::printf("criterion   backward: ||r|| <= T (||A|| ||x|| + ||b||), T = %.1e\n", opt.tol);
  std::printf("time        %.3f s\n", out.seconds);
  std::printf("IFAIL       %d%s%s\n", out.ifail, out.message.empty() ? "" : ": ",
              out.message.c_str());
}

// Both scalar types, for the command in cli_solve.cpp.
template void print_summary<double>(const Options& opt, Entries<double>& lib,
                                    const System<double>& s, const std::string& method, int m,
                                    const std::string& pstrat, const std::string& why,
                                    const Outcome<double>& out);
template void print_summary<Complex>(const Options& opt, Entries<Complex>& lib,
                                     const System<Complex>& s, const std::string& method, int m,
                                     const std::string& pstrat, const std::string& why,
                                     const Outcome<Complex>& out);

}  // namespace kivhost::solve_cmd
