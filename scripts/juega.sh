#!/usr/bin/env bash
# Builds Vendrila if needed and starts it. Only the program is built, with what it reads
# (pictures, sounds, cursors, help, translation, settings files): never the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
# Never warnings as errors: a newer compiler's new warning must not keep the person from playing.
VENDRILA_AVISOS_ERRORES=OFF bash scripts/compila.sh vendrila
exec build/vendrila "$@"
