"""Library messages become Kiv2Error; nothing reaches the terminal; calls are serialised."""

import threading

import numpy as np
import pytest

import kiv2


def test_error_carries_the_library_message_and_prints_nothing(capfd):
    with pytest.raises(kiv2.Kiv2Error) as info:
        kiv2.special.gamma(-3.0)
    e = info.value
    assert (e.routine, e.ifail) == ("S14AAF", 4)
    assert e.lines[0].startswith(" ** ") and "negative integer" in e.lines[0]
    assert str(e).splitlines() == e.lines
    assert isinstance(e, ValueError)
    out, err = capfd.readouterr()
    assert out == "" and err == ""


def test_echo_shows_the_lines_on_stderr(capfd):
    kiv2.echo(True)
    try:
        with pytest.raises(kiv2.Kiv2Error):
            kiv2.special.gamma(0.0)
    finally:
        kiv2.echo(False)
    out, err = capfd.readouterr()
    assert out == ""
    assert "ABNORMAL EXIT from KIV Library routine S14AAF" in err


def test_threads_share_the_library_safely():
    rng = np.random.default_rng(1)
    data = [rng.standard_normal(4096) for _ in range(8)]
    want = [np.fft.fft(x) for x in data]
    got = [None] * len(data)

    def work(i):
        for _ in range(20):
            got[i] = kiv2.fft.fft(data[i])

    threads = [threading.Thread(target=work, args=(i,)) for i in range(len(data))]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    for g, w in zip(got, want):
        np.testing.assert_allclose(g, w, rtol=1e-12, atol=1e-10)
