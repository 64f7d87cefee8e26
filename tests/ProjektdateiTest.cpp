#include "Projektdatei.h"

#include <gtest/gtest.h>

#include <string>

namespace {

Projekt beispiel()
{
    Projekt p;
    p.titel[Feld("Projekt")] = "Wohnanlage Sonnenhang, Bauabschnitt 2";
    p.titel[Feld("Ort")] = "Innsbruck";
    p.titel[Feld("Bearbeiter")] = "DI Erika Muster";
    p.titel[Feld("Revision")] = "B – Lastzone geprüft";
    p.titel[Feld("Bemerkung")] = "Erste Zeile\nZweite Zeile\t„zitiert“ \\ \" \x01";
    Position sparren;
    sparren.titel[Feld("Bauteil")] = "Pos. 4.2 Sparren";
    sparren.zone = 3;
    sparren.zoneText = "Lastzone C*";
    sparren.hoehe = "1.234";
    sparren.dach = 1;
    sparren.dachText = "Satteldächer";
    sparren.neigung = "30,5";
    Position gaube;
    gaube.titel[Feld("Bauteil")] = "Gaube";
    gaube.zone = -1;
    gaube.zoneText = "Lastzone X";
    gaube.dach = -1;
    gaube.dachText = "";
    gaube.neigung = "";
    gaube.bemerkung = "nachträglich";
    p.positionen = {sparren, gaube, Position{}};
    return p;
}

// Written, read and written again: the same project and the same bytes.
TEST(Projektdatei, BleibtSichGleich)
{
    const Projekt p = beispiel();
    const std::string datei = Projektdatei(p);
    const Projektlesung l = ProjektAusDatei(datei);
    ASSERT_TRUE(l.projekt) << l.fehler;
    EXPECT_EQ(*l.projekt, p);
    EXPECT_TRUE(l.unbekannt.empty());
    EXPECT_EQ(Projektdatei(*l.projekt), datei);
    EXPECT_EQ(datei.rfind("{\n  \"format\": \"schneelast-projekt\",\n  \"fassung\": \"1.0\",\n", 0), 0u) << datei;
    EXPECT_EQ(datei.back(), '\n');
}

// A project without positions, and a file with only what it must have.
TEST(Projektdatei, Leer)
{
    const Projektlesung l = ProjektAusDatei(R"({"format": "schneelast-projekt", "fassung": "1.0"})");
    ASSERT_TRUE(l.projekt) << l.fehler;
    EXPECT_EQ(*l.projekt, Projekt{});
    EXPECT_EQ(*ProjektAusDatei(Projektdatei(Projekt{})).projekt, Projekt{});
}

// A newer minor version opens; what this reader does not know is named.
TEST(Projektdatei, NeuereUnterfassungNenntUnbekanntes)
{
    const Projektlesung l = ProjektAusDatei(R"({"format": "schneelast-projekt", "fassung": "1.7", "farbe": "rot",
        "projekt": {"Projekt": "Halle", "Auftraggeber": "Gemeinde"},
        "positionen": [{"Bauteil": "Dach", "seehoehe": "800", "schneefang": true}]})");
    ASSERT_TRUE(l.projekt) << l.fehler;
    EXPECT_EQ(l.projekt->titel[Feld("Projekt")], "Halle");
    ASSERT_EQ(l.projekt->positionen.size(), 1u);
    EXPECT_EQ(l.projekt->positionen[0].hoehe, "800");
    EXPECT_EQ(l.unbekannt, (std::vector<std::string>{"projekt: Auftraggeber", "Position 1: schneefang", "farbe"}));
}

struct Schlechtedatei {
    const char* name;
    std::string datei;
    const char* meldung;
};

void PrintTo(const Schlechtedatei& fall, std::ostream* aus)
{
    *aus << fall.name;
}

class SchlechteDateien : public testing::TestWithParam<Schlechtedatei> {};

