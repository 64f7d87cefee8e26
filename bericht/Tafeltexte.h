#pragma once

// What the two table pictures of the help show, clause 7.4.2 of the standard,
// for those who cannot see them: the desktop's screen readers and the page's.
inline constexpr const char* tafelLinksText =
    "7.4.2 Einfluß der Dachform auf die Schneelast. Flachdächer bis 5° und Pultdächer: "
    "bis 30° µ1 = 1,0; über 30° bis unter 60° µ1 = (60 − α) / 30; ab 60° µ1 = 0. "
    "Symmetrische Satteldächer: bis 30° µ1 = 1,0 und µ2 = 0,5 oder 1,0; "
    "über 30° bis unter 60° µ1 = (60 − α) / 30 und µ2 = 0,5 · (60 − α) / 30 oder µ1; "
    "ab 60° µ2 = µ1 = 0. Fußnote 1: Bei unterschiedlicher Neigung der beiden Dachflächen "
    "ist jede Seite wie die Hälfte des entsprechenden symmetrischen Satteldaches zu behandeln; "
    "der ungünstigste Lastfall ist maßgebend.";
inline constexpr const char* tafelRechtsText =
    "Kehldächer, α = (α1 + α2) / 2, µ1 an der Traufe, linear steigend auf µ2 in der Kehle: "
    "bis 30° µ2 = (10 + α) / 20, für α bis 10° µ2 = 1,0, und µ1 = 1,0; "
    "über 30° bis unter 60° µ2 = 2,0 und µ1 = (60 − α) / 30; ab 60° µ2 = 2,0 und µ1 = 0. "
    "Sheddächer, in jedem Feld µ2 am Fuß, linear fallend auf µ1 am First: "
    "bis 30° µ2 = (30 + α) / 30 und µ1 = 1,0; über 30° bis unter 60° µ2 = 2,0 und "
    "µ1 = (60 − α) / 30; ab 60° µ2 = 2,0 und µ1 = 0.";
