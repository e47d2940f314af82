# Bash completion of tessaly-convert. The options, the kind of value each
# takes and the values come from the program itself (--list-options and
# --list-values), so the completion follows the program's own list.

_tessaly_convert_values() {
    # Prints the values of option $2 for program $1, one a line; with the
    # profile given on the line, a box's values are that profile's.
    local program=$1 option=$2 profile=$3
    if [[ -n $profile ]]; then
        "$program" --list-values "$option" --profile "$profile" 2>/dev/null
    else
        "$program" --list-values "$option" 2>/dev/null
    fi
}

_tessaly_convert() {
    local program=${COMP_WORDS[0]}
    local cur=${COMP_WORDS[COMP_CWORD]}
    local prev=
    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}
    COMPREPLY=()

    # --option=value completes the value.
    local prefix=
    if [[ $cur == --*=* ]]; then
        # "=" is no word break here: the reply keeps the option before it.
        prefix=${cur%%=*}=
        prev=${cur%%=*}
        cur=${cur#*=}
    elif [[ $prev == = && $COMP_CWORD -ge 2 ]]; then
        # Bash splits "--option=" at the sign.
        prev=${COMP_WORDS[COMP_CWORD - 2]}
    elif [[ $cur == = ]]; then
        cur=
    fi

    local option kind kinds
    kinds=$("$program" --list-options 2>/dev/null) || return 0
    local -A kindOf=()
    while read -r option kind; do
        kindOf[$option]=$kind
    done <<<"$kinds"

    local i profile=
    for ((i = 1; i < COMP_CWORD; i++)); do
        case ${COMP_WORDS[i]} in
        -p | --profile) profile=${COMP_WORDS[i + 1]} ;;
        --profile=*) profile=${COMP_WORDS[i]#--profile=} ;;
        esac
    done
    profile=${profile//\\/}

    # What was typed, without the shell's quoting.
    local typed=${cur//\\/}
    typed=${typed#[\"\']}

    kind=${kindOf[$prev]:-}
    case $kind in
    profile | listed)
        local value values
        if [[ $kind == profile ]]; then
            values=$(_tessaly_convert_values "$program" --profile)
        else
            values=$(_tessaly_convert_values "$program" "$prev" "$profile")
        fi
        while IFS= read -r value; do
            [[ -n $value && $value == "$typed"* ]] && COMPREPLY+=("$prefix$(printf '%q' "$value")")
        done <<<"$values"
        return 0
        ;;
    file | path)
        compopt -o filenames 2>/dev/null
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
        return 0
        ;;
    text)
        return 0
        ;;
    esac

    if [[ $cur == -* ]]; then
        for option in "${!kindOf[@]}"; do
            [[ $option == --* && $option == "$cur"* ]] && COMPREPLY+=("$option")
        done
        return 0
    fi
    compopt -o filenames 2>/dev/null
    mapfile -t COMPREPLY < <(compgen -f -- "$cur")
}

complete -F _tessaly_convert tessaly-convert
