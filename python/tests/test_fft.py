"""kiv2.fft against numpy.fft and the transforms' own properties (SciPy's own FFT
tests run through tests/scipy_fft)."""

import numpy as np
import pytest
import scipy.fft

import kiv2
from kiv2 import fft as kf

SIZES = [1, 2, 3, 7, 16, 30, 97, 1000, 1009, 4096, 2 * 3 * 5 * 7 * 11]


@pytest.mark.parametrize("n", SIZES)
def test_complex_and_real_transforms_match_numpy(n):
    rng = np.random.default_rng(n)
    x = rng.standard_normal((3, n)) + 1j * rng.standard_normal((3, n))
    tol = dict(rtol=1e-10, atol=1e-10 * np.sqrt(n))
    np.testing.assert_allclose(kf.fft(x), np.fft.fft(x), **tol)
    np.testing.assert_allclose(kf.ifft(x, axis=0, norm="ortho"),
                               np.fft.ifft(x, axis=0, norm="ortho"), **tol)
    np.testing.assert_allclose(kf.rfft(x.real), np.fft.rfft(x.real), **tol)
    np.testing.assert_allclose(kf.irfft(x, n=n), np.fft.irfft(x, n=n), **tol)
    np.testing.assert_allclose(kf.hfft(x, n=n, norm="forward"),
                               np.fft.hfft(x, n=n, norm="forward"), **tol)


def test_multidimensional_transforms_match_numpy():
    rng = np.random.default_rng(5)
    x = rng.standard_normal((4, 5, 6))
    np.testing.assert_allclose(kf.fftn(x), np.fft.fftn(x), atol=1e-12)
    np.testing.assert_allclose(kf.fft2(x, s=(7, 3)), np.fft.fft2(x, s=(7, 3)), atol=1e-12)
    np.testing.assert_allclose(kf.rfftn(x, axes=(0, 2)), np.fft.rfftn(x, axes=(0, 2)),
                               atol=1e-12)
    y = np.fft.rfftn(x)
    np.testing.assert_allclose(kf.irfftn(y, s=x.shape), x, atol=1e-13)


@pytest.mark.parametrize("kind", ["dct", "dst"])
@pytest.mark.parametrize("type", [1, 2, 3])
def test_ortho_real_transforms_are_orthonormal_and_invert(kind, type):
    n = 12
    O = getattr(kf, kind)(np.eye(n), type=type, norm="ortho", axis=0)
    np.testing.assert_allclose(O @ O.T, np.eye(n), atol=1e-14)
    x = np.random.default_rng(type).standard_normal(n)
    y = getattr(kf, kind)(x, type=type)
    np.testing.assert_allclose(getattr(kf, "i" + kind)(y, type=type), x, atol=1e-13)


def test_dct2_against_its_definition():
    n = 9
    x = np.random.default_rng(2).standard_normal(n)
    k, j = np.meshgrid(np.arange(n), np.arange(n), indexing="ij")
    want = 2 * np.cos(np.pi * k * (2 * j + 1) / (2 * n)) @ x
    np.testing.assert_allclose(kf.dct(x), want, atol=1e-13)


def test_single_precision_is_returned_in_single_precision():
    x = np.arange(8, dtype=np.float32)
    assert kf.fft(x).dtype == np.complex64
    assert kf.irfft(kf.rfft(x)).dtype == np.float32
    assert kf.dct(x).dtype == np.float32
    np.testing.assert_allclose(kf.fft(x), np.fft.fft(x), rtol=1e-6, atol=1e-5)


def test_backend_computes_and_falls_back_only_where_the_library_has_no_transform():
    x = np.random.default_rng(3).standard_normal(16)
    calls = kf.backend_calls
    before = dict(calls)
    with scipy.fft.set_backend(kf.backend):
        np.testing.assert_allclose(scipy.fft.fft(x), np.fft.fft(x), atol=1e-13)
        assert calls["computed"] == before["computed"] + 1
        scipy.fft.dct(x, type=4)                      # no DCT-IV in the library
        scipy.fft.fft(x.astype(np.longdouble))        # no extended precision
    assert calls["fallback"] == before["fallback"] + 2
    with pytest.raises(NotImplementedError):
        kf.dct(x, type=4)


@pytest.mark.parametrize("call, exc", [
    (lambda: kf.fft([]), ValueError),
    (lambda: kf.fft([1.0, 2.0], n=0), ValueError),
    (lambda: kf.fft([1.0], norm="bogus"), ValueError),
    (lambda: kf.rfft([1j]), TypeError),
    (lambda: kf.fftn(np.ones(3), axes=(1,)), ValueError),
    (lambda: kf.dct(np.ones(1), type=1), ValueError),
])
def test_bad_arguments_raise(call, exc):
    with pytest.raises(exc):
        call()


def test_empty_batch_of_sequences():
    assert kf.fft(np.ones((0, 4))).shape == (0, 4)
    assert kf.rfft(np.ones((0, 4))).shape == (0, 3)


def test_kept_work_arrays_across_lengths_and_directions(monkeypatch):
    # The package keeps the library's work (and its tables) between calls:
    # interleaved lengths and directions, and a length past the kept bound,
    # still give NumPy's transforms.
    monkeypatch.setattr(kf, "_KEPT_MAX", 4000)      # complex elements
    rng = np.random.default_rng(11)
    sizes = [8, 3 * 5 * 7, 1000, 8, 3000, 1000, 3 * 5 * 7]
    for n in sizes:
        x = rng.standard_normal(n) + 1j * rng.standard_normal(n)
        for _ in range(2):
            np.testing.assert_allclose(kiv2.fft.fft(x), np.fft.fft(x), rtol=1e-10,
                                       atol=1e-9 * np.sqrt(n))
            np.testing.assert_allclose(kiv2.fft.ifft(x), np.fft.ifft(x), rtol=1e-10,
                                       atol=1e-9 / np.sqrt(n))
