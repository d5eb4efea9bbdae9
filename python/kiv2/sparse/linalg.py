"""Sparse linear systems with the call shape of :mod:`scipy.sparse.linalg`.

The Krylov solvers run the library's reverse-communication routines (F11BDF/
F11BEF for RGMRES, CGS, BiCGSTAB(l) and TFQMR, F11GDF/F11GEF for CG and
SYMMLQ, and their complex twins): every product with A and every
preconditioner application is done here in Python, so A and M may be dense
arrays, scipy.sparse matrices or LinearOperators.  :func:`ilu` and
:func:`ichol` return factor objects usable as ``M`` in these solvers or in
SciPy's; :func:`solve` calls the library's one-call drivers.

One rule for bad input and failures, across the package: an argument that
cannot be used (NaN or infinity in b or x0, a wrong type, a keyword the
method does not take, an option the library rejects) raises ``TypeError``,
``ValueError`` or :class:`kiv2.Kiv2Error` before or at set-up; a run that
diverges, breaks down or stops short is a result.  The Krylov solvers return
it as SciPy's info (0 converged; > 0 not converged after that many
iterations; -10 breakdown) with the last finite iterate, :func:`solve` as
the driver's IFAIL in a :class:`SolveResult`.
"""

import ctypes
import warnings
from ctypes import byref, c_double, c_int

import numpy as np
import scipy.sparse as sp
from scipy.sparse.linalg import LinearOperator, aslinearoperator

from .._lib import Capture, Kiv2Error, call, count, declare, int_arg, dbl, INT_MAX

__all__ = ["gmres", "cgs", "bicgstab", "tfqmr", "cg", "symmlq", "ilu", "ichol", "ic", "solve",
           "ILUFactor", "ICholFactor", "SolveResult"]

# Host wrappers, declared from the public header.
_F = {name: declare(name + "_HOST") for name in (
    "F11BDF", "F11BEF", "F11BFF", "F11BRF", "F11BSF", "F11BTF",
    "F11GDF", "F11GEF", "F11GFF", "F11GRF", "F11GSF", "F11GTF",
    "F11DAF", "F11DBF", "F11DNF", "F11DPF", "F11JAF", "F11JBF", "F11JNF", "F11JPF",
    "F11DCF", "F11DQF", "F11DEF", "F11DSF", "F11JQF", "F11JSF")}

# The workspace lengths the routines check, computed by the library (64 bits).
_DRIVER_LWORK = declare("kiv2_driver_lwork")
_FACTOR_LIWORK = declare("kiv2_factor_liwork")
_FACTOR_LA = declare("kiv2_factor_la")


def _dimension(value, what):
    """VALUE as the library's 32-bit int passed by value, or a ValueError."""
    value = int(value)
    if not -INT_MAX - 1 <= value <= INT_MAX:
        raise ValueError("kiv2: %s = %d does not fit the library's 32-bit integers"
                         % (what, value))
    return value


def _driver_lwork(name, method, precon, n, m=0):
    """LWORK of the one-call driver NAME (a length beyond INT_MAX is refused by int_arg).
    For N < 1 (-1 from the library) one element: the driver reports N itself."""
    return max(_DRIVER_LWORK(name.encode(), method.encode(), precon, _dimension(n, "N"),
                             _dimension(m, "M")), 1)


_BREAKDOWN = -10


def _p(a):
    return a.ctypes.data


# --- operators -------------------------------------------------------------------

def _as_operator(A, what="A"):
    if A is None:
        return None
    if isinstance(A, LinearOperator):
        op = A
    else:
        if not sp.issparse(A):
            A = np.asarray(A)
            if A.ndim > 2 or A.dtype.kind not in "biufc":
                raise ValueError(f"{what} must be a square matrix or a LinearOperator")
        op = aslinearoperator(A)
    if len(op.shape) != 2 or op.shape[0] != op.shape[1]:
        raise ValueError(f"{what} must be square, got shape {op.shape}")
    return op


def _apply(op, u, out, what, transpose=False):
    y = op.rmatvec(u) if transpose else op.matvec(u)
    y = np.asarray(y)
    if y.size != out.size or (y.ndim == 2 and y.shape[1] != 1) or y.ndim > 2:
        raise ValueError(f"{what} returned an array of shape {y.shape}, expected "
                         f"({out.size},)")
    out[:] = y.reshape(-1)


def _kind(*things):
    for t in things:
        if t is not None and np.dtype(getattr(t, "dtype", np.float64)).kind == "c":
            return np.complex128
    return np.float64


def _vector(b, n, dtype, what):
    b = np.asarray(b)
    if b.shape not in ((n,), (n, 1)):
        raise ValueError(f"{what} has shape {b.shape}, expected ({n},) or ({n}, 1)")
    return np.array(b.reshape(-1), dtype=dtype, copy=True)


def _finite_vector(v, what):
    if not np.all(np.isfinite(v)):
        raise ValueError(f"{what} contains NaN or infinity")
    return v


def _real_option(value, what, low=None, finite=False):
    """VALUE as a float, refusing what is not a real number, NaN, below LOW, and
    (FINITE) an infinity."""
    if isinstance(value, (str, bytes, bool)) or value is None:
        raise TypeError(f"{what} must be a real number, not {type(value).__name__}")
    try:
        v = float(value)
    except (TypeError, ValueError):
        raise TypeError(f"{what} must be a real number, not {type(value).__name__}") from None
    if finite and not np.isfinite(v):
        raise ValueError(f"{what} must be finite, got {value!r}")
    if np.isnan(v) or (low is not None and v < low):
        raise ValueError(f"{what} must be a number >= {low}, got {value!r}"
                         if low is not None else f"{what} must not be NaN")
    return v


def _count_option(value, what, low=1):
    return count(value, what, low)


