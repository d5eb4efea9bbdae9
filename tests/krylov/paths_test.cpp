// The Krylov vector kernels on every path this machine runs, bit for bit:
// against the baseline path and against the chain order written out here
// as plain scalar sums (element i to chain i % 8 or i % 4, chains combined
// in one fixed order), on random data with odd lengths, tails that fill no
// whole vector and arrays off the vector alignment.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "frame/dispatch.hpp"
#include "krylov/kernels.hpp"
#include "krylov/vectors.hpp"
#include "support/paths.hpp"

namespace {

namespace kk = kiv::krylov;
using kiv::Path;

using Array = kivtest::PathArray;

std::vector<std::pair<Path, const kk::VectorKernels*>> runnable() {
  return kivtest::runnable_paths(kk::kVectorSse2, kk::kVectorAvx2, kk::kVectorAvx512);
}

bool same(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool same(const Array& a, const Array& b) { return a.same_bits(b); }

// The eight-chain sums written out: chain j gets element i with i % 8 = j
// in whole blocks of eight, a tail of pairs goes to chains 0 and 1, an odd
// last element is added after the chains are combined.
void eight_chains(long long len, const double* x, const double* y, double* re, double* im) {
  double a[8] = {}, c[8] = {};
  const long long blocks = len / 8 * 8;
  for (long long i = 0; i < blocks; ++i) {
    a[i % 8] += x[i] * y[i];
    c[i % 8] += x[i] * y[i ^ 1];
  }
  long long i = blocks;
  for (; i + 2 <= len; i += 2) {
    a[0] += x[i] * y[i];
    a[1] += x[i + 1] * y[i + 1];
    c[0] += x[i] * y[i + 1];
    c[1] += x[i + 1] * y[i];
  }
  *re = ((a[0] + a[2]) + (a[4] + a[6])) + ((a[1] + a[3]) + (a[5] + a[7]));
  if (i < len) *re += x[i] * y[i];
  *im = ((c[0] + c[2]) + (c[4] + c[6])) - ((c[1] + c[3]) + (c[5] + c[7]));
}

const int kLengths[] = {0, 1, 2, 3, 4, 5, 7, 8, 9, 15, 16, 17, 31, 33, 64, 101, 1000, 1027};

TEST(KrylovPaths, SumsGiveTheChainOrderBitsOnEveryPath) {
  const auto paths = runnable();
  RecordProperty("paths", static_cast<int>(paths.size()));
  std::mt19937_64 gen(24);
  for (int n : kLengths)
    for (int offset : {0, 1, 3, 5}) {
      const Array x(2 * n, offset, gen), y(2 * n, offset + 2, gen), z(2 * n, offset, gen);
      for (const auto& [path, k] : paths) {
        const char* name = kiv::path_name(path);
        // Real lengths N (odd ones end past the pairs) and complex ones 2N.
        for (long long len : {static_cast<long long>(n), 2LL * n}) {
          double want, want_im, re, im;
          eight_chains(len, x.data(), y.data(), &want, &want_im);
          EXPECT_TRUE(same(k->sum_products(len, x.data(), y.data()), want))
              << name << " len " << len << " offset " << offset;
          if (len % 2 == 0) {
            k->cross_sums(len, x.data(), y.data(), &re, &im);
            EXPECT_TRUE(same(re, want) && same(im, want_im))
                << name << " cross len " << len << " offset " << offset;
          }
        }
        // Two sums in one pass, four chains: (x, y) and (z, y).
        double a[4] = {}, c[4] = {}, ar[4] = {}, ai[4] = {}, cr[4] = {}, ci[4] = {};
        const double *xd = x.data(), *yd = y.data(), *zd = z.data();
        for (int i = 0; i < n; ++i) {
          a[i % 4] += xd[i] * yd[i];
          c[i % 4] += zd[i] * yd[i];
          ar[i % 4] += xd[2 * i] * yd[2 * i] + xd[2 * i + 1] * yd[2 * i + 1];
          ai[i % 4] += xd[2 * i] * yd[2 * i + 1] - xd[2 * i + 1] * yd[2 * i];
          cr[i % 4] += zd[2 * i] * yd[2 * i] + zd[2 * i + 1] * yd[2 * i + 1];
          ci[i % 4] += zd[2 * i] * yd[2 * i + 1] - zd[2 * i + 1] * yd[2 * i];
        }
        auto four = [](const double* s) { return (s[0] + s[1]) + (s[2] + s[3]); };
        double xy, zy, cxy[2], czy[2];
        k->dots_real(n, yd, xd, zd, &xy, &zy);
        EXPECT_TRUE(same(xy, four(a)) && same(zy, four(c))) << name << " dots n " << n;
        k->dots_complex(n, yd, xd, zd, cxy, czy);
        EXPECT_TRUE(same(cxy[0], four(ar)) && same(cxy[1], four(ai)) && same(czy[0], four(cr)) &&
                    same(czy[1], four(ci)))
            << name << " complex dots n " << n;
      }
    }
}

// The largest magnitude on every path is the ordered scan's, NaN included:
// the first NaN in order (payloads differ), an infinity, a zero weight
// against an infinite element.
TEST(KrylovPaths, LargestMagnitudeIsTheOrderedScanOnEveryPath) {
  const auto paths = runnable();
  std::mt19937_64 gen(32);
  auto nan_with = [](std::uint64_t payload) {
    std::uint64_t bits = 0x7ff8000000000000ull | payload;
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
  };
  const double inf = std::numeric_limits<double>::infinity();
  for (int n : kLengths)
    for (int c : {0, 1})
      for (int plant = 0; plant < 5; ++plant) {
        const int len = c == 0 ? n : 2 * n;
        Array x(len, 1, gen), w(n, 3, gen);
        double* xd = x.data();
        double* wd = w.data();
        if (n > 0) {
          if (plant == 1) xd[len / 3] = inf;
          // Two NaNs in different elements (within one complex element the
          // sum's operand order, and so the payload, is the compiler's).
          if (plant == 2) {
            xd[len - 1] = nan_with(7);
            if ((len / 4) / (c + 1) != n - 1) xd[len / 4] = -nan_with(99);
          }
          if (plant == 3) {
            xd[len / 2] = inf;
            wd[(len / 2) / (c + 1)] = 0.0;
          }
          if (plant == 4) xd[0] = nan_with(5);
        }
        for (const double* wt : {static_cast<const double*>(nullptr),
                                 static_cast<const double*>(wd)}) {
          double want = 0.0;
          for (int i = 0; i < n; ++i) {
            double a = c == 0 ? std::fabs(xd[i]) : std::fabs(xd[2 * i]) + std::fabs(xd[2 * i + 1]);
            if (wt != nullptr) a *= std::fabs(wt[i]);
            want = a > want || a != a ? a : want;
            if (want != want) break;
          }
          for (const auto& [path, k] : paths)
            EXPECT_TRUE(same(k->max_abs[c](n, xd, wt), want))
                << kiv::path_name(path) << " n " << n << " complex " << c << " plant " << plant
                << " weighted " << (wt != nullptr);
        }
      }
}

TEST(KrylovPaths, UpdatesGiveTheBaselineBitsOnEveryPath) {
  const auto paths = runnable();
  std::mt19937_64 gen(25);
  for (int n : kLengths)
    for (int offset : {0, 1, 2, 7}) {
      const Array x(2 * n, offset, gen), y(2 * n, offset + 1, gen);
      const double ar = 0.7, ai = -1.3;
      Array want_r = y, want_c = y;
      for (int i = 0; i < n; ++i) {
        want_r.data()[i] += ar * x.data()[i];
        const double xr = x.data()[2 * i], xi = x.data()[2 * i + 1];
        want_c.data()[2 * i] += ar * xr - ai * xi;
        want_c.data()[2 * i + 1] += ar * xi + ai * xr;
      }
      for (const auto& [path, k] : paths) {
        Array r = y, c = y;
        k->axpy_real(n, ar, x.data(), r.data());
        k->axpy_complex(n, ar, ai, x.data(), c.data());
        EXPECT_TRUE(same(r, want_r) && same(c, want_c))
            << kiv::path_name(path) << " axpy n " << n << " offset " << offset;
      }
    }
}

// The fused passes of the methods against the loops they replace, written
// here with the library's scalar operations and chains (element i to
// chain i % 4): same bits on every path, real and complex, whole arrays
// compared (the doubles around them too, so a stray write shows).
template <class T>
class FusedCase {
 public:
  static constexpr int kDoubles = kiv::kIsComplex<T> ? 2 : 1;
  using Path = kiv::Path;

  FusedCase(int n, int offset, std::mt19937_64& gen) : n_(n) {
    for (int k = 0; k < kVectors; ++k) in_.emplace_back(kDoubles * n, offset + k % 3, gen);
    in_.emplace_back(3L * kDoubles * n, offset, gen);  // three columns for x += V y
    std::uniform_real_distribution<double> u(-2.0, 2.0);
    for (T& c : coef_) c = make(u(gen), u(gen));
  }

  // Runs every pass on copies of the inputs, with KERNELS or, when null,
  // with the reference loops; returns the arrays and the sums.
  std::pair<std::vector<Array>, std::vector<double>> run(const kk::VectorKernels* k) const {
    std::vector<Array> a;
    std::vector<double> sums;
    auto fresh = [&] {
      a.insert(a.end(), in_.begin(), in_.end());
      return &a[a.size() - in_.size()];
    };
    auto vec = [](Array* base, int i) { return reinterpret_cast<T*>(base[i].data()); };
    auto dbl = [](Array* base, int i) { return base[i].data(); };
    auto keep = [&](T t) { sums.insert(sums.end(), {kiv::re(t), imag(t)}); };
    a.reserve(48 * in_.size());  // the pointers into A stay valid
    const int c = kiv::kIsComplex<T>;
    const T a0 = coef_[0], a1 = coef_[1], a2 = coef_[2];
    const double r0 = kiv::re(a0);
    for (bool with : {false, true}) {
      // x += a p, r -= a v, r to U or not, with ||r||^2 and ||x||^2.
      Array* v = fresh();
      double rr, xx;
      T *x = vec(v, 0), *r = vec(v, 1), *u = with ? vec(v, 4) : nullptr;
      if (k != nullptr) {
        k->two_updates[c](n_, r0, dbl(v, 2), dbl(v, 3), dbl(v, 0), dbl(v, 1),
                          with ? dbl(v, 4) : nullptr, &rr, &xx);
      } else {
        const T *p = vec(v, 2), *q = vec(v, 3);
        kk::Lanes<double> rs, xs;
        kk::by_lanes(n_, [&](int i, int l) {
          x[i] += r0 * p[i];
          r[i] -= r0 * q[i];
          if (u != nullptr) u[i] = r[i];
          rs[l] += kiv::abs2(r[i]);
          xs[l] += kiv::abs2(x[i]);
        });
        rr = rs.sum();
        xx = xs.sum();
      }
      sums.insert(sums.end(), {rr, xx});

      // w += c v with (next, w), or ||w||^2.
      v = fresh();
      T h;
      double ss = 0.0;
      if (k != nullptr) {
        k->gram_schmidt[c](n_, reinterpret_cast<const double*>(&a1), dbl(v, 0),
                           with ? dbl(v, 1) : nullptr, dbl(v, 2),
                           with ? reinterpret_cast<double*>(&h) : &ss);
      } else {
        const T *q = vec(v, 0), *next = vec(v, 1);
        T* w = vec(v, 2);
        kk::Lanes<T> hs;
        kk::Lanes<double> ws;
        kk::by_lanes(n_, [&](int i, int l) {
          w[i] += kiv::mul(a1, q[i]);
          if (with) hs[l] += kiv::cmul(next[i], w[i]);
          else ws[l] += kiv::abs2(w[i]);
        });
        h = hs.sum();
        ss = ws.sum();
      }
      if (with) keep(h);
      else sums.push_back(ss);

      // u = r = r - a q, and t += b w or not.
      v = fresh();
      if (k != nullptr) {
        k->residual_step[c](n_, reinterpret_cast<const double*>(&a0), dbl(v, 0), dbl(v, 1),
                            dbl(v, 2), reinterpret_cast<const double*>(&a2), dbl(v, 3),
                            with ? dbl(v, 4) : nullptr);
      } else {
        const T *q = vec(v, 0), *w = vec(v, 3);
        T *r = vec(v, 1), *u = vec(v, 2), *t = vec(v, 4);
        for (int i = 0; i < n_; ++i) {
          u[i] = r[i] = r[i] - kiv::mul(a0, q[i]);
          if (with) t[i] += kiv::mul(a2, w[i]);
        }
      }

      // The one-direction MR step, x moved and ||x||^2, or u formed.
      v = fresh();
      double mr_rr, mr_xx = 0.0;
      T sr;
      if (k != nullptr) {
        k->mr_step[c](n_, reinterpret_cast<const double*>(&a0),
                      reinterpret_cast<const double*>(&a1),
                      reinterpret_cast<const double*>(&a2), dbl(v, 0), dbl(v, 1), dbl(v, 2),
                      dbl(v, 3), dbl(v, 4), with ? dbl(v, 5) : nullptr, dbl(v, 6), &mr_rr,
                      reinterpret_cast<double*>(&sr), &mr_xx);
      } else {
        const T *sh = vec(v, 0), *r1 = vec(v, 1), *w1 = vec(v, 2);
        T *r = vec(v, 3), *w = vec(v, 4), *x = vec(v, 5), *u = vec(v, 6);
        kk::Lanes<T> rho;
        kk::Lanes<double> rs, xs;
        kk::by_lanes(n_, [&](int i, int l) {
          const T ri = r[i];
          if (with) {
            x[i] += kiv::mul(a1, ri);
            xs[l] += kiv::abs2(x[i]);
          } else {
            u[i] = kiv::mul(a0, w[i]) + kiv::mul(a1, ri);
          }
          const T rn = ri - kiv::mul(a2, r1[i]);
          r[i] = rn;
          w[i] -= kiv::mul(a2, w1[i]);
          rs[l] += kiv::abs2(rn);
          rho[l] += kiv::cmul(sh[i], rn);
        });
        mr_rr = rs.sum();
        mr_xx = xs.sum();
        sr = rho.sum();
      }
      sums.insert(sums.end(), {mr_rr, mr_xx});
      keep(sr);

      // sum |x_i|, weighted by |w_i| or not.
      v = fresh();
      const double* wt = with ? dbl(v, 1) : nullptr;
      double sa;
      if (k != nullptr) {
        sa = k->sum_abs[c](n_, dbl(v, 0), wt);
      } else {
        const T* x = vec(v, 0);
        kk::Lanes<double> s;
        kk::by_lanes(n_, [&](int i, int l) {
          s[l] += wt != nullptr ? kiv::abs1(x[i]) * std::fabs(wt[i]) : kiv::abs1(x[i]);
        });
        sa = s.sum();
      }
      sums.push_back(sa);

      // x += a p with ||x||^2, r -= a v with ||r||^2 and (s, r); or r alone.
      v = fresh();
      double st_rr, st_xx = 0.0;
      T st_sr = T(0.0);
      if (k != nullptr) {
        k->step_sums[c](n_, reinterpret_cast<const double*>(&a1), dbl(v, 0), dbl(v, 1),
                        with ? dbl(v, 2) : nullptr, with ? dbl(v, 3) : nullptr, dbl(v, 4),
                        &st_rr, reinterpret_cast<double*>(&st_sr), &st_xx);
      } else {
        const T *p = vec(v, 0), *q = vec(v, 1), *sh = vec(v, 2);
        T *x = vec(v, 3), *r = vec(v, 4);
        kk::Lanes<T> rho;
        kk::Lanes<double> rs, xs;
        kk::by_lanes(n_, [&](int i, int l) {
          if (with) {
            x[i] += kiv::mul(a1, p[i]);
            xs[l] += kiv::abs2(x[i]);
          }
          r[i] -= kiv::mul(a1, q[i]);
          rs[l] += kiv::abs2(r[i]);
          if (with) rho[l] += kiv::cmul(sh[i], r[i]);
        });
        st_rr = rs.sum();
        st_xx = xs.sum();
        st_sr = with ? rho.sum() : T(0.0);
      }
      sums.insert(sums.end(), {st_rr, st_xx});
      keep(st_sr);

      // TFQMR's half-step, with the sums or without.
      v = fresh();
      const double s2 = 0.36, c2 = 0.64;
      double ts_r = 0.0, ts_x = 0.0;
      if (k != nullptr) {
        k->tfqmr_smooth[c](n_, reinterpret_cast<const double*>(&a0),
                           reinterpret_cast<const double*>(&a2), s2, c2, dbl(v, 0), dbl(v, 1),
                           dbl(v, 2), dbl(v, 3), dbl(v, 4), with ? &ts_r : nullptr,
                           with ? &ts_x : nullptr);
      } else {
        const T *y = vec(v, 0), *w = vec(v, 1);
        T *d = vec(v, 2), *x = vec(v, 3), *r = vec(v, 4);
        kk::Lanes<double> rs, xs;
        kk::by_lanes(n_, [&](int i, int l) {
          d[i] = y[i] + kiv::mul(a0, d[i]);
          x[i] += kiv::mul(a2, d[i]);
          r[i] = s2 * r[i] + c2 * w[i];
          if (with) {
            rs[l] += kiv::abs2(r[i]);
            xs[l] += kiv::abs2(x[i]);
          }
        });
        if (with) ts_r = rs.sum(), ts_x = xs.sum();
      }
      sums.insert(sums.end(), {ts_r, ts_x});
    }

    // CGS's directions and its q.
    {
      Array* v = fresh();
      if (k != nullptr) {
        k->cgs_directions[c](n_, reinterpret_cast<const double*>(&a0), dbl(v, 0), dbl(v, 1),
                             dbl(v, 2), dbl(v, 3), dbl(v, 4));
        k->cgs_q[c](n_, reinterpret_cast<const double*>(&a1), dbl(v, 5), dbl(v, 2), dbl(v, 6),
                    dbl(v, 4));
      } else {
        const T *r = vec(v, 0), *q = vec(v, 1), *av = vec(v, 5);
        T *h = vec(v, 2), *p = vec(v, 3), *u = vec(v, 4), *q2 = vec(v, 6);
        for (int i = 0; i < n_; ++i) {
          h[i] = r[i] + kiv::mul(a0, q[i]);
          u[i] = p[i] = h[i] + kiv::mul(a0, q[i] + kiv::mul(a0, p[i]));
        }
        for (int i = 0; i < n_; ++i) {
          q2[i] = h[i] - kiv::mul(a1, av[i]);
          u[i] = h[i] += q2[i];
        }
      }
    }

    // x += v with ||x||^2; q = v with (s, v).
    Array* v = fresh();
    double xx;
    T sv;
    if (k != nullptr) {
      xx = k->add_norm[c](n_, dbl(v, 0), dbl(v, 1));
      k->copy_dot[c](n_, dbl(v, 0), dbl(v, 2), dbl(v, 3), reinterpret_cast<double*>(&sv));
    } else {
      const T *q = vec(v, 0), *sh = vec(v, 2);
      T *x = vec(v, 1), *out = vec(v, 3);
      kk::Lanes<double> xs;
      kk::Lanes<T> ds;
      kk::by_lanes(n_, [&](int i, int l) {
        x[i] += q[i];
        xs[l] += kiv::abs2(x[i]);
      });
      kk::by_lanes(n_, [&](int i, int l) {
        out[i] = q[i];
        ds[l] += kiv::cmul(sh[i], q[i]);
      });
      xx = xs.sum();
      sv = ds.sum();
    }
    sums.push_back(xx);
    keep(sv);

    // The new directions: y = x + b y (b real, over the doubles) and, for
    // complex vectors, y = x - b y.
    v = fresh();
    if (k != nullptr) {
      k->direction(static_cast<long long>(kDoubles) * n_, r0, dbl(v, 0), dbl(v, 1), dbl(v, 2));
      if (c) k->direction_sub_complex(n_, reinterpret_cast<const double*>(&a1), dbl(v, 3),
                                       dbl(v, 4), dbl(v, 5));
    } else {
      const T* x = vec(v, 0);
      T *y = vec(v, 1), *u = vec(v, 2);
      for (int i = 0; i < n_; ++i) u[i] = y[i] = x[i] + r0 * y[i];
      if (c) {
        const T* x2 = vec(v, 3);
        T *y2 = vec(v, 4), *u2 = vec(v, 5);
        for (int i = 0; i < n_; ++i) u2[i] = y2[i] = x2[i] - kiv::mul(a1, y2[i]);
      }
    }
    // SYMMLQ's pass under every norm code, with and without a
    // preconditioner, the CG candidate guessed or not.
    for (int code = 0; code < 6; ++code)
      for (int mode = 0; mode < 4; ++mode) {
        const bool precon = mode & 1, guess = mode & 2;
        double cf[kk::kSqCoefs];
        for (int j = 0; j < kk::kSqCoefs; ++j) cf[j] = 0.25 * (j + 1) * (j % 2 ? -1 : 1);
        v = fresh();
        const double* wt = dbl(v, kVectors);  // N real weights
        double lanes[5][4] = {};
        if (k != nullptr) {
          k->symmlq_pass[c](n_, code, precon, guess, cf, dbl(v, 0), dbl(v, 1), dbl(v, 2),
                            dbl(v, 3), precon ? dbl(v, 4) : nullptr, dbl(v, 5), dbl(v, 6), wt,
                            &lanes[0][0]);
        } else {
          T *res = vec(v, 0), *qo = vec(v, 2), *u = vec(v, 4), *wbar = vec(v, 5), *x = vec(v, 6);
          const T *qc = vec(v, 1), *av = vec(v, 3);
          const bool largest = code == 1 || code == 4;
          auto measure = [&](double& acc, T e, int i) {
            const double m = code == 0 || code == 1   ? kiv::abs1(e)
                             : code == 2              ? kiv::abs2(e)
                             : code == 3 || code == 4 ? kiv::abs1(e) * std::fabs(wt[i])
                                                      : kiv::abs2(e) * (wt[i] * wt[i]);
            acc = largest ? (acc < m ? m : acc) : acc + m;
          };
          kk::by_lanes(n_, [&](int i, int l) {
            const T z = precon ? res[i] : cf[kk::kSqInvBeta] * qc[i];
            const T q = av[i] - cf[kk::kSqACur] * qc[i] - cf[kk::kSqAPrev] * qo[i];
            qo[i] = q;
            if (precon) u[i] = q;
            const T wold = wbar[i];
            const T xi = x[i] - cf[kk::kSqBack] * wold + cf[kk::kSqZc] * wold + cf[kk::kSqZs] * z;
            const T wn = cf[kk::kSqC] * z - cf[kk::kSqS] * wold;
            wbar[i] = wn;
            const T r = cf[kk::kSqRlCur] * qc[i] + cf[kk::kSqRlNext] * q;
            const T xg = xi + cf[kk::kSqZbar] * wn;
            x[i] = guess ? xg : xi;
            res[i] = guess ? cf[kk::kSqCoefCg] * q : r;
            measure(lanes[0][l], r, i);
            measure(lanes[1][l], q, i);
            measure(lanes[2][l], xi, i);
            measure(lanes[3][l], xg, i);
            lanes[4][l] += kiv::abs2(q);
          });
        }
        sums.insert(sums.end(), &lanes[0][0], &lanes[0][0] + 20);
      }

    // w = a w also to U (over the doubles); x += V y, three columns.
    v = fresh();
    if (k != nullptr) {
      k->scale_to(static_cast<long long>(kDoubles) * n_, r0, dbl(v, 0), dbl(v, 1));
      k->combine[c](n_, 3, reinterpret_cast<const double*>(coef_), dbl(v, kVectors), n_,
                    dbl(v, 2));
    } else {
      T *w = vec(v, 0), *u = vec(v, 1), *x = vec(v, 2);
      const T* basis = vec(v, kVectors);
      for (int i = 0; i < n_; ++i) u[i] = w[i] = w[i] * r0;
      for (int i = 0; i < n_; ++i) {
        T s = x[i];
        for (int j = 0; j < 3; ++j) s += kiv::mul(coef_[j], basis[i + static_cast<long>(j) * n_]);
        x[i] = s;
      }
    }
    return {a, sums};
  }

 private:
  static constexpr int kVectors = 7;
  static T make(double re, double im) {
    if constexpr (kiv::kIsComplex<T>) return {re, im};
    else return re;
  }
  static double imag(double) { return 0.0; }
  static double imag(kk::Complex z) { return z.imag(); }

  int n_;
  std::vector<Array> in_;
  T coef_[3];
};

template <class T>
void check_fused(const char* kind) {
  const auto paths = runnable();
  std::mt19937_64 gen(27);
  for (int n : kLengths)
    for (int offset : {0, 1, 3}) {
      const FusedCase<T> c(n, offset, gen);
      const auto [want, want_sums] = c.run(nullptr);
      for (const auto& [path, k] : paths) {
        const auto [got, sums] = c.run(k);
        bool arrays = got.size() == want.size();
        for (std::size_t i = 0; arrays && i < got.size(); ++i) arrays = same(got[i], want[i]);
        bool scalars = sums.size() == want_sums.size();
        for (std::size_t i = 0; scalars && i < sums.size(); ++i)
          scalars = same(sums[i], want_sums[i]);
        EXPECT_TRUE(arrays && scalars)
            << kind << " " << kiv::path_name(path) << " n " << n << " offset " << offset;
      }
    }
}

TEST(KrylovPaths, FusedPassesGiveTheLoopBitsOnEveryPath) {
  check_fused<double>("real");
  check_fused<kk::Complex>("complex");
}

// The methods' entry points pick the table of the path in force.
TEST(KrylovPaths, ForcedPathReachesTheMethodsKernels) {
  std::mt19937_64 gen(26);
  const int n = 203;
  const Array x(2 * n, 1, gen), y(2 * n, 3, gen);
  const auto* xc = reinterpret_cast<const kk::Complex*>(x.data());
  const auto* yc = reinterpret_cast<const kk::Complex*>(y.data());
  std::vector<double> reals;
  std::vector<kk::Complex> complexes;
  for (const auto& [path, k] : runnable()) {
    const Path before = kiv::dispatch_testing::force_path(path);
    EXPECT_EQ(kiv::current_path(), path);
    EXPECT_EQ(&kk::vector_kernels(), k);
    reals.push_back(kk::dot(n, x.data(), y.data()));
    reals.push_back(kk::nrm2(n, x.data()));
    complexes.push_back(kk::dot(n, xc, yc));
    kiv::dispatch_testing::force_path(before);
  }
  for (std::size_t p = 1; p < reals.size(); ++p) EXPECT_TRUE(same(reals[p], reals[p % 2]));
  for (const kk::Complex& c : complexes) {
    EXPECT_TRUE(same(c.real(), complexes[0].real()));
    EXPECT_TRUE(same(c.imag(), complexes[0].imag()));
  }
}

}  // namespace
