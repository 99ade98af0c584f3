#!/usr/bin/env bash
# Builds Vendrila if needed and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/compila.sh
exec build/vendrila "$@"