class _Problem:
    """The shared set-up of the Krylov solvers: operators, vectors, tolerance."""

    def __init__(self, A, b, x0, M, tol, atol, rtol):
        self.A = _as_operator(A)
        n = self.A.shape[0]
        self.M = _as_operator(M, "M")
        if self.M is not None and self.M.shape != self.A.shape:
            raise ValueError(f"M has shape {self.M.shape}, A has {self.A.shape}")
        mb = isinstance(x0, str)
        if mb and x0 != "Mb":
            raise ValueError(f'x0 must be an array or "Mb", got {x0!r}')
        self.dtype = _kind(self.A, np.asarray(b), self.M,
                           None if x0 is None or mb else np.asarray(x0))
        self.n = n
        self.b = _finite_vector(_vector(b, n, self.dtype, "b"), "b")
        if x0 is None:
            self.x = np.zeros(n, self.dtype)
        elif mb:
            self.x = self.b.copy()
            if self.M is not None:
                _apply(self.M, self.b, self.x, "M")
            _finite_vector(self.x, 'x0 = "Mb" (M applied to b)')
        else:
            self.x = _finite_vector(_vector(x0, n, self.dtype, "x0"), "x0")
        if rtol is not None:
            tol = rtol
        self.rtol = _real_option(tol, "tol", 0.0)
        self.atol = 0.0 if atol is None else _real_option(atol, "atol", 0.0)
        self.bnrm = float(np.linalg.norm(self.b))


def _scipy_tol(prob):
    """TOL and ANORM that make the library's test ||r|| <= TOL (||b|| + ANORM ||x||)
    SciPy's ||r|| <= max(rtol ||b||, atol) (ANORM is tiny)."""
    target = max(prob.rtol * prob.bnrm, prob.atol)
    tol = target / prob.bnrm
    # The library takes tolerances below 1; a larger target is met more
    # strictly.
    return min(tol, 0.5), 1e-300


def _finish(x, b):
    return x.reshape(b.shape) if b.ndim == 2 else x


class _Run:
    """Outcome of one reverse-communication solve."""

    __slots__ = ("x", "ifail", "itn", "lhs", "message")


def _krylov(family, method, prob, maxitn, m, criterion, on_monitor):
    """Runs one reverse-communication solve.

    ON_MONITOR(u, itn, residual_norm) is called at each monitoring return (the
    library's, after every iteration; for RGMRES after every restart cycle but
    the last).  A failure of the iteration is a result (IFAIL 2, 4, 5, 6 or 7,
    X its last finite iterate); only a rejected argument raises.
    """
    n, complex_ = prob.n, prob.dtype == np.complex128
    run = _Run()
    run.message = ""
    if family == "B":
        setup, iterate, monitor = ("F11BRF", "F11BSF", "F11BTF") if complex_ else \
            ("F11BDF", "F11BEF", "F11BFF")
        state = 120 if complex_ else 100
    else:
        setup, iterate, monitor = ("F11GRF", "F11GSF", "F11GTF") if complex_ else \
            ("F11GDF", "F11GEF", "F11GFF")
        state = 120
    if criterion == "scipy":
        tol, anorm, norm = *_scipy_tol(prob), b"2"
        if not np.isfinite(tol):
            tol = 0.5
    elif criterion == "backward":
        tol, anorm, norm = prob.rtol, 0.0, b"I"
    else:
        raise ValueError('criterion must be "scipy" or "backward"')
    precon = b"P" if prob.M is not None else b"N"
    maxitn = min(maxitn, INT_MAX)
    wtype = np.complex128 if complex_ else np.float64
    lwreq = c_int(0)

    def do_setup(work):
        if family == "B":
            call(setup, _F[setup], b"%-8s" % method.encode(), precon, norm, b"N",
                 int_arg(1, "ITERM"), int_arg(n, "N"), int_arg(m, "M"), dbl(tol),
                 int_arg(maxitn, "MAXITN"), dbl(anorm), dbl(0.0), int_arg(1, "MONIT"),
                 byref(lwreq), _p(work), int_arg(work.size, "LWORK"),
                 lens=(8, 1, 1, 1))
        else:
            call(setup, _F[setup], b"%-6s" % method.encode(), precon, b"N", norm, b"N",
                 int_arg(1, "ITERM"), int_arg(n, "N"), dbl(tol), int_arg(maxitn, "MAXITN"),
                 dbl(anorm), dbl(0.0), dbl(0.0), int_arg(1, "MAXITS"),
                 int_arg(1, "MONIT"), byref(lwreq), _p(work),
                 int_arg(work.size, "LWORK"), lens=(6, 1, 1, 1, 1))

    do_setup(np.empty(state, wtype))          # learns LWREQ
    work = np.empty(lwreq.value, wtype)
    do_setup(work)
    u, v = prob.x, prob.b.copy()
    good = u.copy()                           # the last finite iterate seen
    wgt = np.zeros(n)
    irevcm, ifail, lwork = c_int(0), c_int(-1), c_int(work.size)
    fn = _F[iterate]
    A, M = prob.A, prob.M
    while True:
        ifail.value = -1
        with Capture() as cap:
            fn(byref(irevcm), _p(u), _p(v), _p(wgt), _p(work), byref(lwork), byref(ifail))
        request = irevcm.value
        if request == 1:
            _apply(A, u, v, "A")
        elif request == -1:
            _apply(A, u, v, "A", transpose=True)
        elif request == 2:
            _apply(M, u, v, "M")
        elif request == 3:
            itn, lhs = _monitor(monitor, work)
            if np.all(np.isfinite(u)):
                good[:] = u
            on_monitor(u, itn, lhs)
        elif request == 4:
            break
        else:
            raise cap.error(iterate, ifail.value)
    code = ifail.value
    if code not in (0, 2, 4, 5, 6, 7):
        raise cap.error(iterate, code)
    run.ifail = code
    run.message = "\n".join(cap.lines) if code else ""
    run.itn, run.lhs = _monitor(monitor, work)
    if np.all(np.isfinite(u)):
        good = u
    run.x = good
    return run


def _monitor(routine, work):
    itn, lhs, rhs, an, sg = c_int(), c_double(), c_double(), c_double(), c_double()
    args = [byref(itn), byref(lhs), byref(rhs), byref(an), byref(sg)]
    if routine in ("F11GFF", "F11GTF"):
        args += [byref(c_int()), byref(c_double())]
    call(routine, _F[routine], *args, _p(work), int_arg(work.size, "LWORK"))
    return itn.value, lhs.value


