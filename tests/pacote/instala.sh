#!/usr/bin/env bash
# The installed tree: the program folder exactly as the build made it under lib/sarvinel, links
# in bin that work from any folder, the desktop files in place, and nothing else installed.
set -uo pipefail
build="$1" # the build folder
pasta="$2" # its program folder
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
falhas=0
falha() { echo "FALHA: $*"; falhas=$((falhas + 1)); }

if ! cmake --install "$build" --prefix "$tmp/x" >"$tmp/instalacao.log" 2>&1; then
    cat "$tmp/instalacao.log"
    echo "FALHA: cmake --install"
    exit 1
fi
inst="$tmp/x/lib/sarvinel"

# Regular files only: the empty "temp" folder is made by the program when it starts.
(cd "$pasta" && find . -type f | sort) >"$tmp/construida"
(cd "$inst" && find . ! -type d | sort) >"$tmp/instalada"
diff "$tmp/construida" "$tmp/instalada" || falha "a pasta instalada difere da pasta do programa (< só na construção, > só na instalação)"
while read -r arquivo; do
    [ -f "$inst/$arquivo" ] && ! cmp -s "$pasta/$arquivo" "$inst/$arquivo" && falha "$arquivo instalado difere"
done <"$tmp/construida"
for programa in sarvinel sarvinel-cli; do
    [ -x "$inst/$programa" ] || falha "lib/sarvinel/$programa não é executável"
    ligacao="$tmp/x/bin/$programa"
    [ -L "$ligacao" ] || { falha "bin/$programa não é uma ligação"; continue; }
    [[ "$(readlink "$ligacao")" == /* ]] && falha "bin/$programa aponta para um caminho absoluto"
    [ "$(readlink -f "$ligacao")" = "$(readlink -f "$inst/$programa")" ] || falha "bin/$programa não leva a lib/sarvinel/$programa"
done

# Started through the link from another folder, the program finds its data beside the real
# executable, and writes nothing into its folder.
touch "$tmp/marco"
sleep 1
cd "$tmp"
[ "$("$tmp/x/bin/sarvinel-cli" dicionario --lista | head -1)" = "Aba" ] || falha "sarvinel-cli, pela ligação, não achou o dicionário"
if [ -f "$pasta/Velho.txt" ]; then
    "$tmp/x/bin/sarvinel-cli" corpo Gn 1 | grep -q "^1 No princípio" || falha "sarvinel-cli, pela ligação, não leu Gênesis 1"
fi
novos="$(find "$inst" -newer "$tmp/marco")"
[ -z "$novos" ] || falha "o programa gravou na sua pasta: $novos"

# The desktop entry's program and icon, and nothing else beside them.
for esperado in bin/sarvinel share/applications/sarvinel.desktop share/metainfo/io.github.sarvinel.Sarvinel.metainfo.xml \
    share/icons/hicolor/scalable/apps/sarvinel.svg share/icons/hicolor/48x48/apps/sarvinel.png share/doc/sarvinel/copyright; do
    [ -e "$tmp/x/$esperado" ] || falha "falta $esperado"
done
sobra="$(cd "$tmp/x" && find . ! -type d | grep -Ev '^\./(bin/sarvinel(-cli)?|lib/sarvinel/[^/]+|share/applications/sarvinel\.desktop|share/metainfo/io\.github\.sarvinel\.Sarvinel\.metainfo\.xml|share/icons/hicolor/[^/]+/apps/sarvinel\.(png|svg)|share/doc/sarvinel/copyright)$')"
[ -z "$sobra" ] || falha "instalado sem ser do programa: $sobra"

exit $((falhas > 0))
