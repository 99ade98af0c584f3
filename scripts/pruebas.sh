#!/usr/bin/env bash
# Builds Vendrila and runs the whole test suite headless: every case in a process of its own,
# and each test binary once more whole and shuffled (tests/CMakeLists.txt), with timeouts.
# Warnings are errors only when VENDRILA_AVISOS_ERRORES=ON asks for it, as .ci/run does: left
# alone, build/ is configured as scripts/juega.sh configures it, and neither command
# recompiles what the other built.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/compila.sh
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
ctest --test-dir build --output-on-failure -j "$(nproc)"
