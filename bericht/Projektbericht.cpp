#include "Projektbericht.h"

#include "Berichtsdatei.h"
#include "Formeltext.h"
#include "Html.h"

#include <algorithm>
#include <variant>

namespace {

// A block at the body's end, taken as any of its kinds: built in place from
// one of them, GCC 14 warns of members that may be uninitialised in the
// others (-Wmaybe-uninitialized).
void dazu(std::vector<Block>& koerper, Blockinhalt inhalt)
{
    koerper.push_back({std::move(inhalt)});
}

std::string anzahl(std::size_t n)
{
    return std::to_string(n) + (n == 1 ? " Position" : " Positionen");
}

// "Position 2: Pos. 4.2 Sparren", by its place in the project and its
// Bauteil / Position as the title block prints that.
std::string positionsname(const Projekt& projekt, std::size_t i)
{
    constexpr const Titelfeld& feld = Feld("Bauteil");
    const std::string& bauteil = projekt.positionen[i].titel[feld];
    const std::string name = "Position " + std::to_string(i + 1);
    return bauteil.empty() ? name : name + ": " + Abgekuerzt(Einzeilig(bauteil), feld.zeichen);
}

// "2", "2 und 5", "2, 5 und 7".
std::string aufgezaehlt(const std::vector<std::size_t>& nummern)
{
    std::string text;
    for (std::size_t i = 0; i < nummern.size(); ++i)
        text += (i == 0 ? "" : i + 1 == nummern.size() ? " und " : ", ") + std::to_string(nummern[i]);
    return text;
}

Sperrvermerk gesperrt(const std::vector<std::size_t>& nummern)
{
    return {"Dieser Bericht ist weder zu prüfen noch zu unterschreiben.",
            (nummern.size() == 1 ? "Das Blatt der Position " : "Die Blätter der Positionen ") + aufgezaehlt(nummern)
                + (nummern.size() == 1 ? " ist es nicht" : " sind es nicht") + " (siehe dort)."};
}

// The summary's columns: the values as each position's sheet prints them,
// their units in the head.
const std::vector<double> spalten{0.06, 0, 0.10, 0.08, 0.12, 0.05, 0.08, 0.08, 0.08, 0.08, 0.03};

std::vector<Text> kopfzeile()
{
    const Text kn = Text::umbruch() + Klein("kN/m²");
    return {"Pos.",
            "Bauteil / Position",
            "Lastzone",
            "h" + Text::umbruch() + Klein("m"),
            "Dachform",
            "α" + Text::umbruch() + Klein("°"),
            S0 + kn,
            MU1 + " · " + S0 + kn,
            MU2 + " · " + S0 + kn,
            "größte Last" + kn,
            "!"};
}

std::vector<Text> uebersichtszeile(const Projekt& projekt, std::size_t i, const Kennwerte& w)
{
    const auto wert = [](const std::string& text) { return text.empty() ? Text("–") : Text(text); };
    constexpr const Titelfeld& feld = Feld("Bauteil");
    return {std::to_string(i + 1),
            Abgekuerzt(Einzeilig(projekt.positionen[i].titel[feld]), feld.zeichen),
            wert(w.lastzone),
            wert(w.hoehe),
            wert(w.dachform),
            wert(w.neigung),
            wert(w.s0),
            wert(w.mu1s0),
            wert(w.mu2s0),
            wert(w.groessteLast),
            w.achtung ? "!" : ""};
}

// A position's calculation as its sheet has it, but for the signatures,
// which the project's report has once at its end; a sentence in their
// place stays, where the sheet is not to be signed. Its groups numbered on
// from those before it.
void positionsteil(std::vector<Block>& koerper, const Dokument& blatt, int& gruppen)
{
    const int erste = gruppen;
    for (std::size_t i = 0; i < blatt.koerper.size(); ++i) {
        Block block = blatt.koerper[i];
        const bool unterschriften = i + 1 < blatt.koerper.size()
            && std::holds_alternative<Unterschriften>(blatt.koerper[i + 1].inhalt)
            && std::holds_alternative<Ueberschrift>(block.inhalt);
        if (unterschriften || std::holds_alternative<Unterschriften>(block.inhalt))
            continue;
        if (block.gruppe >= 0) {
            block.gruppe += erste;
            gruppen = std::max(gruppen, block.gruppe + 1);
        }
        koerper.push_back(std::move(block));
    }
}

} // namespace

