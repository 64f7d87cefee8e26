#!/usr/bin/env bash
# The C++ sources in the format of .clang-format, as clang-format 14 (Debian
# 12's) gives it: each major version breaks some lines otherwise, so the
# format is that of one version, and a machine without it skips the check
# rather than fail on another version's opinion.
#   tools/formatieren.sh            formats every file in place
#   tools/formatieren.sh --pruefen  names every file that differs and fails
set -euo pipefail
. "$(dirname "$0")/../setup.sh"
hilfe "$@" <<'EOF'
Aufruf: tools/formatieren.sh [--pruefen]
Bringt jede C++-Datei des Repositorys in das Format von .clang-format, mit
clang-format 14 (dem von Debian 12). Mit --pruefen ändert es nichts, nennt
jede Datei, die abweicht, und scheitert dann; wo es clang-format 14 nicht
gibt (Debian 13), sagt es das und übergeht die Prüfung. Installiert
clang-format-14 und git.
EOF
cd "$(dirname "$0")/.."
pruefen=false
case ${1:-} in
--pruefen) pruefen=true ;;
"") ;;
*) echo "Aufruf: $0 [--pruefen]" >&2; exit 1 ;;
esac

installiere git
formatierer=$pakete_format
if ! command -v "$formatierer" >/dev/null 2>&1 && apt-cache show "$formatierer" >/dev/null 2>&1; then
    installiere "$formatierer"
fi
if ! command -v "$formatierer" >/dev/null 2>&1; then
    if $pruefen; then
        echo "Formatprüfung übergangen: $formatierer gibt es hier nicht; das Format gilt in der Fassung von clang-format 14 (Debian 12)."
        exit 0
    fi
    echo "$formatierer fehlt: das Format gilt in der Fassung von clang-format 14 (Debian 12)." >&2
    exit 1
fi

mapfile -t dateien < <(git ls-files -- '*.cpp' '*.h')
if ! $pruefen; then
    "$formatierer" --style=file -i "${dateien[@]}"
    exit 0
fi
abweichend=()
for datei in "${dateien[@]}"; do
    "$formatierer" --style=file "$datei" | cmp -s - "$datei" || abweichend+=("$datei")
done
if [ ${#abweichend[@]} -gt 0 ]; then
    echo "Nicht im Format von .clang-format (tools/formatieren.sh formatiert sie):" >&2
    printf '  %s\n' "${abweichend[@]}" >&2
    exit 1
fi
echo "${#dateien[@]} Dateien im Format von .clang-format"
