import os
import sys

# The package from this source tree (python/kiv2), whatever the working folder.
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

MATRICES = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(
    os.path.abspath(__file__)))), "data", "matrices")

# A program test_petsc.py runs under mpirun, not a module to import.
collect_ignore = ["petsc_solve.py"]
