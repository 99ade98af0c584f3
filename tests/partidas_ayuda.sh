#!/usr/bin/env bash
# The match tool answers --help and -h with its usage, every option of the usage line
# explained on a line of its own, and exit status 0; a command line it cannot play is still
# refused, with exit status 2.
#
#   partidas_ayuda.sh PARTIDAS
set -uo pipefail

partidas=$1
fallos=0
falla() {
    echo "FALLO: $*"
    fallos=1
}

for ayuda in --help -h; do
    salida=$("$partidas" "$ayuda" 2>&1)
    estado=$?
    [ "$estado" -eq 0 ] || falla "partidas $ayuda sale con $estado"
    uso=$(head -n 1 <<<"$salida")
    [[ $uso == "uso: partidas "* ]] || falla "partidas $ayuda no empieza por el uso: $uso"
    # Every option the usage line names, and the help's own, starts a line of the help.
    for opcion in $(grep -oE -- '--[a-z]+' <<<"$uso") --help; do
        grep -qE -- "^  (-h, )?$opcion( |$)" <<<"$salida" || falla "partidas $ayuda no explica $opcion"
    done
done

for mala in "" parchis "brisca --ayuda"; do
    # shellcheck disable=SC2086  # the words of the command line, split on purpose
    "$partidas" $mala >/dev/null 2>&1
    estado=$?
    [ "$estado" -eq 2 ] || falla "partidas $mala sale con $estado, no con 2"
done

[ "$fallos" -eq 0 ] && echo "partidas responde a --help y -h"
exit "$fallos"
