"""pytest plugin: runs SciPy's own iterative-solver tests with kiv2's solvers.

Loaded with ``-p kiv2_isolve_plugin``.  Before the test module imports them,
``scipy.sparse.linalg._isolve``'s ``cg``, ``cgs``, ``bicgstab``, ``gmres`` and
``tfqmr`` become kiv2's; SciPy's other solvers (bicg, qmr, minres, lgmres,
gcrotmk) stay SciPy's.  The tests deselected below check behaviour that
kiv2's solvers do not have by design; each carries its reason, printed in
every run.
"""

import pytest
import scipy.sparse.linalg._isolve as isolve

import kiv2.sparse.linalg as kl

REPLACED = ("cg", "cgs", "bicgstab", "gmres", "tfqmr")

# (node id suffix, reason); matched against the end of each test's node id.
_GMRES_MONITOR = ("the library's RGMRES returns to the caller once per restart cycle, so a "
                  "callback per inner iteration (SciPy's 'legacy' and 'pr_norm') cannot be "
                  "made; kiv2 calls it once per cycle")
DESELECTED = [
    ("test_precond_inverse[case0]",
     "the library's protocol ends every converged run with one more product, b - A x for "
     "the true residual: 4 products where the test allows 3"),
    ("test_precond_inverse[case1]",
     "the library's protocol ends every converged run with one more product, b - A x for "
     "the true residual: 4 products where the test allows 3"),
    ("test_reentrancy",
     "kiv2's solvers keep their state in the caller's work array and are reentrant; the "
     "test wants SciPy 1.10's RuntimeError for its non-reentrant Fortran solvers"),
    ("test_x0_equals_Mb[bicgstab]",
     "from x0 = b on 'nonsymposdef' the library's BiCGSTAB(1) reports a breakdown (info "
     "-10, the last finite iterate), where SciPy's variant goes on"),
    ("TestGMRES::test_basic",
     "the library's RGMRES discards a step whose triangular factor has a condition estimate "
     "above 1/(sqrt(eps) min(sqrt(n), 10)) = 2.1e7 and restarts: on this Vandermonde matrix "
     "the second step's is 1.7e8, so the first cycle keeps one step (x = e_1/10) and the "
     "next the four left, ending at residual 0.909 (the exact minimum over x_1 + K_4(A, r_1)) "
     "and x[0] = 0.101; SciPy's gmres, without that test, reaches the minimum over K_5(A, b), "
     "0.802 and x[0] = 0.360, which the test pins"),
    ("TestGMRES::test_callback",
     _GMRES_MONITOR + "; and its residual is b - A x, not SciPy's preconditioned one"),
    ("TestGMRES::test_atol_legacy",
     "SciPy 1.10 legacy rule: with atol unset, gmres treats tol as an absolute tolerance "
     "for the initial residual only; kiv2's atol=None means 0"),
    ("TestGMRES::test_callback_type", _GMRES_MONITOR),
]


def pytest_configure(config):
    for name in REPLACED:
        setattr(isolve, name, getattr(kl, name))


def pytest_report_header(config):
    return ["kiv2: scipy.sparse.linalg's %s are kiv2's" % ", ".join(REPLACED)]


def pytest_collection_modifyitems(config, items):
    keep, dropped = [], []
    for item in items:
        reason = next((r for suffix, r in DESELECTED if item.nodeid.endswith(suffix)), None)
        if reason is None:
            keep.append(item)
        else:
            dropped.append((item.nodeid.split("::", 1)[-1], reason))
    missing = [s for s, _ in DESELECTED
               if not any(s.endswith(d) or d.endswith(s.split("::", 1)[-1]) for d, _ in dropped)]
    if missing:
        raise pytest.UsageError("kiv2 plugin: deselected tests not found: %s" % missing)
    config.hook.pytest_deselected(items=[i for i in items if i not in keep])
    items[:] = keep
    config._kiv2_dropped = dropped


def pytest_terminal_summary(terminalreporter, config):
    dropped = getattr(config, "_kiv2_dropped", [])
    if dropped:
        terminalreporter.section("kiv2: deselected SciPy tests")
        for name, reason in dropped:
            terminalreporter.write_line("%s: %s" % (name, reason))
