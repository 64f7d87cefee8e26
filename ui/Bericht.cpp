#include "Bericht.h"

#include "Beiwerttext.h"
#include "Dezimaltext.h"
#include "Lasttext.h"
#include "Zahltext.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDir>
#include <QFontDatabase>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextOption>

namespace {

// The report is set in Liberation Sans everywhere. Where the system lacks it
// (Windows), the program carries it under :/schriften and registers it with
// the first report, not at start-up.
QString berichtschrift()
{
    const QString familie = QStringLiteral("Liberation Sans");
    static const bool da = [&familie] {
        if (QFontDatabase::hasFamily(familie))
            return true;
        const QString ordner = QStringLiteral(":/schriften");
        for (const QString& datei : QDir(ordner, QStringLiteral("*.ttf")).entryList())
            QFontDatabase::addApplicationFont(ordner + QLatin1Char('/') + datei);
        return QFontDatabase::hasFamily(familie);
    }();
    return da ? familie : QString();
}

QString html(const QString& text)
{
    return text.toHtmlEscaped();
}

// The program as the report names itself, on the page and in its metadata.
QString programm()
{
    return QStringLiteral("schneelast %1").arg(QStringLiteral(SCHNEELAST_VERSION));
}

// The texts of the report, in the window's decimal separator.
class Texte {
public:
    explicit Texte(const std::string& trenner) : trenner(trenner) {}

