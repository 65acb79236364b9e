#!/usr/bin/env bash
# Makes the local site's spoken audio: five chapters read from our own text, and the short
# notice the site serves for every other chapter.
#   gera-audio.sh SARVINEL_CLI PASTA_DA_BIBLIA PASTA_DE_SAIDA
# With an empty PASTA_DA_BIBLIA (a build without the Bible text) only the notice is made.
set -euo pipefail

if [ $# -ne 3 ]; then
    echo "Uso: $0 SARVINEL_CLI PASTA_DA_BIBLIA PASTA_DE_SAIDA" >&2
    exit 2
fi
cli="$1"
biblia="$2"
saida="$3"

for programa in espeak-ng lame; do
    command -v "$programa" >/dev/null || { echo "$programa não encontrado (instale-o: scripts/setup.sh)" >&2; exit 1; }
done
mkdir -p "$saida"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# Text in, MP3 out: Brazilian voice, a calm pace, mono at 32 kbps (about 240 KB a minute).
fala() {
    local texto="$1" destino="$2"
    espeak-ng -v pt-br -s 150 -f "$texto" -w "$tmp/fala.wav"
    lame --quiet --noreplaygain -m m -b 32 --cbr "$tmp/fala.wav" "$tmp/fala.mp3"
    mv "$tmp/fala.mp3" "$destino"
}

# ABREV CAP, the book's name as the reader shows it, the file the site serves.
capitulos() {
    while read -r abrev cap nome arquivo; do
        texto="$tmp/$arquivo.txt"
        {
            echo "$nome, capítulo $cap."
            # The chapter as the program cuts it, without the verse numbers; the divine name in
            # capitals is read as a word, not spelled out.
            "$cli" --pasta "$biblia" corpo "$abrev" "$cap" \
                | sed -E -e '/^[[:space:]]*$/d' -e 's/^[0-9]+ //' -e 's/\bSENHOR\b/Senhor/g' -e 's/\bDEUS\b/Deus/g'
        } > "$texto"
        if [ "$(wc -l < "$texto")" -lt 2 ]; then
            echo "sem texto para $abrev $cap: confira $biblia" >&2
            exit 1
        fi
        fala "$texto" "$saida/$arquivo"
    done <<'LISTA'
Gn 1 Gênesis gen_01.mp3
Sl 23 Salmos psa_23.mp3
Sl 117 Salmos psa_117.mp3
Jd 1 Judas jude_01.mp3
Ap 22 Apocalipse rev_22.mp3
LISTA
}
[ -z "$biblia" ] || capitulos

echo "Este é o site local de demonstração do Sarvinel. O áudio deste capítulo não está disponível aqui." > "$tmp/aviso.txt"
fala "$tmp/aviso.txt" "$saida/aviso.mp3"
