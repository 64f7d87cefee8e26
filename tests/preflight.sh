#!/usr/bin/env bash
# Reports as an archive takes them in: Apache PDFBox Preflight (Debian's
# libpdfbox2-java) validates every PDF as PDF/A-1b, all in one Java start;
# after --zeitzone, each file's time must also carry that zone's present UTC
# offset, so that a file written under another zone by mistake shows:
#   tests/preflight.sh [--zeitzone Europe/Vienna] datei.pdf|ordner … [--zeitzone …]
set -euo pipefail
. "$(dirname "$0")/../setup.sh"
hilfe "$@" <<'EOF'
Aufruf: tests/preflight.sh [--zeitzone ZONE] datei.pdf|ordner … [--zeitzone …]
Prüft jede PDF-Datei (in einem Ordner: jede darunter) mit Apache PDFBox
Preflight als PDF/A-1b und scheitert, wenn eine nicht gültig ist. Nach
--zeitzone muss die Zeit jeder Datei den jetzigen UTC-Versatz dieser Zone
tragen (UTC, Europe/Vienna, America/St_Johns …), bis zur nächsten.
Braucht libpdfbox2-java, default-jre-headless, libactivation-java und
libjaxb-api-java.
EOF
[ $# -ge 1 ] || { echo "Aufruf: $0 [--zeitzone ZONE] datei.pdf|ordner … [--zeitzone …]" >&2; exit 1; }

# Debian's jars; Preflight's XML parts need JAXB and its activation, which
# Java 11 and later no longer bring.
klassenpfad=""
for jar in preflight pdfbox2 fontbox2 xmpbox commons-logging jaxb-api javax.activation; do
    [ -f "/usr/share/java/$jar.jar" ] ||
        { echo "Preflight: /usr/share/java/$jar.jar fehlt (apt-get install $pakete_preflight)" >&2; exit 1; }
    klassenpfad=$klassenpfad${klassenpfad:+:}/usr/share/java/$jar.jar
done

arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
# Preflight passes over a name it cannot open without a word, so every file
# is named here and counted in its answer; beside each, in a list of its
# own, the zone and UTC offset its time must carry, where one is asked for.
zone=""
versatz=""
: >"$arbeit/dateien"
while [ $# -gt 0 ]; do
    if [ "$1" = --zeitzone ]; then
        zone=$2
        versatz=$(TZ=$zone date +%:z)
        shift 2
        continue
    fi
    if [ -d "$1" ]; then
        find "$1" -name '*.pdf' -type f | sort
    else
        echo "$1"
    fi >"$arbeit/ort"
    [ -s "$arbeit/ort" ] || { echo "Preflight: keine PDF-Datei in $1" >&2; exit 1; }
    while IFS= read -r datei; do
        [ -s "$datei" ] || { echo "Preflight: $datei fehlt oder ist leer" >&2; exit 1; }
        echo "$datei" >>"$arbeit/dateien"
        printf '%s %s\n' "$versatz" "$zone" >>"$arbeit/zonen"
    done <"$arbeit/ort"
    shift
done
[ -s "$arbeit/dateien" ] || { echo "Preflight: keine PDF-Datei genannt" >&2; exit 1; }

# The group mode writes one XML answer beside the list, its files in the
# list's order, each by its name alone.
java -cp "$klassenpfad" org.apache.pdfbox.preflight.Validator_A1b xml group "$arbeit/dateien" >"$arbeit/ausgabe" 2>&1 ||
    { cat "$arbeit/ausgabe" >&2; echo "Preflight lief nicht" >&2; exit 1; }
python3 - "$arbeit/dateien" "$arbeit/zonen" "$arbeit/dateien.preflight.xml" <<'EOF'
import re
import sys
import xml.etree.ElementTree as ET

liste, zonen, antwort = sys.argv[1:]
dateien = open(liste, encoding='utf-8').read().splitlines()
zonen = [zeile.split(' ', 1) for zeile in open(zonen, encoding='utf-8').read().splitlines()]
pruefungen = ET.parse(antwort).getroot().findall('preflight')
if len(pruefungen) != len(dateien):
    sys.exit(f'Preflight hat {len(pruefungen)} von {len(dateien)} Dateien geprüft')
fehler = 0
for datei, (versatz, zone), pruefung in zip(dateien, zonen, pruefungen):
    assert pruefung.get('name') == datei.rsplit('/', 1)[-1], (datei, pruefung.get('name'))
    gruende = [f"{e.findtext('code')}: {e.findtext('details')}" for e in pruefung.iter('error')]
    if pruefung.findtext('isValid') != 'true':
        gruende = gruende or ['nicht gültig']
    # PDF/A-1 keeps the XMP unfiltered: its date stands in the file as text.
    if versatz:
        datum = re.search(rb'<xmp:CreateDate>([^<]*)</xmp:CreateDate>', open(datei, 'rb').read())
        zeit = datum.group(1).decode() if datum else ''
        erlaubt = (versatz, 'Z') if versatz == '+00:00' else (versatz,)
        if not zeit.endswith(erlaubt):
            gruende.append(f'Zeit „{zeit}“ ohne den Versatz {versatz} von {zone}')
    if gruende:
        fehler += 1
        print(f'UNGÜLTIG {datei}')
        for grund in gruende:
            print(f'    {grund}')
    else:
        print(f'gültig   {datei}')
print(f'Preflight PDF/A-1b: {len(dateien) - fehler} gültig, {fehler} ungültig')
sys.exit(1 if fehler else 0)
EOF
