"""Cubature, zeros and the gamma function against independent values."""

import math

import numpy as np
import pytest

import kiv2


def test_ball_integrals():
    r = kiv2.integrate.ball(lambda x: 1.0, 3, radius=2.0, epsrel=1e-8)
    assert r.ifail == 0 and r.value == pytest.approx(4 / 3 * math.pi * 8, rel=1e-8)
    r = kiv2.integrate.ball(lambda x: x @ x, 2, epsrel=1e-8)   # int r^2 over the disc
    assert r.value == pytest.approx(math.pi / 2, rel=1e-8)
    r = kiv2.integrate.ball(lambda p: p[0] ** 2, 4, coordinates="radial", method=3)
    assert r.value == pytest.approx(math.pi ** 2 / 3, rel=1e-6)   # 2 pi^2 / 6


def test_simplex_integral_is_exact_for_polynomials():
    r = kiv2.integrate.simplex(lambda x: x[0] * x[1] * x[2], np.vstack([np.zeros(3),
                                                                        np.eye(3)]), 3)
    assert r.value == pytest.approx(1 / 720, rel=1e-13)
    assert r.values.shape == (3,)


@pytest.mark.parametrize("integrate", [
    lambda f: kiv2.integrate.ball(f, 2),
    lambda f: kiv2.integrate.simplex(f, [[0, 0], [1, 0], [0, 1]]),
    lambda f: kiv2.roots.zero(f, 1.0),
])
def test_an_exception_in_the_callable_is_raised_and_the_library_stays_sound(integrate):
    calls = []

    def f(x):
        calls.append(1)
        raise KeyError("inside f")
    with pytest.raises(KeyError, match="inside f"):
        integrate(f)
    assert len(calls) == 1
    assert kiv2.integrate.ball(lambda x: 1.0, 2).value == pytest.approx(math.pi, rel=1e-6)


def test_quartic_zeros_real_and_complex():
    coef = [2.0, -3.0, 1.0, 5.0, -7.0]
    z, err = kiv2.roots.quartic(coef)
    want = np.roots(coef)
    assert np.all(err > 0) and np.all(err < 1e-12)
    for w in want:
        assert np.min(np.abs(z - w)) < 1e-12
    c = np.array([1, 1j, 2 - 1j, 0.5, -1j])
    z, err = kiv2.roots.quartic(c)
    assert np.max(np.abs(np.polyval(c, z))) < 1e-12
    with pytest.raises(kiv2.Kiv2Error) as e:
        kiv2.roots.quartic([0.0, 1, 2, 3, 4])
    assert (e.value.routine, e.value.ifail) == ("C02ALF", 1)


def test_zero_of_a_function():
    r = kiv2.roots.zero(math.cos, 1.0, xtol=1e-14)
    assert r.x == pytest.approx(math.pi / 2, abs=1e-13) and r.a <= r.x <= r.b
    with pytest.raises(kiv2.Kiv2Error) as e:
        kiv2.roots.zero(lambda t: 1.0 + t * t, 0.0)
    assert e.value.ifail == 2


def test_gamma():
    xs = np.array([0.5, 1.0, 4.5, -2.5, 30.0])
    np.testing.assert_allclose(kiv2.special.gamma(xs), [math.gamma(x) for x in xs],
                               rtol=1e-13)
    assert kiv2.special.gamma(5.0) == 24.0


def test_gamma_of_an_array_reports_each_element():
    # The failing elements keep the library's values (its largest value after
    # overflow and at a pole, zero after underflow, 1/2.23e-308 near zero).
    x = np.array([[0.5, 171.0, -171.5], [0.0, -3.0, np.nan]])
    codes = np.full(x.shape, -1, np.int32)
    y = kiv2.special.gamma(x, ifail=codes)
    np.testing.assert_array_equal(codes, [[0, 1, 2], [3, 4, 0]])
    assert y[0, 0] == pytest.approx(math.sqrt(math.pi), rel=1e-15)
    assert y[0, 1] == y[1, 1] == 4.3e304 and y[0, 2] == 0.0
    assert y[1, 0] == 1.0 / 2.23e-308 and np.isnan(y[1, 2])
    with pytest.warns(RuntimeWarning, match="4 element"):
        np.testing.assert_array_equal(kiv2.special.gamma(x)[:, :2], y[:, :2])
    with pytest.warns(RuntimeWarning, match="1 element"):
        assert kiv2.special.gamma(-3.0) == 4.3e304
    assert kiv2.special.gamma(np.array([], np.float32)).shape == (0,)


@pytest.mark.parametrize("bad, error", [(None, TypeError), ("3", TypeError),
                                        (b"3", TypeError), ([1j], TypeError),
                                        (np.array(["a"]), TypeError),
                                        (np.array([None]), TypeError)])
def test_gamma_refuses_what_scipy_refuses(bad, error):
    with pytest.raises(error, match="x must be a real number"):
        kiv2.special.gamma(bad)


def test_gamma_refuses_an_ifail_array_it_cannot_fill():
    for codes in (np.zeros(3, np.int64), np.zeros(2, np.int32), [0, 0, 0]):
        with pytest.raises(ValueError, match="ifail"):
            kiv2.special.gamma(np.ones(3), ifail=codes)
