#!/usr/bin/env bash
# Sets up, builds and starts the program's local web site on 127.0.0.1 (port 8765 unless
# --porta says otherwise; --help lists the options).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/setup.sh" --alvos "sarvinel-site"
exec "${SARVINEL_BUILD_DIR:-$(dirname "$here")/build}/site/sarvinel-site" --porta 8765 "$@"
