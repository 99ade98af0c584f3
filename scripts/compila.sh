#!/usr/bin/env bash
# Configures and builds Vendrila in build/ (Release with debug information): the targets
# named on the command line, or else everything.
# Both commands of the README configure build/ alike, so that one after the other compiles
# nothing the first already compiled. VENDRILA_AVISOS_ERRORES=ON (.ci/run sets it) makes every
# compiler warning an error. The choice is passed at every run, so that a value cached in
# build/ by an earlier run never carries over.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/dependencias.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVENDRILA_AVISOS_ERRORES="${VENDRILA_AVISOS_ERRORES:-OFF}" >/dev/null
objetivos=()
[ $# -gt 0 ] && objetivos=(--target "$@")
cmake --build build "${objetivos[@]}"