std::string Projekttitel(const Projekt& projekt)
{
    const std::string& name = projekt.titel[Feld("Projekt")];
    return "Schneelast nach ÖNORM B 4013 – " + (name.empty() ? std::string() : Einzeilig(name) + ", ")
        + anzahl(projekt.positionen.size());
}

Dokument Projektdokument(const Projekt& projekt, const Zeitpunkt& zeitpunkt, const std::string& programm)
{
    std::vector<Dokument> blaetter;
    std::vector<Kennwerte> werte;
    for (const Position& position : projekt.positionen) {
        Berichtsinhalt inhalt = Positionsfall(projekt, position, berichtstrenner);
        inhalt.zeitpunkt = zeitpunkt;
        inhalt.programm = programm;
        blaetter.push_back(Berichtsdokument(inhalt));
        werte.push_back(Berichtskennwerte(inhalt));
    }
    std::vector<std::size_t> gesperrt;
    for (std::size_t i = 0; i < werte.size(); ++i)
        if (!werte[i].unterschreibbar)
            gesperrt.push_back(i + 1);

    std::vector<Block> koerper;
    // The project's Bemerkung once, at the head; each position's own stands
    // in its part.
    if (const Text bemerkung = Bemerkungstext(projekt.titel); !bemerkung.empty()) {
        dazu(koerper, Ueberschrift{Feld("Bemerkung").name});
        dazu(koerper, Absatz{Absatz::Art::text, bemerkung});
    }
    dazu(koerper, Ueberschrift{"Übersicht"});
    Tabelle uebersicht{spalten, {kopfzeile()}, true};
    for (std::size_t i = 0; i < werte.size(); ++i)
        uebersicht.zeilen.push_back(uebersichtszeile(projekt, i, werte[i]));
    dazu(koerper, std::move(uebersicht));
    dazu(koerper,
         Absatz{Absatz::Art::text,
                Klein("Die Werte, wie das Blatt jeder Position sie druckt; „!“: Das Blatt hat "
                      "einen Kasten „Achtung“. Welcher Lastfall für ein Bauteil maßgebend ist, "
                      "entscheidet der Tragwerksplaner.")});
    if (!gesperrt.empty())
        dazu(koerper, ::gesperrt(gesperrt));

    int gruppen = 0;
    for (std::size_t i = 0; i < blaetter.size(); ++i) {
        dazu(koerper, Ueberschrift{positionsname(projekt, i), Ueberschrift::Stufe::teil});
        positionsteil(koerper, blaetter[i], gruppen);
    }

    // The signatures once, for every position, as each sheet has them.
    const auto unterschriften = [&]() -> const Block* {
        for (const Dokument& blatt : blaetter)
            for (const Block& block : blatt.koerper)
                if (std::holds_alternative<Unterschriften>(block.inhalt))
                    return &block;
        return nullptr;
    }();
    if (!gesperrt.empty() || unterschriften) {
        dazu(koerper, Ueberschrift{"Unterschriften"});
        if (!gesperrt.empty()) {
            dazu(koerper, ::gesperrt(gesperrt));
        } else {
            dazu(koerper, Absatz{Absatz::Art::text, "Für alle " + anzahl(blaetter.size()) + " dieses Berichts."});
            dazu(koerper, unterschriften->inhalt);
        }
    }

    return {Projekttitel(projekt),
            "Schneelast nach ÖNORM B 4013",
            Titelzeilen(projekt.titel, Titelangaben(zeitpunkt, programm, anzahl(projekt.positionen.size())), true),
            projekt.titel[Feld("Projekt")],
            {},
            Berichtsdatum(zeitpunkt),
            std::move(koerper),
            {}};
}

std::string Projektberichtsdatei(const Projekt& projekt, const Zeitpunkt& zeitpunkt, const std::string& programm)
{
    return Berichtsdatei(Projektdokument(projekt, zeitpunkt, programm), projekt.titel[Feld("Bearbeiter")], programm,
                         zeitpunkt);
}

std::string Projektberichtsdateiname(const Projekt& projekt)
{
    const std::string name(Anfang(Einzeilig(projekt.titel[Feld("Projekt")]), 80));
    return Dateiname("Schneelast " + (name.empty() ? std::string("Projekt") : name)) + ".pdf";
}
