"""What a SciPy user relies on: names, docstrings and keywords; callbacks, info and
x0 of the solvers; failures as results; arguments refused before anything runs."""

import inspect
import pickle
import time

import numpy as np
import pytest
import scipy.sparse as sp

import kiv2
from kiv2.sparse import linalg as kl

MODULES = [kiv2, kiv2.fft, kiv2.sparse.linalg, kiv2.integrate, kiv2.roots, kiv2.special]
PUBLIC = [(m, name) for m in MODULES for name in m.__all__
          if inspect.isfunction(getattr(m, name))]


@pytest.mark.parametrize("module, name", PUBLIC,
                         ids=[f"{m.__name__}.{n}" for m, n in PUBLIC])
def test_public_functions_have_their_names_and_full_docstrings(module, name):
    f = getattr(module, name)
    assert f.__name__ == f.__qualname__ == name
    assert pickle.loads(pickle.dumps(f)) is f
    doc = f.__doc__ or ""
    for section in ("Parameters", "Returns", "Raises", "Examples"):
        assert f"\n    {section}\n    {'-' * len(section)}\n" in doc, section


@pytest.mark.parametrize("solver, keyword", [
    (kl.cg, {"restart": 5}), (kl.cg, {"ell": 2}), (kl.cg, {"callback_type": "x"}),
    (kl.gmres, {"ell": 2}), (kl.bicgstab, {"restart": 5}),
    (kl.bicgstab, {"callback_type": "x"}), (kl.tfqmr, {"ell": 1}), (kl.cgs, {"show": True}),
    (kl.symmlq, {"restart": 5})])
def test_a_keyword_the_method_does_not_take_is_a_type_error(solver, keyword):
    with pytest.raises(TypeError, match=next(iter(keyword))):
        solver(np.eye(3), np.ones(3), **keyword)


def _hard_problem(n=60):
    """Nonsymmetric and badly conditioned: no method converges in a few steps."""
    rng = np.random.default_rng(5)
    A = np.diag(np.linspace(1.0, 1e3, n)) + 0.3 * rng.standard_normal((n, n))
    return A + A.T * (1 + 0j).real, rng.standard_normal(n)


@pytest.mark.parametrize("solver", [kl.cg, kl.cgs, kl.bicgstab, kl.tfqmr, kl.symmlq])
@pytest.mark.parametrize("maxiter", [1, 2, 5])
def test_callback_after_every_iteration_the_last_included(solver, maxiter):
    A, b = _hard_problem()
    A = A @ A.T
    seen = []
    x, info = solver(A, b, tol=1e-14, maxiter=maxiter, callback=lambda xk: seen.append(xk))
    assert info == maxiter and len(seen) == maxiter
    np.testing.assert_array_equal(seen[-1], x)


@pytest.mark.parametrize("solver", [kl.cg, kl.cgs, kl.bicgstab, kl.tfqmr])
def test_a_converged_run_calls_back_once_per_iteration(solver):
    A = sp.diags([-1.0, 2.5, -1.0], [-1, 0, 1], shape=(50, 50), format="csr")
    b = np.ones(50)
    seen = []
    x, info = solver(A, b, tol=1e-10, callback=lambda xk: seen.append(xk))
    assert info == 0 and len(seen) > 1
    np.testing.assert_array_equal(seen[-1], x)
    assert np.linalg.norm(b - A @ x) <= 1e-10 * np.linalg.norm(b)


def test_gmres_counts_restart_cycles_and_calls_back_per_cycle():
    A, b = _hard_problem()
    rel = lambda x: np.linalg.norm(b - A @ x) / np.linalg.norm(b)
    xs = []
    x, info = kl.gmres(A, b, tol=1e-14, restart=5, maxiter=3, callback=xs.append,
                       callback_type="x")
    # One call per cycle that does not converge, then the final x, as SciPy.
    assert info == 3 and len(xs) == 4
    np.testing.assert_array_equal(xs[-1], x)
    norms = [rel(v) for v in xs]
    assert norms == sorted(norms, reverse=True)
    rs = []
    x2, info = kl.gmres(A, b, tol=1e-14, restart=5, maxiter=3, callback=rs.append,
                        callback_type="pr_norm")
    assert info == 3 and len(rs) == 3 and all(isinstance(r, float) for r in rs)
    np.testing.assert_array_equal(x2, x)
    assert rs[-1] == pytest.approx(rel(x), rel=1e-6)
    # A legacy callback (SciPy 1.10's default) makes maxiter count inner steps.
    rs = []
    x3, info = kl.gmres(A, b, tol=1e-14, restart=5, maxiter=7, callback=rs.append)
    assert info == 7 and len(rs) == 2
    x4, info = kl.gmres(A, b, tol=1e-14, restart=5, maxiter=3)
    assert info == 3
    np.testing.assert_array_equal(x4, x)


