#!/usr/bin/env bash
# Sets the machine up, builds everything and runs the whole test suite. On CI (CI=true) warnings
# fail the build, and the suite runs a second time under the address and undefined-behaviour
# sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh
build_dir=${QUILLMERE_BUILD_DIR:-build}
jobs=$(nproc)
on_ci=OFF
if [ "${CI:-}" = true ]; then
  on_ci=ON
fi

cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLMERE_WERROR="$on_ci"
cmake --build "$build_dir" -j "$jobs"
ctest --test-dir "$build_dir" --output-on-failure -j "$jobs" --timeout 300

if [ "$on_ci" = ON ]; then
  # The fuzz targets carry the sanitizers already and the benchmarks measure nothing under them;
  # the source checks do not depend on the build.
  sanitize_dir=${QUILLMERE_SANITIZE_BUILD_DIR:-build-asan}
  cmake -S . -B "$sanitize_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUILLMERE_SANITIZE=ON \
    -DQUILLMERE_FUZZ=OFF -DQUILLMERE_BENCH=OFF
  cmake --build "$sanitize_dir" -j "$jobs"
  # The leak checker does not follow the thread-local blocks of libraries loaded at run time: in
  # window tests one such entry was stale at exit, and reading it crashed the checker's tracer
  # ("Tracer caught signal 11") after the test had passed.
  ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:check_initialization_order=1:intercept_tls_get_addr=0 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$sanitize_dir" --output-on-failure -j "$jobs" --timeout 600 -LE rules
fi
