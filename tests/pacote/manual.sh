#!/usr/bin/env bash
# The manual pages render without a warning, carry the project's version, and name every
# command and option the programs' --help lists.
#   manual.sh PASTA_DAS_PAGINAS PASTA_DO_PROGRAMA VERSÃO
set -uo pipefail
paginas="$1"
programa="$2"
versao="$3"
. "$(dirname "${BASH_SOURCE[0]}")/comum.sh"
command -v man >/dev/null || { echo "man não está instalado (scripts/test.sh instala man-db)"; exit 77; }

for nome in sarvinel sarvinel-cli; do
    pagina="$paginas/$nome.1"
    MANWIDTH=100 man --warnings=w,mac -l "$pagina" >"$tmp/$nome.txt" 2>"$tmp/$nome.avisos"
    [ -s "$tmp/$nome.avisos" ] && { cat "$tmp/$nome.avisos"; falha "$nome.1 tem avisos do groff"; }
    for secao in NOME SINOPSE DESCRIÇÃO OPÇÕES "VEJA TAMBÉM"; do
        grep -qx "$secao" "$tmp/$nome.txt" || falha "$nome.1 sem a seção $secao"
    done
    grep -q "^\.TH .* \"Sarvinel $versao\" " "$pagina" || falha "$nome.1 não é da versão $versao: $(grep '^\.TH' "$pagina")"
    # The options of --help, and the commands of sarvinel-cli (the indented words before "Opções:").
    env -u DISPLAY -u QT_QPA_PLATFORM "$programa/$nome" --help >"$tmp/$nome.ajuda"
    esperados="$(grep -oE -- '--[a-z][a-z-]*' "$tmp/$nome.ajuda" | sort -u)"
    [ "$nome" = sarvinel-cli ] && esperados+=$'\n'"$(sed -n '/^Comandos:/,/^Opções:/s/^  \([a-z]\+\)\b.*/\1/p' "$tmp/$nome.ajuda")"
    [ -n "$esperados" ] || falha "$nome --help não listou nada"
    while read -r palavra; do
        grep -qE -- "(^|[[:space:][(|])$palavra([],.)|[:space:]]|\$)" "$tmp/$nome.txt" || falha "$nome.1 não fala de $palavra"
    done <<<"$esperados"
done

exit $((falhas > 0))
