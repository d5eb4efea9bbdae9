"""Special functions: the gamma function (S14AAF)."""

import warnings

import numpy as np

from ._lib import _lock, declare

__all__ = ["gamma"]

_gamma_array = declare("kiv2_gamma_array")

_CHUNK = 2**30    # elements per library call (its counts are 32-bit)


def _real_array(x, what):
    """X as a float64 array, refusing what NumPy's real ufuncs refuse."""
    if x is None or isinstance(x, (str, bytes)):
        raise TypeError(f"{what} must be a real number or an array of them, "
                        f"not {type(x).__name__}")
    a = np.asarray(x)
    if a.dtype.kind not in "biuf":
        raise TypeError(f"{what} must be a real number or an array of them, "
                        f"not an array of dtype {a.dtype}")
    return np.asarray(a, dtype=np.float64, order="C")


def gamma(x, ifail=None):
    """The gamma function, element by element, in one library call.

    Parameters
    ----------
    x : float or array_like of real numbers
        Arguments (converted to float64).
    ifail : ndarray of int32, optional
        Output array of the shape of ``x``: each element's error number, 0 or
        the library's IFAIL (1: x > 170, Gamma overflows; 2: x < -170, Gamma
        underflows; 3: x too close to zero; 4: x a negative integer, a pole).
        Without it, elements with an error give a ``RuntimeWarning`` naming
        their count.

    Returns
    -------
    float or ndarray
        Gamma(x), a float for a scalar argument.  An element with an error
        holds the library's value for it (the largest value it returns after
        IFAIL 1 or 4, zero after 2, +-1/2.23e-308 after 3); NaN gives NaN.

    Raises
    ------
    TypeError
        For an argument that is not real (None, a string, complex, object).
    ValueError
        For an ``ifail`` array that is not int32 of the shape of ``x``.

    Warns
    -----
    RuntimeWarning
        When elements have an error and no ``ifail`` array was given.

    Examples
    --------
    >>> import numpy as np, kiv2
    >>> kiv2.special.gamma(5.0)
    24.0
    >>> codes = np.empty(3, np.int32)
    >>> kiv2.special.gamma([0.5, -2.0, 4.0], ifail=codes)[2]
    6.0
    >>> codes
    array([0, 4, 0], dtype=int32)
    """
    a = _real_array(x, "x")
    if ifail is not None:
        if not (isinstance(ifail, np.ndarray) and ifail.dtype == np.int32
                and ifail.shape == a.shape and ifail.flags.c_contiguous
                and ifail.flags.writeable):
            raise ValueError(f"ifail must be a writeable C-contiguous int32 array of shape "
                             f"{a.shape}")
        codes = ifail
    else:
        codes = None
    out = np.empty(a.shape)
    xf, yf = a.reshape(-1), out.reshape(-1)
    cf = None if codes is None else codes.reshape(-1)
    failed = 0
    with _lock:
        for s in range(0, xf.size, _CHUNK):
            k = min(_CHUNK, xf.size - s)
            failed += _gamma_array(
                k, xf[s:].ctypes.data, yf[s:].ctypes.data,
                None if cf is None else cf[s:].ctypes.data)
    if failed and codes is None:
        warnings.warn(f"kiv2.special.gamma: {failed} element(s) failed (overflow, "
                      f"underflow, too close to zero or a pole); pass ifail= for the codes",
                      RuntimeWarning, stacklevel=2)
    return float(out) if out.ndim == 0 else out
