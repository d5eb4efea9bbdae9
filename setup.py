"""pip's entry: builds the library with CMake and installs the package kiv2 with
libkiv2 and libtarlec inside it.

    pip install --no-build-isolation .        # or: pip wheel --no-build-isolation .

The library is configured and built in build/pip of this tree (kept, so that
a second build is quick), or taken from an existing build tree named by
KIV2_BUILD_DIR (its libraries must be built).  The version is CMake's project
version.
"""

import glob
import os
import re
import shutil
import subprocess
import tempfile

from setuptools import setup
from setuptools.command.build_py import build_py
from setuptools.dist import Distribution

HERE = os.path.dirname(os.path.abspath(__file__))


def cmake_version():
    with open(os.path.join(HERE, "CMakeLists.txt"), encoding="utf-8") as f:
        return re.search(r"project\(kiv2\s+VERSION\s+([0-9.]+)", f.read()).group(1)


class BinaryDistribution(Distribution):
    """The wheel holds a shared library: tag it for this platform."""

    def has_ext_modules(self):
        return True


def build_library():
    """The build tree with libkiv2 and libtarlec built."""
    given = os.environ.get("KIV2_BUILD_DIR")
    if given:
        return given
    build = os.path.join(HERE, "build", "pip")
    configure = ["cmake", "-S", HERE, "-B", build, "-DCMAKE_BUILD_TYPE=Release",
                 "-DKIV2_TESTS=OFF", "-DKIV2_BENCH=OFF"]
    if shutil.which("ccache"):
        configure += ["-DCMAKE_CXX_COMPILER_LAUNCHER=ccache",
                      "-DCMAKE_C_COMPILER_LAUNCHER=ccache"]
    subprocess.check_call(configure)
    subprocess.check_call(["cmake", "--build", build, "-j", str(os.cpu_count() or 1)])
    return build


class BuildWithLibrary(build_py):
    """build_py, then the libraries as cmake --install lays them out (their run
    path $ORIGIN), copied beside the package's modules."""

    def run(self):
        super().run()
        build = build_library()
        target = os.path.join(self.build_lib, "kiv2")
        with tempfile.TemporaryDirectory() as stage:
            subprocess.check_call(["cmake", "--install", build, "--prefix", stage, "--strip"],
                                  stdout=subprocess.DEVNULL)
            for name in ("libkiv2.so", "libtarlec.so"):
                found = glob.glob(os.path.join(stage, "lib*", "**", name), recursive=True)
                if not found:
                    raise RuntimeError(f"kiv2: {name} not installed by cmake from {build}")
                shutil.copyfile(os.path.realpath(found[0]), os.path.join(target, name))
        # The package finds the libraries beside itself, and knows its version.
        paths = os.path.join(target, "_paths.py")
        if os.path.exists(paths):
            os.remove(paths)
        with open(os.path.join(target, "_version.py"), "w", encoding="utf-8") as f:
            f.write(f'version = "{cmake_version()}"\n')


setup(
    name="kiv2",
    version=cmake_version(),
    description="NumPy and SciPy interfaces to the kiv2 numerical library",
    packages=["kiv2", "kiv2.sparse"],
    package_dir={"": "python"},
    python_requires=">=3.9",
    install_requires=["numpy", "scipy"],
    distclass=BinaryDistribution,
    cmdclass={"build_py": BuildWithLibrary},
    zip_safe=False,
)