    QString zahl(double wert) const { return QString::fromStdString(Zahltext(wert, trenner)); }
    QString last(double wert) const { return QString::fromStdString(Lasttext(wert, trenner)); }
    QString beiwert(double wert) const { return QString::fromStdString(Beiwerttext(wert, trenner)); }
    QString stellen(double wert, int anzahl) const { return QString::fromStdString(Dezimaltext(wert, anzahl, trenner)); }
    // A number in a formula, in brackets where it has a sign.
    QString faktor(double wert) const
    {
        const QString text = zahl(wert);
        return text.startsWith(QLatin1Char('-')) ? QLatin1Char('(') + text + QLatin1Char(')') : text;
    }

private:
    const std::string& trenner;
};

// A typed text as the report quotes it: at most 40 characters, then "…" and
// the whole length.
QString zitat(const QString& text)
{
    constexpr qsizetype hoechstens = 40;
    if (text.size() <= hoechstens)
        return QStringLiteral("„%1“").arg(html(text));
    qsizetype ende = hoechstens;
    if (text.at(ende - 1).isHighSurrogate())
        --ende;
    return QStringLiteral("„%1…“ (%2 Zeichen)").arg(html(text.left(ende))).arg(text.size());
}

// An input as the pass read it, and the text typed where that says
// something else.
QString lesung(const Texte& t, const QString& getippt, double gelesen, const QString& einheit)
{
    const QString wert = t.zahl(gelesen) + einheit;
    if (getippt.isEmpty())
        return wert + QStringLiteral(" (Feld leer)");
    if (getippt == t.zahl(gelesen))
        return wert;
    return wert + QStringLiteral(" (eingegeben ") + zitat(getippt) + QLatin1Char(')');
}

QString ungelesen(const QString& getippt, const QString& grund)
{
    return QStringLiteral("nicht gelesen, %1 (eingegeben %2)").arg(grund, getippt.isEmpty() ? QStringLiteral("nichts")
                                                                                         : zitat(getippt));
}

QString bereich(Neigungsbereich b)
{
    switch (b) {
    case Neigungsbereich::bis30:
        return QStringLiteral("α ≤ 30°");
    case Neigungsbereich::zwischen30und60:
        return QStringLiteral("30° < α < 60°");
    case Neigungsbereich::ab60:
        break;
    }
    return QStringLiteral("α ≥ 60°");
}

// "µ1 = (60 − α) / 30 = (60 − 45) / 30 = 0,5": the table's formula, the
// pitch put in, the coefficient the pass set.
QString formel(const Texte& t, const QString& name, Beiwertformel f, double alpha, double wert)
{
    const QString a = t.faktor(alpha);
    QString zeile = name + QStringLiteral(" = ");
    switch (f) {
    case Beiwertformel::eins:
    case Beiwertformel::null:
    case Beiwertformel::zwei:
        break;
    case Beiwertformel::halb:
        return zeile + t.zahl(0.5);
    case Beiwertformel::sechzigMinusAlpha:
        zeile += QStringLiteral("(60 − α) / 30 = (60 − %1) / 30 = ").arg(a);
        break;
    case Beiwertformel::halbeSechzigMinusAlpha:
        zeile += QStringLiteral("(60 − α) · %1 / 30 = (60 − %2) · %1 / 30 = ").arg(t.zahl(0.5), a);
        break;
    case Beiwertformel::alphaPlus10:
        zeile += QStringLiteral("(α + 10) / 20 = (%1 + 10) / 20 = ").arg(a);
        break;
    case Beiwertformel::alphaPlus30:
        zeile += QStringLiteral("(α + 30) / 30 = (%1 + 30) / 30 = ").arg(a);
        break;
    }
    return zeile + t.beiwert(wert);
}

QString parabel(const Texte& t, const Zonenbeiwerte& b, double h)
{
    return QStringLiteral("%1 + %2 · %3 + %4 · %3²").arg(t.zahl(b.a0), t.faktor(b.a1), t.faktor(h), t.zahl(b.a2));
}

QString beiwerteDerZone(const Texte& t, const Zonenbeiwerte& b)
{
    return QStringLiteral("a0 = %1; a1 = %2; a2 = %3").arg(t.zahl(b.a0), t.zahl(b.a1), t.zahl(b.a2));
}

QString absatz(const QString& inhalt)
{
    return QStringLiteral("<p>") + inhalt + QStringLiteral("</p>\n");
}

QString schneeregellast(const Berichtsdaten& d, const Texte& t)
{
    const QString kn = QStringLiteral(" kN/m²");
    if (!d.weg.zone)
        return absatz(QStringLiteral("Keine Lastzone gewählt: Die Seehöhe wurde nicht gelesen, und das Fenster "
                                     "zeigt weiter die Schneeregellast der letzten Berechnung mit einer Lastzone, "
                                     "s0 = %1%2.").arg(t.last(d.werte.s0), kn));
    const Zonenschritt& z = *d.weg.zone;
    const Zonenrechnung& r = z.rechnung;
    const QString h = t.zahl(z.h);
    if (!r.cStern)
        return absatz(QStringLiteral("s0 = a0 + a1 · h + a2 · h² mit den Beiwerten der %1: %2")
                          .arg(html(d.zone), beiwerteDerZone(t, r.beiwerte)))
            + absatz(QStringLiteral("s0 = %1 = <b>%2%3</b>").arg(parabel(t, r.beiwerte, z.h), t.last(r.s0), kn));

    QString text = absatz(QStringLiteral("%1: bis %2 m fest %3%4, darüber das %5-Fache der Lastzone C.")
                              .arg(html(d.zone), t.zahl(cSternGrenze), t.zahl(cSternFest), kn, t.zahl(cSternFaktor)));
    if (*r.cStern == CSternRegel::fest)
        return text + absatz(QStringLiteral("h = %1 m ≤ %2 m: s0 = <b>%3%4</b>")
                                 .arg(h, t.zahl(cSternGrenze), t.last(r.s0), kn));
    text += absatz(QStringLiteral("h = %1 m > %2 m: s0 = %3 · s0,C mit s0,C = a0 + a1 · h + a2 · h² und den "
                                  "Beiwerten der Lastzone C: %4")
                       .arg(h, t.zahl(cSternGrenze), t.zahl(cSternFaktor), beiwerteDerZone(t, r.beiwerte)));
    text += absatz(QStringLiteral("s0,C = %1 = %2%3").arg(parabel(t, r.beiwerte, z.h), t.stellen(r.s0C, 4), kn));
    return text + absatz(QStringLiteral("s0 = %1 · %2 = <b>%3%4</b>")
                             .arg(t.zahl(cSternFaktor), t.stellen(r.s0C, 4), t.last(r.s0), kn));
}

QString wofuerMu2(Dachform dach)
{
    switch (dach) {
    case Dachform::Satteldach:
        return QStringLiteral("µ2 gilt für die weniger belastete Dachhälfte.");
    case Dachform::Kehldach:
        return QStringLiteral("µ2 gilt in der Kehle, µ1 an der Traufe.");
    case Dachform::Sheddach:
        return QStringLiteral("µ2 gilt am Fuß jedes Sheds, µ1 an seinem First.");
    case Dachform::Pultdach:
        break;
    }
    return {};
}

QString formbeiwerte(const Berichtsdaten& d, const Texte& t)
{
    if (!d.weg.dach)
        return absatz(QStringLiteral("Keine Dachform gewählt: Die Dachneigung wurde nicht gelesen, und die Zeile "
                                     "der nominellen Schneelast stammt aus der letzten Berechnung mit einer "
                                     "Dachform."));
    const Dachschritt& s = *d.weg.dach;
    QString band = QStringLiteral("%1 mit α = %2°: Bereich %3").arg(html(d.dach), t.zahl(s.alpha), html(bereich(s.weg.bereich)));
    if (s.dach == Dachform::Kehldach && s.weg.bereich == Neigungsbereich::bis30)
        band += s.weg.mu2 == Beiwertformel::eins ? QStringLiteral(", dazu α ≤ 10° (Fußnote 2 der Tafel)")
                                                 : QStringLiteral(", dazu α > 10°");
    QString text = absatz(band + QLatin1Char('.'));
    text += absatz(formel(t, QStringLiteral("µ1"), s.weg.mu1, s.alpha, d.werte.mu1));
    if (s.weg.mu2) {
        text += absatz(formel(t, QStringLiteral("µ2"), *s.weg.mu2, s.alpha, d.werte.mu2));
        text += absatz(wofuerMu2(s.dach));
    }
    return text;
}

QString nominelleSchneelast(const Berichtsdaten& d, const Texte& t)
{
    if (!d.weg.dach)
        return absatz(QStringLiteral("Nicht neu berechnet, da keine Dachform gewählt ist; das Ergebnis unten "
                                     "zeigt die Zeile, die im Fenster stehen geblieben ist."));
    const Lastwerte& w = d.werte;
    QString text = absatz(QStringLiteral("s = µ1 · s0 = %1 · %2 = <b>%3 kN/m²</b>")
                              .arg(t.beiwert(w.mu1), t.last(w.s0), t.last(w.s)));
    if (d.weg.dach->mu2s0)
        text += absatz(QStringLiteral("bzw. µ2 · s0 = %1 · %2 = <b>%3 kN/m²</b>")
                           .arg(t.beiwert(w.mu2), t.last(w.s0), t.last(*d.weg.dach->mu2s0)));
    return text;
}

QString ergebnis(const Berichtsdaten& d)
{
    // The lines as the window shows them, blanks and all.
    QString text = QStringLiteral("<p style=\"white-space: pre-wrap\"><b>%1</b><br><b>%2</b></p>\n")
                       .arg(html(d.zeile4), html(d.zeile5));
    if (!d.weg.dach)
        text += absatz(QStringLiteral("Die zweite Zeile stammt aus einer früheren Berechnung: Ohne gewählte "
                                      "Dachform bleibt sie im Fenster stehen."));
    const QString zeilen = d.zeile4 + d.zeile5;
    if (zeilen.contains(QChar(0x221E)) || zeilen.contains(QChar(0x2014)))
        text += absatz(QStringLiteral("„∞“ steht für einen Wert jenseits des Zahlenbereichs des Rechners (etwa das "
                                      "Quadrat einer Seehöhe über 1,34 · 10<sup>154</sup> m), „—“ für einen Wert, "
                                      "der keine Zahl ist (etwa ∞ − ∞ oder 0 · ∞). Solche Eingaben liegen "
                                      "außerhalb dessen, was die Norm rechnet."));
    return text;
}

QString zeile(const QString& name, const QString& wert)
{
    return QStringLiteral("<tr><td width=\"30%\">%1</td><td>%2</td></tr>\n").arg(name, wert);
}

QString eingaben(const Berichtsdaten& d, const Texte& t)
{
    const QString keine = QStringLiteral("keine gewählt");
    QString text = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\" width=\"100%\">\n");
    text += zeile(QStringLiteral("Lastzone"), d.zone.isEmpty() ? keine : html(d.zone));
    text += zeile(QStringLiteral("Seehöhe h"),
                  d.weg.zone ? lesung(t, d.hoehe, d.weg.zone->h, QStringLiteral(" m"))
                             : ungelesen(d.hoehe, QStringLiteral("da keine Lastzone gewählt ist")));
    text += zeile(QStringLiteral("Dachform"), d.dach.isEmpty() ? keine : html(d.dach));
    text += zeile(QStringLiteral("Dachneigung α"),
                  d.weg.dach ? lesung(t, d.neigung, d.weg.dach->alpha, QStringLiteral("°"))
                             : ungelesen(d.neigung, QStringLiteral("da keine Dachform gewählt ist")));
    text += QStringLiteral("</table>\n");
    text += absatz(QStringLiteral("<small>Die Felder lesen die Zahl am Anfang ihres Textes, mit dem Punkt als "
                                  "Dezimaltrenner und ohne Tausendertrennung; was folgt, zählt nicht.</small>"));
    return text;
}

