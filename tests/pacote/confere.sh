#!/usr/bin/env bash
# The check of a Debian package of Sarvinel: what it holds and where (programs in /usr/bin, the
# site in /usr/lib/sarvinel, the data in /usr/share/sarvinel, the Bible text among it), its
# manual pages, completion, changelog, copyright and systemd user units, stripped executables
# resolved at start-up, its dependencies and description, and that it runs from an unpacked root.
#   confere.sh PACOTE.deb VERSÃO
set -uo pipefail
deb="$1"
versao="$2"
. "$(dirname "${BASH_SOURCE[0]}")/comum.sh"

dpkg-deb --contents "$deb" | awk '{ print $6 $7 $8 }' >"$tmp/conteudo" || { echo "FALHA: $deb não é um pacote"; exit 1; }
for esperado in ./usr/bin/sarvinel ./usr/bin/sarvinel-cli ./usr/lib/sarvinel/sarvinel-site \
    ./usr/share/sarvinel/version.ini ./usr/share/sarvinel/Velho.txt ./usr/share/sarvinel/Novo.txt \
    ./usr/share/sarvinel/livros.dat ./usr/share/sarvinel/ajuda.html ./usr/share/sarvinel/Click.wav \
    ./usr/share/sarvinel/skin0.skn ./usr/share/sarvinel/map1.jpg \
    ./usr/share/sarvinel/site/lista.txt ./usr/share/sarvinel/site/html/suporte_biblia.html \
    ./usr/share/sarvinel/site/audio/aviso.mp3 ./usr/share/sarvinel/site/audio/gen_01.mp3 \
    ./usr/lib/systemd/user/sarvinel-site.socket ./usr/lib/systemd/user/sarvinel-site.service \
    "./usr/lib/systemd/user/sockets.target.wants/sarvinel-site.socket->../sarvinel-site.socket" \
    ./usr/share/man/man1/sarvinel.1.gz ./usr/share/man/man1/sarvinel-cli.1.gz \
    ./usr/share/bash-completion/completions/sarvinel-cli \
    ./usr/share/applications/sarvinel.desktop ./usr/share/metainfo/io.github.sarvinel.Sarvinel.metainfo.xml \
    ./usr/share/icons/hicolor/scalable/apps/sarvinel.svg \
    ./usr/share/doc/sarvinel/copyright ./usr/share/doc/sarvinel/changelog.Debian.gz; do
    grep -qxF -- "$esperado" "$tmp/conteudo" || falha "o pacote não tem $esperado"
done
for tamanho in 16 22 24 32 48 64 128 256; do
    grep -qxF "./usr/share/icons/hicolor/${tamanho}x${tamanho}/apps/sarvinel.png" "$tmp/conteudo" ||
        falha "o pacote não tem o ícone de $tamanho px"
done
# The architecture-dependent folder holds the site's program and nothing else.
sobra="$(grep '^\./usr/lib/sarvinel/.' "$tmp/conteudo" | grep -vxF ./usr/lib/sarvinel/sarvinel-site)"
[ -z "$sobra" ] || falha "em /usr/lib/sarvinel além do site: $sobra"

[ "$(dpkg-deb -f "$deb" Version)" = "$versao" ] || falha "versão do pacote: $(dpkg-deb -f "$deb" Version)"
dependencias="$(dpkg-deb -f "$deb" Depends)"
for pacote in libqt6core6 libqt6widgets6 libqt6network6 libc6 fonts-liberation2 fonts-crosextra-carlito gstreamer1.0-plugins-good; do
    grep -q "\b$pacote\b" <<<"$dependencias" || falha "$pacote não está entre as dependências: $dependencias"
done
descricao="$(dpkg-deb -f "$deb" Description)"
grep -q "Bíblia" <<<"$descricao" || falha "descrição sem o texto em português"
grep -q "127.0.0.1:8765" <<<"$descricao" && grep -q "systemd" <<<"$descricao" ||
    falha "a descrição não diz que o systemd inicia o site local"

dpkg -x "$deb" "$tmp/raiz" || { echo "FALHA: dpkg -x"; exit 1; }
raiz="$tmp/raiz"
copyright="$raiz/usr/share/doc/sarvinel/copyright"
if [ -f "$copyright" ]; then
    grep -q "CC BY 3.0 BR" "$copyright" || falha "o copyright não credita a Bíblia Livre"
    grep -qE '^Copyright: ([0-9]{4}(-[0-9]{4})?,? )+Equipe Sarvinel$' "$copyright" || falha "o copyright não diz o ano"
fi
if [ -f "$raiz/usr/share/doc/sarvinel/changelog.Debian.gz" ]; then
    do_changelog="$(gzip -dc "$raiz/usr/share/doc/sarvinel/changelog.Debian.gz" | dpkg-parsechangelog -l- -S Version 2>&1)"
    [ "$do_changelog" = "$versao" ] || falha "o changelog não abre com a versão $versao: $do_changelog"
fi

# Stripped, and every library symbol resolved when the program starts.
for programa in usr/bin/sarvinel usr/bin/sarvinel-cli usr/lib/sarvinel/sarvinel-site; do
    [ -f "$raiz/$programa" ] || continue
    secoes="$(readelf -SW "$raiz/$programa")"
    grep -qE '\.(symtab|debug_info)\b' <<<"$secoes" && falha "$programa não foi despojado (strip)"
    # Outputs are read whole before grep -q looks at them: under pipefail a writer still writing
    # when grep has seen enough dies of SIGPIPE and fails the check on a busy machine.
    grep -qE 'FLAGS.*\bNOW\b' <<<"$(readelf -dW "$raiz/$programa")" || falha "$programa não foi ligado com -z now"
done

# The user units: the socket on this machine's port 8765, the service runs the packaged site.
grep -qx "ListenStream=127.0.0.1:8765" "$raiz/usr/lib/systemd/user/sarvinel-site.socket" 2>/dev/null ||
    falha "sarvinel-site.socket não escuta em 127.0.0.1:8765"
grep -qx "ExecStart=/usr/lib/sarvinel/sarvinel-site" "$raiz/usr/lib/systemd/user/sarvinel-site.service" 2>/dev/null ||
    falha "sarvinel-site.service não inicia /usr/lib/sarvinel/sarvinel-site"

# Unpacked into a throwaway root, the programs find the data of the same root.
cd "$tmp"
[ "$("$raiz/usr/bin/sarvinel-cli" dicionario --lista | head -1)" = "Aba" ] || falha "sarvinel-cli do pacote não achou o dicionário"
grep -q "^1 No princípio" <<<"$("$raiz/usr/bin/sarvinel-cli" corpo Gn 1 2>&1)" || falha "sarvinel-cli do pacote não leu Gênesis 1"
grep -qF "versão $versao" <<<"$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$raiz/usr/bin/sarvinel" --version)" ||
    falha "sarvinel --version do pacote"
saida="$(primeiras_linhas_do_site "$raiz/usr/lib/sarvinel/sarvinel-site")"
grep -qxF "Pasta do site: $raiz/usr/share/sarvinel/site" <<<"$saida" || falha "o site do pacote não achou a sua pasta: $saida"

exit $((falhas > 0))
