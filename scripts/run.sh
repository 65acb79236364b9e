#!/usr/bin/env bash
# Sets up, builds and starts Sarvinel.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/setup.sh"
exec "${SARVINEL_BUILD_DIR:-$(dirname "$here")/build}/sarvinel/sarvinel" "$@"
