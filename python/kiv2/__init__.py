"""kiv2 from Python: NumPy and SciPy interfaces to the kiv2 numerical library.

Subpackages
-----------
fft
    Discrete Fourier, cosine and sine transforms with the signatures of
    :mod:`scipy.fft`, and ``kiv2.fft.backend`` for ``scipy.fft.set_backend``.
sparse.linalg
    Krylov solvers with the call shape of :mod:`scipy.sparse.linalg`,
    incomplete LU and Cholesky factorisations, and the one-call drivers.
integrate
    Cubature over a hypersphere (ball) and over a simplex.
roots
    Zeros of quartics and of a continuous function.
special
    The gamma function.

Errors the library reports for its arguments are raised as :class:`Kiv2Error`
with the library's message lines; nothing is printed unless
:func:`echo` asks for it.  Calls are serialised by a lock, as the library is
single-threaded.
"""

from ._lib import Kiv2Error, echo, library_path
from . import fft, sparse, integrate, roots, special

__all__ = ["Kiv2Error", "echo", "library_path", "fft", "sparse", "integrate", "roots",
           "special"]


def _version():
    """CMake's project version: written beside the package when it is installed,
    read from the source tree's CMakeLists.txt otherwise."""
    try:
        from ._version import version
        return version
    except ImportError:
        import os
        import re
        top = os.path.join(os.path.dirname(__file__), os.pardir, os.pardir, "CMakeLists.txt")
        try:
            with open(top, encoding="utf-8") as f:
                return re.search(r"project\(kiv2\s+VERSION\s+([0-9.]+)", f.read()).group(1)
        except (OSError, AttributeError):
            return "unknown"


__version__ = _version()
