#!/usr/bin/env python3
"""kiv2 against SciPy: kiv2.fft.fft vs scipy.fft.fft, kiv2.special.gamma vs
scipy.special.gamma, and BiCGSTAB with kiv2's ILU vs SciPy's BiCGSTAB with spilu,
on sherman1 and on a 2-D Poisson problem.

Run from the source tree after building the library:

    KIV2_LIBRARY_DIR=build/normal PYTHONPATH=python python3 python/bench/bench.py \
        [--only fft,gamma,solve] [--poisson N]

The FFT and gamma rows time the two calls alternately, many times, and print
the medians and the median of the per-pair ratios kiv2 / SciPy (below 1: kiv2
faster), which a loaded machine disturbs less than separate runs; the solver
rows print the best of several runs.
"""

import argparse
import functools
import os
import time

import numpy as np
import scipy.fft
import scipy.io
import scipy.sparse as sp
import scipy.sparse.linalg as sla

import kiv2
from kiv2.sparse import linalg as kl

print = functools.partial(print, flush=True)  # each line as soon as it is measured

HERE = os.path.dirname(os.path.abspath(__file__))
MATRICES = os.path.join(HERE, "..", "..", "data", "matrices")


def best(fn, repeat):
    times = []
    for _ in range(repeat):
        t = time.perf_counter()
        fn()
        times.append(time.perf_counter() - t)
    return min(times)


def side_by_side(ours, theirs, repeat):
    """Median times of OURS and THEIRS called alternately, and the median ratio."""
    tk, ts, ratio = [], [], []
    ours(), theirs()                    # warm: tables, caches
    for _ in range(repeat):
        t0 = time.perf_counter()
        ours()
        t1 = time.perf_counter()
        theirs()
        t2 = time.perf_counter()
        tk.append(t1 - t0)
        ts.append(t2 - t1)
        ratio.append((t1 - t0) / (t2 - t1))
    return np.median(tk), np.median(ts), np.median(ratio)


def bench_fft():
    print("FFT: kiv2.fft.fft vs scipy.fft.fft, complex128 input (n = 16: the cost per call)")
    print(f"{'n':>9} {'kiv2 s':>11} {'scipy s':>11} {'ratio':>7}")
    rng = np.random.default_rng(0)
    for n in [16, 1000, 4096, 10_000, 65_536, 100_000, 1_000_000, 2 ** 20]:
        x = rng.standard_normal(n) + 1j * rng.standard_normal(n)
        repeat = 501 if n <= 10_000 else (101 if n <= 100_000 else 31)
        tk, ts, r = side_by_side(lambda: kiv2.fft.fft(x), lambda: scipy.fft.fft(x), repeat)
        print(f"{n:>9} {tk:11.3e} {ts:11.3e} {r:7.2f}")


def bench_gamma():
    import scipy.special
    print("Gamma: kiv2.special.gamma vs scipy.special.gamma on 1e5 values")
    print(f"{'arguments':>24} {'kiv2 s':>11} {'scipy s':>11} {'ratio':>7}")
    rng = np.random.default_rng(0)
    for label, x in [("uniform in (0, 10)", rng.uniform(0.0, 10.0, 100_000)),
                     ("uniform in (-10, 10)", rng.uniform(-10.0, 10.0, 100_000)),
                     ("uniform in (0, 170)", rng.uniform(0.0, 170.0, 100_000))]:
        tk, ts, r = side_by_side(lambda: kiv2.special.gamma(x),
                                 lambda: scipy.special.gamma(x), 101)
        print(f"{label:>24} {tk:11.3e} {ts:11.3e} {r:7.2f}")


def solve_pair(name, A, b, rtol, repeat, spilu_options):
    n = A.shape[0]
    tk_f = best(lambda: kl.ilu(A), repeat)
    M = kl.ilu(A)
    its = []
    tk_s = best(lambda: (its.clear(), kl.bicgstab(A, b, M=M, rtol=rtol,
                                                    callback=lambda xk: its.append(1))), repeat)
    x, info = kl.bicgstab(A, b, M=M, rtol=rtol)
    rk = np.linalg.norm(b - A @ x) / np.linalg.norm(b)
    # SciPy's BiCGSTAB with kiv2's factor: the same preconditioner on both sides.
    kits = []
    tks_s = best(lambda: (kits.clear(), sla.bicgstab(A, b, M=M, tol=rtol, atol=0,
                                                      callback=lambda xk: kits.append(1))),
                 repeat)
    Ac = A.tocsc()
    ts_f = best(lambda: sla.spilu(Ac, **spilu_options), repeat)
    ilu = sla.spilu(Ac, **spilu_options)
    Ms = sla.LinearOperator(A.shape, ilu.solve, dtype=np.float64)
    sits = []
    ts_s = best(lambda: (sits.clear(), sla.bicgstab(A, b, M=Ms, tol=rtol, atol=0,
                                                     callback=lambda xk: sits.append(1))),
                repeat)
    xs, infos = sla.bicgstab(A, b, M=Ms, tol=rtol, atol=0)
    rs = np.linalg.norm(b - A @ xs) / np.linalg.norm(b)
    print(f"{name} (n = {n}, rtol = {rtol:g})")
    print(f"  kiv2 ILU(0) + BiCGSTAB(1): factor {tk_f:.3e} s, solve {tk_s:.3e} s, "
          f"{len(its)} sweeps, info {info}, |r|/|b| {rk:.1e}")
    print(f"  scipy bicgstab, kiv2 ILU:  solve {tks_s:.3e} s, {len(kits)} iterations "
          f"(ratio of solves kiv2/scipy {tk_s / tks_s:.2f})")
    print(f"  scipy spilu{spilu_options or ''} + bicgstab: factor {ts_f:.3e} s, solve "
          f"{ts_s:.3e} s, {len(sits)} iterations, info {infos}, |r|/|b| {rs:.1e}")
    print(f"  ratio kiv2/scipy: factor {tk_f / ts_f:.2f}, solve {tk_s / ts_s:.2f}, "
          f"total {(tk_f + tk_s) / (ts_f + ts_s):.2f}")


def poisson2d(m):
    T = sp.diags([-1.0, 2.0, -1.0], [-1, 0, 1], shape=(m, m))
    return sp.kronsum(T, T, format="csr")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--poisson", type=int, default=1000,
                        help="grid side of the 2-D Poisson problem (default 1000: 1e6 unknowns)")
    parser.add_argument("--only", default="fft,gamma,solve",
                        help="comma-separated parts to run: fft, gamma, solve (default all)")
    args = parser.parse_args()
    parts = set(args.only.split(","))
    if "fft" in parts:
        bench_fft()
    if "gamma" in parts:
        bench_gamma()
    if "solve" not in parts:
        return
    A = scipy.io.mmread(os.path.join(MATRICES, "sherman1.mtx")).tocsr()
    solve_pair("sherman1", A, A @ np.ones(A.shape[0]), 1e-8, 5, {})
    A = poisson2d(args.poisson)
    # spilu's defaults (drop_tol 1e-4, fill_factor 10) take far too long here.
    solve_pair("2-D Poisson", A, np.ones(A.shape[0]), 1e-6, 1,
               {"drop_tol": 1e-2, "fill_factor": 2})


if __name__ == "__main__":
    main()
