#!/usr/bin/env bash
# The Debian package: cpack makes sarvinel_<version>_<arch>.deb with the program folder, the
# links, the desktop files and the copyright, the libraries' packages among its dependencies,
# and its sarvinel-cli runs from an unpacked root.
set -uo pipefail
build="$1"  # the build folder
versao="$2" # the project() line's version
destino="${3:-}" # where to keep the package (none: a temporary folder)
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
# dpkg-deb's and cpack's own scratch folders go with ours.
export TMPDIR="$tmp"
falhas=0
falha() { echo "FALHA: $*"; falhas=$((falhas + 1)); }

saida="${destino:-$tmp/pacote}"
if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$saida" >"$tmp/cpack.log" 2>&1; then
    cat "$tmp/cpack.log"
    echo "FALHA: cpack"
    exit 1
fi
deb="$saida/sarvinel_${versao}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { ls "$saida"; echo "FALHA: falta $(basename "$deb")"; exit 1; }

dpkg-deb --contents "$deb" | awk '{ print $6 $7 $8 }' >"$tmp/conteudo"
for esperado in ./usr/lib/sarvinel/sarvinel ./usr/lib/sarvinel/sarvinel-cli ./usr/lib/sarvinel/version.ini \
    "./usr/bin/sarvinel->../lib/sarvinel/sarvinel" "./usr/bin/sarvinel-cli->../lib/sarvinel/sarvinel-cli" \
    ./usr/share/applications/sarvinel.desktop ./usr/share/metainfo/io.github.sarvinel.Sarvinel.metainfo.xml \
    ./usr/share/icons/hicolor/scalable/apps/sarvinel.svg ./usr/share/doc/sarvinel/copyright; do
    grep -qxF -- "$esperado" "$tmp/conteudo" || falha "o pacote não tem $esperado"
done
for tamanho in 16 22 24 32 48 64 128 256; do
    grep -qxF "./usr/share/icons/hicolor/${tamanho}x${tamanho}/apps/sarvinel.png" "$tmp/conteudo" ||
        falha "o pacote não tem o ícone de $tamanho px"
done

[ "$(dpkg-deb -f "$deb" Version)" = "$versao" ] || falha "versão do pacote: $(dpkg-deb -f "$deb" Version)"
dependencias="$(dpkg-deb -f "$deb" Depends)"
for pacote in libqt6core6 libqt6widgets6 libc6 fonts-liberation2 fonts-crosextra-carlito gstreamer1.0-plugins-good; do
    grep -q "\b$pacote\b" <<<"$dependencias" || falha "$pacote não está entre as dependências: $dependencias"
done
# Outputs are read whole before grep -q looks at them: grep stops at the first match, and under
# pipefail a writer still writing (dpkg-deb writes a field line by line) dies of SIGPIPE and fails
# the check whenever the machine is busy enough to let grep finish first.
grep -q "Bíblia" <<<"$(dpkg-deb -f "$deb" Description)" || falha "descrição sem o texto em português"
grep -q "CC BY 3.0 BR" <(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/sarvinel/copyright) ||
    falha "o copyright não credita a Bíblia Livre"

# Unpacked into a throwaway root, the links still lead to the program and its data.
dpkg -x "$deb" "$tmp/raiz"
[ "$(cd "$tmp" && "$tmp/raiz/usr/bin/sarvinel-cli" dicionario --lista | head -1)" = "Aba" ] ||
    falha "sarvinel-cli do pacote não achou o dicionário"
if grep -qxF ./usr/lib/sarvinel/Velho.txt "$tmp/conteudo"; then
    grep -q "^1 No princípio" <<<"$("$tmp/raiz/usr/bin/sarvinel-cli" corpo Gn 1)" ||
        falha "sarvinel-cli do pacote não leu Gênesis 1"
fi

[ -n "$destino" ] && [ "$falhas" -eq 0 ] && echo "Pacote: $deb"
exit $((falhas > 0))
