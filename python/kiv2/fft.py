"""Discrete Fourier transforms with the signatures of :mod:`scipy.fft`.

Every transform is computed by the library: complex transforms along one
axis of a multi-dimensional array by C06PFF, real and Hermitian transforms
by C06PPF, the DCT and DST of types 1 to 3 by C06RBF, C06RAF, C06RDF and
C06RCF.  The library scales every transform by 1/sqrt(n); the functions
here rescale to the requested ``norm``.  Single precision is computed in
double and returned in single precision, as SciPy does.

``backend`` makes these functions the implementation of ``scipy.fft``::

    import scipy.fft, kiv2
    with scipy.fft.set_backend(kiv2.fft.backend):
        y = scipy.fft.fft(x)

Where the library has no transform (extended precision, DCT and DST of
type 4, the fast Hankel transform) the backend returns ``NotImplemented``
and SciPy falls back to its next backend.
"""

import ctypes
import math
import operator
import os
from numbers import Number

import numpy as np

from . import _lib
from ._lib import call, declare, int_arg

__all__ = ["fft", "ifft", "fft2", "ifft2", "fftn", "ifftn", "rfft", "irfft", "rfft2",
           "irfft2", "rfftn", "irfftn", "hfft", "ihfft", "hfft2", "ihfft2", "hfftn",
           "ihfftn", "dct", "idct", "dst", "idst", "dctn", "idctn", "dstn", "idstn",
           "backend", "backend_calls"]

_C06PFF = declare("C06PFF_HOST")
_C06PPF = declare("C06PPF_HOST")
_C06RAF = declare("C06RAF_HOST")
_C06RBF = declare("C06RBF_HOST")
_C06RCF = declare("C06RCF_HOST")
_C06RDF = declare("C06RDF_HOST")


class NoTransform(NotImplementedError):
    """The library has no transform for this request (the backend falls back)."""


# --- arguments, as scipy.fft reads them -------------------------------------

def _asfarray(x):
    """The input as a native floating array: float16 becomes float32, integers float64."""
    if not hasattr(x, "dtype"):
        x = np.asarray(x)
    if x.dtype == np.float16:
        return np.asarray(x, np.float32)
    if x.dtype.kind not in "fc":
        return np.asarray(x, np.float64)
    if x.dtype in (np.longdouble, np.clongdouble) and x.dtype.itemsize > 8 * (
            2 if x.dtype.kind == "c" else 1):
        raise NoTransform("extended precision")
    return np.asarray(x, x.dtype.newbyteorder("="))


def _norm_scale(norm, forward, n):
    """The factor of the transform of total length N relative to the unnormalised one."""
    if norm is None or norm == "backward":
        return 1.0 if forward else 1.0 / n
    if norm == "ortho":
        return 1.0 / math.sqrt(n)
    if norm == "forward":
        return 1.0 / n if forward else 1.0
    raise ValueError(f'Invalid norm value {norm!r}, should be "backward", "ortho" or "forward"')


def _check_workers(workers):
    # The library is single-threaded; the argument is checked as SciPy checks
    # it (negative counts back from the number of CPUs) and not used.
    if workers is None:
        return
    w = operator.index(workers)
    if w == 0:
        raise ValueError("workers must not be zero")
    if w < 0 and w + (os.cpu_count() or 1) + 1 <= 0:
        raise ValueError(f"workers value out of range; got {w}, must not be less than "
                         f"{-(os.cpu_count() or 1)}")


def _check_plan(plan):
    if plan is not None:
        raise NotImplementedError("Passing a precomputed plan is not yet supported by "
                                  "scipy.fft functions")


def _iterable_of_int(x, name):
    if isinstance(x, Number):
        x = (x,)
    try:
        return [operator.index(a) for a in x]
    except TypeError as e:
        raise ValueError(f"{name} must be a scalar or iterable of integers") from e


def _shape_and_axes(x, s, axes):
    if axes is not None:
        axes = [a + x.ndim if a < 0 else a for a in _iterable_of_int(axes, "axes")]
        if any(a >= x.ndim or a < 0 for a in axes):
            raise ValueError("axes exceeds dimensionality of input")
        if len(set(axes)) != len(axes):
            raise ValueError("all axes must be unique")
    if s is not None:
        s = _iterable_of_int(s, "shape")
        if axes and len(axes) != len(s):
            raise ValueError("when given, axes and shape arguments have to be of the same "
                             "length")
        if axes is None:
            if len(s) > x.ndim:
                raise ValueError("shape requires more axes than are present")
            axes = list(range(x.ndim - len(s), x.ndim))
        s = [x.shape[a] if n == -1 else n for n, a in zip(s, axes)]
    elif axes is None:
        s, axes = list(x.shape), list(range(x.ndim))
    else:
        s = [x.shape[a] for a in axes]
    if any(n < 1 for n in s):
        raise ValueError(f"invalid number of data points ({s}) specified")
    for n in s:
        _check_length(n, "s")
    return s, axes


def _check_length(n, what):
    """A transform length the library's 32-bit counts take, before anything is allocated."""
    if n > _lib.INT_MAX // 2 - 16:
        raise ValueError(f"{what} = {n} is larger than the library's transforms take "
                         f"({_lib.INT_MAX // 2 - 16} along an axis)")


