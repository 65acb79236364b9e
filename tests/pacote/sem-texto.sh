#!/usr/bin/env bash
# No package without the Bible text: the package build refuses to configure without Velho.txt
# and Novo.txt, naming SARVINEL_BIBLIA_DIR, and the package check fails on a package that lacks
# them (the same package with the text passes it).
#   sem-texto.sh FONTES BUILD VERSÃO
set -uo pipefail
fontes="$1" # the source tree
build="$2"  # a build folder with the text
versao="$3"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$(dirname "${BASH_SOURCE[0]}")/comum.sh"
exige_texto "$build"

# Configuring: no text, and half of it.
mkdir -p "$tmp/vazia" "$tmp/metade"
: >"$tmp/metade/Velho.txt"
declare -A faltam=([vazia]="Velho.txt and Novo.txt" [metade]="Novo.txt")
for pasta in vazia metade; do
    if cmake -S "$fontes" -B "$tmp/b-$pasta" -DSARVINEL_PACOTE=ON -DSARVINEL_BIBLIA_DIR="$tmp/$pasta" \
        -DSARVINEL_BUILD_TESTS=OFF -DSARVINEL_BUILD_BENCH=OFF >"$tmp/$pasta.log" 2>&1; then
        falha "o pacote foi configurado sem o texto ($pasta)"
    fi
    grep -q "SARVINEL_BIBLIA_DIR" "$tmp/$pasta.log" || { cat "$tmp/$pasta.log"; falha "a mensagem não cita SARVINEL_BIBLIA_DIR ($pasta)"; }
    grep -qF "lacks ${faltam[$pasta]}:" <<<"$(tr -s ' \n' ' ' <"$tmp/$pasta.log")" || falha "a mensagem não diz que falta ${faltam[$pasta]} ($pasta)"
done
# The developer's build goes on without it.
if ! cmake -S "$fontes" -B "$tmp/b-dev" -DSARVINEL_BIBLIA_DIR="$tmp/vazia" -DSARVINEL_BUILD_TESTS=OFF \
    -DSARVINEL_BUILD_BENCH=OFF >"$tmp/dev.log" 2>&1; then
    cat "$tmp/dev.log"
    falha "a construção do desenvolvedor não se configura sem o texto"
fi

# Checking: the package of the build, then the same without the text.
if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$tmp/pacote" >"$tmp/cpack.log" 2>&1; then
    cat "$tmp/cpack.log"
    echo "FALHA: cpack"
    exit 1
fi
deb="$tmp/pacote/sarvinel_${versao}_$(dpkg --print-architecture).deb"
bash "$here/confere.sh" "$deb" "$versao" >"$tmp/inteiro.log" || { cat "$tmp/inteiro.log"; falha "o pacote com o texto não passou"; }
dpkg-deb -R "$deb" "$tmp/arvore"
rm -f "$tmp/arvore/usr/share/sarvinel/Velho.txt" "$tmp/arvore/usr/share/sarvinel/Novo.txt"
sed -i '/usr\/share\/sarvinel\/\(Velho\|Novo\)\.txt$/d' "$tmp/arvore/DEBIAN/md5sums"
dpkg-deb --root-owner-group -b "$tmp/arvore" "$tmp/sem-texto.deb" >/dev/null || { echo "FALHA: dpkg-deb -b"; exit 1; }
if bash "$here/confere.sh" "$tmp/sem-texto.deb" "$versao" >"$tmp/sem-texto.log"; then
    falha "a conferência aceitou o pacote sem o texto"
fi
for arquivo in Velho.txt Novo.txt; do
    grep -q "não tem ./usr/share/sarvinel/$arquivo" "$tmp/sem-texto.log" || { cat "$tmp/sem-texto.log"; falha "a conferência não disse que falta $arquivo"; }
done

exit $((falhas > 0))
