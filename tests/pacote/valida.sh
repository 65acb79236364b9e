#!/usr/bin/env bash
# The desktop entry and the AppStream data pass their validators, name each other, and every
# icon PNG has the size of its folder.
set -uo pipefail
linux="$1" # packaging/linux
falhas=0
falha() { echo "FALHA: $*"; falhas=$((falhas + 1)); }

desktop-file-validate "$linux/sarvinel.desktop" || falha "desktop-file-validate recusou sarvinel.desktop"
appstreamcli validate --no-net "$linux/io.github.sarvinel.Sarvinel.metainfo.xml" ||
    falha "appstreamcli recusou o metainfo"

chave() { sed -n "s/^$1=//p" "$linux/sarvinel.desktop"; }
grep -q "<launchable type=\"desktop-id\">sarvinel.desktop</launchable>" "$linux/io.github.sarvinel.Sarvinel.metainfo.xml" ||
    falha "o metainfo não aponta para sarvinel.desktop"
grep -q "<binary>$(chave Exec)</binary>" "$linux/io.github.sarvinel.Sarvinel.metainfo.xml" ||
    falha "o metainfo não declara o executável $(chave Exec)"
[ -f "$linux/icones/$(chave Icon).svg" ] || falha "falta o ícone $(chave Icon).svg"

# Width and height are the big-endian words at bytes 16 and 20 of a PNG.
for tamanho in 16 22 24 32 48 64 128 256; do
    png="$linux/icones/${tamanho}x${tamanho}/$(chave Icon).png"
    if [ ! -f "$png" ]; then
        falha "falta $png"
        continue
    fi
    medidas="$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3 * 256 + $4 "x" $7 * 256 + $8}')"
    [ "$medidas" = "${tamanho}x${tamanho}" ] || falha "$png mede $medidas"
done

exit $((falhas > 0))
