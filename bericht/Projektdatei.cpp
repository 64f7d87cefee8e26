#include "Projektdatei.h"

#include "Dachform.h"
#include "Lastzone.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <set>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// A position's own entries beside the title block's fields, once: the
// writer writes them in this order, the reader takes them by name. A list's
// entry by its place in the list, -1 where none was selected.
struct Angabe {
    const char* name;
    std::string Position::*text = nullptr;
    int Position::*eintrag = nullptr;
    int eintraege = 0;
};

const Angabe positionsangaben[] = {
    {"lastzone", nullptr, &Position::zone, anzahlLastzonen},
    {"lastzoneText", &Position::zoneText},
    {"seehoehe", &Position::hoehe},
    {"dachform", nullptr, &Position::dach, anzahlDachformen},
    {"dachformText", &Position::dachText},
    {"neigung", &Position::neigung},
    {"bemerkung", &Position::bemerkung},
};

std::string fassungstext(int fassung, int unterfassung)
{
    return std::to_string(fassung) + "." + std::to_string(unterfassung);
}

// The line of a byte, for the message.
std::size_t zeileVon(std::string_view datei, std::size_t byte)
{
    return 1 + static_cast<std::size_t>(std::count(datei.begin(), datei.begin() + std::min(byte, datei.size()), '\n'));
}

// A first pass over the text that nlohmann's own parser does not make: a
// key twice in one object is an error, not the last one winning, and a
// nesting deeper than any project's stops the reading early. Its errors with
// their place, without exceptions, which the page's build does not catch.
class Pruefer : public nlohmann::json_sax<Json> {
public:
    std::string fehler;
    std::size_t stelle = 0;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override
    {
        schluessel_.emplace_back();
        return tiefer();
    }
    bool key(string_t& name) override
    {
        if (!schluessel_.back().insert(name).second) {
            fehler = "die Angabe „" + name + "“ steht zweimal im selben Abschnitt";
            return false;
        }
        return true;
    }
    bool end_object() override
    {
        schluessel_.pop_back();
        return true;
    }
    bool start_array(std::size_t) override
    {
        schluessel_.emplace_back();
        return tiefer();
    }
    bool end_array() override
    {
        schluessel_.pop_back();
        return true;
    }
    bool parse_error(std::size_t byte, const std::string&, const nlohmann::detail::exception&) override
    {
        stelle = byte;
        fehler = "kein gültiges JSON";
        return false;
    }

private:
    bool tiefer()
    {
        if (schluessel_.size() <= 8)
            return true;
        fehler = "zu tief verschachtelt";
        return false;
    }
    std::vector<std::set<std::string>> schluessel_;
};

const Json* feld(const Json& objekt, const char* name)
{
    const auto i = objekt.find(name);
    return i == objekt.end() ? nullptr : &*i;
}

// The reading of the parsed file, which knows its shape: every error names
// where it is.
struct Leser {
    std::string fehler;
    std::vector<std::string> unbekannt;

    bool text(const Json& objekt, const char* name, const std::string& wo, std::string& ziel)
    {
        const Json* wert = feld(objekt, name);
        if (!wert)
            return true;
        if (!wert->is_string())
            return falsch(wo + "„" + name + "“ ist kein Text");
        ziel = wert->get_ref<const std::string&>();
        return true;
    }

    bool titel(const Json& objekt, const std::string& wo, bool jePosition, Titelblatt& ziel)
    {
        for (const Titelfeld& f : Titelfelder)
            if (f.jePosition == jePosition && !text(objekt, f.kennung, wo, ziel[f]))
                return false;
        return true;
    }

    bool position(const Json& objekt, const std::string& wo, Position& p)
    {
        if (!objekt.is_object())
            return falsch(wo + "kein Abschnitt mit Angaben");
        if (!titel(objekt, wo, true, p.titel))
            return false;
        for (const Angabe& a : positionsangaben) {
            if (a.text) {
                if (!text(objekt, a.name, wo, p.*a.text))
                    return false;
                continue;
            }
            const Json* wert = feld(objekt, a.name);
            if (!wert)
                continue;
            if (!wert->is_number_integer() || wert->get<long long>() < -1 || wert->get<long long>() >= a.eintraege)
                return falsch(wo + "„" + a.name + "“ ist keine Nummer von −1 bis " + std::to_string(a.eintraege - 1));
            p.*a.eintrag = wert->get<int>();
        }
        for (const auto& [name, _] : objekt.items())
            if (!bekannt(name, true))
                unbekannt.push_back(wo + name);
        return true;
    }