def _fix_shape(x, shape, axes):
    """X cut or zero-padded to SHAPE along AXES."""
    index = [slice(None)] * x.ndim
    pad = False
    for n, ax in zip(shape, axes):
        index[ax] = slice(0, min(n, x.shape[ax]))
        pad = pad or x.shape[ax] < n
    index = tuple(index)
    if not pad:
        return x[index]
    s = list(x.shape)
    for n, ax in zip(shape, axes):
        s[ax] = n
    z = np.zeros(s, x.dtype)
    z[index] = x[index]
    return z


def _fix_n(x, n, axis):
    axis = _axis(x, axis)
    if n is None:
        if x.shape[axis] < 1:
            raise ValueError(f"invalid number of data points ({x.shape[axis]}) specified")
        return x, axis
    n = operator.index(n)
    if n < 1:
        raise ValueError(f"invalid number of data points ({n}) specified")
    _check_length(n, "n")
    return _fix_shape(x, (n,), (axis,)), axis


def _axis(x, axis):
    axis = operator.index(axis)
    if not -x.ndim <= axis < x.ndim:
        raise ValueError("axes exceeds dimensionality of input")
    return axis % x.ndim


def _single(x):
    return x.dtype in (np.float32, np.complex64)


# --- the library calls -------------------------------------------------------

# The body of C06PFF, called directly: the host wrapper poisons the whole work
# array on every call, and the body keeps its tables in the work array between
# calls of the same length, which the package keeps here (used under the lock).
_C06PFF_BODY = _lib.declare("C06PFF")
_C06PFF_LWORK = _lib.declare("kiv2_c06pff_lwork")
_RECORD = ctypes.create_string_buffer(201)
_works = {}          # (length, LWORK) -> work array, the most recent few
_KEPT_MAX = 2**22    # complex elements


def _work(n, lwork):
    """The kept work array for transforms of length N (its table serves both
    directions)."""
    key = (n, lwork)
    w = _works.pop(key, None)
    if w is None:
        w = np.empty(lwork, np.complex128)
        # At most four kept, and the older ones only while all fit in 64 MiB.
        while _works and (len(_works) >= 4 or
                          sum(v.size for v in _works.values()) + lwork > _KEPT_MAX):
            _works.pop(next(iter(_works)))
    _works[key] = w            # the most recent last
    return w


def _address(a):
    """The address of a writeable, non-empty array's data (cheaper than .ctypes.data)."""
    return ctypes.addressof(ctypes.c_char.from_buffer(a))


def _c2c_axis(a, axis, forward):
    """Transforms the complex128 C-ordered array A along AXIS in place (scale 1/sqrt(n))."""
    n = a.shape[axis]
    if a.size == 0 or n == 1:
        return
    # In the library's column-major view the dimensions come in reverse order.
    nd = np.array(a.shape[::-1], dtype=np.int32)
    lwork = _C06PFF_LWORK(a.ndim, a.ndim - axis, _address(nd))
    if lwork > _lib.INT_MAX:
        raise ValueError(f"x has {a.size} elements; along an axis of length {n} the library's "
                         f"transform needs a workspace of {lwork}, beyond its 32-bit lengths")
    with _lib.Capture() as cap:
        work = _work(n, lwork)
        ifail = ctypes.c_int(-1)
        _C06PFF_BODY(0, b"F" if forward else b"B", a.ndim, a.ndim - axis, _address(nd),
                     a.size, _address(a), _address(work), lwork, _RECORD,
                     ctypes.byref(ifail), 1, 200)
        if ifail.value != 0:
            raise cap.error("C06PFF", ifail.value)


def _rows(x, axis, n, cols, first=0, dtype=np.float64):
    """X (length N along AXIS) as the library's row storage: the M sequences
    run along the second index of a (COLS, M) array, from row FIRST on."""
    xt = np.moveaxis(x, axis, 0)
    rest = xt.shape[1:]
    m = int(np.prod(rest, dtype=np.int64))
    buf = np.zeros((cols, m), dtype)
    buf[first:first + n] = xt.reshape(n, m)
    return buf, rest


def _unrows(rows, rest, axis):
    return np.moveaxis(rows.reshape((rows.shape[0],) + rest), 0, axis)


def _c06ppf(buf, n, forward):
    m = buf.shape[1]
    work = np.empty(2 * n + (n + 2) * m)
    call("C06PPF", _C06PPF, b"F" if forward else b"B", int_arg(m, "M"), int_arg(n, "N"),
         buf.ctypes.data, work.ctypes.data, lens=(1,))


def _r2c_axis(x, axis):
    """Real float64 X to its half spectrum along AXIS (scale 1/sqrt(n))."""
    n = x.shape[axis]
    h = n // 2 + 1
    buf, rest = _rows(x, axis, n, n + 2)
    if buf.size == 0:
        return _unrows(np.zeros((h, 0), np.complex128), rest, axis)
    _c06ppf(buf, n, True)
    if buf.shape[1] == 1:
        out = buf[:2 * h].reshape(-1).view(np.complex128).reshape(h, 1)
    else:
        out = np.empty((h, buf.shape[1]), np.complex128)
        out.real = buf[0:2 * h:2]
        out.imag = buf[1:2 * h:2]
    return _unrows(out, rest, axis)


def _c2r_axis(z, axis, n):
    """Half spectrum Z (n//2+1 values along AXIS) to N real values (scale 1/sqrt(n))."""
    h = n // 2 + 1
    zt = np.moveaxis(z, axis, 0)
    rest = zt.shape[1:]
    m = int(np.prod(rest, dtype=np.int64))
    buf = np.zeros((n + 2, m))
    if m == 0:
        return _unrows(buf[:n], rest, axis)
    zt = zt.reshape(h, m)
    buf[0:2 * h:2] = zt.real
    buf[1:2 * h:2] = zt.imag
    _c06ppf(buf, n, False)
    return _unrows(buf[:n], rest, axis)


