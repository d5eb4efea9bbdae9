"""Sparse matrices: see :mod:`kiv2.sparse.linalg`."""
from . import linalg
