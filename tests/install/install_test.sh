#!/usr/bin/env bash
# Installs the build into a temporary prefix (with a blank in its path), checks the tree and
# validates the desktop entry, the metainfo and the manual page the way distributions do, then
# packs the .deb and checks that it holds the same files.
# Usage: install_test.sh CMAKE CPACK BUILD_DIR SOURCE_DIR APP_ID PRIVATE_LIBDIR
set -uo pipefail
cmake=$1 cpack=$2 build=$3 source=$4 app_id=$5 private_libdir=$6

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/pre fix/usr"
failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

if ! "$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
    cat "$work/install.log" >&2
    echo "FAILED: cmake --install" >&2
    exit 1
fi

# The tree: exactly these files.
expected=(bin/quorvel
    "$private_libdir/libquorvel-window.so"
    "$private_libdir/libquorvel-ics.so"
    "share/applications/$app_id.desktop"
    "share/metainfo/$app_id.metainfo.xml"
    "share/icons/hicolor/scalable/apps/$app_id.svg"
    share/man/man1/quorvel.1.gz
    share/bash-completion/completions/quorvel
    share/zsh/vendor-completions/_quorvel
    share/doc/quorvel/copyright
    share/doc/quorvel/changelog.gz)
sizes=(16 32 48 64 128 256)
for size in "${sizes[@]}"; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
while IFS= read -r file; do
    expected+=("share/quorvel/$file")
done < <(cd "$source/src/res/help" && find . -type f -printf '%P\n')
while IFS= read -r file; do
    expected+=("share/quorvel/presets/$file")
done < <(cd "$source/src/res/presets" && find . -type f -name '*.holidays' -printf '%P\n')
printf '%s\n' "${expected[@]}" | sort >"$work/expected.txt"
(cd "$prefix" && find . -type f -printf '%P\n' | sort) >"$work/installed.txt"
diff -u "$work/expected.txt" "$work/installed.txt" >&2 || fail "the installed files differ from the expected tree"

