#!/usr/bin/env bash
# install_layout.sh BUILD_DIR VERSION HAS_DESKTOP_PROGRAM PICTURE
# Installs the build into a scratch prefix and checks what a Linux desktop and shell expect
# there: programs in bin/ that run from it, the menu entry, icons of the sizes their folders
# name, the metainfo, section-1 manual pages and the bash completion of ornell.
set -euo pipefail
build=$(realpath "$1") version=$2 desktop=$3 picture=$(realpath "$4")
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

cmake --install "$build" --prefix "$prefix" >/dev/null

# Places.
expected=(bin/ornell share/man/man1/ornell.1 share/bash-completion/completions/ornell)
if [[ $desktop == 1 ]]; then
    expected+=(bin/ornell-photo share/man/man1/ornell-photo.1
        share/applications/com.quorvel.OrnellPhoto.desktop
        share/metainfo/com.quorvel.OrnellPhoto.metainfo.xml
        share/icons/hicolor/scalable/apps/com.quorvel.OrnellPhoto.svg)
fi
for file in "${expected[@]}"; do
    [[ -s $prefix/$file ]] || fail "$file is not installed"
done
for program in "$prefix"/bin/*; do
    [[ -x $program ]] || fail "$program is not executable"
    # An install must not lean on the build tree for its libraries.
    if readelf -d "$program" 2>/dev/null | grep -E 'R(UN)?PATH' | grep -qF "$build"; then
        fail "$program keeps a library path into the build folder"
    fi
done

# The decoration packs the Pictures tab reads when no server is configured, one zip per
# category, and beside them the collage's backgrounds; each long enough to count as present.
if [[ $desktop == 1 ]]; then
    packs=("$prefix"/share/ornell-photo/decorations/*.zip)
    [[ ${#packs[@]} == 23 ]] || fail "${#packs[@]} archives installed, not 22 packs and the backgrounds"
    [[ -f $prefix/share/ornell-photo/decorations/Backgrounds.zip ]] || fail "no Backgrounds.zip installed"
    for pack in "${packs[@]}"; do
        [[ $(stat -c %s "$pack") -ge 32768 ]] || fail "$pack is too short to count as present"
    done
fi

# Each fixed-size icon is a PNG of the size its folder names (width and height are the
# big-endian words at bytes 16 and 20).
if [[ $desktop == 1 ]]; then
    icons=("$prefix"/share/icons/hicolor/*x*/apps/com.quorvel.OrnellPhoto.png)
    [[ -e ${icons[0]} ]] || fail "no fixed-size icons"
    for icon in "${icons[@]}"; do
        [[ -e $icon ]] || continue
        folder=$(basename "$(dirname "$(dirname "$icon")")")
        read -r width height < <(od -An -tu1 -j16 -N8 "$icon" |
            awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
        [[ "${width}x$height" == "$folder" ]] || fail "$icon is ${width}x$height, not $folder"
    done
fi

# The installed programs run from their place, away from the build folder.
work=$prefix/work
mkdir "$work"
cd "$work"
[[ $("$prefix/bin/ornell" --version) == "ornell $version" ]] || fail "ornell --version"
"$prefix/bin/ornell" filter Lomo "$picture" out.png || fail "the installed ornell cannot filter"
[[ $(head -c 8 out.png 2>/dev/null | od -An -tx1 | tr -d ' ') == 89504e470d0a1a0a ]] ||
    fail "the filtered picture is not a PNG"
if [[ $desktop == 1 ]]; then
    [[ $(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/ornell-photo" --version) == "ornell-photo $version" ]] ||
        fail "ornell-photo --version without a display"
fi

# Manual pages: troff with a NAME section that names the program.
for page in "$prefix"/share/man/man1/*.1; do
    name=$(basename "$page" .1)
    grep -q '^\.TH ' "$page" || fail "$page has no .TH header"
    grep -q '^\.SH NAME' "$page" || fail "$page has no NAME section"
    grep -A1 '^\.SH NAME' "$page" | grep -q "^$name \\\\- " || fail "$page's NAME line is not '$name \\- ...'"
    grep -q '^\.SH DESCRIPTION' "$page" || fail "$page has no DESCRIPTION"
done
grep -q 'filter' "$prefix/share/man/man1/ornell.1" || fail "ornell.1 does not show the filter command"

# Bash completion, as bash calls it on <TAB>: one candidate a line.
mkdir "$work/completion"
cd "$work/completion"
touch photo.png Photo2.JPG notes.txt
mkdir album
completions() {
    PATH="$prefix/bin:$PATH" bash -c '
        source "$1"; shift
        function=$(complete -p ornell | sed -n "s/.* -F \([^ ]*\) .*/\1/p")
        COMP_WORDS=("$@")
        COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
        COMP_LINE="$*"
        COMP_POINT=${#COMP_LINE}
        "$function" ornell "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
        printf "%s\n" "${COMPREPLY[@]}" | LC_ALL=C sort' \
        completion "$prefix/share/bash-completion/completions/ornell" "$@"
}
expect() {
    local want=$1
    shift
    local got
    got=$(completions "$@" | paste -sd'|')
    [[ $got == "$want" ]] || fail "completing '$*' gave '$got', not '$want'"
}
expect 'filter|filters' ornell fil
expect '--help' ornell --he
expect 'Lomo' ornell filter Lom
expect 'Lomo' ornell filter lom
expect 'Blue\ Breeze|Blue\ Night' ornell filter Blue
expect 'Blue\ Night' ornell filter 'Blue\ N'
expect 'Photo2.JPG|album|photo.png' ornell filter Lomo ''
expect 'album' ornell filter Lomo -o ''
expect '--seed' ornell filter Lomo --se
expect 'copy' ornell op cop
expect 'horizontal' ornell collage joint h
expect 'Pattern0001' ornell collage pattern pattern0001

((failures == 0)) || exit 1
echo "ok: installed files in their places, programs run from the prefix, manual pages and completion"
