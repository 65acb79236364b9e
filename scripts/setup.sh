#!/usr/bin/env bash
# Installs the missing Debian packages of some sections of debian-packages.txt, configures the
# build folder when it is not configured yet (or when packages were just installed, so that CMake
# finds them), and builds.
#   setup.sh [--secoes programa,pacote,testes] [--pasta PASTA] [--alvos "ALVO..."] [--configura]
#            [-- OPÇÕES_DO_CMAKE...]
# Defaults: the section "programa", the folder build (or SARVINEL_BUILD_DIR), every target.
# --configura configures even a configured folder (for new CMake options). SARVINEL_JOBS sets
# the build's parallel jobs (2).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"

secoes="programa"
build="${SARVINEL_BUILD_DIR:-$root/build}"
alvos=""
configura=""
opcoes=()
while (($#)); do
    case "$1" in
        --secoes) secoes="$2"; shift 2 ;;
        --pasta) build="$2"; shift 2 ;;
        --alvos) alvos="$2"; shift 2 ;;
        --configura) configura=yes; shift ;;
        --) shift; opcoes=("$@"); break ;;
        *) echo "setup.sh: opção desconhecida: $1" >&2; exit 2 ;;
    esac
done

# The packages of the sections asked for: lines under "[name]", without comments and blanks.
mapfile -t wanted < <(awk -v secoes=",$secoes," '
    /^[[:space:]]*#/ || /^[[:space:]]*$/ { next }
    /^\[.*\]$/ { dentro = index(secoes, "," substr($0, 2, length($0) - 2) ",") > 0; next }
    dentro { print $1 }' "$here/debian-packages.txt")
((${#wanted[@]})) || { echo "setup.sh: nenhum pacote nas seções $secoes de debian-packages.txt" >&2; exit 2; }
# One query for all of them: a start that has nothing to install stays quick.
mapfile -t installed < <(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' "${wanted[@]}" 2>/dev/null |
    awk '$1 == "ii" { print $2 }')
missing=()
for pkg in "${wanted[@]}"; do
    [[ " ${installed[*]} " == *" $pkg "* ]] || missing+=("$pkg")
done
if ((${#missing[@]})); then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
    configura=yes
fi

# A configured folder is only built: CMake configures again by itself when a CMakeLists.txt
# changed. A new folder uses Ninja when it is there (a build with nothing to do takes a blink).
if [ -n "$configura" ] || [ ! -f "$build/CMakeCache.txt" ]; then
    gerador=()
    [ ! -f "$build/CMakeCache.txt" ] && command -v ninja >/dev/null && gerador=(-G Ninja)
    # SARVINEL_CMAKE_ARGS: more options for this build folder (test.sh --sanitize passes its own).
    # shellcheck disable=SC2086
    cmake -S "$root" -B "$build" "${gerador[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${opcoes[@]}" ${SARVINEL_CMAKE_ARGS:-}
fi
# shellcheck disable=SC2086 # the targets are words
cmake --build "$build" -j"${SARVINEL_JOBS:-2}" ${alvos:+--target $alvos}