# The help of the program and of every command and action, each found in its parent's list.
: >"$work/help.txt"
: >"$work/commands.txt"
collect_help() {
    local text
    if ! text=$("$prefix/bin/quorvel" help "$@"); then
        fail "the installed quorvel help $* does not run"
        return
    fi
    printf '%s\n' "$text" >>"$work/help.txt"
    # report's commands are calc and count again, named in its synopsis.
    (($#)) && [[ $1 != report || $# == 1 ]] && echo "$*" >>"$work/commands.txt"
    local sub
    for sub in $(printf '%s\n' "$text" | sed -n '/^Commands:/,/^$/p' | sed -nE 's/^  ([a-z]+) .*/\1/p'); do
        [[ $sub == help ]] || collect_help "$@" "$sub"
    done
}
[[ -x "$prefix/bin/quorvel" ]] || fail "the installed quorvel is no program"
collect_help
"$prefix/bin/quorvel" --help >"$work/program-help.txt" || fail "the installed quorvel --help fails"
# The installed program finds its holiday sets in share/quorvel/presets.
"$prefix/bin/quorvel" holidays presets >"$work/presets.txt" 2>&1 &&
    grep -q '^us-federal  ' "$work/presets.txt" ||
    fail "the installed quorvel does not find its holiday sets: $(cat "$work/presets.txt")"
# The installed program finds its window library in its private folder: a report is drawn by it.
"$prefix/bin/quorvel" report --pdf "$work/report.pdf" count --from 2027-03-01 --to 2027-03-31 \
    >"$work/report.txt" 2>&1 && file -b "$work/report.pdf" | grep -q '^PDF document' ||
    fail "the installed quorvel does not write a report: $(cat "$work/report.txt")"
for size in "${sizes[@]}"; do
    file -b "$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png" |
        grep -q "^PNG image data, $size x $size," || fail "the ${size}px icon is not a ${size}px PNG"
done
file -b "$prefix/share/icons/hicolor/scalable/apps/$app_id.svg" | grep -q "SVG" ||
    fail "the scalable icon is not an SVG"

# The desktop entry starts the binary of this prefix (quoted for the blank) with our icon.
entry="$prefix/share/applications/$app_id.desktop"
grep -qxF "Exec=\"$prefix/bin/quorvel\"" "$entry" || fail "Exec does not name $prefix/bin/quorvel"
grep -qxF "Icon=$app_id" "$entry" || fail "Icon is not $app_id"
desktop-file-validate "$entry" >&2 || fail "desktop-file-validate"
appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" >&2 ||
    fail "appstreamcli validate"
appstreamcli validate-tree --no-net "$work/pre fix" >&2 || fail "appstreamcli validate-tree"

# The manual page renders without a warning and covers what --help lists. A wide page keeps
# every paragraph on one line, so no phrase is broken.
page="$prefix/share/man/man1/quorvel.1.gz"
LC_ALL=C.UTF-8 MANWIDTH=1000 man --warnings -l "$page" >"$work/man.txt" 2>"$work/man.err" ||
    fail "man -l exits with $?"
if [[ -s "$work/man.err" ]]; then
    cat "$work/man.err" >&2
    fail "man -l warns"
fi
tr -s ' \n' ' ' <"$work/man.txt" >"$work/man-flat.txt"
covered() { grep -qE -- "(^|[^A-Za-z_-])$1([^A-Za-z_-]|\$)" "$work/man-flat.txt"; }
# Each list is what the helps name: options (of every command), variables, commands (with the
# word after holidays and settings), exit statuses.
grep -oE -- '--[a-z][a-z-]*' "$work/help.txt" | sort -u >"$work/options.txt"
grep -oE 'QUORVEL_[A-Z_]+' "$work/help.txt" | sort -u >"$work/variables.txt"
sed -n '/^Exit status:/,$p' "$work/program-help.txt" | grep -oE '(^|[ :,])[0-9]+ [a-z]' |
    grep -oE '[0-9]+' | sort -u >"$work/statuses.txt"
for list in options variables commands statuses; do
    [[ -s "$work/$list.txt" ]] || fail "no $list found in --help"
done
while read -r name; do
    covered "$name" || fail "the manual page lacks '$name'"
done < <(cat "$work/options.txt" "$work/variables.txt" "$work/commands.txt")
sed -n '/^EXIT STATUS/,/^[A-Z]/p' "$work/man.txt" >"$work/man-exit.txt"
while read -r status; do
    grep -qE "^ +$status( |\$)" "$work/man-exit.txt" ||
        fail "the manual page's EXIT STATUS lacks $status"
done <"$work/statuses.txt"

# Bash completes the commands and each command's options from the installed program's help.
completed=$(bash -c 'source "$1"; COMP_WORDS=("$2" calc --mi); COMP_CWORD=2; _quorvel
    echo "${COMPREPLY[*]}"; COMP_WORDS=("$2" holidays ex); _quorvel; echo "${COMPREPLY[*]}"' \
    bash "$prefix/share/bash-completion/completions/quorvel" "$prefix/bin/quorvel")
[[ $completed == $'--minus\nexport' ]] || fail "bash completion gives: $completed"
zsh_file="$prefix/share/zsh/vendor-completions/_quorvel"
head -1 "$zsh_file" | grep -qx '#compdef quorvel' || fail "the zsh completion is not for quorvel"

# The Debian package: the same files under /usr, its dependencies from dpkg-shlibdeps.
if "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/pkg" >"$work/cpack.log" 2>&1; then
    debs=("$work"/pkg/quorvel_*.deb)
    deb=${debs[0]}
    dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./usr/||' | sort \
        >"$work/packaged.txt"
    diff -u "$work/installed.txt" "$work/packaged.txt" >&2 ||
        fail "the .deb does not hold exactly the installed files"
    depends=$(dpkg-deb -f "$deb" Depends)
    for library in libc6 libqt6widgets6 libsqlite3-0; do
        [[ "$depends" == *"$library "* || "$depends" == *"$library," ]] ||
            fail "the .deb does not depend on $library: $depends"
    done
    # What Debian's checker says of a package's files and its description.
    lintian --tag-display-limit 0 "$deb" >"$work/lintian.txt" 2>&1
    for tag in no-copyright-file no-changelog extended-description-line-too-long \
        maintscript-calls-ldconfig custom-library-search-path shared-library-lacks-prerequisites; do
        grep -q -- "$tag" "$work/lintian.txt" && fail "lintian: $(grep -- "$tag" "$work/lintian.txt")"
    done
    dpkg-deb -x "$deb" "$work/root"
    grep -qxF "Exec=/usr/bin/quorvel" "$work/root/usr/share/applications/$app_id.desktop" ||
        fail "the packaged desktop entry does not start /usr/bin/quorvel"
else
    cat "$work/cpack.log" >&2
    fail "cpack -G DEB"
fi

if ((failures)); then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "install tree, validators, manual page and package: all checks passed"