# --- complex transforms --------------------------------------------------------

def _c2cn(forward, x, s, axes, norm, workers, plan, one_axis=None):
    _check_plan(plan)
    _check_workers(workers)
    tmp = _asfarray(x)
    single = _single(tmp)
    if one_axis is not None:
        n, axis = one_axis
        tmp, axis = _fix_n(tmp, n, axis)
        shape, axes = [tmp.shape[axis]], [axis]
    else:
        shape, axes = _shape_and_axes(tmp, s, axes)
        if len(axes) == 0:
            return x
        tmp = _fix_shape(tmp, shape, axes)
    total = math.prod(shape)
    scale = _norm_scale(norm, forward, total) * math.sqrt(total)
    # The scale comes after the transform, in place: scaling the input in the
    # copy would save that pass, but rounds differently, and a transform
    # along several axes must agree with the transforms along each one.
    a = np.array(tmp, dtype=np.complex128, order="C", copy=True)
    for ax in axes:
        _c2c_axis(a, ax, forward)
    if scale != 1.0:
        np.multiply(a, scale, out=a)
    return a.astype(np.complex64) if single else a


def fft(x, n=None, axis=-1, norm=None, overwrite_x=False, workers=None, *, plan=None):
    """One-dimensional discrete Fourier transform.

    Parameters
    ----------
    x : array_like
        Input array, real or complex.
    n : int, optional
        Length of the transformed axis; the input is cut or zero-padded to it.
    axis : int, optional
        Axis over which to compute the transform (default last).
    norm : {"backward", "ortho", "forward"}, optional
        Normalisation mode, as in :func:`scipy.fft.fft`.
    overwrite_x : bool, optional
        Accepted for compatibility; the input is never changed.
    workers : int, optional
        Accepted for compatibility; the library runs on one thread.
    plan : None
        Must be None.

    Returns
    -------
    out : complex ndarray
        The transform, complex64 for single-precision input, else complex128.

    Examples
    --------
    >>> import numpy as np, kiv2
    >>> kiv2.fft.fft([1.0, 2.0, 3.0, 4.0])
    array([10.+0.j, -2.+2.j, -2.+0.j, -2.-2.j])
    """
    return _c2cn(True, x, None, None, norm, workers, plan, one_axis=(n, axis))


def ifft(x, n=None, axis=-1, norm=None, overwrite_x=False, workers=None, *, plan=None):
    """One-dimensional inverse discrete Fourier transform.

    Parameters and returns as :func:`fft`; with the default ``norm`` the result is
    scaled by 1/n.

    Examples
    --------
    >>> import kiv2
    >>> kiv2.fft.ifft(kiv2.fft.fft([1.0, 2.0, 3.0])).real
    array([1., 2., 3.])
    """
    return _c2cn(False, x, None, None, norm, workers, plan, one_axis=(n, axis))


def fftn(x, s=None, axes=None, norm=None, overwrite_x=False, workers=None, *, plan=None):
    """N-dimensional discrete Fourier transform.

    Parameters
    ----------
    x : array_like
        Input array.
    s : sequence of ints, optional
        Shape of the transformed axes (-1 keeps an axis's length).
    axes : sequence of ints, optional
        Axes to transform (default all, or the last ``len(s)``).
    norm, overwrite_x, workers, plan
        As :func:`fft`.

    Returns
    -------
    out : complex ndarray

    Examples
    --------
    >>> import numpy as np, kiv2
    >>> kiv2.fft.fftn(np.ones((2, 3)))[0, 0]
    (6+0j)
    """
    return _c2cn(True, x, s, axes, norm, workers, plan)


def ifftn(x, s=None, axes=None, norm=None, overwrite_x=False, workers=None, *, plan=None):
    """N-dimensional inverse discrete Fourier transform; arguments as :func:`fftn`.

    Examples
    --------
    >>> import numpy as np, kiv2
    >>> np.allclose(kiv2.fft.ifftn(np.full((2, 2), 4.0)), [[4, 0], [0, 0]])
    True
    """
    return _c2cn(False, x, s, axes, norm, workers, plan)


def fft2(x, s=None, axes=(-2, -1), norm=None, overwrite_x=False, workers=None, *, plan=None):
    """Two-dimensional discrete Fourier transform: :func:`fftn` over ``axes``.

    Examples
    --------
    >>> import numpy as np, kiv2
    >>> kiv2.fft.fft2(np.eye(2)).real
    array([[2., 0.],
           [0., 2.]])
    """
    return _c2cn(True, x, s, axes, norm, workers, plan)


def ifft2(x, s=None, axes=(-2, -1), norm=None, overwrite_x=False, workers=None, *, plan=None):
    """Two-dimensional inverse discrete Fourier transform: :func:`ifftn` over ``axes``.

    Examples
    --------
    >>> import numpy as np, kiv2
    >>> kiv2.fft.ifft2(kiv2.fft.fft2(np.eye(2))).real
    array([[1., 0.],
           [0., 1.]])
    """
    return _c2cn(False, x, s, axes, norm, workers, plan)


# --- real and Hermitian transforms ----------------------------------------------

def _real_input(tmp):
    if not np.isrealobj(tmp):
        raise TypeError("x must be a real sequence")