    static bool bekannt(const std::string& name, bool jePosition)
    {
        for (const Titelfeld& f : Titelfelder)
            if (f.jePosition == jePosition && name == f.kennung)
                return true;
        return jePosition
            && std::any_of(std::begin(positionsangaben), std::end(positionsangaben),
                           [&name](const Angabe& a) { return name == a.name; });
    }

    bool falsch(std::string text)
    {
        fehler = std::move(text);
        return false;
    }
};

} // namespace

std::string Projektdatei(const Projekt& projekt)
{
    Json datei;
    datei["format"] = projektformat;
    datei["fassung"] = fassungstext(projektfassung, projektunterfassung);
    Json titel = Json::object();
    for (const Titelfeld& f : Titelfelder)
        if (!f.jePosition)
            titel[f.kennung] = projekt.titel[f];
    datei["projekt"] = titel;
    Json positionen = Json::array();
    for (const Position& p : projekt.positionen) {
        Json position;
        for (const Titelfeld& f : Titelfelder)
            if (f.jePosition)
                position[f.kennung] = p.titel[f];
        for (const Angabe& a : positionsangaben) {
            if (a.text)
                position[a.name] = p.*a.text;
            else
                position[a.name] = p.*a.eintrag;
        }
        positionen.push_back(position);
    }
    datei["positionen"] = positionen;
    // Invalid UTF-8, which a title block may hold from a broken paste, as
    // U+FFFD rather than no file at all.
    return datei.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

Projektlesung ProjektAusDatei(std::string_view datei)
{
    const auto fehler = [](const std::string& text) { return Projektlesung{std::nullopt, text + ".", {}}; };
    if (datei.size() > projektHoechstgroesse)
        return fehler("Die Datei ist mit " + std::to_string(datei.size() / (1024 * 1024))
                      + " MB größer, als eine Projektdatei sein kann");
    Pruefer pruefer;
    if (!Json::sax_parse(datei, &pruefer)) {
        std::string text = "Die Datei ist keine Projektdatei: " + pruefer.fehler;
        if (pruefer.fehler == "kein gültiges JSON")
            text += " (Zeile " + std::to_string(zeileVon(datei, pruefer.stelle)) + ")";
        return fehler(text);
    }
    const Json wurzel = Json::parse(datei, nullptr, false);
    if (!wurzel.is_object())
        return fehler("Die Datei ist keine Projektdatei: Ihr JSON ist kein Abschnitt mit Angaben");
    const Json* format = feld(wurzel, "format");
    if (!format || *format != projektformat)
        return fehler(std::string("Die Datei ist keine Projektdatei: Ihr „format“ ist nicht „") + projektformat + "“");
    const Json* fassung = feld(wurzel, "fassung");
    int haupt = 0, unter = 0;
    if (!fassung || !fassung->is_string()
        || std::sscanf(fassung->get_ref<const std::string&>().c_str(), "%d.%d", &haupt, &unter) != 2)
        return fehler("Die Projektdatei nennt keine Fassung ihres Formats");
    if (haupt != projektfassung)
        return fehler("Die Projektdatei hat die Fassung " + fassung->get<std::string>()
                      + " ihres Formats; dieses Programm liest " + fassungstext(projektfassung, projektunterfassung)
                      + (haupt > projektfassung ? ". Eine neuere Fassung des Programms öffnet sie" : ""));

    Leser leser;
    Projektlesung lesung;
    Projekt projekt;
    const Json* titel = feld(wurzel, "projekt");
    if (titel && !titel->is_object())
        return fehler("„projekt“ ist kein Abschnitt mit Angaben");
    if (titel) {
        if (!leser.titel(*titel, "projekt: ", false, projekt.titel))
            return fehler(leser.fehler);
        for (const auto& [name, _] : titel->items())
            if (!Leser::bekannt(name, false))
                leser.unbekannt.push_back("projekt: " + name);
    }
    const Json* positionen = feld(wurzel, "positionen");
    if (positionen && !positionen->is_array())
        return fehler("„positionen“ ist keine Liste");
    for (std::size_t i = 0; positionen && i < positionen->size(); ++i) {
        Position p;
        if (!leser.position((*positionen)[i], "Position " + std::to_string(i + 1) + ": ", p))
            return fehler(leser.fehler);
        projekt.positionen.push_back(std::move(p));
    }
    for (const auto& [name, _] : wurzel.items())
        if (name != "format" && name != "fassung" && name != "projekt" && name != "positionen")
            leser.unbekannt.push_back(name);
    lesung.projekt = std::move(projekt);
    lesung.unbekannt = std::move(leser.unbekannt);
    return lesung;
}
