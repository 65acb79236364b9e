#!/usr/bin/env bash
# The installed tree: the programs in bin, the site in lib/sarvinel, the data exactly as the build
# made it under share/sarvinel (the site's under share/sarvinel/site), found by the programs from
# any folder; the desktop files, manual pages, completion and user units in place, and nothing
# else installed.
set -uo pipefail
build="$1" # the build folder
pasta="$2" # its program folder
site="$3"  # its site folder
. "$(dirname "${BASH_SOURCE[0]}")/comum.sh"

if ! cmake --install "$build" --prefix "$tmp/x" >"$tmp/instalacao.log" 2>&1; then
    cat "$tmp/instalacao.log"
    echo "FALHA: cmake --install"
    exit 1
fi
dados="$tmp/x/share/sarvinel"

# The data of the program folder and of the site folder, file for file, without the executables
# (regular files only: the empty "temp" folder is made by the program when it starts).
compara() { # BUILT INSTALLED EXECUTABLES-TO-LEAVE-OUT
    (cd "$1" && find . -type f | grep -vxE "$3" | sort) >"$tmp/construida"
    (cd "$2" && find . ! -type d | grep -v '^\./site/' | sort) >"$tmp/instalada"
    diff "$tmp/construida" "$tmp/instalada" || falha "$2 difere de $1 (< só na construção, > só na instalação)"
    while read -r arquivo; do
        [ -f "$2/$arquivo" ] && ! cmp -s "$1/$arquivo" "$2/$arquivo" && falha "$arquivo instalado difere"
    done <"$tmp/construida"
}
compara "$pasta" "$dados" '\./sarvinel(-cli)?'
compara "$site" "$dados/site" '\./sarvinel-site'
for programa in bin/sarvinel bin/sarvinel-cli lib/sarvinel/sarvinel-site; do
    [ -f "$tmp/x/$programa" ] && [ -x "$tmp/x/$programa" ] && [ ! -L "$tmp/x/$programa" ] ||
        falha "$programa não é um executável"
done

# Started from another folder, the programs find the data of their prefix, and write nothing
# into it.
touch "$tmp/marco"
sleep 1
cd "$tmp"
[ "$("$tmp/x/bin/sarvinel-cli" dicionario --lista | head -1)" = "Aba" ] || falha "sarvinel-cli instalado não achou o dicionário"
if [ -f "$pasta/Velho.txt" ]; then
    grep -q "^1 No princípio" <<<"$("$tmp/x/bin/sarvinel-cli" corpo Gn 1)" || falha "sarvinel-cli instalado não leu Gênesis 1"
fi
saida="$(primeiras_linhas_do_site "$tmp/x/lib/sarvinel/sarvinel-site")"
grep -qxF "Pasta do site: $dados/site" <<<"$saida" || falha "o site instalado não achou a sua pasta: $saida"
novos="$(find "$dados" -newer "$tmp/marco")"
[ -z "$novos" ] || falha "o programa gravou na sua pasta de dados: $novos"

# The user units: the service runs the site of this prefix, the socket is enabled for everyone.
unidades="$tmp/x/lib/systemd/user"
grep -qxF "ExecStart=$tmp/x/lib/sarvinel/sarvinel-site" "$unidades/sarvinel-site.service" ||
    falha "sarvinel-site.service não inicia o site instalado: $(grep ExecStart "$unidades/sarvinel-site.service")"
[ "$(readlink -f "$unidades/sockets.target.wants/sarvinel-site.socket")" = "$(readlink -f "$unidades/sarvinel-site.socket")" ] ||
    falha "sarvinel-site.socket não está habilitado em sockets.target.wants"

for esperado in share/applications/sarvinel.desktop share/metainfo/io.github.sarvinel.Sarvinel.metainfo.xml \
    share/icons/hicolor/scalable/apps/sarvinel.svg share/icons/hicolor/48x48/apps/sarvinel.png share/doc/sarvinel/copyright \
    share/doc/sarvinel/changelog.Debian.gz share/man/man1/sarvinel.1.gz share/man/man1/sarvinel-cli.1.gz \
    share/bash-completion/completions/sarvinel-cli; do
    [ -e "$tmp/x/$esperado" ] || falha "falta $esperado"
done
sobra="$(cd "$tmp/x" && find . ! -type d | grep -Ev '^\./(bin/sarvinel(-cli)?|lib/sarvinel/sarvinel-site|share/sarvinel/.+|lib/systemd/user/(sockets\.target\.wants/)?sarvinel-site\.(socket|service)|share/applications/sarvinel\.desktop|share/metainfo/io\.github\.sarvinel\.Sarvinel\.metainfo\.xml|share/icons/hicolor/[^/]+/apps/sarvinel\.(png|svg)|share/doc/sarvinel/(copyright|changelog\.Debian\.gz)|share/man/man1/sarvinel(-cli)?\.1\.gz|share/bash-completion/completions/sarvinel-cli)$')"
[ -z "$sobra" ] || falha "instalado sem ser do programa: $sobra"

exit $((falhas > 0))