def _r2cn(forward, x, s, axes, norm, workers, plan, one_axis=None):
    """rfftn (FORWARD) or ihfftn: the real transform along the last axis, then complex."""
    _check_plan(plan)
    _check_workers(workers)
    tmp = _asfarray(x)
    _real_input(tmp)
    single = _single(tmp)
    if one_axis is not None:
        n, axis = one_axis
        tmp, axis = _fix_n(tmp, n, axis)
        shape, axes = [tmp.shape[axis]], [axis]
    else:
        shape, axes = _shape_and_axes(tmp, s, axes)
        tmp = _fix_shape(tmp, shape, axes)
        if len(axes) == 0:
            raise ValueError("at least 1 axis must be transformed")
    _norm_scale(norm, forward, 1)
    a = _r2c_axis(np.asarray(tmp, np.float64), axes[-1])
    if not forward:
        a = np.conj(a)
    if len(axes) > 1:
        a = np.array(a, np.complex128, order="C")
        for ax in axes[:-1]:
            _c2c_axis(a, ax, forward)
    total = math.prod(shape)
    scale = _norm_scale(norm, forward, total) * math.sqrt(total)
    if scale != 1.0:
        a = a * scale
    return a.astype(np.complex64) if single else a


def _c2rn(forward, x, s, axes, norm, workers, plan, one_axis=None):
    """irfftn (not FORWARD) or hfftn: complex transforms, then the real one on the last axis."""
    _check_plan(plan)
    _check_workers(workers)
    tmp = _asfarray(x)
    single = _single(tmp)
    if one_axis is not None:
        n, axis = one_axis
        axis = _axis(tmp, axis)
        if n is None:
            n = (tmp.shape[axis] - 1) * 2
            if n < 1:
                raise ValueError(f"Invalid number of data points ({n}) specified")
        else:
            n = operator.index(n)
            if n < 1:
                raise ValueError(f"invalid number of data points ({n}) specified")
        shape, axes = [n], [axis]
    else:
        noshape = s is None
        shape, axes = _shape_and_axes(tmp, s, axes)
        if len(axes) == 0:
            raise ValueError("at least 1 axis must be transformed")
        if noshape:
            shape[-1] = (tmp.shape[axes[-1]] - 1) * 2
            if shape[-1] < 1:
                raise ValueError(f"Invalid number of data points ({shape[-1]}) specified")
    _norm_scale(norm, forward, 1)
    last = shape[-1]
    half = list(shape)
    half[-1] = last // 2 + 1
    tmp = _fix_shape(tmp, half, axes)
    a = np.array(tmp, np.complex128, order="C", copy=True)
    if forward:
        np.conjugate(a, out=a)
    for ax in axes[:-1]:
        _c2c_axis(a, ax, False)
    out = _c2r_axis(a, axes[-1], last)
    total = math.prod(shape)
    scale = _norm_scale(norm, forward, total) * math.sqrt(total)
    if scale != 1.0:
        out = out * scale
    return out.astype(np.float32) if single else out


def rfft(x, n=None, axis=-1, norm=None, overwrite_x=False, workers=None, *, plan=None):
    """Discrete Fourier transform of real input: the n//2+1 non-negative frequencies.

    Parameters
    ----------
    x : array_like
        Real input.
    n, axis, norm, overwrite_x, workers, plan
        As :func:`fft`.

    Returns
    -------
    out : complex ndarray
        The half spectrum along ``axis``.

    Raises
    ------
    TypeError
        If ``x`` is complex.

    Examples
    --------
    >>> import kiv2
    >>> kiv2.fft.rfft([1.0, 2.0, 3.0, 4.0])
    array([10.+0.j, -2.+2.j, -2.+0.j])
    """
    return _r2cn(True, x, None, None, norm, workers, plan, one_axis=(n, axis))


def irfft(x, n=None, axis=-1, norm=None, overwrite_x=False, workers=None, *, plan=None):
    """Inverse of :func:`rfft`: n real values from a half spectrum.

    Parameters
    ----------
    x : array_like
        The half spectrum.
    n : int, optional
        Length of the output (default ``2 * (m - 1)`` for ``m`` input values).
    axis, norm, overwrite_x, workers, plan
        As :func:`fft`.

    Returns
    -------
    out : real ndarray

    Examples
    --------
    >>> import kiv2
    >>> kiv2.fft.irfft(kiv2.fft.rfft([1.0, 2.0, 3.0]), n=3)
    array([1., 2., 3.])
    """
    return _c2rn(False, x, None, None, norm, workers, plan, one_axis=(n, axis))


def hfft(x, n=None, axis=-1, norm=None, overwrite_x=False, workers=None, *, plan=None):
    """Transform of a Hermitian-symmetric signal given by its first half: a real spectrum.

    Arguments as :func:`irfft`.

    Examples
    --------
    >>> import kiv2
    >>> kiv2.fft.hfft([1.0, 0.0, 0.0], n=4)
    array([1., 1., 1., 1.])
    """
    return _c2rn(True, x, None, None, norm, workers, plan, one_axis=(n, axis))


def ihfft(x, n=None, axis=-1, norm=None, overwrite_x=False, workers=None, *, plan=None):
    """Inverse of :func:`hfft`: the first half of the Hermitian spectrum of real input.

    Arguments as :func:`rfft`.

    Examples
    --------
    >>> import kiv2
    >>> kiv2.fft.ihfft([1.0, 1.0, 1.0, 1.0]).real
    array([1., 0., 0.])
    """
    return _r2cn(False, x, None, None, norm, workers, plan, one_axis=(n, axis))


