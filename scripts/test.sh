#!/usr/bin/env bash
# Builds and runs every test twice: a normal build (benchmarks compiled too,
# the Python package tested against it, SciPy's FFT tests included,
# then installed into a temporary prefix for the examples to build against)
# and an AddressSanitizer + UndefinedBehaviorSanitizer build; then each fuzz
# target for a bounded time from its corpus, the whole suite again in the
# 32-bit x86 Linux build (stdcall active), and kiv2.dll with its
# export/import checks and the wine smoke run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test

# Each stage's time, printed when the next one starts and at the end.
stage_name="" stage_start=$SECONDS
stage() {  # title ("" ends the last stage)
  [ -n "$stage_name" ] && echo "-- $stage_name: $((SECONDS - stage_start)) s"
  stage_name=$1 stage_start=$SECONDS
  [ -z "$1" ] || echo "== $1"
}
jobs=$(nproc)

stage "normal build"
cmake -S . -B build/normal -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKIV2_BENCH=ON -DKIV2_WERROR=ON >/dev/null
cmake --build build/normal -j"$jobs"
ctest --test-dir build/normal -j"$jobs" --output-on-failure --timeout 600

stage "Python package: its tests, SciPy's FFT and iterative-solver tests with kiv2's, pip install and wheel"
# Debian's python3 with its numpy, scipy and pytest.  pytest's exit 5 (no
# test ran) fails the step like a failing test.
pytest_step() {  # label args...
  local label=$1 rc=0
  shift
  KIV2_LIBRARY_DIR=$PWD/build/normal \
    PYTHONPATH=$PWD/python:$PWD/python/tests/scipy_fft:$PWD/python/tests/scipy_isolve \
    /usr/bin/python3 -m pytest -p no:cacheprovider -q "$@" || rc=$?
  [ "$rc" -eq 0 ] || { echo "$label: pytest exit $rc$([ "$rc" -eq 5 ] && echo ' (no test ran)')" >&2; exit 1; }
}
pytest_step "python/tests" python/tests --doctest-modules python/kiv2
fftdir=$(/usr/bin/python3 -c 'import os, scipy.fft; print(os.path.dirname(scipy.fft.__file__))')
pytest_step "SciPy's FFT tests" -p kiv2_backend_plugin \
  "$fftdir/tests/test_numpy.py" "$fftdir/tests/test_real_transforms.py" \
  "$fftdir/_pocketfft/tests/test_basic.py" "$fftdir/_pocketfft/tests/test_real_transforms.py"
# The installed package, imported from outside the tree as the README shows.
pyprefix=$(mktemp -d)
cmake --install build/normal --prefix "$pyprefix" >/dev/null
(cd / && PYTHONPATH=$pyprefix/lib/python3/dist-packages /usr/bin/python3 -c \
  "import kiv2, scipy.fft; scipy.fft.set_backend(kiv2.fft.backend); assert kiv2.library_path.startswith('$pyprefix')")
rm -rf "$pyprefix"
isolvedir=$(/usr/bin/python3 -c 'import os, scipy.sparse.linalg._isolve as m; print(os.path.dirname(m.__file__))')
pytest_step "SciPy's iterative-solver tests" -p kiv2_isolve_plugin "$isolvedir/tests/test_iterative.py"
# pip from this tree (the library taken from build/normal) in a virtual
# environment that sees Debian's numpy and scipy; then the wheel, in another.
pipdir=$(mktemp -d)
/usr/bin/python3 -m venv --system-site-packages "$pipdir/venv"
KIV2_BUILD_DIR=$PWD/build/normal "$pipdir/venv/bin/pip" install -q --no-index --no-build-isolation .
KIV2_BUILD_DIR=$PWD/build/normal "$pipdir/venv/bin/pip" wheel -q --no-index --no-build-isolation --no-deps -w "$pipdir/wheels" .
/usr/bin/python3 -m venv --system-site-packages "$pipdir/wheelvenv"
"$pipdir/wheelvenv/bin/pip" install -q --no-index "$pipdir/wheels"/kiv2-*.whl
version=$(sed -n 's/^project(kiv2 VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
for venv in venv wheelvenv; do
  (cd / && "$pipdir/$venv/bin/python" -c "import kiv2; assert kiv2.__version__ == '$version', kiv2.__version__; assert kiv2.library_path.startswith('$pipdir/$venv/'), kiv2.library_path; assert abs(kiv2.fft.fft([1.0, 2.0])[1] + 1) < 1e-15")
done
rm -rf "$pipdir"

stage "install and consume: the examples against the installed package"
scripts/check-install.sh build/normal

stage "a fresh clone with nothing beside it: the main job's tour, every stop"
scripts/check-clone.sh

stage "reference manual: every export and argument documented"
scripts/check-docs.sh build/normal

stage "PETSc plug-in: kiv2ilu and kiv2icc on 1 and 2 MPI ranks, kivhost-mpi, -dll_append"
scripts/test-petsc.sh build/normal

stage "AddressSanitizer + UndefinedBehaviorSanitizer build"
cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DKIV2_SANITIZE=ON >/dev/null
cmake --build build/sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/sanitize -j"$jobs" --output-on-failure --timeout 1200

stage "fuzz targets (clang, libFuzzer)"
scripts/fuzz.sh

stage "32-bit builds"
scripts/test32.sh

stage "kiv2.dll"
scripts/build-dll.sh

# Every path gives the same bits: the DLL's FFT hash is the 64-bit build's.
if [ -f build/dll/smoke-output.txt ]; then
  linux=$(build/normal/tests/test_fft --gtest_filter=Paths.TransformHashIsTheSameOnEveryPath |
    awk '/^fft hash on sse2/ {print $NF}')
  dll=$(tr -d '\r' <build/dll/smoke-output.txt | awk '/^fft hash:/ {print $3}')
  if [ -z "$linux" ] || [ "$linux" != "$dll" ]; then
    echo "FFT hash: 64-bit Linux '$linux', kiv2.dll '$dll': the bits differ" >&2
    exit 1
  fi
  echo "kiv2.dll gives the 64-bit Linux build's FFT bits (hash $dll)"
fi
stage ""
echo "test.sh: every stage passed in $SECONDS s"