QString berichtHtml(const Berichtsdaten& d)
{
    const Texte t(d.dezimaltrenner);
    QString text = QStringLiteral("<html><body>\n<h1>Schneelast nach ÖNORM B 4013</h1>\n");
    text += absatz(programm());
    text += absatz(QStringLiteral("Erstellt am %1").arg(html(QLocale::system().toString(d.zeitpunkt, QLocale::ShortFormat))));
    text += QStringLiteral("<h2>Eingaben</h2>\n") + eingaben(d, t);
    text += QStringLiteral("<h2>Schneeregellast</h2>\n") + schneeregellast(d, t);
    text += QStringLiteral("<h2>Formbeiwerte</h2>\n") + formbeiwerte(d, t);
    text += QStringLiteral("<h2>Nominelle Schneelast</h2>\n") + nominelleSchneelast(d, t);
    text += QStringLiteral("<h2>Ergebnis</h2>\n") + ergebnis(d);
    text += QStringLiteral("<hr>\n");
    text += absatz(QStringLiteral("<small>Die ÖNORM B 4013 wurde Ende 2005 zurückgezogen. Diese Berechnung dient "
                                  "zum Nachprüfen von Tragwerken, die nach ihr bemessen wurden.</small>"));
    return text + QStringLiteral("</body></html>\n");
}

