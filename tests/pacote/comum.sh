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
