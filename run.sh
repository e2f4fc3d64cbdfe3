#!/usr/bin/env bash
# Installs what is missing, builds the program (optimised, without tests) and starts it with this
# script's arguments, in the folder it was called from: `./run.sh ~/bases/College.vok`. Later runs
# rebuild only what changed.
set -euo pipefail
appel=$(pwd)
racine=$(cd "$(dirname "$0")" && pwd)
cd "$racine"
scripts/install-deps

build=build/release
# The compiler and warnings of ./test.sh (clang, every warning an error), optimised and without sanitizers.
# A folder configured with another compiler starts over here, as in ./test.sh.
if [ -f "$build/CMakeCache.txt" ] &&
  ! grep -q "^CMAKE_CXX_COMPILER:[A-Z]*=$(command -v clang++)\$" "$build/CMakeCache.txt"; then
  rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVOK_WERROR=ON -DVOK_TESTS=OFF -DVOK_BENCH=OFF \
  -DVOK_FUZZ=OFF -DCMAKE_C_COMPILER="$(command -v clang)" -DCMAKE_CXX_COMPILER="$(command -v clang++)" >/dev/null
cmake --build "$build" --target vok

# Without a display the program itself says how to get one (exit code 1).
cd "$appel"
exec "$racine/$build/src/vok" "$@"
