#!/usr/bin/env python3
"""The fonts that the report embeds and the browser build carries:
Liberation Sans cut down to the characters that German texts, numbers and
formulas need, without hinting (the PDF and the browser draw at any
resolution), under a name of its own.

    Schriftauszug.py <LiberationSans-….ttf> <output.ttf>
    Schriftauszug.py --zeichen <subset.ttf>... <output.cpp>

The second form writes the characters that every given subset has a glyph
for, as ranges in C++ (Schriftzeichen.h), so that the dialogs can say which
characters of an entry the sheet cannot show.

The font is under the SIL Open Font License 1.1 with "Liberation" as a
Reserved Font Name, which a modified version, a subset too, must not carry:
the subset is named "Schneelast Sans", and keeps the licence and copyright
records of the original.
"""
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

ZEICHEN = [
    (0x0020, 0x007E),  # ASCII
    (0x00A0, 0x017F),  # Latin-1 and Latin Extended-A: umlauts, ß, °, ², µ, ·, ×
    (0x0391, 0x03C9),  # Greek: α, µ in formulas
    (0x2010, 0x2027),  # dashes, quotation marks, bullets, ellipsis
    (0x2030, 0x203A),  # per mille, primes, angle quotes
    (0x2070, 0x209F),  # superscripts and subscripts
    (0x20AC, 0x20AC),  # euro
    (0x2190, 0x2195),  # arrows
    (0x2200, 0x22FF),  # mathematical operators: −, ∞, ≤, ≥
    (0x25A0, 0x25FF),  # geometric shapes
]
NAME = "Schneelast Sans"


def main(quelle, ziel):
    # The original's date stays in the subset, so that every build makes
    # the same bytes, whenever it runs.
    schrift = TTFont(quelle, recalcTimestamp=False)
    optionen = subset.Options()
    optionen.hinting = False
    optionen.name_IDs = ["*"]
    optionen.name_languages = ["*"]
    optionen.notdef_outline = True
    auszug = subset.Subsetter(optionen)
    auszug.populate(unicodes=[c for von, bis in ZEICHEN for c in range(von, bis + 1)])
    auszug.subset(schrift)
    for eintrag in schrift["name"].names:
        if eintrag.nameID in (1, 3, 4, 6, 16, 17, 18, 21):
            text = eintrag.toUnicode()
            text = text.replace("Liberation Sans", NAME).replace("LiberationSans", NAME.replace(" ", ""))
            eintrag.string = text
    schrift.save(ziel)


def zeichen(schriften, ziel):
    gemeinsam = None
    for datei in schriften:
        karte = set(c for c, glyphe in TTFont(datei).getBestCmap().items() if glyphe != ".notdef")
        gemeinsam = karte if gemeinsam is None else gemeinsam & karte
    bereiche = []
    for c in sorted(gemeinsam):
        if bereiche and bereiche[-1][1] == c - 1:
            bereiche[-1][1] = c
        else:
            bereiche.append([c, c])
    zeilen = ",\n".join("    {0x%04X, 0x%04X}" % (von, bis) for von, bis in bereiche)
    with open(ziel, "w", encoding="utf-8") as aus:
        aus.write('#include "Schriftzeichen.h"\n\n'
                  "// Made by tools/Schriftauszug.py --zeichen from the report's fonts.\n"
                  "extern const Zeichenbereich Schriftbereiche[] = {\n%s\n};\n"
                  "extern const std::size_t SchriftbereicheAnzahl = %d;\n" % (zeilen, len(bereiche)))


if __name__ == "__main__":
    if len(sys.argv) >= 4 and sys.argv[1] == "--zeichen":
        zeichen(sys.argv[2:-1], sys.argv[-1])
    elif len(sys.argv) == 3:
        main(sys.argv[1], sys.argv[2])
    else:
        sys.exit(__doc__)
