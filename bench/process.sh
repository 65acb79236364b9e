#!/bin/sh
# Sarvinel benchmarks — the terminal tool as whole processes: loading the texts and a command
# beside `--help`, which loads nothing, in one hyperfine run so the machine's state is the same
# for all. Prints each median and its ratio to `--help`. Build folder: SARVINEL_BUILD_DIR or
# ../build from this script.
#   bench/process.sh [extra hyperfine options]
set -eu

here=$(cd "$(dirname "$0")" && pwd)
build=${SARVINEL_BUILD_DIR:-$here/../build}
cli=$build/sarvinel/sarvinel-cli
if [ ! -x "$cli" ]; then
    echo "sarvinel-cli not found in $build/sarvinel (set SARVINEL_BUILD_DIR)" >&2
    exit 1
fi
command -v hyperfine >/dev/null || { echo "hyperfine is not installed" >&2; exit 1; }

json=$(mktemp)
trap 'rm -f "$json"' EXIT INT TERM

# -N: no shell between hyperfine and the tool, so only the tool's own start is measured.
hyperfine -N --warmup 3 --runs 30 --style basic --export-json "$json" "$@" \
    "$cli --help" \
    "$cli corpo Gn 1" \
    "$cli selecionar misericórdia" \
    "$cli selecionar misericordia --sem-acentos" \
    "$cli selecionar Senhor" >&2

python3 - "$json" "$cli" <<'PY'
import json, sys
results = json.load(open(sys.argv[1]))["results"]
cli = sys.argv[2]
base = results[0]["median"]
print("%-40s %10s %8s" % ("comando", "mediana", "x --help"))
for r in results:
    name = r["command"].replace(cli, "sarvinel-cli")
    print("%-40s %8.1f ms %8.2f" % (name, r["median"] * 1000, r["median"] / base))
PY
