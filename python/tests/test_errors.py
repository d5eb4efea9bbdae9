"""Library messages become Kiv2Error; nothing reaches the terminal; calls are serialised."""

import ctypes
import threading

import numpy as np
import pytest

import kiv2


def test_error_carries_the_library_message_and_prints_nothing(capfd):
    with pytest.raises(kiv2.Kiv2Error) as info:
        kiv2.sparse.linalg.ilu(np.eye(3), drop_tol=-1.0)
    e = info.value
    assert (e.routine, e.ifail) == ("F11DAF", 1)
    assert e.lines[0].startswith(" ** ") and "DTOL" in e.lines[0]
    assert str(e).splitlines() == e.lines
    assert isinstance(e, ValueError)
    out, err = capfd.readouterr()
    assert out == "" and err == ""


def test_echo_shows_the_lines_on_stderr(capfd):
    kiv2.echo(True)
    try:
        with pytest.raises(kiv2.Kiv2Error):
            kiv2.sparse.linalg.ilu(np.eye(3), drop_tol=-1.0)
    finally:
        kiv2.echo(False)
    out, err = capfd.readouterr()
    assert out == ""
    assert "ABNORMAL EXIT from KIV Library routine F11DAF" in err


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


def test_another_threads_c_output_is_never_lost(capfd):
    # The library's newlines go through its hook: a thread writing through C's
    # stdout while long calls (the lock released in C) and failing calls (each
    # composes a message) run on another thread keeps every line, and nothing
    # else reaches the stream.
    libc = ctypes.CDLL(None)
    libc.fflush.argtypes = [ctypes.c_void_p]
    lines = 30000
    done = threading.Event()

    def writer():
        for i in range(lines):
            libc.printf(b"line %d\n", ctypes.c_int(i))
        done.set()

    t = threading.Thread(target=writer)
    t.start()
    big = np.ones(2**18, complex)
    calls = 0
    while not done.is_set() or calls < 5:
        kiv2.fft.fft(big)
        with pytest.raises(kiv2.Kiv2Error):
            kiv2.sparse.linalg.ilu(np.eye(3), drop_tol=-1.0)
        calls += 1
    t.join()
    libc.fflush(None)
    out, _ = capfd.readouterr()
    assert out.splitlines() == ["line %d" % i for i in range(lines)]
