#!/usr/bin/env bash
# Tries the installer under Wine: a silent install, the guide's Windows
# edition as the installed Zentrola.pdf, the installed zentrola-cli.exe
# checking the installed example (read-only), the Start menu entries, the
# program-file association, zentrola-cli on the user's PATH and the uninstall
# entry's size; then a silent uninstall that must leave no file,
# PATH entry or registry key of ours behind, but keep a program the user
# saved in the examples folder.
#   wine-installer-test.sh zentrola-setup-VERSION.exe
# Needs WINEPREFIX (a prefix of its own: this installs into it).
set -euo pipefail
setup=$1
: "${WINEPREFIX:?}"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d"
drive_c=$WINEPREFIX/drive_c
install_dir="$drive_c/Program Files/Zentrola"
menu_folder="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Zentrola"
failures=0
fail() { echo "FAILED: $*" >&2; failures=$((failures + 1)); }
key_value() { wine reg query "$1" /ve 2>/dev/null | tr -d '\r' | awk -F'REG_SZ' 'NF > 1 {sub(/^[ \t]+/, "", $2); print $2}'; }
key_exists() { wine reg query "$1" >/dev/null 2>&1; }
named_value() { { wine reg query "$1" /v "$2" 2>/dev/null || true; } | tr -d '\r' | awk -v name="$2" '$1 == name {sub(/^[ \t]*[^ \t]+[ \t]+[^ \t]+[ \t]+/, ""); print}'; }
user_path() { named_value 'HKCU\Environment' Path; }
# Every file under drive C, less the ones Wine itself changes as it runs.
files_of_c() { (cd "$drive_c" && find . -path './users/*/Temp' -prune -o -path './windows' -prune -o -print | sort); }

before=$(mktemp); after=$(mktemp)
trap 'rm -f "$before" "$after"' EXIT
path_before=$(user_path)
files_of_c >"$before"

echo "silent install" >&2
wine "$setup" /S
wineserver -w
for f in zentrola.exe zentrola-cli.exe Zentrola.pdf desinstalar.exe ejemplos/ejemplo.zolp; do
  [ -f "$install_dir/$f" ] || fail "not installed: $f"
done
# The guide Help opens is the Windows edition.
cmp -s "$install_dir/Zentrola.pdf" "$(dirname "$0")/../../docs/Zentrola-Windows.pdf" ||
  fail "the installed Zentrola.pdf is not docs/Zentrola-Windows.pdf"
for entry in Zentrola.lnk "Guía de Zentrola.lnk" Ejemplos.lnk; do
  [ -f "$menu_folder/$entry" ] || fail "no Start menu entry $entry"
done
attributes=$(wine cmd /c attrib 'C:\Program Files\Zentrola\ejemplos\ejemplo.zolp' 2>/dev/null | tr -d '\r')
case $attributes in *R*ejemplo.zolp*) ;; *) fail "the installed example is not read-only: $attributes" ;; esac
case ";$(user_path);" in
  *';C:\Program Files\Zentrola;'*) ;;
  *) fail "zentrola-cli is not on the user's PATH: $(user_path)" ;;
esac
size=$(named_value 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zentrola' EstimatedSize)
[ -n "$size" ] && [ $((size)) -gt 1000 ] || fail "the uninstall entry shows no size: $size"
[ "$(key_value 'HKLM\Software\Classes\.zolp')" = "Zentrola.Programa" ] || fail ".zolp is not associated"
[ "$(key_value 'HKCR\Zentrola.Programa')" = "Programa Zentrola" ] || fail "no file type \"Programa Zentrola\""
command=$(key_value 'HKCR\Zentrola.Programa\shell\open\command')
[ "$command" = '"C:\Program Files\Zentrola\zentrola.exe" "%1"' ] || fail "open command is: $command"
icon=$(key_value 'HKCR\Zentrola.Programa\DefaultIcon')
[ "$icon" = 'C:\Program Files\Zentrola\zentrola-document.ico' ] || fail "file icon is: $icon"

echo "installed zentrola-cli.exe: check" >&2
if ! wine "$install_dir/zentrola-cli.exe" check 'C:\Program Files\Zentrola\ejemplos\ejemplo.zolp'; then
  fail "the installed zentrola-cli.exe does not pass check on the example"
fi

# A program the user saved among the examples is the user's: it stays.
printf 'B1 0 1\r\r' >"$install_dir/ejemplos/mio.zolp"

echo "silent uninstall" >&2
wine "$install_dir/desinstalar.exe" /S
wineserver -w
[ "$(cat "$install_dir/ejemplos/mio.zolp" 2>/dev/null)" = "$(printf 'B1 0 1\r\r')" ] ||
  fail "the uninstaller removed the user's own program"
rm -f "$install_dir/ejemplos/mio.zolp"
rmdir "$install_dir/ejemplos" "$install_dir" 2>/dev/null || fail "the uninstaller left more than the user's program"
[ "$(user_path)" = "$path_before" ] || fail "the user's PATH is not as before: $(user_path) (was: $path_before)"
files_of_c >"$after"
if ! diff "$before" "$after" >&2; then fail "files left behind or removed (above)"; fi
for key in 'HKLM\Software\Classes\.zolp' 'HKLM\Software\Classes\Zentrola.Programa' \
           'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zentrola'; do
  if key_exists "$key"; then fail "registry key left behind: $key"; fi
done
[ "$failures" -eq 0 ] && echo "installer: all checks passed" >&2
exit "$failures"