def test_gmres_converging_in_its_first_cycle_still_calls_back():
    A = np.diag([1.0, 2.0, 3.0, 4.0])
    for kind in ("x", "pr_norm", "legacy"):
        seen = []
        x, info = kl.gmres(A, np.ones(4), tol=1e-12, callback=seen.append, callback_type=kind)
        assert info == 0 and len(seen) == 1, kind
    with pytest.raises(ValueError, match="callback_type"):
        kl.gmres(A, np.ones(4), callback_type="residual")
    with pytest.warns(DeprecationWarning, match="restrt"):
        x, info = kl.gmres(A, np.ones(4), restrt=3)
    assert info == 0


def test_x0_mb_starts_from_the_preconditioned_right_hand_side():
    A, b = _hard_problem(30)
    Minv = np.linalg.inv(A)
    for solver in (kl.gmres, kl.bicgstab, kl.cgs, kl.tfqmr):
        seen = []
        x, info = solver(A, b, x0="Mb", M=Minv, tol=1e-10, callback=seen.append)
        assert info == 0 and len(seen) <= 1
        np.testing.assert_allclose(A @ x, b, rtol=0, atol=1e-9 * np.linalg.norm(b))
    x, info = kl.cg(np.eye(3), np.ones(3), x0="Mb", maxiter=1)
    assert info == 0 and np.array_equal(x, np.ones(3))
    with pytest.raises(ValueError, match="x0"):
        kl.cg(np.eye(3), np.ones(3), x0="b")


def test_bicgstab_is_bicgstab_1_unless_ell_is_given():
    A, b = _hard_problem()
    one, two = [], []
    x1, info1 = kl.bicgstab(A, b, tol=1e-14, maxiter=4, callback=one.append)
    x2, info2 = kl.bicgstab(A, b, tol=1e-14, maxiter=4, callback=two.append, ell=2)
    xe, _ = kl.bicgstab(A, b, tol=1e-14, maxiter=4, ell=1)
    np.testing.assert_array_equal(x1, xe)
    assert len(one) == info1 == 4
    assert not np.array_equal(x1, x2)


# Entries near the overflow threshold: the iteration's own numbers overflow.
_N = 50
_HUGE = sp.diags([1.7e300 * np.ones(_N), -1.7e300 * np.ones(_N - 1)], [0, 1], format="csr")


@pytest.mark.parametrize("solver", [kl.cg, kl.cgs, kl.tfqmr, kl.bicgstab])
def test_a_diverging_run_is_a_result_with_the_last_finite_iterate(solver):
    x, info = solver(_HUGE, np.full(_N, 1e300), tol=1e-12)
    assert info < 0
    assert np.all(np.isfinite(x))


def test_a_stalled_run_is_a_result():
    # A preconditioner from another matrix: the run ends at the limit, finite.
    A = sp.random(50, 50, density=0.1, random_state=3) + sp.eye(50)
    W = -(sp.random(50, 50, density=0.1, random_state=4) + 0.01 * sp.eye(50))
    M = kl.ilu(W)
    for solver in (kl.cgs, kl.tfqmr, kl.gmres):
        x, info = solver(A, np.ones(50), M=M, tol=1e-12, maxiter=30)
        assert info == 30 and np.all(np.isfinite(x))


def _nan_at(n, i, value=np.nan):
    v = np.ones(n)
    v[i] = value
    return v


