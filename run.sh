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
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVOK_TESTS=OFF -DVOK_BENCH=OFF -DVOK_FUZZ=OFF >/dev/null
cmake --build "$build" --target vok

# Without a display the program itself says how to get one (exit code 1).
cd "$appel"
exec "$racine/$build/src/vok" "$@"
