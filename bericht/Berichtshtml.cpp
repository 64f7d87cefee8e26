#include "Berichtshtml.h"

#include "Html.h"
#include "Lastskizze.h"
#include "Titelfelder.h"

#include <cmath>
#include <string_view>
#include <vector>

namespace {

// An equation stays on one line where the line has room: its blanks do not
// break, but after an equals sign, so that a number keeps its unit and a
// letter its index on a phone's narrow sheet.
std::string ungebrochen(std::string_view text)
{
    std::string h;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view davor = text.substr(0, i);
        if (text[i] != ' ')
            h += text[i];
        else if (davor.ends_with('=') || davor.ends_with("≈"))
            h += ' ';
        else
            h += "\u00A0";
    }
    return h;
}

// Equations in a row, each closed by a semicolon, break between each other
// before one breaks inside: each stands in a box of its own (Berichtsstil).
constexpr std::string_view glied = "<span class=\"glied\">";

// The runs with their styles as elements, nested small, bold, index or
// exponent, number: an element stays open as long as the runs keep its
// style, and closes before a line break.
std::string html(const Text& text, bool formel = false)
{
    struct Element {
        std::string_view name;
        std::string_view anfang;
        bool operator==(const Element&) const = default;
    };
    static constexpr Element klein{"small", "<small>"}, fett{"b", "<b>"}, tief{"sub", "<sub>"}, hoch{"sup", "<sup>"},
        nummer{"span", "<span class=\"nummer\">"};
    std::string h;
    std::vector<Element> offen;
    // Appended piece by piece: GCC 12 at -O3 sees an overlap in
    // "</" + std::string&& that is none (-Wrestrict).
    const auto bis = [&](std::size_t tiefe) {
        while (offen.size() > tiefe) {
            h += "</";
            h += offen.back().name;
            h += '>';
            offen.pop_back();
        }
    };
    for (const Lauf& l : text.laeufe()) {
        if (l.umbruch) {
            bis(0);
            h += "<br>";
            continue;
        }
        std::vector<Element> stil;
        if (l.klein)
            stil.push_back(klein);
        if (l.fett)
            stil.push_back(fett);
        if (l.lage != Lauf::Lage::grund)
            stil.push_back(l.lage == Lauf::Lage::tief ? tief : hoch);
        if (l.ungetrennt)
            stil.push_back(nummer);
        std::size_t gleich = 0;
        while (gleich < offen.size() && gleich < stil.size() && offen[gleich] == stil[gleich])
            ++gleich;
        bis(gleich);
        for (std::size_t k = gleich; k < stil.size(); ++k) {
            h += stil[k].anfang;
            offen.push_back(stil[k]);
        }
        const std::string lauf = Html(l.text);
        if (!formel) {
            h += lauf;
            continue;
        }
        std::size_t von = 0;
        for (std::size_t bei = lauf.find("; "); offen.empty() && bei != std::string::npos;
             von = bei + 2, bei = lauf.find("; ", von)) {
            h += ungebrochen(std::string_view(lauf).substr(von, bei - von));
            h += ";</span> ";
            h += glied;
        }
        h += ungebrochen(std::string_view(lauf).substr(von));
    }
    bis(0);
    return h;
}

// Takes finished HTML and escapes nothing: callers write &lt; and &gt; themselves and pass typed
// text through Zitat, Gekuerzt or Html first.
std::string absatz(const std::string& inhalt)
{
    return "<p>" + inhalt + "</p>\n";
}

std::string absatz(const Absatz& a)
{
    switch (a.art) {
    case Absatz::Art::text:
        break;
    case Absatz::Art::formel:
        return absatz(std::string(glied) + html(a.text, true) + "</span>");
    case Absatz::Art::zeilen:
        return "<p class=\"zeilen\">" + html(a.text) + "</p>\n";
    }
    return absatz(html(a.text));
}

