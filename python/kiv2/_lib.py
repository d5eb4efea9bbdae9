"""Loading of libkiv2, the message capture and the call lock.

Every library call goes through :func:`call`: it holds the lock (the library
is single-threaded), diverts the print library's text into a list while the
call runs (its newlines through the library's newline hook, so standard
output is never touched), and turns a nonzero IFAIL into :class:`Kiv2Error`
where the caller asks for that.
"""

import ctypes
import os
import re
import sys
import threading

import numpy as np

from ._signatures import SIGNATURES

__all__ = ["Kiv2Error", "call", "lib", "library_path", "echo"]


class Kiv2Error(ValueError):
    """An error reported by a kiv2 routine.

    Attributes
    ----------
    routine : str
        The library routine that reported it (for example ``"F11DAF"``).
    ifail : int
        The routine's error number.
    lines : list of str
        The routine's message lines, as the library printed them.
    """

    def __init__(self, routine, ifail, lines):
        self.routine = routine
        self.ifail = ifail
        self.lines = list(lines)
        text = "\n".join(self.lines) or " ** %s failed with IFAIL = %d" % (routine, ifail)
        super().__init__(text)


_HERE = os.path.dirname(os.path.abspath(__file__))


def _candidate_dirs():
    env = os.environ.get("KIV2_LIBRARY_DIR")
    if env:
        yield env
    yield _HERE
    try:
        from . import _paths  # written by cmake --install
        yield os.path.normpath(os.path.join(_HERE, _paths.LIBDIR_FROM_PACKAGE))
    except ImportError:
        pass
    # The source tree: python/kiv2 beside build/<config>.
    root = os.path.dirname(os.path.dirname(_HERE))
    for config in ("normal", "release", "sanitize", ""):
        yield os.path.join(root, "build", config)


def _find():
    for d in _candidate_dirs():
        kiv2 = os.path.join(d, "libkiv2.so")
        tarlec = os.path.join(d, "libtarlec.so")
        if os.path.isfile(kiv2) and os.path.isfile(tarlec):
            return kiv2, tarlec
    raise ImportError(
        "kiv2: libkiv2.so and libtarlec.so not found (looked beside the package, in the "
        "installed library folder and in the build tree; set KIV2_LIBRARY_DIR to their folder)")


library_path, _tarlec_path = _find()
# The print library first and global, so that libkiv2's dependency on it is
# this very copy, whose sink we set.
_tarlec = ctypes.CDLL(_tarlec_path, mode=ctypes.RTLD_GLOBAL)
lib = ctypes.CDLL(library_path)


_CTYPES = {"p": ctypes.c_void_p, "i": ctypes.c_int, "q": ctypes.c_longlong, "d": ctypes.c_double,
           "v": None}


def declare(name, library=None):
    """The function NAME of LIBRARY (libkiv2 by default) with the result and argument
    types of its declaration in the public header (scripts/python-signatures.py)."""
    sig = SIGNATURES[name]
    fn = getattr(lib if library is None else library, name)
    fn.restype = _CTYPES[sig[0]]
    fn.argtypes = [_CTYPES[k] for k in sig[1:]]
    return fn

_lock = threading.RLock()
_captures = []          # one list of texts per call in progress (calls may nest)
_echo = [False]


def echo(on=True):
    """Show the library's messages on ``sys.stderr`` as well as capturing them.

    Parameters
    ----------
    on : bool, optional
        True to show them, False (the default state) to keep them silent.

    Returns
    -------
    None

    Raises
    ------
    Nothing: any value is taken for its truth.

    Examples
    --------
    >>> import kiv2
    >>> kiv2.echo(True)     # messages of failing calls now also go to sys.stderr
    >>> kiv2.echo(False)
    """
    _echo[0] = bool(on)


_SINK = ctypes.CFUNCTYPE(None, ctypes.c_char_p, ctypes.c_void_p)


def _sink(text, _context):
    line = text.decode("latin-1").rstrip()
    if _captures:
        _captures[-1].append(line)
    if _echo[0]:
        sys.stderr.write(line + "\n")


_sink_ref = _SINK(_sink)
_tarlec.tarlec_set_sink.argtypes = [_SINK, ctypes.c_void_p]
_tarlec.tarlec_set_sink.restype = None
_tarlec.tarlec_set_sink(_sink_ref, None)


# The library's newline after each message goes to the same capture as the
# message, so the process's standard output is never touched.
_NEWLINE = ctypes.CFUNCTYPE(None, ctypes.c_void_p)


def _newline(_user):
    pass


_newline_ref = _NEWLINE(_newline)
declare("kiv2_set_newline_hook")(_newline_ref, None)

_ABNORMAL = re.compile(r"ABNORMAL EXIT from KIV Library routine (\w+)")


class Capture:
    """Context of one library call: lock and message capture."""

    __slots__ = ("lines",)

    def __enter__(self):
        _lock.acquire()
        self.lines = []
        _captures.append(self.lines)
        return self

    def __exit__(self, *exc):
        _captures.pop()
        _lock.release()
        return False

    def error(self, routine, ifail):
        """The Kiv2Error for IFAIL, named after the routine that reported it."""
        name = routine
        for line in self.lines:
            m = _ABNORMAL.search(line)
            if m:
                name = m.group(1)
        return Kiv2Error(name, ifail, self.lines)


def call(routine, fn, *args, lens=(), ifail=None, ok=(0,)):
    """Calls FN(*ARGS, &IFAIL, *LENS); raises Kiv2Error unless IFAIL is in OK.

    IFAIL is created here (-1: report and return) unless given; the function's
    own result is returned.
    """
    f = ctypes.c_int(-1) if ifail is None else ifail
    with Capture() as cap:
        result = fn(*args, ctypes.byref(f), *lens)
        if f.value not in ok:
            raise cap.error(routine, f.value)
    return result


INT_MAX = 2**31 - 1


def int_arg(value, what):
    """A size for the library's 32-bit integers, or a ValueError."""
    value = int(value)
    if value > INT_MAX:
        raise ValueError("kiv2: %s = %d does not fit the library's 32-bit integers"
                         % (what, value))
    return ctypes.byref(ctypes.c_int(value))


def count(value, what, low=None, high=INT_MAX):
    """VALUE as a Python int in [LOW, HIGH]: a TypeError naming WHAT for anything
    that is not an integer (a float, a bool, a string), a ValueError outside."""
    if isinstance(value, bool) or not isinstance(value, (int, np.integer)):
        raise TypeError(f"{what} must be an integer, not {type(value).__name__}")
    value = int(value)
    if low is not None and value < low:
        raise ValueError(f"{what} must be at least {low}, got {value}")
    if value > high:
        raise ValueError(f"{what} = {value} is larger than {high}, the largest the library "
                         f"takes")
    return value


def dbl(value):
    """A double by address."""
    return ctypes.byref(ctypes.c_double(value))


