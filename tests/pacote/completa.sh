#!/usr/bin/env bash
# The bash completion of sarvinel-cli offers the tool's commands, the values of its options and
# the books' names (typed without accents or in capitals too), every name one the tool accepts.
#   completa.sh SCRIPT_DE_COMPLETAÇÃO PASTA_DO_PROGRAMA
set -uo pipefail
script="$1"
cli="$2/sarvinel-cli"
falhas=0
falha() { echo "FALHA: $*"; falhas=$((falhas + 1)); }

# What bash offers for the command line given as words, the last one being completed.
completa() {
    bash --norc --noprofile -c '
        source "$1" || exit 1
        shift
        COMP_WORDS=("$@")
        COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
        COMP_LINE="$*"
        COMP_POINT=${#COMP_LINE}
        _sarvinel_cli sarvinel-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
        printf "%s\n" "${COMPREPLY[@]}"' _ "$script" "$@" 2>&1 | sed '/^$/d' | sort
}
confere() { # DESCRIPTION EXPECTED WORDS...
    local descricao="$1" esperado
    esperado="$(sed '/^$/d' <<<"$2" | sort)"
    shift 2
    local obtido
    obtido="$(completa "$@")"
    [ "$obtido" = "$esperado" ] || falha "$descricao: esperado [$esperado], obtido [$obtido]"
}

[ "$(bash --norc -c 'source "$1"; complete -p sarvinel-cli' _ "$script")" = "complete -F _sarvinel_cli sarvinel-cli" ] ||
    falha "o script não registra a completação de sarvinel-cli"

# The commands are those of --help, with the global options.
comandos="$("$cli" --help | sed -n '/^Comandos:/,/^Opções:/s/^  \([a-z]\+\)\b.*/\1/p')"
[ -n "$comandos" ] || falha "sarvinel-cli --help não listou comandos"
confere "comandos" "$(printf '%s\n' $comandos --pasta --site --prazo --help --version | sort)" sarvinel-cli ""
confere "comandos depois de --pasta" "conferir"$'\n'"contar"$'\n'"corpo" sarvinel-cli --pasta /tmp co
confere "um comando pelo começo" "cacapalavras"$'\n'"conferir"$'\n'"contar"$'\n'"corpo"$'\n'"cronologia" sarvinel-cli c

confere "livro" "Gênesis" sarvinel-cli corpo gen
confere "livro em maiúsculas" "Gênesis" sarvinel-cli corpo GÊN
confere "livro de duas palavras" 'I\ Samuel' sarvinel-cli pagina 'i\ sa'
confere "livro depois das opções" "Apocalipse" sarvinel-cli --pasta /tmp audio apo
confere "livros que começam igual" "Jeremias"$'\n'"Jó"$'\n'"Joel"$'\n'"Jonas"$'\n'"Josué"$'\n'"João"$'\n'"Juízes"$'\n'"Judas" \
    sarvinel-cli corpo j
confere "o capítulo não é um livro" "" sarvinel-cli corpo Gn ""
confere "--testamento" "NT"$'\n'"VT" sarvinel-cli busca Deus --testamento ""
confere "--escopo" "BI"$'\n'"NT"$'\n'"VT" sarvinel-cli selecionar Deus --escopo ""
confere "--nivel" "1"$'\n'"2"$'\n'"3" sarvinel-cli cacapalavras --nivel ""
confere "opção de pagina" "--rtf" sarvinel-cli pagina Gn 1 --r
confere "as palavras da busca são do usuário" "" sarvinel-cli contar ""

# All 66 books, and the tool knows each one by the name offered.
livros="$(completa sarvinel-cli corpo "")"
[ "$(wc -l <<<"$livros")" -eq 66 ] || falha "esperados 66 livros, obtidos $(wc -l <<<"$livros")"
while read -r livro; do
    "$cli" audio "${livro//\\ / }" 1 >/dev/null 2>&1 || falha "sarvinel-cli não conhece o livro oferecido $livro"
done <<<"$livros"

exit $((falhas > 0))
