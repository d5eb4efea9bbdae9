"""Zeros of quartics (C02ALF, C02ANF) and of a continuous function (C05AGF)."""

from ctypes import byref, c_double, c_int

import numpy as np

from ._lib import Capture, call, declare, dbl
from ._callback import Guard

__all__ = ["quartic", "zero"]

_C02ALF = declare("C02ALF_HOST")
_C02ANF = declare("C02ANF_HOST")
_C05AGF = declare("C05AGF_HOST")


def quartic(coefficients):
    """Zeros of ``e z^4 + a z^3 + b z^2 + c z + d`` with error estimates.

    Parameters
    ----------
    coefficients : array_like of 5 numbers
        ``[e, a, b, c, d]``, the leading one first (nonzero); real or complex.

    Returns
    -------
    zeros : ndarray of 4 complex
        The zeros (a conjugate pair adjacent for real coefficients).
    errors : ndarray of 4 float
        Estimates of their absolute errors.

    Raises
    ------
    ValueError
        When a coefficient is NaN or infinite, or there are not 5 of them.
    TypeError
        When the coefficients are not numbers.
    Kiv2Error
        When ``e`` is 0, the coefficients overflow, or the iteration fails.

    Examples
    --------
    >>> import numpy as np, kiv2
    >>> z, err = kiv2.roots.quartic([1, 0, 0, 0, -16])
    >>> np.allclose(sorted(z.real), [-2, 0, 0, 2])
    True
    """
    c = np.asarray(coefficients)
    if c.shape != (5,):
        raise ValueError(f"coefficients must be 5 numbers, got shape {c.shape}")
    if c.dtype.kind not in "biufc":
        raise TypeError(f"coefficients must be numbers, not an array of dtype {c.dtype}")
    if not np.all(np.isfinite(c)):
        raise ValueError("coefficients contain NaN or infinity")
    zr, zi, zerr = np.zeros(4), np.zeros(4), np.zeros(4)
    if np.iscomplexobj(c):
        c = np.array(c, np.complex128)
        cs = [c[k:k + 1] for k in range(5)]
        call("C02ANF", _C02ANF, *(x.ctypes.data for x in cs), zr.ctypes.data,
             zi.ctypes.data, zerr.ctypes.data)
    else:
        c = np.array(c, np.float64)
        call("C02ALF", _C02ALF, *(dbl(x) for x in c), zr.ctypes.data, zi.ctypes.data,
             zerr.ctypes.data)
    return zr + 1j * zi, zerr


class ZeroResult:
    """Result of :func:`zero`: ``x`` (the zero), the bracket ``a <= b`` that the
    search found, ``nfev``, and ``ifail``/``message`` (0 and "" on success, 4 when
    ``xtol`` was too small for the problem but ``x`` may still be good)."""

    def __init__(self, x, a, b, nfev, ifail, message):
        self.x, self.a, self.b, self.nfev, self.ifail, self.message = x, a, b, nfev, ifail, \
            message

    def __repr__(self):
        return "ZeroResult(x=%r, a=%r, b=%r, nfev=%d, ifail=%d)" % (
            self.x, self.a, self.b, self.nfev, self.ifail)


def zero(f, x, h=0.1, xtol=1e-12, ftol=0.0):
    """A zero of the continuous function ``f`` near ``x``.

    The library searches outward from ``x`` in steps from ``h`` (up to
    ``x +- 256 |h|``) for a sign change, then narrows the bracket.

    Parameters
    ----------
    f : callable
        ``f(x)`` for a float ``x``, returning a float.
    x : float
        Starting point.
    h : float, optional
        First step of the search; ``x + h != x``.
    xtol : float, optional
        Tolerance on the zero (> 0): half-width ``xtol/2 * max(1, |x|)``.
    ftol : float, optional
        Stop as soon as ``|f(x)| < ftol`` (<= 0: never).

    Returns
    -------
    ZeroResult

    Raises
    ------
    Kiv2Error
        For illegal arguments, no sign change found, a pole, or a non-finite
        value of ``f``.
    Exception
        Whatever ``f`` raised, raised again after the library's call returned.

    Examples
    --------
    >>> import kiv2
    >>> r = kiv2.roots.zero(lambda t: t * t - 2.0, 1.0)
    >>> abs(r.x - 2 ** 0.5) < 1e-10
    True
    """
    guard = Guard(f)
    xx, a, b, ifail = c_double(x), c_double(), c_double(), c_int(-1)
    with Capture() as cap:
        _C05AGF(byref(xx), dbl(h), dbl(xtol), dbl(ftol), guard.c, byref(a), byref(b), None,
                None, byref(ifail))
        guard.raise_pending()
        if ifail.value not in (0, 4):
            raise cap.error("C05AGF", ifail.value)
        message = "\n".join(cap.lines) if ifail.value else ""
    return ZeroResult(xx.value, a.value, b.value, guard.calls, ifail.value, message)
