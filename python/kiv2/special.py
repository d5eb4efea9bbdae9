"""Special functions: the gamma function (S14AAF)."""

import ctypes

import numpy as np

from ._lib import call, declare, dbl

__all__ = ["gamma"]

_S14AAF = declare("S14AAF_HOST", 2, restype=ctypes.c_double)


def gamma(x):
    """The gamma function, element by element.

    Parameters
    ----------
    x : float or array_like
        Arguments; every one must avoid the library's error cases.

    Returns
    -------
    float or ndarray
        Gamma(x), a float for a scalar argument.

    Raises
    ------
    Kiv2Error
        For an argument where Gamma overflows (x > 170) or underflows (x < -170),
        is too close to 0, or is a pole (a negative integer), with the library's
        message.

    Examples
    --------
    >>> import kiv2
    >>> kiv2.special.gamma(5.0)
    24.0
    """
    a = np.asarray(x, dtype=np.float64)
    out = np.empty_like(a)
    flat, res = a.reshape(-1), out.reshape(-1)
    for i in range(flat.size):
        res[i] = call("S14AAF", _S14AAF, dbl(flat[i]))
    return float(out) if out.ndim == 0 else out