_BREAKDOWN_CODES = (6, 7)


def _info(run, maxiter, done):
    """SciPy's info: 0 converged, DONE (> 0) iterations without convergence, -10 breakdown."""
    if run.ifail == 0:
        return 0
    if run.ifail in _BREAKDOWN_CODES:
        return _BREAKDOWN
    return maxiter if run.ifail == 5 else max(done, 1)


def _solve_one(family, method, A, b, x0, tol, maxiter, M, callback, atol, rtol, criterion,
               m=1, show=None):
    """CG, SYMMLQ, CGS, BiCGSTAB(l), TFQMR: one callback per iteration, the last included."""
    prob = _Problem(A, b, x0, M, tol, atol, rtol)
    maxiter = 10 * prob.n if maxiter is None else _count_option(maxiter, "maxiter")
    if callback is not None and not callable(callback):
        raise TypeError("callback must be callable")
    b_in = np.asarray(b)
    if prob.bnrm == 0.0:
        return _finish(np.zeros(prob.n, prob.dtype), b_in), 0
    seen = [0]

    def on_monitor(u, itn, _lhs):
        if callback is not None and itn > seen[0]:
            seen[0] = itn
            callback(u.copy())

    run = _krylov(family, method, prob, maxiter, m, criterion, on_monitor)
    if callback is not None and run.itn > seen[0]:
        callback(run.x.copy())
    info = _info(run, maxiter, run.itn)
    if show is not None:
        if info == 0:
            print(f"{show}: Linear solve converged due to reach TOL iterations {run.itn}")
        else:
            print(f"{show}: Linear solve not converged due to reach MAXIT iterations "
                  f"{run.itn}")
    return _finish(run.x, b_in), info


_COMMON_DOC = """
    Parameters
    ----------
    A : ndarray, sparse matrix or LinearOperator
        The n x n system matrix{extra_a}; float64 or complex128 (other dtypes are
        converted).
    b : ndarray
        Right-hand side, shape (n,) or (n, 1); finite.
    x0 : ndarray or "Mb", optional
        Starting guess (default zero; "Mb": the preconditioner applied to b); finite.
    tol : float, optional
        Relative tolerance (SciPy's ``rtol``; 1e-5).
    maxiter : int, optional
        Iteration limit (default ``10 * n``){maxiter_extra}.
    M : ndarray, sparse matrix or LinearOperator, optional
        Preconditioner: an approximation of the inverse of A (for example an
        :func:`ilu` or :func:`ichol` factor){m_extra}.
    callback : callable, optional
        {cb}
    atol : float, optional
        Absolute tolerance: the run stops when
        ``||b - A x|| <= max(tol * ||b||, atol)`` (2-norms).  The default (None)
        is 0, which is SciPy 1.10's legacy meaning for every solver but gmres.
    rtol : float, optional
        Newer name of ``tol``; wins over it when given.
    criterion : {{"scipy", "backward"}}, optional
        ``"scipy"`` (default) the test above; ``"backward"`` the library's own,
        ``||r||_inf <= tol (||b||_inf + ||A||_inf ||x||_inf)`` with ||A|| estimated.
{more}
    Returns
    -------
    x : ndarray
        The solution, or on failure the last finite iterate.
    info : int
        0 converged; > 0 not converged: the iteration limit or the accuracy
        limit the library detects stopped the run after that many iterations{info_extra};
        -10 breakdown (a division by a quantity the method needs nonzero{pd}).

    Raises
    ------
    TypeError
        For a keyword the method does not take, or an option of the wrong type.
    ValueError
        For shapes that do not match, NaN or infinity in ``b`` or ``x0``, a
        negative tolerance, ``maxiter`` below 1, or an operator returning the
        wrong shape.
    Kiv2Error
        When the library rejects an option (its message is the text).
"""


def _doc(summary, example, extra_a="", maxiter_extra="", m_extra="",
         cb="Called as ``callback(xk)`` after every iteration, the last included, with "
            "a copy of the iterate.", more="", info_extra="", pd=""):
    return summary + "\n" + _COMMON_DOC.format(
        extra_a=extra_a, maxiter_extra=maxiter_extra, m_extra=m_extra, cb=cb, more=more,
        info_extra=info_extra, pd=pd) + """
    Examples
    --------
    >>> import numpy as np
    >>> from kiv2.sparse.linalg import {name}
    >>> A = np.array([[4.0, 1.0, 0.0], [1.0, 4.0, 1.0], [0.0, 1.0, 4.0]])
    >>> x, info = {name}(A, np.ones(3), atol=1e-12)
    >>> info, np.allclose(A @ x, 1.0)
    (0, True)
""".format(name=example)


def cg(A, b, x0=None, tol=1e-5, maxiter=None, M=None, callback=None, atol=None, *,
       rtol=None, criterion="scipy"):
    return _solve_one("G", "CG", A, b, x0, tol, maxiter, M, callback, atol, rtol, criterion)


def symmlq(A, b, x0=None, tol=1e-5, maxiter=None, M=None, callback=None, atol=None, *,
           rtol=None, criterion="scipy"):
    return _solve_one("G", "SYMMLQ", A, b, x0, tol, maxiter, M, callback, atol, rtol,
                      criterion)


def cgs(A, b, x0=None, tol=1e-5, maxiter=None, M=None, callback=None, atol=None, *,
        rtol=None, criterion="scipy"):
    return _solve_one("B", "CGS", A, b, x0, tol, maxiter, M, callback, atol, rtol, criterion)


def bicgstab(A, b, x0=None, tol=1e-5, maxiter=None, M=None, callback=None, atol=None, *,
             rtol=None, criterion="scipy", ell=1):
    ell = _count_option(ell, "ell")
    return _solve_one("B", "BICGSTAB", A, b, x0, tol, maxiter, M, callback, atol, rtol,
                      criterion, m=ell)


