#pragma once

#include <string>
#include <vector>

// A run of the report's text in one style: bold, small, lowered as an
// index or raised as an exponent.
struct Lauf {
    enum class Lage { grund, tief, hoch };
    std::string text; // UTF-8, as it reads: no markup, no entities
    bool fett = false;
    bool klein = false;
    Lage lage = Lage::grund;
    // A number such as "1991-1-3" that a browser must not break at its
    // hyphens.
    bool ungetrennt = false;
    // A line break, with no text of its own.
    bool umbruch = false;

    bool gleicherStil(const Lauf& l) const
    {
        return fett == l.fett && klein == l.klein && lage == l.lage && ungetrennt == l.ungetrennt;
    }
};

// The text of a paragraph, a table cell or a box's item: runs in order,
// one run where the style does not change. Built with + from plain texts
// (std::string, literals) and the styles below.
class Text {
public:
    Text() = default;
    Text(std::string text);
    Text(const char* text);

    const std::vector<Lauf>& laeufe() const { return laeufe_; }
    bool empty() const { return laeufe_.empty(); }
    // The words as they read, a line break as '\n': for the tests and for
    // what takes no style.
    std::string klartext() const;

    Text& operator+=(const Text& t);
    friend Text operator+(Text a, const Text& b) { return a += b; }
    friend bool operator==(const Text& a, const Text& b);

    static Text umbruch();

    // The same runs, each in the given style besides its own.
    friend Text Fett(Text text);
    friend Text Klein(Text text);
    friend Text Tief(Text text);
    friend Text Hoch(Text text);
    friend Text Ungetrennt(Text text);

private:
    void anhaengen(const Lauf& l);
    std::vector<Lauf> laeufe_;
};

Text Fett(Text text);
Text Klein(Text text);
Text Tief(Text text);
Text Hoch(Text text);
Text Ungetrennt(Text text);