def rfftn(x, s=None, axes=None, norm=None, overwrite_x=False, workers=None, *, plan=None):
    """N-dimensional transform of real input (half spectrum along the last axis).

    Arguments as :func:`fftn`.

    Examples
    --------
    >>> import numpy as np, kiv2
    >>> kiv2.fft.rfftn(np.ones((2, 4))).shape
    (2, 3)
    """
    return _r2cn(True, x, s, axes, norm, workers, plan)


def irfftn(x, s=None, axes=None, norm=None, overwrite_x=False, workers=None, *, plan=None):
    """Inverse of :func:`rfftn`.

    Arguments as :func:`fftn`; ``s[-1]`` is the length of the real output's last axis.

    Examples
    --------
    >>> import numpy as np, kiv2
    >>> kiv2.fft.irfftn(kiv2.fft.rfftn(np.ones((2, 4))), s=(2, 4))
    array([[1., 1., 1., 1.],
           [1., 1., 1., 1.]])
    """
    return _c2rn(False, x, s, axes, norm, workers, plan)


def rfft2(x, s=None, axes=(-2, -1), norm=None, overwrite_x=False, workers=None, *, plan=None):
    """Two-dimensional :func:`rfftn`.

    Examples
    --------
    >>> import numpy as np, kiv2
    >>> kiv2.fft.rfft2(np.ones((2, 2)))
    array([[4.+0.j, 0.+0.j],
           [0.+0.j, 0.+0.j]])
    """
    return _r2cn(True, x, s, axes, norm, workers, plan)


def irfft2(x, s=None, axes=(-2, -1), norm=None, overwrite_x=False, workers=None, *, plan=None):
    """Two-dimensional :func:`irfftn`.

    Examples
    --------
    >>> import numpy as np, kiv2
    >>> kiv2.fft.irfft2(np.array([[4.0, 0.0], [0.0, 0.0]]), s=(2, 2))
    array([[1., 1.],
           [1., 1.]])
    """
    return _c2rn(False, x, s, axes, norm, workers, plan)


def hfftn(x, s=None, axes=None, norm=None, overwrite_x=False, workers=None, *, plan=None):
    """N-dimensional :func:`hfft`.

    Examples
    --------
    >>> import numpy as np, kiv2
    >>> kiv2.fft.hfftn(np.array([[1.0, 0.0]]), s=(1, 2))
    array([[1., 1.]])
    """
    return _c2rn(True, x, s, axes, norm, workers, plan)


def ihfftn(x, s=None, axes=None, norm=None, overwrite_x=False, workers=None, *, plan=None):
    """N-dimensional :func:`ihfft`.

    Examples
    --------
    >>> import numpy as np, kiv2
    >>> kiv2.fft.ihfftn(np.ones((1, 2))).real
    array([[1., 0.]])
    """
    return _r2cn(False, x, s, axes, norm, workers, plan)


def hfft2(x, s=None, axes=(-2, -1), norm=None, overwrite_x=False, workers=None, *, plan=None):
    """Two-dimensional :func:`hfftn`.

    Examples
    --------
    >>> import numpy as np, kiv2
    >>> kiv2.fft.hfft2(np.array([[1.0, 0.0]]), s=(1, 2))
    array([[1., 1.]])
    """
    return _c2rn(True, x, s, axes, norm, workers, plan)


def ihfft2(x, s=None, axes=(-2, -1), norm=None, overwrite_x=False, workers=None, *, plan=None):
    """Two-dimensional :func:`ihfftn`.

    Examples
    --------
    >>> import numpy as np, kiv2
    >>> kiv2.fft.ihfft2(np.ones((1, 2))).real
    array([[1., 0.]])
    """
    return _r2cn(False, x, s, axes, norm, workers, plan)


# --- DCT and DST ----------------------------------------------------------------

def _r2r_axis(kind, type, x, axis, norm, orthogonalize):
    """The unnormalised DCT/DST of real float64 X along AXIS, then NORM applied.

    The library's transforms and their factor c relative to SciPy's
    unnormalised definitions: DCT-I C06RBF on n-1 intervals (1/sqrt(2(n-1))),
    DST-I C06RAF on n+1 intervals (1/sqrt(2(n+1))), the type 2 transforms as
    the backward quarter-wave transforms C06RDF/C06RCF (1/sqrt(n)), the type 3
    ones as the forward (1/(2 sqrt(n)))."""
    n = x.shape[axis]
    if type == 1 and kind == "dct":
        if n < 2:
            raise ValueError("DCT-I is not defined for size < 2")
        nlib, neff, cols, c = n - 1, n - 1, n + 2, 1.0 / math.sqrt(2.0 * (n - 1))
    elif type == 1:
        nlib, neff, cols, c = n + 1, n + 1, n + 3, 1.0 / math.sqrt(2.0 * (n + 1))
    elif type in (2, 3):
        nlib, neff, cols = n, n, n + 2
        c = 1.0 / math.sqrt(n) if type == 2 else 0.5 / math.sqrt(n)
    elif type == 4:
        raise NoTransform("DCT/DST of type 4")
    else:
        raise ValueError("invalid type")
    if norm is None or norm == "backward":
        factor = 1.0
    elif norm == "ortho":
        factor = 1.0 / math.sqrt(2.0 * neff)
    elif norm == "forward":
        factor = 1.0 / (2.0 * neff)
    else:
        raise ValueError(f'Invalid norm value {norm!r}, should be "backward", "ortho" or '
                         '"forward"')
    if orthogonalize is None:
        orthogonalize = norm == "ortho"
    buf, rest = _rows(x, axis, n, cols)
    if orthogonalize and type in (1, 3):
        r2 = math.sqrt(2.0)
        if kind == "dct":
            buf[0] *= r2
        if type == 1 and kind == "dct" or type == 3 and kind == "dst":
            buf[n - 1] *= r2
    if buf.size:
        m = buf.shape[1]
        work = np.empty(2 * nlib + (nlib + 2) * m)
        if type == 1:
            fn, name = (_C06RBF, "C06RBF") if kind == "dct" else (_C06RAF, "C06RAF")
            call(name, fn, int_arg(m, "M"), int_arg(nlib, "N"), buf.ctypes.data,
                 work.ctypes.data)
        else:
            fn, name = (_C06RDF, "C06RDF") if kind == "dct" else (_C06RCF, "C06RCF")
            call(name, fn, b"B" if type == 2 else b"F", int_arg(m, "M"), int_arg(nlib, "N"),
                 buf.ctypes.data, work.ctypes.data, lens=(1,))
    out = buf[:n]
    out *= factor / c
    if orthogonalize and type in (1, 2):
        r2 = math.sqrt(2.0)
        if kind == "dct":
            out[0] /= r2
        if type == 1 and kind == "dct" or type == 2 and kind == "dst":
            out[n - 1] /= r2
    return _unrows(out, rest, axis)