// A file that is none opens nothing and says what is wrong, in a sentence.
TEST_P(SchlechteDateien, SagenWasFalschIst)
{
    const Projektlesung l = ProjektAusDatei(GetParam().datei);
    EXPECT_FALSE(l.projekt);
    EXPECT_EQ(l.fehler, GetParam().meldung);
}

const std::string kopf = R"({"format": "schneelast-projekt", "fassung": "1.0", )";

INSTANTIATE_TEST_SUITE_P(
    Projektdatei, SchlechteDateien,
    testing::Values(
        Schlechtedatei{"leer", "", "Die Datei ist keine Projektdatei: kein gültiges JSON (Zeile 1)."},
        Schlechtedatei{"keinJson", "{\n\"format\": \"schneelast-projekt\",\n\"fassung\" 1.0}",
                       "Die Datei ist keine Projektdatei: kein gültiges JSON (Zeile 3)."},
        Schlechtedatei{"eineListe", "[]", "Die Datei ist keine Projektdatei: Ihr JSON ist kein Abschnitt mit Angaben."},
        Schlechtedatei{"anderesFormat", R"({"format": "geojson", "fassung": "1.0"})",
                       "Die Datei ist keine Projektdatei: Ihr „format“ ist nicht „schneelast-projekt“."},
        Schlechtedatei{"ohneFassung", R"({"format": "schneelast-projekt"})",
                       "Die Projektdatei nennt keine Fassung ihres Formats."},
        Schlechtedatei{"neuereFassung", R"({"format": "schneelast-projekt", "fassung": "2.0"})",
                       "Die Projektdatei hat die Fassung 2.0 ihres Formats; dieses Programm liest 1.0. Eine neuere "
                       "Fassung des Programms öffnet sie."},
        Schlechtedatei{"zoneAusserhalb", kopf + R"("positionen": [{}, {"lastzone": 5}]})",
                       "Position 2: „lastzone“ ist keine Nummer von −1 bis 4."},
        Schlechtedatei{"dachformAlsText", kopf + R"("positionen": [{"dachform": "Pultdach"}]})",
                       "Position 1: „dachform“ ist keine Nummer von −1 bis 3."},
        Schlechtedatei{"hoeheAlsZahl", kopf + R"("positionen": [{"seehoehe": 450}]})",
                       "Position 1: „seehoehe“ ist kein Text."},
        Schlechtedatei{"positionKeinAbschnitt", kopf + R"("positionen": ["Dach"]})",
                       "Position 1: kein Abschnitt mit Angaben."},
        Schlechtedatei{"positionenKeineListe", kopf + R"("positionen": {}})", "„positionen“ ist keine Liste."},
        Schlechtedatei{"doppelterSchluessel", kopf + R"("projekt": {"Ort": "Wien", "Ort": "Graz"}})",
                       "Die Datei ist keine Projektdatei: die Angabe „Ort“ steht zweimal im selben Abschnitt."},
        Schlechtedatei{"steuerzeichenRoh",
                       kopf
                           + "\"projekt\": {\"Ort\": \"Wi\x01"
                             "en\"}}",
                       "Die Datei ist keine Projektdatei: kein gültiges JSON (Zeile 1)."},
        Schlechtedatei{"kaputtesUtf8",
                       kopf
                           + "\"projekt\": {\"Ort\": \"Wi\xC3"
                             "en\"}}",
                       "Die Datei ist keine Projektdatei: kein gültiges JSON (Zeile 1)."},
        Schlechtedatei{"zuTief", kopf + "\"x\": " + std::string(100, '[') + std::string(100, ']') + "}",
                       "Die Datei ist keine Projektdatei: zu tief verschachtelt."},
        Schlechtedatei{"fuenfzigMegabyte", kopf + "\"x\": \"" + std::string(50 * 1024 * 1024, 'x') + "\"}",
                       "Die Datei ist mit 50 MB größer, als eine Projektdatei sein kann."}),
    [](const testing::TestParamInfo<Schlechtedatei>& info) { return std::string(info.param.name); });

} // namespace
