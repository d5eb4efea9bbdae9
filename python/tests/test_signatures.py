"""The package's ctypes declarations come from the public header."""
import pathlib
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]


def test_the_signature_table_is_the_headers():
    # A changed declaration without a rewritten table fails here, before a call
    # with the wrong arguments could.
    subprocess.run([sys.executable, str(ROOT / "scripts" / "python-signatures.py"), "--check"],
                   check=True)


def test_every_declared_function_has_the_headers_shape():
    import kiv2._lib as L
    from kiv2._signatures import SIGNATURES
    # A host wrapper takes every argument by address, then the lengths of its texts.
    for name, sig in SIGNATURES.items():
        if name.endswith("_HOST"):
            params = sig[1:]
            assert params == "p" * params.count("p") + "i" * params.count("i"), name
    fn = L.declare("F11BDF_HOST")
    assert len(fn.argtypes) == 20 and fn.restype is L.ctypes.c_int