_INVERSE_TYPE = {1: 1, 2: 3, 3: 2, 4: 4}
_SWAP_NORM = {None: "forward", "backward": "forward", "ortho": "ortho", "forward": "backward"}


def _r2r(kind, forward, x, type, s, axes, norm, workers, orthogonalize, one_axis=None):
    _check_workers(workers)
    tmp = _asfarray(x)
    type = operator.index(type)
    if type not in (1, 2, 3, 4):
        raise ValueError("invalid type")
    if not forward:
        type = _INVERSE_TYPE[type]
        if norm not in _SWAP_NORM:
            _norm_scale(norm, True, 1)
        norm = _SWAP_NORM[norm]
    if one_axis is not None:
        n, axis = one_axis
        tmp, axis = _fix_n(tmp, n, axis)
        axes = [axis]
    else:
        shape, axes = _shape_and_axes(tmp, s, axes)
        if len(axes) == 0:
            return x
        tmp = _fix_shape(tmp, shape, axes)
    single = _single(tmp)
    parts = [tmp.real, tmp.imag] if np.iscomplexobj(tmp) else [tmp]
    results = []
    for part in parts:
        a = np.asarray(part, np.float64)
        for ax in axes:
            a = _r2r_axis(kind, type, a, ax, norm, orthogonalize)
        results.append(a)
    out = results[0] if len(results) == 1 else results[0] + 1j * results[1]
    if single:
        out = out.astype(np.complex64 if np.iscomplexobj(out) else np.float32)
    return out


def dct(x, type=2, n=None, axis=-1, norm=None, overwrite_x=False, workers=None,
        orthogonalize=None):
    """Discrete cosine transform of types 1, 2 and 3.

    Parameters
    ----------
    x : array_like
        Input; a complex input has its real and imaginary parts transformed apart.
    type : {1, 2, 3}, optional
        Type of the DCT (default 2). The library has no type 4.
    n : int, optional
        Length of the transform; the input is cut or zero-padded to it.
    axis : int, optional
        Axis along which the transform is computed (default last).
    norm : {"backward", "ortho", "forward"}, optional
        Normalisation mode, as in :func:`scipy.fft.dct`.
    overwrite_x, workers
        Accepted for compatibility.
    orthogonalize : bool, optional
        Whether to use the orthogonalised variant (default: when ``norm="ortho"``).

    Returns
    -------
    y : ndarray
        The transform, in the input's precision.

    Raises
    ------
    NotImplementedError
        For type 4.

    Examples
    --------
    >>> import kiv2
    >>> kiv2.fft.dct([1.0, 1.0, 1.0])
    array([6., 0., 0.])
    """
    return _r2r("dct", True, x, type, None, None, norm, workers, orthogonalize, (n, axis))


def idct(x, type=2, n=None, axis=-1, norm=None, overwrite_x=False, workers=None,
         orthogonalize=None):
    """Inverse discrete cosine transform; arguments as :func:`dct`.

    Examples
    --------
    >>> import kiv2
    >>> kiv2.fft.idct(kiv2.fft.dct([1.0, 2.0, 3.0]))
    array([1., 2., 3.])
    """
    return _r2r("dct", False, x, type, None, None, norm, workers, orthogonalize, (n, axis))


def dst(x, type=2, n=None, axis=-1, norm=None, overwrite_x=False, workers=None,
        orthogonalize=None):
    """Discrete sine transform of types 1, 2 and 3; arguments as :func:`dct`.

    Examples
    --------
    >>> import kiv2
    >>> kiv2.fft.dst([1.0, 0.0, 0.0], type=1)
    array([1.41421356, 2.        , 1.41421356])
    """
    return _r2r("dst", True, x, type, None, None, norm, workers, orthogonalize, (n, axis))