struct Schreiber {
    std::string operator()(const Ueberschrift& u) const
    {
        const char* anfang = u.stufe == Ueberschrift::Stufe::teil ? "<h2 class=\"teil\">" : "<h2>";
        return anfang + Html(u.text) + "</h2>\n";
    }
    std::string operator()(const Absatz& a) const { return absatz(a); }
    std::string operator()(const Tabelle& t) const
    {
        std::string text = t.kopf ? "<table class=\"uebersicht\" border=\"1\" cellspacing=\"0\" cellpadding=\"2\" "
                                    "width=\"100%\">\n"
                                  : "<table cellspacing=\"0\" cellpadding=\"1\" width=\"100%\">\n";
        for (std::size_t z = 0; z < t.zeilen.size(); ++z) {
            const std::vector<Text>& zeile = t.zeilen[z];
            // The head row as the columns' heads, which a printed page repeats.
            const bool kopf = t.kopf && z == 0;
            text += kopf ? "<thead><tr>" : "<tr>";
            for (std::size_t i = 0; i < zeile.size(); ++i) {
                const double anteil = i < t.spalten.size() ? t.spalten[i] : 0;
                // Appended piece by piece: GCC 12 at -O3 sees an overlap in
                // ">" + std::string&& that is none (-Wrestrict).
                const char* zelle = kopf ? "th" : "td";
                text += '<';
                text += zelle;
                if (anteil > 0) {
                    text += " width=\"";
                    text += std::to_string(std::lround(anteil * 100));
                    text += "%\"";
                }
                // Each cell names its column's head, which a phone's
                // sheet, with the cells one below the other, writes before it.
                if (t.kopf && !kopf && i < t.zeilen.front().size() && !t.zeilen.front()[i].klartext().empty()) {
                    text += " data-kopf=\"";
                    text += Html(t.zeilen.front()[i].klartext());
                    text += '"';
                }
                text += '>';
                text += html(zeile[i]);
                text += "</";
                text += zelle;
                text += '>';
            }
            text += kopf ? "</tr></thead>\n" : "</tr>\n";
        }
        return text + "</table>\n";
    }
    std::string operator()(const Kasten& k) const
    {
        std::string text = "<table class=\"achtung\" border=\"2\" cellspacing=\"0\" cellpadding=\"6\" width=\"100%\">"
                           "<tr><td>\n<p class=\"achtung\"><b>"
            + Html(k.titel) + "</b></p>\n";
        for (const Kasten::Liste& l : k.listen) {
            text += absatz(html(l.einleitung));
            for (const Text& punkt : l.punkte)
                text += absatz("– " + html(punkt));
            if (!l.schluss.empty())
                text += absatz(html(l.schluss));
        }
        return text + "</td></tr></table>\n";
    }
    std::string operator()(const Skizzen& s) const
    {
        std::string text;
        for (const Skizze& skizze : s.skizzen)
            text += "<figure class=\"skizze\" data-lastfall=\"" + std::to_string(skizze.fall.nummer) + "\">"
                + LastskizzeSvg(skizze) + "</figure>\n";
        return text;
    }
    std::string operator()(const Unterschriften& u) const
    {
        std::string feld;
        for (const std::string& zeile : u.zeilen)
            feld += "<p>" + Html(zeile) + "</p><p>&nbsp;</p>";
        std::string text = "<table class=\"unterschrift\" border=\"1\" cellspacing=\"0\" cellpadding=\"4\" "
                           "width=\"100%\">\n<tr>";
        const std::string breite = std::to_string(100 / std::max<std::size_t>(1, u.felder.size()));
        for (const std::string& name : u.felder)
            text += "<td width=\"" + breite + "%\"><b>" + Html(name) + "</b>" + feld + "</td>";
        return text + "</tr>\n</table>\n";
    }
    std::string operator()(const Sperrvermerk& s) const
    {
        return "<table class=\"unterschrift\" border=\"2\" cellspacing=\"0\" cellpadding=\"6\" width=\"100%\">\n"
               "<tr><td><p><b>"
            + Html(s.satz) + "</b> " + Html(s.grund) + "</p></td></tr>\n</table>\n";
    }
};

// The title block: the one-line fields on the left, the sheet's own
// entries on the right, row by row; a field without one beside it takes
// the row's width.
std::string titelblock(const Dokument& d)
{
    std::string text = "<table class=\"titel\" border=\"1\" cellspacing=\"0\" cellpadding=\"4\" width=\"100%\">\n"
                       "<tr><td colspan=\"4\"><h1>"
        + Html(d.titel) + "</h1></td></tr>\n";
    bool erste = true;
    for (const Titelzeile& z : d.titelzeilen) {
        // The first row gives the columns' widths.
        const auto zelle = [erste](std::size_t spalte, const std::string& inhalt) {
            const std::string breite = erste
                ? " width=\"" + std::to_string(static_cast<int>(std::lround(Titelspalten[spalte] * 100))) + "%\""
                : std::string();
            return "<td" + breite + ">" + Html(inhalt) + "</td>";
        };
        if (z.angabe)
            text += "<tr>" + zelle(0, z.name) + zelle(1, z.eintrag) + zelle(2, z.angabe->name)
                + zelle(3, z.angabe->wert) + "</tr>\n";
        else
            text += "<tr>" + zelle(0, z.name) + "<td colspan=\"3\">" + Html(z.eintrag) + "</td></tr>\n";
        erste = false;
    }
    return text + "</table>\n";
}

std::string koerper(const Dokument& d)
{
    std::string text;
    int gruppe = -1;
    for (const Block& b : d.koerper) {
        if (b.gruppe != gruppe) {
            if (gruppe >= 0)
                text += "</div>\n";
            if (b.gruppe >= 0)
                text += "<div class=\"zusammen\">\n";
            gruppe = b.gruppe;
        }
        text += std::visit(Schreiber{}, b.inhalt);
    }
    if (gruppe >= 0)
        text += "</div>\n";
    return text;
}

// Where the page's sheet opens its case again. The PDF leaves it out: the
// file is the desktop's, byte for byte, and a link is no part of a filed
// calculation.
std::string adresse(const Dokument& d)
{
    if (d.adresse.empty())
        return {};
    return "<p class=\"adresse\"><small>Dieser Fall im Browser: <a href=\"" + Html(d.adresse) + "\">" + Html(d.adresse)
        + "</a></small></p>\n";
}

} // namespace

std::string Berichtshtml(const Dokument& d)
{
    return std::string("<html lang=\"de-AT\"><head><meta charset=\"utf-8\"><title>") + Html(d.name)
        + "</title></head><body>\n" + titelblock(d) + koerper(d) + adresse(d) + "</body></html>\n";
}

const char* Berichtsstil()
{
    return "h1 { font-size: 14pt; margin: 0; }\n"
           "h2 { font-size: 11pt; margin-top: 8px; margin-bottom: 2px; }\n"
           "p { margin-top: 0; margin-bottom: 3px; }\n"
           "p.achtung { font-size: 12pt; }\n"
           "p.zeilen { white-space: pre-wrap; }\n"
           "span.glied { display: inline-block; }\n"
           "div.zusammen { break-inside: avoid; }\n"
           "h2.teil { font-size: 13pt; break-before: page; }\n"
           "table.uebersicht th { text-align: left; }\n";
}
