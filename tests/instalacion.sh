#!/usr/bin/env bash
# Installs the built program into a temporary prefix and starts it there as a person would
# the first time: an empty home folder and no XDG_DATA_HOME. The first start must greet
# without an error box, create the private data folder with the settings files, and write
# nothing under the prefix, which stays writable on purpose. The menu entry must validate.
#
#   instalacion.sh BUILD_FOLDER
set -uo pipefail

construccion=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefijo=$tmp/prefijo
casa=$tmp/casa
mkdir -p "$casa"

fallos=0
falla() {
    echo "FALLO: $*"
    fallos=1
}

# The one component holds everything; installing it alone keeps a real installation's
# install_manifest.txt as it was. Stripped, as the README installs it.
if ! cmake --install "$construccion" --strip --prefix "$prefijo" --component vendrila \
        >"$tmp/instalar.log"; then
    cat "$tmp/instalar.log"
    echo "FALLO: cmake --install"
    exit 1
fi

datos=$prefijo/share/vendrila
for f in bin/vendrila share/applications/vendrila.desktop \
         share/vendrila/vendrila.instalado share/vendrila/VDR32INI share/vendrila/VDR5432.INI \
         share/vendrila/Careta.png share/vendrila/Baraja02.jpg share/vendrila/PkFDes.vdr \
         share/vendrila/Sonido04.wav share/vendrila/cursores/ManoIndice.png \
         share/vendrila/ayuda/index.html share/vendrila/iconos/vendrila-48.png \
         share/vendrila/vendrila_es.qm; do
    [ -s "$prefijo/$f" ] || falla "no se instaló $f"
done
# The program goes without its debugging sections.
if readelf -S "$prefijo/bin/vendrila" 2>/dev/null | grep -q '\.debug_info'; then
    falla "bin/vendrila no está despojado (--strip)"
fi
for lado in 48 64 128 256; do
    icono=$prefijo/share/icons/hicolor/${lado}x${lado}/apps/vendrila.png
    [ -s "$icono" ] || falla "falta el icono de $lado"
    # A PNG's width and height are the big-endian words at bytes 16 and 20.
    medida=$(od -An -tu1 -j16 -N8 "$icono" 2>/dev/null | awk '{print $3*256+$4 "x" $7*256+$8}')
    [ "$medida" = "${lado}x${lado}" ] || falla "el icono de $lado mide $medida"
done
# The files a run from the build folder writes are never installed.
for f in VDR32.INI VDR5432.HIS atascos vistas; do
    [ -e "$datos/$f" ] && falla "se instaló $f"
done

entrada=$prefijo/share/applications/vendrila.desktop
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$entrada" || falla "desktop-file-validate"
else
    falla "falta desktop-file-validate (scripts/dependencias.sh instala desktop-file-utils)"
fi
for linea in 'Categories=Game;CardGame;' "Exec=\"$prefijo/bin/vendrila\"" 'Icon=vendrila' \
             'Name=' 'Name\[es\]=' 'Comment=' 'Comment\[es\]='; do
    grep -q "^$linea" "$entrada" || falla "la entrada del menú no tiene $linea"
done

chmod -R u+w "$prefijo"
antes=$(cd "$prefijo" && find . -printf '%p %s %T@ %m\n' | sort)

caja=$(cd "$tmp" && env -u XDG_DATA_HOME HOME="$casa" QT_QPA_PLATFORM=offscreen \
       SDL_AUDIODRIVER=dummy VENDRILA_SALE_EN_PRIMERA_CAJA=1 \
       timeout 120 "$prefijo/bin/vendrila" 2>"$tmp/vendrila.err")
estado=$?
[ $estado -eq 0 ] || { falla "el programa terminó con $estado"; cat "$tmp/vendrila.err"; }
# The welcome is the first box: any error box would have come before it.
[ "$caja" = "VENDRILA" ] || falla "la primera caja fue «$caja», no la bienvenida"

despues=$(cd "$prefijo" && find . -printf '%p %s %T@ %m\n' | sort)
if [ "$antes" != "$despues" ]; then
    falla "se escribió bajo el prefijo:"
    diff <(echo "$antes") <(echo "$despues")
fi

privada=$casa/.local/share/vendrila
[ "$(stat -c %a "$privada" 2>/dev/null)" = 700 ] || falla "la carpeta de datos no es privada (0700)"
for juego in 51 52 53 54 55 56 57 58 59; do
    [ -s "$privada/VDR${juego}32.INI" ] || falla "falta VDR${juego}32.INI en la carpeta de datos"
done
cmp -s "$datos/VDR32INI" "$privada/VDR32.INI" || falla "VDR32.INI no es la copia de VDR32INI"

[ $fallos -eq 0 ] && echo "instalación correcta"
exit $fallos