QByteArray xmp(const QString& titel)
{
    return QStringLiteral(
               "<?xpacket begin=\"\uFEFF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
               "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
               "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
               "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\"\n"
               "  xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\" xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\">\n"
               "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">%1</rdf:li></rdf:Alt></dc:title>\n"
               "<dc:creator><rdf:Seq><rdf:li>%2</rdf:li></rdf:Seq></dc:creator>\n"
               "<dc:language><rdf:Bag><rdf:li>de-AT</rdf:li></rdf:Bag></dc:language>\n"
               "<xmp:CreatorTool>%2</xmp:CreatorTool>\n"
               "<pdf:Producer>Qt " QT_VERSION_STR "</pdf:Producer>\n"
               "</rdf:Description>\n"
               "</rdf:RDF>\n"
               "</x:xmpmeta>\n"
               "<?xpacket end=\"w\"?>")
        .arg(html(titel), html(programm()))
        .toUtf8();
}

// The case the report is of: zone, altitude, roof type, pitch, as far as the
// pass had them; a missing list entry is named by the given text, or left out
// where that is empty.
QStringList fall(const Berichtsdaten& daten, const QString& ohneZone, const QString& ohneDach)
{
    const Texte t(daten.dezimaltrenner);
    QStringList teile;
    if (!daten.zone.isEmpty() || !ohneZone.isEmpty())
        teile << (daten.zone.isEmpty() ? ohneZone : daten.zone);
    if (daten.weg.zone)
        teile << t.zahl(daten.weg.zone->h) + QStringLiteral(" m");
    if (!daten.dach.isEmpty() || !ohneDach.isEmpty())
        teile << (daten.dach.isEmpty() ? ohneDach : daten.dach);
    if (daten.weg.dach)
        teile << t.zahl(daten.weg.dach->alpha) + QStringLiteral("°");
    return teile;
}

} // namespace

