#!/usr/bin/env bash
# Sets up, builds and makes the Debian package, checking what it holds:
# build/pacote/sarvinel_<version>_<arch>.deb.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"
"$here/setup.sh"
build="${SARVINEL_BUILD_DIR:-$root/build}"
versao="$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")"
exec bash "$root/tests/pacote/deb.sh" "$build" "$versao" "$build/pacote"
