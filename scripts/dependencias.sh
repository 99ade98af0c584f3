#!/usr/bin/env bash
# Installs, only when missing, the Debian packages needed to build, run and test Vendrila.
set -euo pipefail
paquetes=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-svg-dev libsdl2-dev
          libespeak-ng-dev espeak-ng-data fonts-liberation kdegames-card-data-kf5
          qt6-translations-l10n qt6-l10n-tools qt6-qpa-plugins desktop-file-utils
          zlib1g-dev libgtest-dev libbenchmark-dev xvfb xauth)
faltan=()
for p in "${paquetes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltan+=("$p")
done
[ ${#faltan[@]} -eq 0 ] && exit 0
sudo_=""
[ "$(id -u)" -ne 0 ] && sudo_="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo_ apt-get update -qq
$sudo_ apt-get install -y -qq --no-install-recommends "${faltan[@]}"
