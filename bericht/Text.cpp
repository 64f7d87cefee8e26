#include "Text.h"

#include <utility>

Text::Text(std::string text)
{
    anhaengen({std::move(text)});
}

Text::Text(const char* text) : Text(std::string(text)) {}

void Text::anhaengen(const Lauf& l)
{
    if (l.text.empty() && !l.umbruch)
        return;
    if (!l.umbruch && !laeufe_.empty() && !laeufe_.back().umbruch && laeufe_.back().gleicherStil(l))
        laeufe_.back().text += l.text;
    else
        laeufe_.push_back(l);
}

Text& Text::operator+=(const Text& t)
{
    for (const Lauf& l : t.laeufe_)
        anhaengen(l);
    return *this;
}

bool operator==(const Text& a, const Text& b)
{
    if (a.laeufe_.size() != b.laeufe_.size())
        return false;
    for (std::size_t i = 0; i < a.laeufe_.size(); ++i) {
        const Lauf& x = a.laeufe_[i];
        const Lauf& y = b.laeufe_[i];
        if (x.text != y.text || x.umbruch != y.umbruch || !x.gleicherStil(y))
            return false;
    }
    return true;
}

std::string Text::klartext() const
{
    std::string text;
    for (const Lauf& l : laeufe_)
        text += l.umbruch ? "\n" : l.text;
    return text;
}

Text Text::umbruch()
{
    Lauf umbruch;
    umbruch.umbruch = true;
    Text t;
    t.laeufe_.push_back(umbruch);
    return t;
}

Text Fett(Text text)
{
    for (Lauf& l : text.laeufe_)
        l.fett = true;
    return text;
}

Text Klein(Text text)
{
    for (Lauf& l : text.laeufe_)
        l.klein = true;
    return text;
}

Text Tief(Text text)
{
    for (Lauf& l : text.laeufe_)
        l.lage = Lauf::Lage::tief;
    return text;
}

Text Hoch(Text text)
{
    for (Lauf& l : text.laeufe_)
        l.lage = Lauf::Lage::hoch;
    return text;
}

Text Ungetrennt(Text text)
{
    for (Lauf& l : text.laeufe_)
        l.ungetrennt = true;
    return text;
}
