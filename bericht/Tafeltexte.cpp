#include "Tafeltexte.h"

#include "Formbeiwerttafel.h"
#include "Html.h"

namespace {

// "bis 30° µ2 = (10 + α) / 20, für α bis 10° µ2 = 1,0, und µ1 = 1,0": a
// footnote's value stands in the sentence where the picture has its mark.
std::string band(const Tafelfeld& feld)
{
    std::string text(Band(feld.bereich).worte);
    const char* trenner = " ";
    for (const Tafelangabe& angabe : Tafelangaben(feld)) {
        text += trenner + angabe.text;
        if (angabe.fussnote)
            text += ", für α bis " + Tafelzahl(angabe.fussnote->bis)
                + "° µ2 = " + std::string(Formel(angabe.fussnote->mu2).tafel) + ",";
        trenner = " und ";
    }
    return text;
}

// The column's name, its bands, and the footnote that the column's head
// marks.
std::string spalte(Dachform dach, const std::string& name)
{
    std::string text = name + ": ";
    const char* trenner = "";
    for (const Neigungsband& b : neigungsbaender) {
        text += trenner + band(Tafelzelle(dach, b.name));
        trenner = "; ";
    }
    text += ".";
    if (const auto& note = Spalte(dach).fussnote)
        text += " Fußnote " + std::to_string(note->nummer) + ": " + std::string(note->text);
    return text;
}

} // namespace

std::string tafelLinksText()
{
    const std::string flach = "Flachdächer bis " + Tafelzahl(*Spalte(Dachform::Pultdach).flachBis) + "° und Pultdächer";
    return "7.4.2 Einfluß der Dachform auf die Schneelast. " + spalte(Dachform::Pultdach, flach) + " "
        + spalte(Dachform::Satteldach, "Symmetrische Satteldächer");
}

std::string tafelRechtsText()
{
    return spalte(Dachform::Kehldach,
                  "Kehldächer, " + std::string(Spalte(Dachform::Kehldach).neigung)
                      + ", µ1 an der Traufe, linear steigend auf µ2 in der Kehle")
        + " " + spalte(Dachform::Sheddach, "Sheddächer, in jedem Feld µ2 am Fuß, linear fallend auf µ1 am First");
}

Text TafelText(std::string_view text)
{
    Text t;
    std::size_t von = 0;
    for (std::size_t i = 0; i < text.size();) {
        const bool zeichen = text.substr(i, 2) == "µ" || text.substr(i, 2) == "α";
        const std::size_t ziffer = i + 2;
        if (zeichen && ziffer < text.size() && text[ziffer] >= '0' && text[ziffer] <= '9') {
            t += std::string(text.substr(von, ziffer - von)) + Tief(std::string(1, text[ziffer]));
            von = i = ziffer + 1;
        } else {
            ++i;
        }
    }
    return t + std::string(text.substr(von));
}
