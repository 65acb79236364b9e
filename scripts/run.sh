#!/usr/bin/env bash
# Installs what building and running need, builds the program (configuring the build folder only
# the first time) and starts Sarvinel. Unless another site was chosen (--site, SARVINEL_SITE or
# the setting "Site"), the program's local site is started beside it when nothing answers at
# 127.0.0.1:8765, and stopped when the program ends, so that "Ouvir", the videos and the update
# check work at once.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/setup.sh" --alvos "sarvinel sarvinel-cli sarvinel-site sarvinel_dados"
build="${SARVINEL_BUILD_DIR:-$(dirname "$here")/build}"

chosen=""
for arg in "$@"; do
    case "$arg" in --site|--site=*) chosen=yes ;; esac
done
[ -n "${SARVINEL_SITE:-}" ] && chosen=yes
for settings in "${XDG_CONFIG_HOME:-$HOME/.config}"/Tavolen/registro-HK{CU,LM}.ini; do
    [ -f "$settings" ] && grep -qE '(^|\\)Site=' "$settings" && chosen=yes
done

site_pid=""
if [ -z "$chosen" ] && ! (exec 3<>/dev/tcp/127.0.0.1/8765) 2>/dev/null; then
    "$build/site/sarvinel-site" --porta 8765 >/dev/null 2>&1 &
    site_pid=$!
    trap '[ -n "$site_pid" ] && kill "$site_pid" 2>/dev/null; true' EXIT
    # Ready within a moment; the program asks nothing of it before the first window.
    for _ in 1 2 3 4 5 6 7 8 9 10; do
        (exec 3<>/dev/tcp/127.0.0.1/8765) 2>/dev/null && break
        sleep 0.1
    done
fi
status=0
"$build/sarvinel/sarvinel" "$@" || status=$?
exit "$status"
