"""kiv2.petsc: a petsc4py KSP takes kiv2's PC types on two MPI ranks."""
import os
import re
import shutil
import subprocess
import sys

import pytest

petsc4py = pytest.importorskip("petsc4py")
import kiv2.petsc  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))


@pytest.mark.skipif(shutil.which("mpirun") is None, reason="no mpirun")
def test_petsc4py_ksp_takes_kiv2ilu_on_two_ranks():
    if not os.path.isfile(kiv2.petsc.plugin_path):
        pytest.skip("kiv2 built without PETSc")
    cmd = ["mpirun", "-n", "2", "--oversubscribe"]
    if os.geteuid() == 0:
        cmd.append("--allow-run-as-root")
    env = dict(os.environ, PYTHONPATH=os.pathsep.join(
        [os.path.dirname(HERE)] + [p for p in [os.environ.get("PYTHONPATH")] if p]))
    cmd += [sys.executable, os.path.join(HERE, "petsc_solve.py"), "-ksp_type", "gmres",
            "-pc_type", "asm", "-sub_pc_type", "kiv2ilu", "-sub_pc_kiv2ilu_levels", "1"]
    out = subprocess.run(cmd, env=env, capture_output=True, text=True, timeout=120)
    assert out.returncode == 0, out.stderr
    match = re.search(r"sub pc (\S+) size (\d+) reason (-?\d+) iterations (\d+) "
                      r"relative residual (\S+)", out.stdout)
    assert match, out.stdout
    assert match.group(1) == "kiv2ilu" and match.group(2) == "2"
    assert int(match.group(3)) > 0
    assert float(match.group(5)) <= 1e-8
    # Nothing of the library's on standard output: only the program's line.
    assert out.stdout.strip().count("\n") == 0, out.stdout
