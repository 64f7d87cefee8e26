#include "Berichtsdatei.h"
#include "Berichtshtml.h"
#include "Berichtsseiten.h"
#include "Dachform.h"
#include "Lastzone.h"
#include "Programmname.h"
#include "Projekt.h"
#include "Projektbericht.h"
#include "Projektdatei.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <variant>

namespace {

// A position by its inputs as typed, and its Bauteil / Position.
Position position(const std::string& bauteil, int zone, const std::string& hoehe, int dach, const std::string& neigung)
{
    Position p;
    p.titel[Feld("Bauteil")] = bauteil;
    p.zone = zone;
    p.zoneText = zone >= 0 ? lastzonenEintraege[static_cast<std::size_t>(zone)] : "";
    p.hoehe = hoehe;
    p.dach = dach;
    p.dachText = dach >= 0 ? dachformEintraege[static_cast<std::size_t>(dach)] : "";
    p.neigung = neigung;
    return p;
}

Projekt projekt(std::vector<Position> positionen)
{
    Projekt p;
    p.titel[Feld("Projekt")] = "Wohnhaus Berger";
    p.titel[Feld("Bearbeiter")] = "DI Maria Huber";
    p.titel[Feld("Bemerkung")] = "Bestand, Dachstuhl von 1978";
    p.positionen = std::move(positionen);
    return p;
}

const Zeitpunkt zeitpunkt{2027, 1, 2, 10, 30, 60};

std::string klartext(const Block& block)
{
    if (const auto* u = std::get_if<Ueberschrift>(&block.inhalt))
        return u->text;
    if (const auto* a = std::get_if<Absatz>(&block.inhalt))
        return a->text.klartext();
    if (const auto* s = std::get_if<Sperrvermerk>(&block.inhalt))
        return s->satz + " " + s->grund;
    std::string text;
    if (const auto* t = std::get_if<Tabelle>(&block.inhalt))
        for (const std::vector<Text>& zeile : t->zeilen)
            for (const Text& zelle : zeile)
                text += zelle.klartext() + "|";
    return text;
}

const Tabelle& uebersicht(const Dokument& d)
{
    for (const Block& b : d.koerper)
        if (const auto* t = std::get_if<Tabelle>(&b.inhalt); t && t->kopf)
            return *t;
    throw std::runtime_error("keine Übersicht");
}

// The positions of every kind the sheet knows, each with what its summary row
// must show.
struct Uebersichtsfall {
    const char* name;
    Position position;
};

class Uebersicht : public testing::TestWithParam<Uebersichtsfall> {};

// The summary's row of a position says what the position's own sheet and
// the window's two lines say, and the position's part of the report is its
// sheet but for the signatures.
TEST_P(Uebersicht, SagtWasDasBlattUndDasFensterSagen)
{
    const Position& pos = GetParam().position;
    const Projekt p = projekt({position("Pos. 1 Pfette", 1, "450", 1, "30"), pos});
    const Dokument d = Projektdokument(p, zeitpunkt, "schneelast");
    const std::vector<Text>& zeile = uebersicht(d).zeilen.at(2);
    ASSERT_EQ(zeile.size(), 11u);
    Berichtsinhalt inhalt = Positionsfall(p, pos, ",");
    inhalt.zeitpunkt = zeitpunkt;
    inhalt.programm = "schneelast";
    const Dokument blatt = Berichtsdokument(inhalt);
    const Kennwerte w = Berichtskennwerte(inhalt);
    const auto zelle = [&](std::size_t i) { return zeile[i].klartext(); };
    const auto oderStrich = [](const std::string& s) { return s.empty() ? std::string("–") : s; };

    EXPECT_EQ(zelle(0), "2");
    EXPECT_EQ(zelle(1), pos.titel[Feld("Bauteil")]);
    // The window's lines, as Positionsfall gives them with the comma.
    EXPECT_EQ(inhalt.zeile4, "Schneeregellast = " + zelle(6) + "  kN/m²");
    if (inhalt.weg.dach)
        EXPECT_EQ(inhalt.zeile5,
                  "nominelle Schneelast = " + zelle(7) + "  kN/m²"
                      + (w.mu2s0.empty() ? "" : "   bzw.   " + zelle(8) + "  kN/m²"));
    else
        EXPECT_EQ(zelle(7), "–");
    // The sheet: its inputs, its bold values and its largest load.
    std::string text;
    std::string eingaben;
    for (const Block& b : blatt.koerper) {
        text += klartext(b) + "\n";
        if (eingaben.empty() && std::holds_alternative<Tabelle>(b.inhalt))
            eingaben = klartext(b);
    }
    EXPECT_NE(eingaben.find("Lastzone|" + (w.lastzone.empty() ? "keine gewählt" : zelle(2)) + "|"), std::string::npos);
    EXPECT_NE(eingaben.find("Dachform|" + (w.dachform.empty() ? "keine gewählt" : zelle(4)) + "|"), std::string::npos);
    if (!w.hoehe.empty()) {
        EXPECT_NE(eingaben.find("Seehöhe h|" + zelle(3) + " m"), std::string::npos) << eingaben;
    }
    if (!w.neigung.empty()) {
        EXPECT_NE(eingaben.find("Dachneigung α|" + zelle(5) + "°"), std::string::npos) << eingaben;
    }
    for (std::size_t i : {6u, 7u, 8u}) {
        if (zelle(i) != "–") {
            EXPECT_NE(text.find(zelle(i) + " kN/m²"), std::string::npos) << zelle(i);
        }
    }
    if (w.groessteLast.empty())
        EXPECT_EQ(text.find("Größte Last"), std::string::npos);
    else
        EXPECT_NE(text.find("Größte Last auf dem Dach: " + zelle(9) + " kN/m²"), std::string::npos);
    EXPECT_EQ(zelle(2), oderStrich(w.lastzone));
    EXPECT_EQ(zelle(10), w.achtung ? "!" : "");
    bool kasten = false;
    for (const Block& b : blatt.koerper)
        kasten = kasten || std::holds_alternative<Kasten>(b.inhalt);
    EXPECT_EQ(w.achtung, kasten);

    // The position's part: its heading, then the sheet's blocks in order but
    // for the signatures and their heading.
    std::vector<std::string> erwartet;
    for (std::size_t i = 0; i < blatt.koerper.size(); ++i) {
        const bool unterschriften = std::holds_alternative<Unterschriften>(blatt.koerper[i].inhalt);
        const bool davor = i + 1 < blatt.koerper.size()
            && std::holds_alternative<Unterschriften>(blatt.koerper[i + 1].inhalt);
        if (!unterschriften && !davor)
            erwartet.push_back(klartext(blatt.koerper[i]));
    }
    // The part ends where the report's signatures begin, the last heading.
    std::size_t ende = d.koerper.size();
    while (ende > 0 && klartext(d.koerper[ende - 1]) != "Unterschriften")
        --ende;
    std::vector<std::string> teil;
    bool drin = false;
    for (std::size_t i = 0; i + 1 < ende; ++i) {
        const auto* u = std::get_if<Ueberschrift>(&d.koerper[i].inhalt);
        if (u && u->stufe == Ueberschrift::Stufe::teil)
            drin = u->text == "Position 2: " + pos.titel[Feld("Bauteil")];
        else if (drin)
            teil.push_back(klartext(d.koerper[i]));
    }
    EXPECT_EQ(teil, erwartet);
}

INSTANTIATE_TEST_SUITE_P(Projektbericht, Uebersicht,
                         testing::Values(Uebersichtsfall{"Satteldach", position("Pos. 4.2 Sparren", 1, "450", 1, "30")},
                                         Uebersichtsfall{"PultdachFlach", position("Garage", 0, "200", 0, "3")},
                                         Uebersichtsfall{"CSternUeber700", position("Gaube", 3, "720", 2, "20")},
                                         Uebersichtsfall{"Sheddach", position("Halle", 2, "1200", 3, "45")},
                                         Uebersichtsfall{"OhneDachform", position("Vordach", 4, "900", -1, "10")},
                                         Uebersichtsfall{"OhneLastzone", position("Anbau", -1, "450", 1, "30")},
                                         Uebersichtsfall{"Fehlgelesen", position("Pos. 7", 1, "1.234", 1, "30,5")},
                                         Uebersichtsfall{"KeinWirklichesDach", position("Turm", 1, "5000", 1, "30")}),
                         [](const testing::TestParamInfo<Uebersichtsfall>& info) { return info.param.name; });

// Projects of a few positions and of many: "Seite k von n" counts every page
// of the file, each page names itself once, and the head of a position's
// pages names the project and the position.
class Seitenzahlen : public testing::TestWithParam<std::size_t> {};

TEST_P(Seitenzahlen, UeberDieGanzeDatei)
{
    std::vector<Position> positionen;
    for (std::size_t i = 0; i < GetParam(); ++i)
        positionen.push_back(position("Sparren " + std::to_string(i + 1), static_cast<int>(i % 5),
                                      std::to_string(300 + 37 * i), static_cast<int>(i % 4), std::to_string(i % 60)));
    const Dokument dokument = Projektdokument(projekt(positionen), zeitpunkt, "schneelast");
    const Berichtsseiten satz = Berichtssatz(dokument);
    // The page's sheet: the summary's head row and each part's heading.
    const std::string html = Berichtshtml(dokument);
    EXPECT_NE(html.find("<thead><tr><th width=\"6%\">Pos.</th>"), std::string::npos);
    EXPECT_NE(html.find("<h2 class=\"teil\">Position " + std::to_string(GetParam()) + ": Sparren "
                        + std::to_string(GetParam()) + "</h2>"),
              std::string::npos);
    const std::size_t n = satz.seiten.size();
    ASSERT_GT(n, GetParam());
    std::size_t naechste = 1; // the position whose part begins next
    for (std::size_t k = 0; k < n; ++k) {
        SCOPED_TRACE(testing::Message() << "Seite " << k + 1);
        std::size_t nummern = 0;
        std::string texte;
        for (const Textlauf& t : satz.seiten[k].texte) {
            nummern += t.text == "Seite " + std::to_string(k + 1) + " von " + std::to_string(n);
            EXPECT_EQ(t.text.find(" von " + std::to_string(n + 1)), std::string::npos);
            texte += t.text + "\n";
        }
        EXPECT_EQ(nummern, 1u);
        // The part's heading, and the head above it names the project and
        // the part.
        const std::string teil = "\nPosition " + std::to_string(naechste) + ": Sparren " + std::to_string(naechste)
            + "\n";
        if (const std::size_t ueberschrift = texte.rfind(teil); ueberschrift != std::string::npos && k > 0) {
            EXPECT_LT(texte.find("\nWohnhaus Berger" + teil), ueberschrift) << texte;
            ++naechste;
        }
    }
    EXPECT_EQ(naechste, GetParam() + 1);
}

INSTANTIATE_TEST_SUITE_P(Projektbericht, Seitenzahlen, testing::Values(1u, 3u, 100u));

// The signatures once at the end; none where a position is not to be
// signed, and the summary and the end name those positions.
struct Unterschriftfall {
    const char* name;
    std::vector<std::string> hoehen; // one position each
    std::string gesperrt;            // the sentence naming them, empty where signed
};

class Unterschrift : public testing::TestWithParam<Unterschriftfall> {};

TEST_P(Unterschrift, EinmalAmEndeOderNirgends)
{
    std::vector<Position> positionen;
    for (const std::string& h : GetParam().hoehen)
        positionen.push_back(position("Sparren", 1, h, 1, "30"));
    const Dokument d = Projektdokument(projekt(positionen), zeitpunkt, "schneelast");
    std::size_t unterschriften = 0;
    std::vector<std::string> sperrvermerke;
    for (const Block& b : d.koerper) {
        unterschriften += std::holds_alternative<Unterschriften>(b.inhalt);
        if (const auto* s = std::get_if<Sperrvermerk>(&b.inhalt); s && s->satz.starts_with("Dieser Bericht"))
            sperrvermerke.push_back(s->grund);
    }
    if (GetParam().gesperrt.empty()) {
        EXPECT_EQ(unterschriften, 1u);
        EXPECT_TRUE(std::holds_alternative<Unterschriften>(d.koerper.back().inhalt));
        EXPECT_TRUE(sperrvermerke.empty());
    } else {
        EXPECT_EQ(unterschriften, 0u);
        EXPECT_EQ(sperrvermerke, std::vector<std::string>(2, GetParam().gesperrt));
        EXPECT_TRUE(std::holds_alternative<Sperrvermerk>(d.koerper.back().inhalt));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Projektbericht, Unterschrift,
    testing::Values(
        Unterschriftfall{"AlleWirklich", {"450", "1200", "300"}, ""},
        Unterschriftfall{"EineNicht", {"450", "5000", "300"}, "Das Blatt der Position 2 ist es nicht (siehe dort)."},
        Unterschriftfall{"DreiNicht",
                         {"5000", "450", "1e400", "-800"},
                         "Die Blätter der Positionen 1, 3 und 4 sind es nicht (siehe dort)."}),
    [](const testing::TestParamInfo<Unterschriftfall>& info) { return info.param.name; });

// The file of three positions, and where SCHNEELAST_PROJEKTARCHIV names a
// folder, left there for PDFBox Preflight and qpdf (ctest's
// Preflight-Projekt); one of a hundred positions is whole too, and stays out
// of the folder, where Preflight would take seconds over its pages.
class Datei : public testing::TestWithParam<std::size_t> {};

TEST_P(Datei, IstGanzMitIhrenMetadaten)
{
    std::vector<Position> positionen{position("Pos. 4.2 Sparren", 1, "450", 1, "30"),
                                     position("Pos. 5.1 Pfette über der Gaube", 3, "720", 2, "20"),
                                     position("Garage", 0, "1.234", 0, "3")};
    positionen.resize(GetParam(), positionen.front());
    const Projekt p = projekt(positionen);
    const std::string datei = Projektberichtsdatei(p, zeitpunkt, "schneelast 1.0");
    ASSERT_FALSE(datei.empty());
    EXPECT_TRUE(datei.starts_with("%PDF-1.4"));
    EXPECT_NE(datei.find("%%EOF"), std::string::npos);
    const std::string titel = "Schneelast nach ÖNORM B 4013 – Wohnhaus Berger, " + std::to_string(GetParam())
        + " Positionen";
    EXPECT_EQ(Projekttitel(p), titel);
    EXPECT_NE(datei.find("<rdf:li xml:lang=\"x-default\">" + titel + "</rdf:li>"), std::string::npos);
    EXPECT_NE(datei.find("<rdf:li>DI Maria Huber</rdf:li>"), std::string::npos);
    const char* ordner = std::getenv("SCHNEELAST_PROJEKTARCHIV");
    if (ordner && GetParam() == 3) {
        std::filesystem::create_directories(ordner);
        std::ofstream(std::filesystem::path(ordner) / ("Projekt-" + std::to_string(GetParam()) + ".pdf"),
                      std::ios::binary)
            << datei;
    }
}

INSTANTIATE_TEST_SUITE_P(Projektbericht, Datei, testing::Values(3u, 100u));

// The project that every build must report alike, from its file, at the
// time of the single case's comparison; where SCHNEELAST_VERGLEICH names a
// file (ctest's ProjektVergleich), left there for tests/berichtsvergleich.sh,
// beside the page's, which opens the same file through its buttons.
TEST(Projektbericht, Vergleichsprojekt)
{
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "Node.js gives the module no files; the page's test opens the project";
#endif
    std::ifstream quelle(VERGLEICHSPROJEKT, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(quelle), {}};
    const Projektlesung lesung = ProjektAusDatei(text);
    ASSERT_TRUE(lesung.projekt) << lesung.fehler;
    ASSERT_EQ(lesung.projekt->positionen.size(), 3u);
    const std::string datei = Projektberichtsdatei(*lesung.projekt, {2026, 12, 24, 18, 0, 60}, Programmname());
    ASSERT_FALSE(datei.empty());
    EXPECT_NE(datei.find("<rdf:li>DI Erika Muster</rdf:li>"), std::string::npos);
    if (const char* ziel = std::getenv("SCHNEELAST_VERGLEICH"))
        std::ofstream(ziel, std::ios::binary) << datei;
}

} // namespace
