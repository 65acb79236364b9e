#!/usr/bin/env bash
# The Debian package: cpack makes sarvinel_<version>_<arch>.deb and confere.sh checks it.
#   deb.sh BUILD VERSÃO [DESTINO]
set -uo pipefail
build="$1"  # the build folder
versao="$2" # the project() line's version
destino="${3:-}" # where to keep the package (none: a temporary folder)
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$(dirname "${BASH_SOURCE[0]}")/comum.sh"
exige_texto "$build"
# dpkg-deb's and cpack's own scratch folders go with ours.
export TMPDIR="$tmp"

saida="${destino:-$tmp/pacote}"
if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$saida" >"$tmp/cpack.log" 2>&1; then
    cat "$tmp/cpack.log"
    echo "FALHA: cpack"
    exit 1
fi
deb="$saida/sarvinel_${versao}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { ls "$saida"; echo "FALHA: falta $(basename "$deb")"; exit 1; }
bash "$here/confere.sh" "$deb" "$versao" || exit 1
[ -n "$destino" ] && echo "Pacote: $deb"
exit 0
