#!/usr/bin/env bash
# Desenha os 27 mapas do visualizador (dez mapas bíblicos e dezessete figuras de lugares)
# com o GMT (Generic Mapping Tools), a partir das costas, rios e fronteiras do GSHHG e das
# nossas tabelas em data/mapas/: lugares.txt, rotas.txt e poligonos.txt.
#
# Precisa (Debian/Ubuntu):  sudo apt-get install -y gmt gmt-gshhg-high gmt-dcw ghostscript
# e python3 (só a biblioteca padrão). O programa não precisa do GMT: os JPEGs ficam no
# repositório e este script só é rodado de novo quando as tabelas mudam.
#
# Uso:  tools/mapas/desenha.sh [pasta-de-saida] [figura...]
#       pasta-de-saida: padrão data/mapas/ do repositório
#       figura: redesenha só as figuras dadas (ex.: map3 vjerusalem); sem nada, todas.
# Veja tools/mapas/LEIAME.md.
set -euo pipefail

aqui="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
repo="$(cd "$aqui/../.." && pwd)"
dados="$repo/data/mapas"
saida="${1:-$dados}"
[ $# -gt 0 ] && shift

for prog in gmt gs python3; do
    command -v "$prog" >/dev/null || { echo "falta o programa $prog (veja o cabeçalho deste script)" >&2; exit 1; }
done
mkdir -p "$saida"
saida="$(cd "$saida" && pwd)"

# o GMT grava arquivos de sessão na pasta atual: tudo fica numa pasta temporária
temp="$(mktemp -d)"
trap 'rm -rf "$temp"' EXIT

inicio=$(date +%s)
python3 "$aqui/desenha.py" "$dados" "$saida" "$temp" "$@"
echo "pronto em $(( $(date +%s) - inicio )) s: $saida"
