#!/usr/bin/env bash
# Installs what building, the package and the tests need (every section of debian-packages.txt),
# builds everything and runs every test.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/setup.sh" --secoes programa,pacote,testes
cd "${SARVINEL_BUILD_DIR:-$(dirname "$here")/build}"
ctest --output-on-failure -j2
