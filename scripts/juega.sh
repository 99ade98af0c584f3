#!/usr/bin/env bash
# Builds Vendrila if needed and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
# Never warnings as errors: a newer compiler's new warning must not keep the person from playing.
VENDRILA_AVISOS_ERRORES=OFF bash scripts/compila.sh
exec build/vendrila "$@"
