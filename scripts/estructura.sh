#!/usr/bin/env bash
# The layers run one way: the rules (core, model, games) never include the drawn program,
# a game never includes the table, the table never includes a game, and the controls never
# include the table. Prints every include that breaks a rule and fails when there is one.
set -uo pipefail
cd "$(dirname "$0")/../src"

fallos=0
prohibe() {  # prohibe CARPETA PATRÓN MOTIVO
    local hallados
    hallados=$(grep -rnE "#include \"($2)/" "$1" 2>/dev/null)
    if [ -n "$hallados" ]; then
        printf '%s\n%s\n\n' "$3" "$hallados"
        fallos=1
    fi
}

prohibe core 'model|games|table|ui|app' "core depends on nothing above the platform:"
prohibe model 'table|ui|app' "the model never reaches the drawn program:"
prohibe games 'table|ui|app' "a game never includes the drawn program:"
prohibe table 'games|app' "the table never includes a game nor the start-up:"
prohibe ui 'table|games|app' "the controls never include the table, a game nor the start-up:"

exit $fallos
