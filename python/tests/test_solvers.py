"""The solvers on SciPy's own iterative test problems, the factorisations, the drivers
and bad input."""

import os

import numpy as np
import pytest
import scipy.io
import scipy.sparse as sp
import scipy.sparse.linalg as sla
from scipy.sparse.linalg._isolve.tests import test_iterative as scipy_cases

import kiv2
from kiv2.sparse import linalg as kl
from conftest import MATRICES

# Ours, and the SciPy solver whose skip and non-convergence lists apply to it.
SOLVERS = [(kl.cg, sla.cg), (kl.cgs, sla.cgs), (kl.bicgstab, sla.bicgstab),
           (kl.gmres, sla.gmres), (kl.tfqmr, sla.tfqmr), (kl.symmlq, sla.minres)]
PARAMS = scipy_cases.IterativeParams()
EXPECTED_SUCCESS = [(ours, case) for ours, theirs in SOLVERS for case in PARAMS.cases
                    if theirs not in case.skip and theirs not in case.nonconvergence]


def _true_residual(A, x, b):
    A = A.toarray() if sp.issparse(A) else np.asarray(A)
    A = A.astype(np.complex128 if np.iscomplexobj(A) else np.float64)
    return np.linalg.norm(A @ x - b) / np.linalg.norm(b)


@pytest.mark.parametrize("solver, case", EXPECTED_SUCCESS,
                         ids=[f"{s.__name__}-{c.name}-{c.A.dtype}" for s, c in EXPECTED_SUCCESS])
def test_scipy_problems_converge_where_scipy_expects_it(solver, case):
    tol = 1e-8 if case.A.dtype.char in "dD" else 1e-2
    x0 = 0 * case.b
    x, info = solver(case.A, case.b, x0=x0, rtol=tol)
    assert info == 0
    assert np.all(x0 == 0)
    assert _true_residual(case.A, x, case.b) < tol * 1.01


@pytest.mark.parametrize("solver", [kl.gmres, kl.bicgstab, kl.cgs, kl.tfqmr])
def test_linear_operator_and_preconditioner_by_reverse_communication(solver):
    A = PARAMS.Poisson2D.A
    b = np.ones(A.shape[0])
    calls = {"A": 0, "M": 0}

    def mv(v):
        calls["A"] += 1
        return A @ v

    def pre(v):
        calls["M"] += 1
        return v / 4.0

    op = sla.LinearOperator(A.shape, matvec=mv, dtype=np.float64)
    M = sla.LinearOperator(A.shape, matvec=pre, dtype=np.float64)
    x, info = solver(op, b, M=M, rtol=1e-10)
    assert info == 0 and calls["A"] > 0 and calls["M"] > 0
    assert _true_residual(A, x, b) < 1e-9


def test_ilu_with_pivoting_solves_a_matrix_with_zero_diagonal():
    case = next(c for c in PARAMS.cases if c.name == "sym-nonpd")
    A, b = sp.csr_matrix(case.A), case.b
    assert np.count_nonzero(A.diagonal()) < A.shape[0]
    for pivot in ("partial", "complete"):
        M = kl.ilu(A, pivot=pivot, fill=2)
        x, info = kl.gmres(A, b, M=M, rtol=1e-12)
        assert info == 0 and _true_residual(A, x, b) < 1e-11
        # The factor is usable in SciPy's own solvers as well.
        x, info = sla.gmres(A, b, M=M, tol=1e-12, atol=0)
        assert info == 0 and _true_residual(A, x, b) < 1e-11
    assert kl.ilu(A, pivot="none").modified_pivots > 0


def test_ilu_user_pivots_and_transpose_solve():
    A = sp.random(30, 30, density=0.2, random_state=4) + 10 * sp.eye(30)
    perm = np.random.default_rng(4).permutation(30)
    M = kl.ilu(A, pivot="user", perm_r=perm, perm_c=perm, fill=30)
    np.testing.assert_array_equal(M.perm_r, perm)
    y = np.arange(30.0)
    np.testing.assert_allclose(A @ M.solve(y), y, atol=1e-10)   # complete fill: exact
    np.testing.assert_allclose(A.T @ M.rmatvec(y), y, atol=1e-10)
    np.testing.assert_allclose(A @ M.solve(np.column_stack([y, y])), np.column_stack([y, y]),
                               atol=1e-10)


def test_ichol_cg_takes_the_iterations_of_scipy_cg_with_the_same_preconditioner():
    A = PARAMS.Poisson2D.A
    b = np.arange(A.shape[0], dtype=float)
    L = kl.ichol(A, ordering="markowitz")
    assert L.nnz > 0
    ours, theirs = [], []
    x, info = kl.cg(A, b, M=L, rtol=1e-10, callback=lambda xk: ours.append(1))
    assert info == 0 and _true_residual(A, x, b) < 1e-10 * 1.01
    Mop = sla.LinearOperator(A.shape, matvec=L.solve, dtype=np.float64)
    xs, info = sla.cg(A, b, M=Mop, tol=1e-10, atol=0, callback=lambda xk: theirs.append(1))
    assert info == 0
    assert abs(len(ours) - len(theirs)) <= 1
    assert len(ours) < 0.5 * len(kl_cg_iterations(A, b))


