# bash completion for quorvel: the commands, then each command's options as its own help
# lists them, so the completion never falls behind the program.
_quorvel() {
    local cur=${COMP_WORDS[COMP_CWORD]} words=() word i
    for ((i = 1; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        [[ $word == -* ]] && break
        words+=("$word")
    done
    local help
    help=$("${COMP_WORDS[0]}" help "${words[@]}" 2>/dev/null) || return
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$(grep -oE -- '--[a-z][a-z-]*' <<<"$help" | sort -u)" -- "$cur"))
    elif [[ $help == *$'\nCommands:\n'* ]]; then
        COMPREPLY=($(compgen -W "$(sed -n '/^Commands:/,/^$/s/^  \([a-z]*\) .*/\1/p' <<<"$help")" \
            -- "$cur"))
    else
        COMPREPLY=($(compgen -f -- "$cur"))
    fi
}
complete -F _quorvel quorvel
