#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer, runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps

build=${VOK_TEST_BUILD:-build/test}
# A folder configured with another compiler starts over here: CMake's own restart on a compiler change
# would drop the options below and build without the sanitizers.
if [ -f "$build/CMakeCache.txt" ] &&
  ! grep -q "^CMAKE_CXX_COMPILER:[A-Z]*=$(command -v clang++)\$" "$build/CMakeCache.txt"; then
  rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
fi
# clang compiles this build in about half the time GCC takes (README, Development).
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVOK_SANITIZE=ON \
  -DCMAKE_C_COMPILER="$(command -v clang)" -DCMAKE_CXX_COMPILER="$(command -v clang++)" >/dev/null
cmake --build "$build"
# The fuzz targets have their own configuration (fuzz/README.md), built by hand: configuring it here
# catches a fuzz/CMakeLists.txt that no longer configures.
cmake -S . -B "$build-fuzz" -G Ninja -DVOK_FUZZ=ON -DVOK_TESTS=OFF \
  -DCMAKE_C_COMPILER="$(command -v clang)" -DCMAKE_CXX_COMPILER="$(command -v clang++)" >/dev/null
# clang 14's runtime can take a heap block for an old glibc's dynamic TLS header and read a bogus range:
# the leak check at exit then dies in its tracer, at random (a test program aborted after passing).
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}:intercept_tls_get_addr=0
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# Every test program runs its tests in a random order, twice: a test that leans on another's leftovers,
# or leaves some behind, fails here.
export GTEST_SHUFFLE=${GTEST_SHUFFLE:-1}
export GTEST_REPEAT=${GTEST_REPEAT:-2}
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