def idst(x, type=2, n=None, axis=-1, norm=None, overwrite_x=False, workers=None,
         orthogonalize=None):
    """Inverse discrete sine transform; arguments as :func:`dct`.

    Examples
    --------
    >>> import kiv2
    >>> kiv2.fft.idst(kiv2.fft.dst([1.0, 2.0, 3.0]))
    array([1., 2., 3.])
    """
    return _r2r("dst", False, x, type, None, None, norm, workers, orthogonalize, (n, axis))


def dctn(x, type=2, s=None, axes=None, norm=None, overwrite_x=False, workers=None,
         orthogonalize=None):
    """Multidimensional DCT: :func:`dct` along each of ``axes``; ``s`` as in :func:`fftn`.

    Examples
    --------
    >>> import numpy as np, kiv2
    >>> kiv2.fft.dctn(np.ones((2, 2)))
    array([[16.,  0.],
           [ 0.,  0.]])
    """
    return _r2r("dct", True, x, type, s, axes, norm, workers, orthogonalize)


def idctn(x, type=2, s=None, axes=None, norm=None, overwrite_x=False, workers=None,
          orthogonalize=None):
    """Multidimensional inverse DCT; arguments as :func:`dctn`.

    Examples
    --------
    >>> import numpy as np, kiv2
    >>> np.allclose(kiv2.fft.idctn(kiv2.fft.dctn(np.eye(2))), np.eye(2))
    True
    """
    return _r2r("dct", False, x, type, s, axes, norm, workers, orthogonalize)


def dstn(x, type=2, s=None, axes=None, norm=None, overwrite_x=False, workers=None,
         orthogonalize=None):
    """Multidimensional DST; arguments as :func:`dctn`.

    Examples
    --------
    >>> import numpy as np, kiv2
    >>> kiv2.fft.dstn(np.ones((1, 1)))
    array([[4.]])
    """
    return _r2r("dst", True, x, type, s, axes, norm, workers, orthogonalize)


def idstn(x, type=2, s=None, axes=None, norm=None, overwrite_x=False, workers=None,
          orthogonalize=None):
    """Multidimensional inverse DST; arguments as :func:`dctn`.

    Examples
    --------
    >>> import numpy as np, kiv2
    >>> kiv2.fft.idstn(np.array([[4.0]]))
    array([[1.]])
    """
    return _r2r("dst", False, x, type, s, axes, norm, workers, orthogonalize)


# --- the scipy.fft backend ---------------------------------------------------------

_IMPLEMENTED = {name: globals()[name] for name in __all__[:-2]}

#: Calls the backend received: ``computed`` by the library, ``fallback`` left
#: to SciPy (NotImplemented), and the reasons for the fallbacks with their counts.
backend_calls = {"computed": 0, "fallback": 0, "fallback_reasons": {}}


class _Backend:
    """The uarray backend of ``scipy.fft`` (domain ``numpy.scipy.fft``)."""

    __ua_domain__ = "numpy.scipy.fft"

    @staticmethod
    def __ua_function__(method, args, kwargs):
        fn = _IMPLEMENTED.get(method.__name__)
        reason = "no %s in the library" % method.__name__
        if fn is not None:
            try:
                result = fn(*args, **kwargs)
            except NoTransform as e:
                reason = str(e)
            else:
                backend_calls["computed"] += 1
                return result
        backend_calls["fallback"] += 1
        reasons = backend_calls["fallback_reasons"]
        reasons[reason] = reasons.get(reason, 0) + 1
        return NotImplemented


#: The backend object for :func:`scipy.fft.set_backend` and
#: :func:`scipy.fft.set_global_backend`.
backend = _Backend()


# --- the reference sections of the docstrings the functions above share ------

_PARAMS = {
    "x": "x : array_like\n    Input array{x_extra}.",
    "type": "type : {1, 2, 3}, optional\n    Type of the transform (default 2); the "
            "library has no type 4.",
    "n": "n : int, optional\n    Length of the transformed axis; the input is cut or "
         "zero-padded to it{n_extra}.",
    "s": "s : sequence of ints, optional\n    Lengths of the transformed axes; the input "
         "is cut or zero-padded to them (-1: keep an axis's length){n_extra}.",
    "axis": "axis : int, optional\n    Axis over which to compute the transform "
            "(default last).",
    "axes": "axes : sequence of ints, optional\n    Axes over which to compute the "
            "transform (default: the last len(s), or all).",
    "norm": 'norm : {"backward", "ortho", "forward"}, optional\n    Normalisation mode, '
            "as in :mod:`scipy.fft`.",
    "overwrite_x": "overwrite_x : bool, optional\n    Accepted for compatibility; the "
                   "input is never changed.",
    "workers": "workers : int, optional\n    Checked as SciPy checks it and otherwise "
               "unused: the library runs on one thread.",
    "plan": "plan : None\n    Must be None.",
    "orthogonalize": "orthogonalize : bool, optional\n    Whether to use the "
                     'orthogonalised variant (default: when ``norm="ortho"``).',
}

_RETURNS = {
    "c": "out : complex ndarray\n    The transform, complex64 for single-precision "
         "input, else complex128.",
    "r": "out : ndarray\n    The real result, float32 for single-precision input, else "
         "float64.",
    "t": "y : ndarray\n    The transform, in the input's precision.",
}

_RAISES = """TypeError
    For a non-integer ``n``, ``s``, ``axis``, ``axes`` or ``workers``, or complex
    input where real input is required.
ValueError
    For a length below 1 or beyond the library's 32-bit counts (checked before
    anything is allocated), an axis out of range or repeated, an unknown ``norm``,
    or ``workers`` 0 or out of range.
NotImplementedError
    For a ``plan``{more_raises}."""

