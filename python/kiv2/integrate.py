"""Cubature over a ball (D01JAF) and over a simplex (D01PAF)."""

import ctypes
from ctypes import byref, c_double, c_int

import numpy as np

from ._lib import INT_MAX, Capture, count, declare, int_arg, dbl
from ._callback import Guard

__all__ = ["ball", "simplex", "BallResult", "SimplexResult"]

_D01JAF = declare("D01JAF_HOST")
_D01PAF = declare("D01PAF_HOST")


class BallResult:
    """Result of :func:`ball`: ``value``, ``error`` (estimate), ``nfev``, ``ifail``
    (0, or 1-3 when the accuracy was not reached) and the library's ``message``."""

    def __init__(self, value, error, nfev, ifail, message):
        self.value, self.error, self.nfev, self.ifail, self.message = (value, error, nfev,
                                                                      ifail, message)

    def __repr__(self):
        return "BallResult(value=%r, error=%r, nfev=%d, ifail=%d)" % (
            self.value, self.error, self.nfev, self.ifail)


def ball(f, ndim, radius=1.0, *, epsabs=0.0, epsrel=1e-6, method=0, coordinates="cartesian"):
    """Integral of ``f`` over the ball of ``radius`` about the origin in 2 to 4 dimensions.

    Parameters
    ----------
    f : callable
        ``f(x)`` with ``x`` an ndarray of ``ndim`` coordinates, returning a float.
    ndim : int
        2, 3 or 4.
    radius : float, optional
        Radius of the ball (>= 0).
    epsabs, epsrel : float, optional
        Absolute and relative accuracy wanted.
    method : int, optional
        The library's METHOD: 0 automatic; 1, 2 centre at the lattice origin; 3, 4
        boundary at the origin (radial integrands); 5, 6 both ends mapped to infinity.
    coordinates : {"cartesian", "polar", "radial"}, optional
        What ``f`` receives: Cartesian coordinates, polar ones (radius, then the
        angles), or the radius alone (methods 3 and 4).

    Returns
    -------
    BallResult

    Raises
    ------
    Kiv2Error
        For illegal arguments (IFAIL 4) or a non-finite value of ``f`` (IFAIL 5).
    Exception
        Whatever ``f`` raised, raised again after the library's call returned.

    Examples
    --------
    >>> import kiv2
    >>> r = kiv2.integrate.ball(lambda x: 1.0, 3)
    >>> abs(r.value - 4.18879020478639) < 1e-6
    True
    """
    ndim = count(ndim, "ndim")
    method = count(method, "method", low=-INT_MAX)
    icoord = {"cartesian": 0, "polar": 1, "radial": 2}.get(coordinates)
    if icoord is None:
        raise ValueError('coordinates must be "cartesian", "polar" or "radial"')
    guard = Guard(f, ndim=True)
    result, errest, nfun, ifail = c_double(), c_double(), c_int(), c_int(-1)
    with Capture() as cap:
        _D01JAF(guard.c, int_arg(ndim, "NDIM"), dbl(radius), dbl(epsabs), dbl(epsrel),
                int_arg(method, "METHOD"), int_arg(icoord, "ICOORD"), byref(result),
                byref(errest), byref(nfun), None, None, byref(ifail))
        guard.raise_pending()
        if ifail.value in (4, 5):
            raise cap.error("D01JAF", ifail.value)
        message = "\n".join(cap.lines) if ifail.value else ""
    return BallResult(result.value, errest.value, nfun.value, ifail.value, message)


class SimplexResult:
    """Result of :func:`simplex`: ``value`` (the highest order), ``error``
    (difference of the last two orders), ``values`` (every order's estimate)."""

    def __init__(self, values, error):
        self.values = values
        self.value = float(values[-1])
        self.error = error

    def __repr__(self):
        return "SimplexResult(value=%r, error=%r)" % (self.value, self.error)


def simplex(f, vertices, maxorder=5):
    """Integral of ``f`` over a simplex by extrapolated lattice sums.

    Parameters
    ----------
    f : callable
        ``f(x)`` with ``x`` an ndarray of ``ndim`` coordinates.
    vertices : array_like, shape (ndim + 1, ndim)
        The vertices, one per row; ``ndim >= 2``.
    maxorder : int, optional
        Number of orders; the estimate of order k is exact for polynomials of
        degree 2k - 1.

    Returns
    -------
    SimplexResult

    Raises
    ------
    Kiv2Error
        For illegal arguments, a degenerate simplex, or a non-finite value of ``f``.
    Exception
        Whatever ``f`` raised, raised again after the library's call returned.

    Examples
    --------
    >>> import kiv2
    >>> r = kiv2.integrate.simplex(lambda x: x[0] * x[1], [[0, 0], [1, 0], [0, 1]], 3)
    >>> abs(r.value - 1 / 24) < 1e-14
    True
    """
    maxord = count(maxorder, "maxorder", low=1)
    v = np.asarray(vertices, dtype=np.float64)
    if v.ndim != 2 or v.shape[0] != v.shape[1] + 1:
        raise ValueError(f"vertices must have shape (ndim + 1, ndim), got {v.shape}")
    ndim = v.shape[1]
    iv1, iv2 = ndim + 1, 2 * ndim + 2
    # Column-major IV1 x IV2: column j holds vertex j; the rest is the routine's.
    vertex = np.zeros((iv2, iv1))
    vertex[:ndim + 1, :ndim] = v
    values = np.zeros(max(maxord, 1))
    minord, errest, ifail = c_int(0), c_double(), c_int(-1)
    guard = Guard(f, ndim=True)
    with Capture() as cap:
        _D01PAF(int_arg(ndim, "NDIM"), vertex.ctypes.data, int_arg(iv1, "IV1"),
                int_arg(iv2, "IV2"), guard.c, byref(minord), int_arg(maxord, "MAXORD"),
                values.ctypes.data, byref(errest), None, None, byref(ifail))
        guard.raise_pending()
        if ifail.value:
            raise cap.error("D01PAF", ifail.value)
    return SimplexResult(values[:maxord], errest.value)