def kl_cg_iterations(A, b):
    its = []
    kl.cg(A, b, rtol=1e-10, callback=lambda xk: its.append(1))
    return its


def test_complex_solvers_and_factors():
    rng = np.random.default_rng(7)
    A = sp.random(40, 40, density=0.1, random_state=7) * (1 + 2j) + 8 * sp.eye(40)
    b = rng.standard_normal(40) + 1j * rng.standard_normal(40)
    M = kl.ilu(A)
    for solver in (kl.gmres, kl.bicgstab, kl.tfqmr, kl.cgs):
        x, info = solver(A, b, M=M, rtol=1e-10)
        assert info == 0 and _true_residual(A, x, b) < 1e-10 * 1.01
    H = A @ A.conj().T
    x, info = kl.cg(H, b, M=kl.ichol(H), rtol=1e-10)
    assert info == 0 and _true_residual(H, x, b) < 1e-10 * 1.01


def test_sherman1_with_the_one_call_driver_and_the_reverse_communication_solvers():
    A = scipy.io.mmread(os.path.join(MATRICES, "sherman1.mtx")).tocsr()
    b = A @ np.ones(A.shape[0])
    # ILU(0) with pivoting meets two zero pivots here (replaced by 1: a poor
    # preconditioner); one level of fill avoids them.
    r = kl.solve(A, b, method="bicgstab", precon=kl.ilu(A, pivot="partial", fill=1),
                 tol=1e-8)
    assert r.ifail == 0 and r.iterations > 0
    Ainf = abs(A).sum(axis=1).max()
    want = np.abs(b - A @ r.x).max() / (np.abs(b).max() + Ainf * np.abs(r.x).max())
    assert r.backward_error == pytest.approx(want, rel=1e-6)
    assert r.backward_error < 1e-8
    r = kl.solve(A, b, method="gmres", precon="jacobi", tol=1e-8)
    assert r.success and r.message == ""
    x, info = kl.bicgstab(A, b, M=kl.ilu(A, pivot="partial", fill=1), rtol=1e-8)
    assert info == 0 and _true_residual(A, x, b) < 1e-8


@pytest.mark.parametrize("method", ["cg", "symmlq"])
@pytest.mark.parametrize("precon", [None, "none", "jacobi", "ssor"])
def test_hermitian_drivers(method, precon):
    A = PARAMS.Poisson2D.A
    b = np.arange(A.shape[0], dtype=float)
    r = kl.solve(A, b, method=method, precon=precon, tol=1e-10)
    assert r.success and r.x.dtype == np.float64
    Ainf = abs(A).sum(axis=1).max()
    assert np.abs(b - A @ r.x).max() <= 1e-10 * (np.abs(b).max() + Ainf * np.abs(r.x).max())
    H = (A + sp.diags(np.full(A.shape[0] - 1, 0.5j), 1)
         - sp.diags(np.full(A.shape[0] - 1, 0.5j), -1)).tocsr()
    r = kl.solve(H, b, method=method, precon=precon, tol=1e-10)
    Hinf = abs(H).sum(axis=1).max()
    assert r.success
    # Within 2: the driver measures complex vectors by its own norm.
    assert np.abs(b - H @ r.x).max() <= 2e-10 * (np.abs(b).max() + Hinf * np.abs(r.x).max())
    r = kl.solve(A, b, method=method, precon=precon, maxiter=2)
    assert r.ifail == 5 and r.message.startswith(" ** ") and r.iterations is None


def test_iteration_limit_and_backward_criterion():
    A = PARAMS.Poisson2D.A
    b = np.ones(A.shape[0])
    x, info = kl.cg(A, b, maxiter=3)
    assert info == 3
    x, info = kl.bicgstab(A, b, rtol=1e-8, criterion="backward")
    Ainf = abs(A).sum(axis=1).max()
    assert info == 0
    assert np.abs(b - A @ x).max() <= 1e-8 * (1 + Ainf * np.abs(x).max()) * 1.01


def test_bad_input():
    A = PARAMS.Poisson1D.A
    n = A.shape[0]
    with pytest.raises(ValueError, match="square"):
        kl.gmres(np.ones((3, 4)), np.ones(3))
    with pytest.raises(ValueError, match="shape"):
        kl.cg(A, np.ones(n + 1))

    def boom(xk):
        raise RuntimeError("from the callback")
    with pytest.raises(RuntimeError, match="from the callback"):
        kl.gmres(A, np.ones(n), callback=boom, restart=5)
    wrong = sla.LinearOperator((n, n), matvec=lambda v: np.ones(n + 2), dtype=np.float64)
    with pytest.raises(ValueError):
        kl.tfqmr(wrong, np.ones(n))
    with pytest.raises(kiv2.Kiv2Error, match="illegal value") as e:
        kl.gmres(PARAMS.Poisson2D.A, np.ones(1600), restart=60)   # the library allows 50
    assert e.value.routine == "F11BDF"
    with pytest.raises(kiv2.Kiv2Error) as e:
        kl.ilu(A, drop_tol=-1.0)
    assert e.value.routine == "F11DAF" and "DTOL" in e.value.lines[0]
    with pytest.raises(kiv2.Kiv2Error) as e:
        kl.solve(A, np.ones(n), precon="ssor", omega=2.5)
    assert e.value.ifail == 1