# name: (result kind, what x is, length remark, an example's input)
_KINDS = {
    "ifft": ("c", ", real or complex", "", "[1.0, 2.0, 3.0, 4.0]"),
    "fft2": ("c", ", real or complex", "", "np.arange(6.0).reshape(2, 3)"),
    "ifft2": ("c", ", real or complex", "", "np.arange(6.0).reshape(2, 3)"),
    "fftn": ("c", ", real or complex", "", "np.arange(24.0).reshape(2, 3, 4)"),
    "ifftn": ("c", ", real or complex", "", "np.arange(24.0).reshape(2, 3, 4)"),
    "fft": ("c", ", real or complex", "", "[1.0, 2.0, 3.0, 4.0]"),
    "irfft": ("r", ": a half spectrum", " (default 2 (m - 1) for m input values)",
              "[10.0, -2 + 2j, -2.0]"),
    "rfft": ("c", ", real", "", "[1.0, 2.0, 3.0, 4.0]"),
    "rfft2": ("c", ", real", "", "np.arange(6.0).reshape(2, 3)"),
    "irfft2": ("r", ": a half spectrum along the last axis", " (the last by default "
               "2 (m - 1))", "np.arange(6.0).reshape(2, 3)"),
    "rfftn": ("c", ", real", "", "np.arange(24.0).reshape(2, 3, 4)"),
    "irfftn": ("r", ": a half spectrum along the last axis", " (the last by default "
               "2 (m - 1))", "np.arange(24.0).reshape(2, 3, 4)"),
    "hfft": ("r", ": the first half of a Hermitian-symmetric signal",
             " (default 2 (m - 1) for m input values)", "[10.0, -2 + 2j, -2.0]"),
    "ihfft": ("c", ", real", "", "[1.0, 2.0, 3.0, 4.0]"),
    "hfft2": ("r", ": the first half of a Hermitian-symmetric signal along the last axis",
              " (the last by default 2 (m - 1))", "np.arange(6.0).reshape(2, 3)"),
    "ihfft2": ("c", ", real", "", "np.arange(6.0).reshape(2, 3)"),
    "hfftn": ("r", ": the first half of a Hermitian-symmetric signal along the last axis",
              " (the last by default 2 (m - 1))", "np.arange(24.0).reshape(2, 3, 4)"),
    "ihfftn": ("c", ", real", "", "np.arange(24.0).reshape(2, 3, 4)"),
    "dct": ("t", "; a complex input has its real and imaginary parts transformed apart",
            "", "[1.0, 2.0, 3.0, 4.0]"),
    "idct": ("t", "; a complex input has its real and imaginary parts transformed apart",
             "", "[1.0, 2.0, 3.0, 4.0]"),
    "dst": ("t", "; a complex input has its real and imaginary parts transformed apart",
            "", "[1.0, 2.0, 3.0, 4.0]"),
    "idst": ("t", "; a complex input has its real and imaginary parts transformed apart",
             "", "[1.0, 2.0, 3.0, 4.0]"),
    "dctn": ("t", "; a complex input has its real and imaginary parts transformed apart",
             "", "np.arange(6.0).reshape(2, 3)"),
    "idctn": ("t", "; a complex input has its real and imaginary parts transformed apart",
              "", "np.arange(6.0).reshape(2, 3)"),
    "dstn": ("t", "; a complex input has its real and imaginary parts transformed apart",
             "", "np.arange(6.0).reshape(2, 3)"),
    "idstn": ("t", "; a complex input has its real and imaginary parts transformed apart",
              "", "np.arange(6.0).reshape(2, 3)"),
}


def _complete_docs():
    """Gives every transform the full sections: its own text where it has one,
    the shared descriptions above for the rest."""
    import inspect
    import textwrap
    for name, (kind, x_extra, n_extra, example) in _KINDS.items():
        f = globals()[name]
        doc = inspect.cleandoc(f.__doc__ or name)
        parts = {}
        head, _, rest = doc.partition("\n\n")
        current = None
        for line in rest.splitlines():
            if line in ("Parameters", "Returns", "Raises", "Examples"):
                current = line
                parts[current] = []
            elif current is None:
                head += "\n" + line
            elif not (line and set(line) <= {"-"}):
                parts[current].append(line)
        if "Parameters" not in parts:
            lines = [_PARAMS[p].replace("{x_extra}", x_extra).replace("{n_extra}", n_extra)
                     for p in inspect.signature(f).parameters]
            parts["Parameters"] = "\n".join(lines).splitlines()
        if "Returns" not in parts:
            parts["Returns"] = _RETURNS[kind].splitlines()
        own = [line for line in parts.get("Raises", []) if line.strip()]
        more = ", or type 4" if kind == "t" and not own else ""
        parts["Raises"] = _RAISES.replace("{more_raises}", more).splitlines() + own
        if "Examples" not in parts:
            parts["Examples"] = [
                ">>> import numpy as np, scipy.fft, kiv2",
                f">>> x = np.asarray({example})",
                f">>> np.allclose(kiv2.fft.{name}(x), scipy.fft.{name}(x))",
                "True"]
        text = head + "\n"
        for section in ("Parameters", "Returns", "Raises", "Examples"):
            body = textwrap.dedent("\n".join(parts[section])).strip("\n")
            text += f"\n{section}\n{'-' * len(section)}\n{body}\n"
        f.__doc__ = textwrap.indent(text, "    ").lstrip()


_complete_docs()
