#!/usr/bin/env bash
# Renders the program's icon (packaging/linux/icones/sarvinel.svg) at the hicolor theme's sizes.
# The PNGs are kept in the repository, so building needs no SVG renderer: run this again only
# after changing the drawing. Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
icones="$(dirname "$(dirname "$here")")/packaging/linux/icones"

if ! command -v rsvg-convert >/dev/null; then
    echo "rsvg-convert não encontrado: instale o pacote librsvg2-bin" >&2
    exit 1
fi
for tamanho in 16 22 24 32 48 64 128 256; do
    mkdir -p "$icones/${tamanho}x${tamanho}"
    rsvg-convert --width "$tamanho" --height "$tamanho" --format png \
        --output "$icones/${tamanho}x${tamanho}/sarvinel.png" "$icones/sarvinel.svg"
done
echo "Ícones gravados em $icones"
