#!/usr/bin/env bash
# Sets up, builds and runs every test.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/setup.sh"
cd "${SARVINEL_BUILD_DIR:-$(dirname "$here")/build}"
ctest --output-on-failure -j2
