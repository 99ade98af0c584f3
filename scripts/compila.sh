#!/usr/bin/env bash
# Configures and builds Vendrila in build/ (Release with debug information).
# VENDRILA_AVISOS_ERRORES=ON makes every compiler warning an error. The choice is passed at
# every run, so that a value cached in build/ by the other script never carries over.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/dependencias.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVENDRILA_AVISOS_ERRORES="${VENDRILA_AVISOS_ERRORES:-OFF}" >/dev/null
cmake --build build