@pytest.mark.parametrize("call, error, text", [
    (lambda: kl.bicgstab(np.eye(4), _nan_at(4, 2)), ValueError, "b contains NaN"),
    (lambda: kl.cg(np.eye(4), np.ones(4), x0=_nan_at(4, 0, np.inf)), ValueError,
     "x0 contains NaN or infinity"),
    (lambda: kl.solve(np.eye(4), _nan_at(4, 1)), ValueError, "b contains NaN"),
    (lambda: kl.solve(np.eye(4), _nan_at(4, 1), method="cg"), ValueError, "b contains NaN"),
    (lambda: kl.solve(np.eye(4), np.ones(4), x0=_nan_at(4, 3)), ValueError, "x0 contains"),
    (lambda: kl.gmres(np.eye(4), np.ones(4), restart=0), ValueError,
     "restart must be at least 1"),
    (lambda: kl.gmres(np.eye(4), np.ones(4), restart=2.5), TypeError, "restart"),
    (lambda: kl.cg(np.eye(4), np.ones(4), maxiter=0), ValueError, "maxiter must be at least"),
    (lambda: kl.cgs(np.eye(4), np.ones(4), maxiter=3.0), TypeError, "maxiter"),
    (lambda: kl.bicgstab(np.eye(4), np.ones(4), ell=0), ValueError, "ell"),
    (lambda: kl.tfqmr(np.eye(4), np.ones(4), tol=np.nan), ValueError, "tol"),
    (lambda: kl.tfqmr(np.eye(4), np.ones(4), atol=-1.0), ValueError, "atol"),
    (lambda: kl.cg(np.eye(4), np.ones(4), tol="1e-5"), TypeError, "tol"),
    (lambda: kl.ichol(np.eye(4), shift=np.nan), ValueError, "shift must be finite"),
    (lambda: kl.ic(np.eye(4), shift=np.inf), ValueError, "shift must be finite"),
    (lambda: kiv2.roots.quartic([1.0, np.nan, 2.0, 3.0, 4.0]), ValueError,
     "coefficients contain NaN"),
    (lambda: kiv2.roots.quartic(["1", "2", "3", "4", "5"]), TypeError, "coefficients"),
    (lambda: kiv2.integrate.ball(lambda x: 1.0, 2.5), TypeError, "ndim must be an integer"),
    (lambda: kiv2.integrate.ball(lambda x: 1.0, "3"), TypeError, "ndim"),
    (lambda: kiv2.integrate.simplex(lambda x: 1.0, [[0, 0], [1, 0], [0, 1]],
                                    maxorder=2**40), ValueError, "maxorder"),
    (lambda: kiv2.integrate.simplex(lambda x: 1.0, [[0, 0], [1, 0], [0, 1]],
                                    maxorder=3.0), TypeError, "maxorder"),
    (lambda: kiv2.fft.fft(np.ones(8), workers=-100), ValueError, "workers"),
    (lambda: kiv2.fft.fft(np.ones(8), workers=1.5), TypeError, ""),
    (lambda: kiv2.fft.fft(np.ones(8), n=2**31), ValueError, "n = 2147483648"),
    (lambda: kiv2.fft.fftn(np.ones((2, 2)), s=(2, 2**40)), ValueError, "s = 1099511627776"),
    (lambda: kiv2.fft.rfft(np.ones(8), n=2**31), ValueError, "n = 2147483648"),
    (lambda: kiv2.fft.dct(np.ones(8), n=2**31), ValueError, "n = 2147483648"),
], ids=lambda v: v if isinstance(v, str) else "")
def test_arguments_are_refused_by_name_before_anything_runs(call, error, text):
    t = time.perf_counter()
    with pytest.raises(error, match=text):
        call()
    assert time.perf_counter() - t < 1.0     # nothing large was allocated or computed


def test_ic_and_ichol_are_one_factorisation():
    A = sp.diags([-1.0, 4.0, -1.0], [-1, 0, 1], shape=(20, 20), format="csr")
    b = np.arange(20.0)
    np.testing.assert_array_equal(kl.ic(A).solve(b), kl.ichol(A).solve(b))
    r1 = kl.solve(A, b, method="cg", precon="ic", tol=1e-10)
    r2 = kl.solve(A, b, method="cg", precon="ichol", tol=1e-10)
    assert r1.success and np.array_equal(r1.x, r2.x)