def tfqmr(A, b, x0=None, tol=1e-5, maxiter=None, M=None, callback=None, atol=None,
          show=False, *, rtol=None, criterion="scipy"):
    return _solve_one("B", "TFQMR", A, b, x0, tol, maxiter, M, callback, atol, rtol,
                      criterion, show="TFQMR" if show else None)


_CALLBACK_TYPES = ("x", "pr_norm", "legacy")


def gmres(A, b, x0=None, tol=1e-5, restart=None, maxiter=None, M=None, callback=None,
          restrt=None, atol=None, callback_type=None, *, rtol=None, criterion="scipy"):
    if restrt is not None:
        warnings.warn("'gmres' keyword argument 'restrt' is deprecated in favor of "
                      "'restart' and will be removed in SciPy 1.12.0.", DeprecationWarning,
                      stacklevel=2)
        if restart is not None:
            raise ValueError("Cannot specify both restart and restrt keywords. "
                             "Preferably use 'restart' only.")
        restart = restrt
    if callback_type is not None and callback_type not in _CALLBACK_TYPES:
        raise ValueError(f"Unknown callback_type: {callback_type!r}")
    restart = 20 if restart is None else _count_option(restart, "restart")
    if callback is not None and not callable(callback):
        raise TypeError("callback must be callable")
    prob = _Problem(A, b, x0, M, tol, atol, rtol)
    n = prob.n
    maxiter = 10 * n if maxiter is None else _count_option(maxiter, "maxiter")
    m = min(restart, n)
    b_in = np.asarray(b)
    if prob.bnrm == 0.0:
        return _finish(np.zeros(n, prob.dtype), b_in), 0
    kind = "none" if callback is None else callback_type or "legacy"
    # maxiter counts restart cycles, except for a legacy callback (SciPy 1.10):
    # inner iterations.
    inner = maxiter if kind == "legacy" else maxiter * m
    seen = [0]

    def report(u, lhs):
        if kind == "x":
            callback(u.copy())
        elif kind != "none":
            callback(float(lhs) / prob.bnrm)

    def on_monitor(u, itn, lhs):
        if itn > seen[0]:
            seen[0] = itn
            report(u, lhs)

    run = _krylov("B", "RGMRES", prob, min(inner, INT_MAX), m, criterion, on_monitor)
    if run.itn > seen[0]:           # the last cycle, which the library does not monitor
        report(run.x, run.lhs)
    if kind == "x" and run.ifail != 0:
        callback(run.x.copy())      # and the final iterate, as SciPy does
    done = run.itn if kind == "legacy" else -(-run.itn // m)
    return _finish(run.x, b_in), _info(run, maxiter, done)


cg.__doc__ = _doc(
    "Conjugate gradients for a symmetric (Hermitian) positive-definite A.", "cg",
    extra_a=", symmetric (Hermitian) positive definite", m_extra="; symmetric positive "
    "definite", pd=", or A or M found not positive definite")
symmlq.__doc__ = _doc(
    "SYMMLQ for a symmetric (Hermitian), possibly indefinite A.", "symmlq",
    extra_a=", symmetric (Hermitian)", m_extra="; symmetric positive definite",
    pd=", or M found not positive definite")
cgs.__doc__ = _doc("Conjugate gradient squared.", "cgs")
bicgstab.__doc__ = _doc(
    "BiCGSTAB(l); l = 1 (SciPy's BiCGSTAB) by default.", "bicgstab",
    cb="Called as ``callback(xk)`` after every sweep of l steps (every iteration "
       "for l = 1), the last included, with a copy of the iterate.",
    more="    ell : int, optional\n        The order l of BiCGSTAB(l), 1 to 10 "
         "(default 1).\n")
tfqmr.__doc__ = _doc(
    "Transpose-free QMR.", "tfqmr",
    more="    show : bool, optional\n        Print one line at the end: converged or "
         "not, and the iterations.\n")
gmres.__doc__ = _doc(
    "Restarted GMRES (the library's RGMRES).", "gmres",
    maxiter_extra=", counted in restart cycles, or in inner iterations with a "
    "``callback_type='legacy'`` callback (SciPy 1.10's rule)",
    cb="Called as ``callback_type`` says: ``'x'``: ``callback(xk)`` after every restart "
       "cycle that does not converge and once more with the final x; ``'pr_norm'`` and "
       "``'legacy'`` (the default when a callback is given): ``callback(r)`` with the "
       "relative residual norm ``||b - A x|| / ||b||`` after every restart cycle, the "
       "last included.  The library monitors once per cycle, so SciPy's callbacks per "
       "inner iteration, and its preconditioned residual, are not available.",
    more="    restart : int, optional\n        Restart length (default 20, at most n; "
         "the library allows up to 50).\n    restrt : int, optional\n        Deprecated "
         "name of ``restart``.\n    callback_type : {'x', 'pr_norm', 'legacy'}, optional\n"
         "        What the callback receives, above.\n",
    info_extra=" (restart cycles, or inner iterations with a legacy callback)")


# --- coordinate storage ----------------------------------------------------------------

def _coordinates(A, lower=False):
    """A as sorted coordinates (values, 1-based rows, 1-based columns), dtype and n."""
    if isinstance(A, LinearOperator):
        raise TypeError("a factorisation needs the matrix entries, not a LinearOperator")
    A = sp.csr_matrix(A)
    if A.shape[0] != A.shape[1]:
        raise ValueError(f"A must be square, got shape {A.shape}")
    if lower:
        A = sp.tril(A, format="csr")
    A.sum_duplicates()
    A.sort_indices()
    dtype = np.complex128 if A.dtype.kind == "c" else np.float64
    coo = A.tocoo()
    n, nnz = A.shape[0], coo.nnz
    if nnz > INT_MAX // 4:
        raise ValueError("kiv2: the matrix has too many entries for the library's 32-bit "
                         "integers")
    return (np.asarray(coo.data, dtype), (coo.row + 1).astype(np.int32),
            (coo.col + 1).astype(np.int32), dtype, n)


class _Factor(LinearOperator):
    def __init__(self, n, dtype):
        super().__init__(dtype=np.dtype(dtype), shape=(n, n))

    def solve(self, b):
        """Applies the factor's inverse: x with M x = b.

        Parameters
        ----------
        b : ndarray
            Shape (n,) or (n, k).

        Returns
        -------
        x : ndarray
            Same shape as ``b``.
        """
        b = np.asarray(b)
        if b.ndim == 1:
            return self._solve1(b)
        if b.ndim != 2 or b.shape[0] != self.shape[0]:
            raise ValueError(f"b has shape {b.shape}, expected ({self.shape[0]},) or "
                             f"({self.shape[0]}, k)")
        return np.column_stack([self._solve1(b[:, j]) for j in range(b.shape[1])])

    def _matvec(self, x):
        return self._solve1(np.asarray(x).reshape(-1))

    def _vec(self, y):
        y = np.asarray(y)
        if y.shape != (self.shape[0],):
            raise ValueError(f"b has shape {y.shape}, expected ({self.shape[0]},)")
        return np.array(y, self._dtype, copy=True)


class ILUFactor(_Factor):
    """Incomplete LU factor M = P L D U Q from :func:`ilu`; a LinearOperator applying
    M^-1, usable as the preconditioner ``M`` of any solver.

    Attributes
    ----------
    nnz : int
        Entries of the factor.
    modified_pivots : int
        Pivots the factorisation replaced (-1: none, but a row was recomputed
        without dropping).
    perm_r, perm_c : ndarray
        Row and column permutations (0-based).
    """

    def __init__(self, n, dtype, a, irow, icol, ipivp, ipivq, istr, idiag, nnzfac, npvmod):
        super().__init__(n, dtype)
        self._dtype = dtype
        self._a, self._irow, self._icol = a, irow, icol
        self._ipivp, self._ipivq, self._istr, self._idiag = ipivp, ipivq, istr, idiag
        self.nnz = nnzfac
        self.modified_pivots = npvmod
        self.perm_r = ipivp - 1
        self.perm_c = ipivq - 1

    def _run(self, y, trans):
        y = self._vec(y)
        x = np.empty_like(y)
        n = self.shape[0]
        name = "F11DPF" if self._dtype == np.complex128 else "F11DBF"
        call(name, _F[name], trans, int_arg(n, "N"), _p(self._a),
             int_arg(self._a.size, "LA"), _p(self._irow), _p(self._icol), _p(self._ipivp),
             _p(self._ipivq), _p(self._istr), _p(self._idiag), b"N", _p(y), _p(x),
             lens=(1, 1))
        return x

    def _solve1(self, y):
        return self._run(y, b"N")

    def _rmatvec(self, y):
        if self._dtype == np.complex128:
            return self._run(y, b"C")
        return self._run(np.asarray(y).reshape(-1), b"T")


class ICholFactor(_Factor):
    """Incomplete Cholesky factor M = P L D L^H P^T from :func:`ichol`; a
    LinearOperator applying M^-1, usable as ``M`` in any solver.

    Attributes
    ----------
    nnz : int
        Entries of the factor.
    modified_pivots : int
        Pivots the factorisation modified.
    perm : ndarray
        The symmetric permutation (0-based).
    """

    def __init__(self, n, dtype, a, irow, icol, ipiv, istr, nnzfac, npvmod):
        super().__init__(n, dtype)
        self._dtype = dtype
        self._a, self._irow, self._icol, self._ipiv, self._istr = a, irow, icol, ipiv, istr
        self.nnz = nnzfac
        self.modified_pivots = npvmod
        self.perm = ipiv - 1

    def _solve1(self, y):
        y = self._vec(y)
        x = np.empty_like(y)
        name = "F11JPF" if self._dtype == np.complex128 else "F11JBF"
        call(name, _F[name], int_arg(self.shape[0], "N"), _p(self._a),
             int_arg(self._a.size, "LA"), _p(self._irow), _p(self._icol), _p(self._ipiv),
             _p(self._istr), b"N", _p(y), _p(x), lens=(1,))
        return x

    def _rmatvec(self, y):
        return self._solve1(np.asarray(y).reshape(-1))


def _fill_args(fill, drop_tol):
    if fill is None and drop_tol is None:
        fill = 0
    lfill = -1 if fill is None else int(fill)
    if lfill < -1:
        raise ValueError("fill must be >= 0")
    return lfill, 0.0 if drop_tol is None else float(drop_tol)


_PIVOTS = {"none": b"N", "partial": b"P", "complete": b"C", "user": b"U"}


def _factor_in_growing_arrays(name, a, irow, icol, dtype, n, factorise):
    """Calls ``factorise(la, a, irow, icol, ifail)`` with arrays of LA entries
    holding A first, doubling LA while the factor does not fit (IFAIL 4)."""
    nnz = a.size
    # The least LA, and room for some fill to start with.
    la = _FACTOR_LA(_dimension(nnz, "NNZ")) + 4 * n if nnz else 1
    while True:
        la = min(la, INT_MAX)
        A_ = np.zeros(la, dtype)
        I_ = np.zeros(la, np.int32)
        J_ = np.zeros(la, np.int32)
        A_[:nnz], I_[:nnz], J_[:nnz] = a, irow, icol
        ifail = c_int(-1)
        factorise(la, A_, I_, J_, ifail)
        if ifail.value == 0:
            return A_, I_, J_
        if la >= INT_MAX:
            raise Kiv2Error(name, 4, [" ** the factor does not fit the library's 32-bit "
                                      "array lengths"])
        la *= 2


def ilu(A, fill=None, drop_tol=None, pivot="none", milu=False, perm_r=None, perm_c=None):
    """Incomplete LU factorisation with the library's pivoting strategies.

    Parameters
    ----------
    A : array_like or sparse matrix
        Square matrix (float64 or complex128).
    fill : int, optional
        Largest level of fill kept (default 0 when ``drop_tol`` is not given).
    drop_tol : float, optional
        Drop tolerance relative to the largest entry; alone, fill is controlled
        by it only.
    pivot : {"none", "partial", "complete", "user"}, optional
        Pivoting: none, partial (column), complete, or the permutations
        ``perm_r`` and ``perm_c`` (0-based) given by the caller.
    milu : bool, optional
        Modified ILU: the dropped fill is kept in the row sums.
    perm_r, perm_c : array_like, optional
        Row and column orders for ``pivot="user"``.

    Returns
    -------
    ILUFactor
        The factor; ``factor.solve(b)`` or ``factor @ b`` applies its inverse.

    Raises
    ------
    Kiv2Error
        When the library rejects the matrix or the options.

    Examples
    --------
    >>> import numpy as np, kiv2
    >>> A = np.array([[0.0, 2.0], [3.0, 1.0]])
    >>> M = kiv2.sparse.linalg.ilu(A, pivot="partial")
    >>> np.allclose(A @ M.solve([2.0, 4.0]), [2.0, 4.0])
    True
    """
    a, irow, icol, dtype, n = _coordinates(A)
    nnz = a.size
    lfill, dtol = _fill_args(fill, drop_tol)
    try:
        pstrat = _PIVOTS[pivot]
    except KeyError:
        raise ValueError(f"pivot must be one of {sorted(_PIVOTS)}") from None
    ipivp = np.zeros(n, np.int32)
    ipivq = np.zeros(n, np.int32)
    if pstrat == b"U":
        if perm_r is None or perm_c is None:
            raise ValueError('pivot="user" needs perm_r and perm_c')
        ipivp[:] = np.asarray(perm_r).reshape(n) + 1
        ipivq[:] = np.asarray(perm_c).reshape(n) + 1
    name = "F11DNF" if dtype == np.complex128 else "F11DAF"
    istr = np.zeros(n + 1, np.int32)
    idiag = np.zeros(n, np.int32)
    nnzfac, npvmod = c_int(), c_int()
    liwork = _FACTOR_LIWORK(name.encode(), _dimension(n, "N"), _dimension(nnz, "NNZ"), 0, 0)
    iwork = np.zeros(max(liwork, 1), np.int32)

    def factorise(la, A_, I_, J_, ifail):
        call(name, _F[name], int_arg(n, "N"), int_arg(nnz, "NNZ"), _p(A_), int_arg(la, "LA"),
             _p(I_), _p(J_), int_arg(lfill, "LFILL"), dbl(dtol), pstrat,
             b"M" if milu else b"N", _p(ipivp), _p(ipivq), _p(istr), _p(idiag),
             byref(nnzfac), byref(npvmod), _p(iwork), int_arg(iwork.size, "LIWORK"),
             ifail=ifail, ok=(0, 4), lens=(1, 1))

    A_, I_, J_ = _factor_in_growing_arrays(name, a, irow, icol, dtype, n, factorise)
    return ILUFactor(n, dtype, A_, I_, J_, ipivp, ipivq, istr, idiag, nnzfac.value,
                     npvmod.value)


_ORDERINGS = {"natural": b"N", "markowitz": b"M", "user": b"U"}


def ichol(A, fill=None, drop_tol=None, ordering="natural", mic=False, shift=0.0, perm=None):
    """Incomplete Cholesky factorisation of a symmetric (Hermitian) matrix.

    Only the lower triangle of A is read.

    Parameters
    ----------
    A : array_like or sparse matrix
        Symmetric (Hermitian) matrix.
    fill : int, optional
        Largest level of fill kept (default 0 when ``drop_tol`` is not given).
    drop_tol : float, optional
        Drop tolerance; alone, fill is controlled by it only.
    ordering : {"natural", "markowitz", "user"}, optional
        Symmetric ordering: as given, Markowitz, or ``perm`` (0-based).
    mic : bool, optional
        Modified incomplete Cholesky: dropped fill kept on the diagonal.
    shift : float, optional
        Every diagonal entry is multiplied by ``1 + shift`` first.
    perm : array_like, optional
        The order for ``ordering="user"``.

    Returns
    -------
    ICholFactor
        The factor; ``factor.solve(b)`` applies its inverse.

    Raises
    ------
    Kiv2Error
        When the library rejects the matrix or the options.

    Examples
    --------
    >>> import numpy as np, kiv2
    >>> A = np.array([[4.0, 1.0], [1.0, 3.0]])
    >>> L = kiv2.sparse.linalg.ichol(A)
    >>> np.allclose(A @ L.solve([1.0, 2.0]), [1.0, 2.0])
    True
    """
    shift = _real_option(shift, "shift", finite=True)
    a, irow, icol, dtype, n = _coordinates(A, lower=True)
    nnz = a.size
    lfill, dtol = _fill_args(fill, drop_tol)
    try:
        pstrat = _ORDERINGS[ordering]
    except KeyError:
        raise ValueError(f"ordering must be one of {sorted(_ORDERINGS)}") from None
    ipiv = np.zeros(n, np.int32)
    if pstrat == b"U":
        if perm is None:
            raise ValueError('ordering="user" needs perm')
        ipiv[:] = np.asarray(perm).reshape(n) + 1
    name = "F11JNF" if dtype == np.complex128 else "F11JAF"
    istr = np.zeros(n + 1, np.int32)
    nnzfac, npvmod = c_int(), c_int()

    def factorise(la, A_, I_, J_, ifail):
        liwork = _FACTOR_LIWORK(name.encode(), _dimension(n, "N"), _dimension(nnz, "NNZ"), la,
                                _dimension(lfill, "LFILL"))
        iwork = np.zeros(max(liwork, 1), np.int32)
        call(name, _F[name], int_arg(n, "N"), int_arg(nnz, "NNZ"), _p(A_), int_arg(la, "LA"),
             _p(I_), _p(J_), int_arg(lfill, "LFILL"), dbl(dtol), b"M" if mic else b"N",
             dbl(shift), pstrat, _p(ipiv), _p(istr), byref(nnzfac), byref(npvmod),
             _p(iwork), int_arg(iwork.size, "LIWORK"), ifail=ifail, ok=(0, 4), lens=(1, 1))

    A_, I_, J_ = _factor_in_growing_arrays(name, a, irow, icol, dtype, n, factorise)
    return ICholFactor(n, dtype, A_, I_, J_, ipiv, istr, nnzfac.value, npvmod.value)


def ic(A, fill=None, drop_tol=None, ordering="natural", mic=False, shift=0.0, perm=None):
    return ichol(A, fill, drop_tol, ordering, mic, shift, perm)


ic.__doc__ = ichol.__doc__.replace(
    "Incomplete Cholesky factorisation of a symmetric (Hermitian) matrix.",
    "Incomplete Cholesky factorisation: :func:`ichol` under kivhost's name ``ic``.").replace(
    "kiv2.sparse.linalg.ichol(A)", "kiv2.sparse.linalg.ic(A)")


# --- one-call drivers ------------------------------------------------------------------

class SolveResult:
    """Result of :func:`solve`.

    Attributes
    ----------
    x : ndarray
        The solution (last iterate).
    ifail : int
        The driver's error number: 0 converged, 4 accuracy limit, 5 iteration
        limit, 6 breakdown.
    iterations : int or None
        Iterations done (None where the driver reports them only on success).
    residual_norm : float
        The driver's residual norm (``||b - A x||_inf`` where it gives none).
    backward_error : float
        ``||b - A x||_inf / (||b||_inf + ||A||_inf ||x||_inf)``.
    message : str
        The library's message when ``ifail`` is not 0, else "".
    """

    def __init__(self, x, ifail, iterations, residual_norm, backward_error, message):
        self.x, self.ifail, self.iterations = x, ifail, iterations
        self.residual_norm, self.backward_error, self.message = (residual_norm,
                                                                 backward_error, message)

    @property
    def success(self):
        return self.ifail == 0

    def __repr__(self):
        return ("SolveResult(ifail=%d, iterations=%s, residual_norm=%.3e, "
                "backward_error=%.3e)" % (self.ifail, self.iterations, self.residual_norm,
                                          self.backward_error))


_METHODS = {"gmres": "RGMRES", "rgmres": "RGMRES", "cgs": "CGS", "bicgstab": "BICGSTAB",
            "tfqmr": "TFQMR"}
_HERMITIAN = {"cg": "CG", "symmlq": "SYMMLQ"}


def _driver_result(name, fn, args, lens, A, b, x, resnrm, nits, ok_codes):
    ifail = c_int(-1)
    with Capture() as cap:
        fn(*args, byref(ifail), *lens)
        if ifail.value not in ok_codes:
            raise cap.error(name, ifail.value)
        message = "\n".join(cap.lines) if ifail.value else ""
    A = sp.csr_matrix(A)
    r = np.abs(b - A @ x).max()
    # Some drivers set the residual norm and the count only on success.
    res = resnrm.value if ifail.value == 0 else float(r)
    its = nits.value if ifail.value == 0 or name in ("F11DCF", "F11DQF", "F11DEF",
                                                       "F11DSF") else None
    Ainf = abs(A).sum(axis=1).max() if A.nnz else 0.0
    denom = np.abs(b).max() + Ainf * np.abs(x).max()
    berr = float(r / denom) if denom > 0 else 0.0
    return SolveResult(x, ifail.value, its, res, berr, message)


def _solve_hermitian(A, b, meth, precon, x0, tol, maxitn, omega, fill, drop_tol, ordering,
                     mic, shift):
    """CG or SYMMLQ through the Hermitian drivers (a real symmetric A as a complex one)."""
    a, irow, icol, dtype, n = _coordinates(A, lower=True)
    real = dtype == np.float64 and not np.iscomplexobj(np.asarray(b))
    a = a.astype(np.complex128)
    bb = _finite_vector(_vector(b, n, np.complex128, "b"), "b")
    x = (np.zeros(n, np.complex128) if x0 is None
         else _finite_vector(_vector(x0, n, np.complex128, "x0"), "x0"))
    nnz = a.size
    lwork = _driver_lwork("F11JQF", meth, None, n)
    work = np.zeros(lwork, np.complex128)
    resnrm, nits = c_double(), c_int()
    mname = b"%-6s" % meth.encode()
    if isinstance(precon, ICholFactor) or precon in ("ichol", "ic"):
        fac = precon if isinstance(precon, ICholFactor) else ichol(
            sp.csr_matrix(A).astype(np.complex128), fill=fill, drop_tol=drop_tol,
            ordering=ordering, mic=mic, shift=shift)
        if fac._dtype != np.complex128:
            raise ValueError("the Hermitian drivers need a complex ichol factor")
        name = "F11JQF"
        args = (mname, int_arg(n, "N"), int_arg(nnz, "NNZ"), _p(fac._a),
                int_arg(fac._a.size, "LA"), _p(fac._irow), _p(fac._icol), _p(fac._ipiv),
                _p(fac._istr), _p(bb), dbl(tol), int_arg(maxitn, "MAXITN"), _p(x),
                byref(resnrm), byref(nits), _p(work), int_arg(lwork, "LWORK"))
        lens = (6,)
    else:
        letters = {"none": b"N", "jacobi": b"J", "ssor": b"S"}
        if precon not in letters:
            raise ValueError('precon must be "ic" (or "ichol"), "none", "jacobi", "ssor" or '
                             'an ICholFactor for CG and SYMMLQ')
        dinv = np.zeros(n)
        iwork = np.zeros(n + 1, np.int32)
        name = "F11JSF"
        args = (mname, letters[precon], int_arg(n, "N"), int_arg(nnz, "NNZ"), _p(a),
                _p(irow), _p(icol), dbl(omega), _p(bb), dbl(tol), int_arg(maxitn, "MAXITN"),
                _p(x), byref(resnrm), byref(nits), _p(dinv), _p(work),
                int_arg(lwork, "LWORK"), _p(iwork))
        lens = (6, 1)
    result = _driver_result(name, _F[name], args, lens, A, bb, x, resnrm, nits, (0, 4, 5, 6, 7))
    if real:
        result.x = result.x.real.copy()
    return result


def solve(A, b, method="gmres", precon=None, *, x0=None, tol=1e-8, maxiter=None, m=None,
          omega=1.0, fill=None, drop_tol=None, pivot="none", milu=False,
          ordering="natural", mic=False, shift=0.0):
    """Solves a sparse system in one call of the library's drivers.

    Parameters
    ----------
    A : array_like or sparse matrix
        Square matrix (float64 or complex128).
    b : array_like
        Right-hand side, shape (n,).
    method : {"gmres", "cgs", "bicgstab", "tfqmr", "cg", "symmlq"}, optional
        Krylov method (default "gmres", the library's RGMRES).  CG and SYMMLQ
        run the Hermitian drivers and read only the lower triangle of A; a
        real symmetric A is solved as a complex Hermitian one.
    precon : {"ilu", "ic", "ichol", "none", "jacobi", "ssor"}, ILUFactor or ICholFactor, optional
        Preconditioner: an incomplete LU factor for the nonsymmetric methods
        (made here with ``fill``, ``drop_tol``, ``pivot`` and ``milu``, or given;
        the default), an incomplete Cholesky factor for CG and SYMMLQ (made with
        ``fill``, ``drop_tol``, ``ordering``, ``mic`` and ``shift``, or given; their
        default), none, Jacobi or SSOR.
    x0 : array_like, optional
        Starting guess (default zero).
    tol : float, optional
        The drivers' test ``||r||_inf <= tol (||b||_inf + ||A||_inf ||x||_inf)``.
    maxiter : int, optional
        Iteration limit (default ``10 * n``).
    m : int, optional
        Restart length of GMRES (default ``min(20, n)``) or order of BiCGSTAB(l)
        (default 2).
    omega : float, optional
        SSOR relaxation parameter, 0 < omega < 2.
    fill, drop_tol, pivot, milu, ordering, mic, shift
        Options of the factor made here: see :func:`ilu` and :func:`ichol`.

    Returns
    -------
    SolveResult

    Raises
    ------
    ValueError
        For NaN or infinity in ``b`` or ``x0``, shapes that do not match, or an
        unknown method or preconditioner (the same rule as the Krylov solvers).
    Kiv2Error
        For arguments the library rejects (IFAIL 1 to 3) and internal failures.

    Examples
    --------
    >>> import numpy as np, kiv2
    >>> A = np.array([[4.0, 1.0], [2.0, 3.0]])
    >>> r = kiv2.sparse.linalg.solve(A, [1.0, 2.0])
    >>> r.ifail, np.allclose(A @ r.x, [1.0, 2.0])
    (0, True)
    """
    key = method.lower() if isinstance(method, str) else None
    if key in _HERMITIAN:
        n = sp.csr_matrix(A).shape[0]
        return _solve_hermitian(A, b, _HERMITIAN[key], "ic" if precon is None else precon,
                                x0, tol, 10 * n if maxiter is None else
                                _count_option(maxiter, "maxiter"), omega,
                                fill, drop_tol, ordering, mic, shift)
    if key not in _METHODS:
        raise ValueError(f"method must be one of {sorted(_METHODS) + sorted(_HERMITIAN)}")
    meth = _METHODS[key]
    if precon is None:
        precon = "ilu"
    a, irow, icol, dtype, n = _coordinates(A)
    b = np.asarray(b)
    if np.iscomplexobj(b):
        dtype = np.complex128
        a = a.astype(dtype)
    b = _finite_vector(_vector(b, n, dtype, "b"), "b")
    x = np.zeros(n, dtype) if x0 is None else _finite_vector(_vector(x0, n, dtype, "x0"), "x0")
    maxitn = 10 * n if maxiter is None else _count_option(maxiter, "maxiter")
    if m is None:
        m = min(20, n) if meth == "RGMRES" else min(2, n)
    nnz = a.size
    cplx = dtype == np.complex128
    resnrm, nits = c_double(), c_int()
    mname = b"%-8s" % meth.encode()
    if isinstance(precon, ILUFactor) or precon == "ilu":
        fac = precon if isinstance(precon, ILUFactor) else ilu(
            A, fill=fill, drop_tol=drop_tol, pivot=pivot, milu=milu)
        if fac._dtype != dtype:
            raise ValueError("the factor's dtype differs from the system's")
        name = "F11DQF" if cplx else "F11DCF"
        lwork = _driver_lwork(name, meth, None, n, m)
        work = np.zeros(lwork, dtype)
        args = (mname, int_arg(n, "N"), int_arg(nnz, "NNZ"), _p(fac._a),
                int_arg(fac._a.size, "LA"), _p(fac._irow), _p(fac._icol), _p(fac._ipivp),
                _p(fac._ipivq), _p(fac._istr), _p(fac._idiag), _p(b), int_arg(m, "M"),
                dbl(tol), int_arg(maxitn, "MAXITN"), _p(x), byref(resnrm), byref(nits),
                _p(work), int_arg(lwork, "LWORK"))
        lens = (8,)
    else:
        letters = {"none": b"N", "jacobi": b"J", "ssor": b"S"}
        if precon not in letters:
            raise ValueError('precon must be "ilu", "none", "jacobi", "ssor" or an ILUFactor')
        name = "F11DSF" if cplx else "F11DEF"
        lwork = _driver_lwork(name, meth, letters[precon], n, m)
        work = np.zeros(lwork, dtype)
        iwork = np.zeros(2 * n + 1, np.int32)
        args = (mname, letters[precon], int_arg(n, "N"), int_arg(nnz, "NNZ"), _p(a),
                _p(irow), _p(icol), dbl(omega), _p(b), int_arg(m, "M"), dbl(tol),
                int_arg(maxitn, "MAXITN"), _p(x), byref(resnrm), byref(nits), _p(work),
                int_arg(lwork, "LWORK"), _p(iwork))
        lens = (8, 1)
    return _driver_result(name, _F[name], args, lens, A, b, x, resnrm, nits, (0, 4, 5, 6))
