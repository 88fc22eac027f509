# bash completion for habcalc

_habcalc() {
    local cur prev words cword
    _init_completion || return

    case $prev in
        -h | --help | --version)
            return
            ;;
        -i | --input | --batch | --baseline)
            _filedir
            return
            ;;
        --grav | --temp | --rad)
            COMPREPLY=($(compgen -W immune -- "$cur"))
            return
            ;;
        --format)
            COMPREPLY=($(compgen -W 'csv json' -- "$cur"))
            return
            ;;
        --terra | --y-max)
            return
            ;;
        -o | --output-dir)
            _filedir -d
            return
            ;;
        --svg | --map)
            _filedir svg
            return
            ;;
    esac

    # --planet and --base take three numbers, which have nothing to complete.
    local back
    for back in 1 2 3; do
        ((cword - back >= 1)) || break
        [[ ${words[cword - back]} == --planet || ${words[cword - back]} == --base ]] && return
    done

    if [[ $cur == -* ]]; then
        # The options come from the program's own usage text, so new options complete too.
        COMPREPLY=($(compgen -W '$(_parse_help "$1")' -- "$cur"))
    fi
} && complete -F _habcalc habcalc
