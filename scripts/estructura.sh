#!/usr/bin/env bash
# The layers run one way: the rules (core, model, games) never include the drawn program,
# the model never includes a game, a game never includes the table, the table never includes
# a game, the controls never include the table, and the windows (settings, scoreboard,
# statistics) never include a game, and the rooms of the table run one way; none of the
# drawn program tests a game code. Prints every line that breaks a rule and fails when
# there is one.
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
prohibe model 'games|table|ui|app' "the model never reaches a game nor the drawn program:"
prohibe games 'table|ui|app' "a game never includes the drawn program:"
prohibe table 'games|app' "the table never includes a game nor the start-up:"
prohibe ui 'table|games|app|settings|scoreboard|statistics' "the controls never include the table, a game, a window nor the start-up:"
for ventanas in settings scoreboard statistics; do
    prohibe "$ventanas" 'games|app' "the windows never include a game nor the start-up:"
done
prohibe table 'settings|scoreboard|statistics' "the table never includes the windows it opens (the start-up installs them):"

# Within the table the rooms run one way too, from the frame up to the view: a room includes
# only the rooms before it in this list.
salas=(marco dibujo asientos persona mus vista)
for ((i = 0; i < ${#salas[@]}; i++)); do
    arriba=$(IFS='|'; echo "${salas[*]:i+1}")
    [ -n "$arriba" ] && prohibe "table/${salas[i]}" "table/($arriba)" \
        "the table's ${salas[i]} never includes a room above it (${arriba//|/, }):"
done
sueltos=$(find table -maxdepth 1 -type f)
if [ -n "$sueltos" ]; then
    printf 'every file of the table lives in one of its rooms:\n%s\n\n' "$sueltos"
    fallos=1
fi

# The table and the controls ask the registry of games: they never test a game code.
codigos=$(grep -rEn 'JuegoActual *[!=]=|k(Poker|BlackJack|Tute|Brisca|SieteYMedia|Cinquillo|Mus|Chinchon|Pumba)\b' table ui settings scoreboard statistics 2>/dev/null)
if [ -n "$codigos" ]; then
    printf 'the table and the controls ask the registry instead of testing a game:\n%s\n\n' "$codigos"
    fallos=1
fi

# Calls within a layer are direct; across layers they go through the view, the players, the
# registry and the platform services: no struct of hook slots anywhere.
ganchos=$(grep -rnE '\b(Ganchos|Enlaces|Enganches)[A-Z][A-Za-z]*\b|\bganchos[A-Z][A-Za-z]*\b' . ../tests ../tools 2>/dev/null)
if [ -n "$ganchos" ]; then
    printf 'no hook structs:\n%s\n\n' "$ganchos"
    fallos=1
fi

exit $fallos
