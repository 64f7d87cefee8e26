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
            text += ", für α bis " + Tafelzahl(angabe.fussnote->bis) + "° µ2 = "
                + std::string(Formel(angabe.fussnote->mu2).tafel) + ",";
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
        text += trenner + band(Feld(dach, b.name));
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
    const std::string flach
        = "Flachdächer bis " + Tafelzahl(*Spalte(Dachform::Pultdach).flachBis) + "° und Pultdächer";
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

std::string TafelHtml(std::string_view text)
{
    std::string html = Html(text);
    for (const std::string_view zeichen : {"µ", "α"}) {
        for (std::size_t i = html.find(zeichen); i != std::string::npos; i = html.find(zeichen, i + 1)) {
            const std::size_t ziffer = i + zeichen.size();
            if (ziffer < html.size() && html[ziffer] >= '0' && html[ziffer] <= '9') {
                html.insert(ziffer + 1, "</sub>");
                html.insert(ziffer, "<sub>");
            }
        }
    }
    return html;
}
