#!/usr/bin/env bash
# Builds the program for the Debian package in its own folder (build-pacote, or
# SARVINEL_PACOTE_DIR), without tests or benchmarks and only with the Bible text (the folder
# SARVINEL_BIBLIA_DIR names, by default ../shared/data/biblia beside this checkout), makes
# build-pacote/pacote/sarvinel_<version>_<arch>.deb and checks what it holds.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"
build="${SARVINEL_PACOTE_DIR:-$root/build-pacote}"
opcoes=(-DSARVINEL_PACOTE=ON -DSARVINEL_BUILD_TESTS=OFF -DSARVINEL_BUILD_BENCH=OFF)
configura=()
if [ -n "${SARVINEL_BIBLIA_DIR:-}" ]; then
    opcoes+=("-DSARVINEL_BIBLIA_DIR=$SARVINEL_BIBLIA_DIR")
    configura=(--configura)
fi
"$here/setup.sh" --secoes programa,pacote --pasta "$build" "${configura[@]}" -- "${opcoes[@]}"
versao="$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")"
exec bash "$root/tests/pacote/deb.sh" "$build" "$versao" "$build/pacote"
