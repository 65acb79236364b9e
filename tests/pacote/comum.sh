# Sarvinel package checks — what every check script shares (sourced, never run): a private
# scratch folder removed at exit, the count of faults, and the test of a build with the text.

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
falhas=0
falha() { echo "FALHA: $*"; falhas=$((falhas + 1)); }

# A build without the Bible text makes no package: the check is skipped (status 77).
exige_texto() {
    if [ ! -f "$1/sarvinel/Velho.txt" ] || [ ! -f "$1/sarvinel/Novo.txt" ]; then
        echo "Esta construção não tem o texto da Bíblia (SARVINEL_BIBLIA_DIR): não há pacote sem ele."
        exit 77
    fi
}

# The first lines the local site \a $1 prints when it starts, on a free port (a port taken by
# someone else is tried again elsewhere, a few times).
primeiras_linhas_do_site() {
    local porta saida=""
    for _ in 1 2 3 4 5; do
        porta=$((20000 + RANDOM % 30000))
        saida="$(timeout 3 "$1" --porta "$porta" 2>&1 | head -2)"
        grep -q "Não foi possível abrir a porta" <<<"$saida" || break
    done
    printf '%s\n' "$saida"
}
