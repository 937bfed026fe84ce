#!/usr/bin/env bash
# Installs a build into a staging folder, as a package would, and checks that
# it holds the program, its desktop entry and the icon the entry names, and
# nothing else:
#   bash scripts/check_install.sh <build folder>
set -euo pipefail
build=${1:?usage: check_install.sh <build folder>}
stage=$(realpath "$build")/stage
rm -rf "$stage"
DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null

fail() { echo "Install check: $*" >&2; exit 1; }
program=usr/bin/ninq-jyx
entry=usr/share/applications/ninq-jyx.desktop
icon=usr/share/icons/hicolor/48x48/apps/ninq-jyx.png
installed=$(cd "$stage" && find . -type f | sed 's|^\./||' | sort)
expected=$(printf '%s\n' "$program" "$entry" "$icon" | sort)
[ "$installed" = "$expected" ] || fail "installed"$'\n'"$installed"$'\n'"instead of"$'\n'"$expected"

# From Debian's desktop-file-utils.
desktop-file-validate "$stage/$entry" || fail "$entry is not a valid desktop entry"
[ "$(sed -n 's/^Exec=//p' "$stage/$entry")" = "$(basename "$program")" ] || fail "$entry starts another program"
[ "$(sed -n 's/^Icon=//p' "$stage/$entry").png" = "$(basename "$icon")" ] || fail "$entry names another icon"
[ -x "$stage/$program" ] || fail "$program cannot be run"
# A PNG's header chunk, then its width and height.
[ "$(od -An -tx1 -j12 -N12 "$stage/$icon" | tr -d ' \n')" = 494844520000003000000030 ] ||
  fail "$icon is not a 48×48 PNG"
echo "Install check: the program, its desktop entry and its icon are in place ($stage)."
