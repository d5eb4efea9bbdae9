"""Python callables as the library's integrands and functions.

An exception inside the callable cannot cross the library: it is kept, the
library is given a NaN (which every routine with a callback reports as a
non-finite function value and stops on), and the exception is raised again
once the library's call has returned.
"""

import ctypes

FUN1 = ctypes.CFUNCTYPE(ctypes.c_double, ctypes.POINTER(ctypes.c_double),
                        ctypes.c_void_p, ctypes.c_void_p)
FUNN = ctypes.CFUNCTYPE(ctypes.c_double, ctypes.POINTER(ctypes.c_int),
                        ctypes.POINTER(ctypes.c_double), ctypes.c_void_p, ctypes.c_void_p)


class Guard:
    """Wraps F; ``raise_pending()`` re-raises the first exception F raised."""

    def __init__(self, f, ndim=None):
        self.f = f
        self.error = None
        self.calls = 0
        if ndim is None:
            self.c = FUN1(self._one)
        else:
            self.c = FUNN(self._many)

    def _value(self, *args):
        if self.error is not None:
            return float("nan")
        try:
            self.calls += 1
            return float(self.f(*args))
        except BaseException as e:  # carried out of the library's call
            self.error = e
            return float("nan")

    def _one(self, x, _u1, _u2):
        return self._value(x[0])

    def _many(self, ndim, x, _u1, _u2):
        import numpy as np
        return self._value(np.ctypeslib.as_array(x, shape=(ndim[0],)).copy())

    def raise_pending(self):
        if self.error is not None:
            e, self.error = self.error, None
            raise e
