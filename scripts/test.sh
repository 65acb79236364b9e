#!/usr/bin/env bash
# Installs what building, the package and the tests need (every section of debian-packages.txt),
# builds everything and runs every test.
#
#   scripts/test.sh              the build folder "build"
#   scripts/test.sh --sanitize   the whole suite again in "build-sanitize", built with
#                                AddressSanitizer and UndefinedBehaviorSanitizer (slow: not part
#                                of CI); a report from either fails its test
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"

if [ "${1:-}" = "--sanitize" ]; then
    export SARVINEL_BUILD_DIR="${SARVINEL_SANITIZE_DIR:-$root/build-sanitize}"
    export SARVINEL_CMAKE_ARGS="-DSARVINEL_SANITIZE=ON -DSARVINEL_BUILD_BENCH=OFF"
    supp="$root/tests/sanitize"
    # Leaks are looked for at every exit. The suppressions in tests/sanitize name only what the
    # libraries we load do of their own, each with its reason.
    export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1:strict_init_order=1:suppressions=$supp/asan.supp"
    export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$supp/ubsan.supp"
elif [ $# -gt 0 ]; then
    echo "Uso: scripts/test.sh [--sanitize]" >&2
    exit 2
fi

"$here/setup.sh" --secoes programa,pacote,testes
cd "${SARVINEL_BUILD_DIR:-$root/build}"
ctest --output-on-failure -j2