std::unique_ptr<QTextDocument> Berichtsdokument(const Berichtsdaten& daten)
{
    auto dokument = std::make_unique<QTextDocument>();
    QFont schrift(berichtschrift());
    schrift.setPointSizeF(10);
    dokument->setDefaultFont(schrift);
    dokument->setDocumentMargin(0);
    // A number of three hundred digits has no blank to break at.
    QTextOption umbruch = dokument->defaultTextOption();
    umbruch.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    dokument->setDefaultTextOption(umbruch);
    dokument->setMetaInformation(QTextDocument::DocumentTitle, Berichtstitel(daten));
    dokument->setHtml(berichtHtml(daten));
    return dokument;
}

QPageLayout Berichtsseite()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                       QPageLayout::Millimeter);
}

void BerichtDrucken(const QTextDocument& bericht, QPagedPaintDevice& geraet)
{
    // Laid out for the device's own resolution, on a copy: the document
    // stays as it was for the next device.
    const std::unique_ptr<QTextDocument> satz(bericht.clone());
    satz->documentLayout()->setPaintDevice(&geraet);
    const QRectF seite = geraet.pageLayout().paintRectPixels(geraet.logicalDpiX());
    satz->setPageSize(seite.size());
    // A report is one page: where results of hundreds of digits push it
    // over, the type gets smaller until it fits.
    QFont schrift = satz->defaultFont();
    while (satz->pageCount() > 1 && schrift.pointSizeF() > 5) {
        schrift.setPointSizeF(schrift.pointSizeF() - 0.5);
        satz->setDefaultFont(schrift);
    }
    QPainter maler(&geraet);
    for (int i = 0; i < satz->pageCount(); ++i) {
        if (i > 0)
            geraet.newPage();
        maler.save();
        maler.translate(0, -i * seite.height());
        satz->drawContents(&maler, QRectF(0, i * seite.height(), seite.width(), seite.height()));
        maler.restore();
    }
}

QByteArray BerichtPdf(const Berichtsdaten& daten)
{
    const std::unique_ptr<QTextDocument> dokument = Berichtsdokument(daten);
    QByteArray pdf;
    QBuffer puffer(&pdf);
    puffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter schreiber(&puffer);
        schreiber.setPageLayout(Berichtsseite());
        schreiber.setTitle(Berichtstitel(daten));
        schreiber.setCreator(programm());
        schreiber.setDocumentXmpMetadata(xmp(Berichtstitel(daten)));
        BerichtDrucken(*dokument, schreiber);
    }
    return pdf;
}

QString Berichtstitel(const Berichtsdaten& daten)
{
    return QStringLiteral("Schneelast nach ÖNORM B 4013 – ")
        + fall(daten, QStringLiteral("ohne Lastzone"), QStringLiteral("ohne Dachform")).join(QStringLiteral(", "));
}

QString Berichtsdateiname(const Berichtsdaten& daten)
{
    QString name = (QStringList{QStringLiteral("Schneelast")} + fall(daten, {}, {})).join(QLatin1Char(' '));
    name.replace(QLatin1Char('*'), QStringLiteral("-Stern"));
    // What no file system takes in a name becomes a dash.
    for (QChar& zeichen : name)
        if (zeichen.unicode() < 0x20 || QStringLiteral("\\/:*?\"<>|").contains(zeichen))
            zeichen = QLatin1Char('-');
    return name + QStringLiteral(".pdf");
}
