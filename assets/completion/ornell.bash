# Bash completion for ornell: commands, filter, operation and pattern names, options and
# picture files. Names and options come from the program being completed, so they follow
# whatever version of it is installed.

# The current word without the shell's quoting, to compare with names.
_ornell_unquoted() {
    local word=$1
    word=${word#[\'\"]}
    printf '%s' "${word//\\/}"
}

# Offers the lines of standard input that start with the current word, letter case aside
# (ornell takes names case-blind), quoted for the command line.
_ornell_offer_names() {
    local cur=$1 quote=$2 name prefix
    prefix=$(_ornell_unquoted "$cur")
    prefix=${prefix,,}
    while IFS= read -r name; do
        [[ -n $name && ${name,,} == "$prefix"* ]] || continue
        if [[ -n $quote ]]; then
            COMPREPLY+=("$name")
        else
            COMPREPLY+=("$(printf '%q' "$name")")
        fi
    done
}

# The first word of each line of a listing ("ornell op --list", "ornell patterns").
_ornell_first_words() {
    "$@" 2>/dev/null | awk '/^[^ \t]/ { print $1 }'
}

# Pictures (by extension, any letter case) and folders to walk into.
_ornell_offer_files() {
    local cur=$1 extensions=${2:-'png|jpe?g|bmp|tiff?|gif|webp|ico|heic|heif|avif'} file
    compopt -o filenames 2>/dev/null
    while IFS= read -r file; do
        if [[ -d $file || ${file,,} =~ \.($extensions)$ ]]; then COMPREPLY+=("$file"); fi
    done < <(compgen -f -- "$(_ornell_unquoted "$cur")")
}

_ornell_offer_folders() {
    compopt -o filenames 2>/dev/null
    local folder
    while IFS= read -r folder; do COMPREPLY+=("$folder"); done < <(compgen -d -- "$(_ornell_unquoted "$1")")
}

# Every option the program's help names.
_ornell_options() {
    "$1" --help 2>/dev/null | grep -oE '(^|[[ |])--?[a-zA-Z][-a-zA-Z]*' | grep -oE -- '--?[a-zA-Z][-a-zA-Z]*' |
        grep -vxE -- '--help|--version' | sort -u
}

_ornell() {
    COMPREPLY=()
    local program=${COMP_WORDS[0]} cur=${COMP_WORDS[COMP_CWORD]} quote=
    local previous=${COMP_WORDS[COMP_CWORD - 1]} command=${COMP_WORDS[1]}
    [[ $cur == [\'\"]* ]] && quote=${cur:0:1}

    if ((COMP_CWORD == 1)); then
        _ornell_offer_names "$cur" "$quote" < <(
            printf '%s\n' --help --version
            "$program" --help 2>/dev/null | awk '$1 == "ornell" && $2 ~ /^[a-z]/ { print $2 }' | sort -u
        )
        return 0
    fi

    case $previous in
    -o | --output) _ornell_offer_folders "$cur"; return 0 ;;
    --sheet) _ornell_offer_files "$cur" png; return 0 ;;
    --seed | -j | --jobs | --quality | --png-level | --frame | --background | --colour | --height | --width)
        return 0 ;;
    esac

    if [[ $cur == -* ]]; then
        _ornell_offer_names "$cur" "" < <(_ornell_options "$program")
        return 0
    fi

    case $command in
    filter)
        if ((COMP_CWORD == 2)); then
            _ornell_offer_names "$cur" "$quote" < <("$program" filters 2>/dev/null)
            return 0
        fi ;;
    op)
        if ((COMP_CWORD == 2)); then
            _ornell_offer_names "$cur" "$quote" < <(_ornell_first_words "$program" op --list)
            return 0
        fi ;;
    collage)
        if ((COMP_CWORD == 2)); then
            _ornell_offer_names "$cur" "" < <(printf '%s\n' pattern joint)
            return 0
        fi
        if ((COMP_CWORD == 3)); then
            case ${COMP_WORDS[2]} in
            pattern) _ornell_offer_names "$cur" "$quote" < <(_ornell_first_words "$program" patterns) ;;
            joint) _ornell_offer_names "$cur" "" < <(printf '%s\n' horizontal vertical) ;;
            esac
            return 0
        fi ;;
    pattern)
        if ((COMP_CWORD == 2)); then
            _ornell_offer_names "$cur" "" < <(echo dump)
        elif ((COMP_CWORD == 3)); then
            _ornell_offer_names "$cur" "$quote" < <(_ornell_first_words "$program" patterns)
            _ornell_offer_files "$cur" ppdf
        fi
        return 0 ;;
    resource)
        if ((COMP_CWORD == 2)); then
            _ornell_offer_names "$cur" "" < <(printf '%s\n' list extract)
        fi
        return 0 ;;
    previews)
        _ornell_offer_folders "$cur"
        return 0 ;;
    filters | patterns | --help | --version)
        return 0 ;;
    esac
    _ornell_offer_files "$cur"
    return 0
}

complete -F _ornell ornell
