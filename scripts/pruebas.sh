#!/usr/bin/env bash
# Builds Vendrila and runs the whole test suite headless: every case in a process of its own,
# and each test binary once more whole and shuffled (tests/CMakeLists.txt), with timeouts.
set -euo pipefail
cd "$(dirname "$0")/.."
# Warnings are errors here: a test run that passes leaves none behind.
VENDRILA_AVISOS_ERRORES=ON bash scripts/compila.sh
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
ctest --test-dir build --output-on-failure -j "$(nproc)"
