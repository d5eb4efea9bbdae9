// kivhost solve's runner: the library's reverse-communication loop, each
// request answered as the one-call drivers answer it, and those drivers.
#include <algorithm>
#include <cfloat>
#include <cstdio>

#include "solve.hpp"

namespace kivhost::solve_cmd {
namespace {

// The drivers' IFAIL for the reverse-communication routines' own: a failed
// preconditioner solve is 3; then 2 (accuracy limit) is 4, 5 and 6 (and 7,
// the symmetric methods' "not positive-definite") stay, anything else is
// the driver's internal-call error.
int driver_ifail(int inner, bool precon_failed, bool symmetric) {
  if (precon_failed) return 3;
  switch (inner) {
    case 0:
      return 0;
    case 2:
      return 4;
    case 5:
    case 6:
      return inner;
    case 7:
      return 7;
    default:
      return symmetric ? 8 : 7;
  }
}

// One solve by reverse communication, for both families: SETUP(lwreq,
// work, lwork, ifail) is called twice (the first call asks for the
// workspace length); ITERATE(irevcm, x, v, wgt, work, lwork, ifail) is
// answered with PRODUCT(transpose, x, v) -> IFAIL of the product,
// APPLY(x, v) -> whether the preconditioner solve worked, and
// MONITOR(work, lwork, itn, lhs, rhs) -> IFAIL of the monitor.  FAILED is
// the IFAIL shown when the loop ends without a final request.
template <class T, class Setup, class Iterate, class Product, class Apply, class Monitor>
int run_loop(int n, int block, const std::vector<T>& b, bool symmetric, int failed, Setup&& setup,
             Iterate&& iterate, Product&& product, Apply&& apply, Monitor&& monitor,
             Outcome<T>& out, Watch& watch) {
  int lwreq = 0, lwork = block, ifail = kQuietSoft;
  std::vector<T> work(lwork);
  std::string message;
  {
    MessageCapture capture;
    for (int pass = 0; pass < 2 && ifail == kQuietSoft; ++pass) {
      setup(&lwreq, work.data(), &lwork, &ifail);
      if (ifail == 0 && pass == 0) {
        lwork = lwreq;  // the first pass asked for the length
        work.assign(lwork, T(0));
        ifail = kQuietSoft;
      }
    }
    message = capture.text();
  }
  if (ifail != 0) {
    std::fprintf(stderr, "kivhost solve: the set-up failed, IFAIL = %d: %s\n", ifail,
                 message.c_str());
    return kExitFailed;
  }

  out.x.assign(n, T(0));
  std::vector<T> v = b;
  const std::vector<double> wgt(n, 1.0);
  int irevcm = 0, inner = 0;
  bool precon_failed = false;
  double lhs = 0.0, rhs = 0.0;
  {
    MessageCapture capture;
    for (;;) {
      inner = kQuietSoft;
      iterate(&irevcm, out.x.data(), v.data(), wgt.data(), work.data(), &lwork, &inner);
      if (irevcm == 1 || irevcm == -1) {
        // Stop at once when a request cannot be answered.
        if (product(irevcm == -1, out.x.data(), v.data()) != 0) irevcm = 6;
      } else if (irevcm == 2) {
        if (!apply(out.x.data(), v.data())) {
          irevcm = 6;
          precon_failed = true;
        }
      } else if (irevcm == 3) {
        if (monitor(work.data(), &lwork, &out.itn, &lhs, &rhs) == 0) watch.step(out.itn, lhs, rhs);
      } else {
        break;
      }
    }
    out.message = capture.text();
  }
  out.seconds = watch.elapsed();
  out.ifail = irevcm != 4 ? failed : driver_ifail(inner, precon_failed, symmetric);
  if (monitor(work.data(), &lwork, &out.itn, &lhs, &rhs) == 0) watch.finish(out.itn, lhs, rhs);
  watch.close();
  return 0;
}

}  // namespace

// The nonsymmetric methods by reverse communication: set up as the one-call
// drivers do (preconditioned unless none, infinity norm, ||A|| given),
// each request answered as they answer it.
template <class T>
int loop_nonsymmetric(const Options& opt, Entries<T>& lib, const System<T>& s,
                      const std::string& method, int m, IluFactor<T>* ilu, Outcome<T>& out,
                      Watch& watch) {
  const int n = s.n;
  std::vector<T> dinv;
  std::vector<int> iwork;
  if (opt.precon == "jacobi" || opt.precon == "ssor") {
    dinv.resize(n);
    for (int i = 0; i < n; ++i) dinv[i] = T(1.0) / s.diag[i];
    iwork.resize(2 * static_cast<std::size_t>(n) + 1);
  }
  bool first_solve = true;
  auto apply = [&](const T* u, T* v) {
    int ifail = 1;
    if (opt.precon == "jacobi") {
      for (int i = 0; i < n; ++i) v[i] = times(u[i], dinv[i]);
      return true;
    }
    if (opt.precon == "ssor") {
      lib.ssor("N", &n, &s.nnz, s.a.data(), s.irow.data(), s.icol.data(), dinv.data(), &opt.omega,
               "N", u, v, iwork.data(), &ifail, 1, 1);
    } else {
      // The factor is checked on the first solve only, as the drivers do.
      lib.ilu_solve("N", &n, ilu->a.data(), &ilu->la, ilu->irow.data(), ilu->icol.data(),
                    ilu->ipivp.data(), ilu->ipivq.data(), ilu->istr.data(), ilu->idiag.data(),
                    first_solve ? "C" : "N", u, v, &ifail, 1, 1);
      first_solve = false;
    }
    return ifail == 0;
  };

  const bool precon = opt.precon != "none";
  const int iterm = 1, monit = 1, method_len = static_cast<int>(method.size());
  const double sigmax = 0.0;
  const double anorm = opt.criterion == "residual" ? DBL_MIN : s.anorm;
  return run_loop<T>(
      n, Entries<T>::kBlock, s.b, false, 7,
      [&](int* lwreq, T* work, int* lwork, int* ifail) {
        lib.setup(method.c_str(), precon ? "P" : "N", "I", "N", &iterm, &n, &m, &opt.tol,
                  &opt.maxitn, &anorm, &sigmax, &monit, lwreq, work, lwork, ifail, method_len, 1,
                  1, 1);
      },
      lib.iterate,
      [&](bool transpose, const T* x, T* v) {
        int pfail = 1;
        lib.product(transpose ? "T" : "N", &n, &s.nnz, s.a.data(), s.irow.data(), s.icol.data(),
                    "N", x, v, &pfail, 1, 1);
        return pfail;
      },
      apply,
      [&](T* work, int* lwork, int* itn, double* lhs, double* rhs) {
        double an = 0.0, sg = 0.0;
        int mfail = 1;
        lib.monitor(itn, lhs, rhs, &an, &sg, work, lwork, &mfail);
        return mfail;
      },
      out, watch);
}

// CG and SYMMLQ by reverse communication on the lower triangle, set up and
// answered as the Hermitian drivers do (for a real matrix there is no
// driver: the same loop).
template <class T>
int loop_symmetric(const Options& opt, Entries<T>& lib, const System<T>& s,
                   const std::string& method, Factor<T>* ic, Outcome<T>& out, Watch& watch) {
  const int n = s.n, nnz = s.lower_nnz;
  std::vector<double> dinv;
  std::vector<int> iwork;
  if (opt.precon == "jacobi" || opt.precon == "ssor") {
    dinv.resize(n);
    for (int i = 0; i < n; ++i) dinv[i] = 1.0 / real(s.diag[i]);
    iwork.resize(2 * static_cast<std::size_t>(n) + 1);
  }
  bool first_solve = true;
  auto apply = [&](const T* u, T* v) {
    int ifail = 1;
    if (opt.precon == "jacobi") {
      for (int i = 0; i < n; ++i) v[i] = times(u[i], dinv[i]);
      return true;
    }
    if (opt.precon == "ssor") {
      if constexpr (std::is_same_v<T, double>) {
        // SSOR of the whole matrix: with A symmetric, M is too.
        lib.ssor("N", &n, &s.nnz, s.a.data(), s.irow.data(), s.icol.data(), dinv.data(), &opt.omega,
                 "N", u, v, iwork.data(), &ifail, 1, 1);
      } else {
        lib.herm_ssor(&n, &nnz, s.lower_a.data(), s.lower_irow.data(), s.lower_icol.data(),
                      dinv.data(), &opt.omega, "N", u, v, iwork.data(), &ifail, 1);
      }
    } else {
      lib.ic_solve(&n, ic->a.data(), &ic->la, ic->irow.data(), ic->icol.data(), ic->ipiv.data(),
                   ic->istr.data(), first_solve ? "C" : "N", u, v, &ifail, 1);
      first_solve = false;
    }
    return ifail == 0;
  };

  const bool precon = opt.precon != "none";
  const int method_len = static_cast<int>(method.size());
  const int iterm = 1, monit = 1, maxits = 1;
  const double sigmax = 0.0, sigtol = 0.0;
  const double anorm = opt.criterion == "residual" ? DBL_MIN : s.lower_anorm;
  return run_loop<T>(
      n, kSymBlock, s.b, true, 8,
      [&](int* lwreq, T* work, int* lwork, int* ifail) {
        lib.sym_setup(method.c_str(), precon ? "P" : "N", "N", "I", "N", &iterm, &n, &opt.tol,
                      &opt.maxitn, &anorm, &sigmax, &sigtol, &maxits, &monit, lwreq, work, lwork,
                      ifail, method_len, 1, 1, 1, 1);
      },
      lib.sym_iterate,
      [&](bool, const T* x, T* v) {
        int pfail = 1;
        lib.sym_product(&n, &nnz, s.lower_a.data(), s.lower_irow.data(), s.lower_icol.data(), "N",
                        x, v, &pfail, 1);
        return pfail;
      },
      apply,
      [&](T* work, int* lwork, int* itn, double* lhs, double* rhs) {
        double an = 0.0, sg = 0.0, sigerr = 0.0;
        int its = 0, mfail = 1;
        lib.sym_monitor(itn, lhs, rhs, &an, &sg, &its, &sigerr, work, lwork, &mfail);
        return mfail;
      },
      out, watch);
}

// The nonsymmetric methods in one call of the library's drivers.
template <class T>
int driver_nonsymmetric(const Options& opt, Entries<T>& lib, const System<T>& s,
                        const std::string& method, int m, long long lwork, IluFactor<T>* ilu,
                        Outcome<T>& out) {
  const int n = s.n, lw = static_cast<int>(lwork);  // checked to fit beforehand
  std::vector<T> work(lw);
  out.x.assign(n, T(0));
  double resnrm = 0.0;
  const int method_len = static_cast<int>(method.size());
  MessageCapture capture;
  Progress clock;
  out.ifail = kQuietSoft;
  if (ilu != nullptr) {
    lib.ilu_driver(method.c_str(), &n, &s.nnz, ilu->a.data(), &ilu->la, ilu->irow.data(),
                   ilu->icol.data(), ilu->ipivp.data(), ilu->ipivq.data(), ilu->istr.data(),
                   ilu->idiag.data(), s.b.data(), &m, &opt.tol, &opt.maxitn, out.x.data(), &resnrm,
                   &out.itn, work.data(), &lw, &out.ifail, method_len);
  } else {
    const char* precon = opt.precon == "jacobi" ? "J" : opt.precon == "ssor" ? "S" : "N";
    std::vector<int> iwork(2 * static_cast<std::size_t>(n) + 1);
    lib.driver(method.c_str(), precon, &n, &s.nnz, s.a.data(), s.irow.data(), s.icol.data(),
               &opt.omega, s.b.data(), &m, &opt.tol, &opt.maxitn, out.x.data(), &resnrm, &out.itn,
               work.data(), &lw, iwork.data(), &out.ifail, method_len, 1);
  }
  // The count is set on success and on IFAIL 4, 5 and 6.
  out.itn_known = out.ifail == 0 || (out.ifail >= 4 && out.ifail <= 6);
  out.seconds = clock.elapsed();
  out.message = capture.text();
  return 0;
}

// CG and SYMMLQ on a Hermitian matrix in one call of the library's drivers.
int driver_hermitian(const Options& opt, Entries<Complex>& lib, const System<Complex>& s,
                     const std::string& method, long long lwork, Factor<Complex>* ic,
                     Outcome<Complex>& out) {
  const int n = s.n, nnz = s.lower_nnz;
  const int lw = static_cast<int>(lwork), method_len = static_cast<int>(method.size());
  std::vector<Complex> work(lw);
  out.x.assign(n, Complex(0));
  double resnrm = 0.0;
  MessageCapture capture;
  Progress clock;
  out.ifail = kQuietSoft;
  if (ic != nullptr) {
    lib.ic_driver(method.c_str(), &n, &nnz, ic->a.data(), &ic->la, ic->irow.data(), ic->icol.data(),
                  ic->ipiv.data(), ic->istr.data(), s.b.data(), &opt.tol, &opt.maxitn, out.x.data(),
                  &resnrm, &out.itn, work.data(), &lw, &out.ifail, method_len);
  } else {
    const char* precon = opt.precon == "jacobi" ? "J" : opt.precon == "ssor" ? "S" : "N";
    std::vector<double> dinv(n);
    std::vector<int> iwork(n + 1LL);
    lib.herm_driver(method.c_str(), precon, &n, &nnz, s.lower_a.data(), s.lower_irow.data(),
                    s.lower_icol.data(), &opt.omega, s.b.data(), &opt.tol, &opt.maxitn,
                    out.x.data(), &resnrm, &out.itn, dinv.data(), work.data(), &lw, iwork.data(),
                    &out.ifail, method_len, 1);
  }
  // These drivers set the count on success only.
  out.itn_known = out.ifail == 0;
  out.seconds = clock.elapsed();
  out.message = capture.text();
  return 0;
}

// Both scalar types, for the command in cli_solve.cpp.
template int loop_nonsymmetric<double>(const Options& opt, Entries<double>& lib,
                                       const System<double>& s, const std::string& method, int m,
                                       IluFactor<double>* ilu, Outcome<double>& out, Watch& watch);
template int loop_nonsymmetric<Complex>(const Options& opt, Entries<Complex>& lib,
                                        const System<Complex>& s, const std::string& method, int m,
                                        IluFactor<Complex>* ilu, Outcome<Complex>& out,
                                        Watch& watch);
template int loop_symmetric<double>(const Options& opt, Entries<double>& lib,
                                    const System<double>& s, const std::string& method,
                                    Factor<double>* ic, Outcome<double>& out, Watch& watch);
template int loop_symmetric<Complex>(const Options& opt, Entries<Complex>& lib,
                                     const System<Complex>& s, const std::string& method,
                                     Factor<Complex>* ic, Outcome<Complex>& out, Watch& watch);
template int driver_nonsymmetric<double>(const Options& opt, Entries<double>& lib,
                                         const System<double>& s, const std::string& method, int m,
                                         long long lwork, IluFactor<double>* ilu,
                                         Outcome<double>& out);
template int driver_nonsymmetric<Complex>(const Options& opt, Entries<Complex>& lib,
                                          const System<Complex>& s, const std::string& method,
                                          int m, long long lwork, IluFactor<Complex>* ilu,
                                          Outcome<Complex>& out);

}  // namespace kivhost::solve_cmd
