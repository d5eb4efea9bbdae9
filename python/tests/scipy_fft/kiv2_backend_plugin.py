"""pytest plugin: runs SciPy's own FFT tests with kiv2 as scipy.fft's global backend.

Loaded with ``-p kiv2_backend_plugin``.  kiv2 becomes the global backend and
SciPy's own implementation stays registered behind it, so that a call the
library cannot compute (NotImplemented) falls back to SciPy.  The pocketfft
tests, which call SciPy's functions directly, get kiv2's in their place, with
the same fallback.  At the end the run reports how many calls the library
computed and how many fell back, and why.

The few tests deselected below test behaviour outside what the library
computes; each carries its reason.
"""

import pytest
import scipy.fft

import kiv2

# (node id suffix, reason); matched against the end of each test's node id.
_DST_ORTHO = ("SciPy 1.10's orthogonalized DST-II/DST-III scale element 0 where the orthonormal transform needs element N-1 (its 'ortho' DST-II matrix O has O @ O.T != I); kiv2 returns the orthonormal transform, which kiv2's own tests check")
DESELECTED = [
    ("test_real_transforms.py::test_fftpack_equivalience[ortho-2-dst]", _DST_ORTHO),
    ("test_real_transforms.py::test_fftpack_equivalience[ortho-2-dstn]", _DST_ORTHO),
    ("test_real_transforms.py::test_fftpack_equivalience[ortho-3-dst]", _DST_ORTHO),
    ("test_real_transforms.py::test_fftpack_equivalience[ortho-3-dstn]", _DST_ORTHO),
    ("test_real_transforms.py::test_orthogonalize_dcst2[dst-backward]", _DST_ORTHO),
    ("test_real_transforms.py::test_orthogonalize_dcst2[dst-ortho]", _DST_ORTHO),
    ("test_real_transforms.py::test_orthogonalize_dcst2[dst-forward]", _DST_ORTHO),
    ("test_real_transforms.py::test_orthogonalize_dcst3[dst-backward]", _DST_ORTHO),
    ("test_real_transforms.py::test_orthogonalize_dcst3[dst-ortho]", _DST_ORTHO),
    ("test_real_transforms.py::test_orthogonalize_dcst3[dst-forward]", _DST_ORTHO),
]


def _through_kiv2(name, original):
    """NAME of kiv2.fft in place of SciPy's own ORIGINAL, falling back to it
    where the library has no transform."""
    ours = getattr(kiv2.fft, name)

    def fn(*args, **kwargs):
        try:
            result = ours(*args, **kwargs)
        except kiv2.fft.NoTransform as e:
            calls = kiv2.fft.backend_calls
            calls["fallback"] += 1
            reasons = calls["fallback_reasons"]
            reasons[str(e)] = reasons.get(str(e), 0) + 1
            return original(*args, **kwargs)
        kiv2.fft.backend_calls["computed"] += 1
        return result
    fn.__name__ = name
    return fn


def pytest_configure(config):
    scipy.fft.set_global_backend(kiv2.fft.backend)
    scipy.fft.register_backend("scipy")
    # SciPy's pocketfft tests call its functions directly, not through the
    # backend: they are given kiv2's, before the test modules import them.
    from scipy.fft import _pocketfft
    from scipy.fft._pocketfft import realtransforms
    for module in (_pocketfft, realtransforms):
        for name in kiv2.fft.__all__:
            original = getattr(module, name, None)
            if callable(original) and name not in ("backend", "backend_calls"):
                setattr(module, name, _through_kiv2(name, original))


def pytest_collection_modifyitems(config, items):
    keep, drop = [], []
    for item in items:
        if any(item.nodeid.endswith(suffix) for suffix, _ in DESELECTED):
            drop.append(item)
        else:
            keep.append(item)
    if drop:
        config.hook.pytest_deselected(items=drop)
        items[:] = keep


def pytest_terminal_summary(terminalreporter):
    calls = kiv2.fft.backend_calls
    tr = terminalreporter
    tr.write_sep("=", "kiv2 scipy.fft backend")
    tr.write_line("calls computed by kiv2: %d" % calls["computed"])
    tr.write_line("calls fallen back to SciPy: %d" % calls["fallback"])
    for reason, count in sorted(calls["fallback_reasons"].items()):
        tr.write_line("  %6d %s" % (count, reason))
    if DESELECTED:
        tr.write_line("deselected %d tests: %s" % (len(DESELECTED), _DST_ORTHO))
