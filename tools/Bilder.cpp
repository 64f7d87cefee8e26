// Draws the program's pictures into the folder given as argument, each at its
// natural size and at twice that size for high-density screens:
//   QT_QPA_PLATFORM=offscreen build/tools/bilder assets
// and notes in Schriften.txt the fonts and the Qt they were drawn with.
// The formulas and the two halves of the shape coefficient table of
// ÖNORM B 4013 (clause 7.4.2), drawn as a printed table would show them,
// with the values of the table in calc/Formbeiwerttafel.h.

#include "Formbeiwerttafel.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QMap>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextDocument>
#include <QTextStream>

#include <cmath>
#include <functional>
#include <initializer_list>

namespace {

QFont schrift(const QString& familie, qreal pixel, bool fett = false, bool kursiv = false)
{
    QFont f(familie);
    f.setPixelSize(qRound(pixel * 4));
    f.setBold(fett);
    f.setItalic(kursiv);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// Text is laid out in quarter pixels and drawn scaled down, so that the glyph
// positions do not snap to whole pixels and both renderings look alike.
class Text {
public:
    explicit Text(QPainter& p) : p(p) {}

    qreal breite(const QFont& f, const QString& s) const { return QFontMetricsF(f).horizontalAdvance(s) / 4; }

    void zeichne(const QFont& f, QPointF grundlinie, const QString& s) const
    {
        p.save();
        p.translate(grundlinie);
        p.scale(0.25, 0.25);
        p.setFont(f);
        p.drawText(QPointF(0, 0), s);
        p.restore();
    }

private:
    QPainter& p;
};

// A line of a formula: runs of text where "_x" sets x as a subscript and "^x"
// as a superscript, and fractions "{zaehler|nenner}" stacked with a bar.
class Formel {
public:
    Formel(QPainter& p, QString familie, qreal groesse, bool kursiveBuchstaben)
        : p(p), text(p), familie(std::move(familie)), groesse(groesse), kursiv(kursiveBuchstaben)
    {
    }

    qreal breite(const QString& formel) const { return lauf(formel, QPointF(), false); }

    void zeichne(const QString& formel, QPointF grundlinie) const { lauf(formel, grundlinie, true); }

    void zentriert(const QString& formel, qreal mitte, qreal grundlinie) const
    {
        zeichne(formel, QPointF(mitte - breite(formel) / 2, grundlinie));
    }

private:
    QFont zeichen(QChar c, bool tief) const
    {
        const bool buchstabe = kursiv && c.isLetter() && c != QChar(0x00B5);
        return schrift(familie, tief ? groesse * 0.68 : groesse, false, buchstabe);
    }

    qreal lauf(const QString& formel, QPointF grund, bool malen) const
    {
        qreal x = grund.x();
        for (qsizetype i = 0; i < formel.size(); ++i) {
            const QChar c = formel[i];
            if ((c == '_' || c == '^') && i + 1 < formel.size()) {
                const QChar z = formel[++i];
                const QFont f = zeichen(z, true);
                const qreal y = grund.y() + (c == '_' ? groesse * 0.28 : -groesse * 0.42);
                if (malen)
                    text.zeichne(f, QPointF(x, y), z);
                x += text.breite(f, z) + 0.5;
            } else if (c == '{') {
                const qsizetype strich = formel.indexOf('|', i);
                const qsizetype ende = formel.indexOf('}', strich);
                const QString oben = formel.mid(i + 1, strich - i - 1);
                const QString unten = formel.mid(strich + 1, ende - strich - 1);
                const qreal b = std::max(lauf(oben, QPointF(), false), lauf(unten, QPointF(), false)) + 4;
                if (malen) {
                    const qreal mitte = x + b / 2;
                    const qreal bruch = grund.y() - groesse * 0.3;
                    lauf(oben, QPointF(mitte - lauf(oben, QPointF(), false) / 2, bruch - groesse * 0.25), true);
                    lauf(unten, QPointF(mitte - lauf(unten, QPointF(), false) / 2, bruch + groesse * 0.95), true);
                    p.save();
                    p.setPen(QPen(Qt::black, groesse / 14));
                    p.drawLine(QPointF(x + 1, bruch), QPointF(x + b - 1, bruch));
                    p.restore();
                }
                x += b;
                i = ende;
            } else {
                const QFont f = zeichen(c, false);
                if (malen)
                    text.zeichne(f, QPointF(x, grund.y()), c);
                x += text.breite(f, c);
            }
        }
        return x - grund.x();
    }

    QPainter& p;
    Text text;
    QString familie;
    qreal groesse;
    bool kursiv;
};

void speichern(const QImage& bild, const QString& datei)
{
    QImageWriter schreiber(datei, "jpeg");
    schreiber.setQuality(95);
    // Huffman tables made for each picture: a fifth smaller than the standard
    // tables, the same pixels, and still a baseline JPEG.
    schreiber.setOptimizedWrite(true);
    schreiber.setProgressiveScanWrite(false);
    if (!schreiber.write(bild)) {
        QTextStream(stderr) << datei << ": " << schreiber.errorString() << '\n';
        std::exit(1);
    }
}

using Zeichnung = std::function<void(QPainter&)>;

void bild(const QString& ordner, const QString& name, QSize groesse, bool grau, const Zeichnung& zeichnung)
{
    for (int faktor : {1, 2}) {
        QImage bild(groesse * faktor, QImage::Format_RGB32);
        bild.fill(Qt::white);
        {
            QPainter p(&bild);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::TextAntialiasing);
            p.scale(faktor, faktor);
            zeichnung(p);
        }
        if (grau)
            bild = bild.convertToFormat(QImage::Format_Grayscale8);
        speichern(bild, QDir(ordner).filePath(name + (faktor == 1 ? QString() : QStringLiteral("@2x")) + ".jpg"));
    }
}

const QString serif = QStringLiteral("Liberation Serif");
const QString sans = QStringLiteral("Liberation Sans");

void formelSchneeregellast(QPainter& p)
{
    Formel(p, serif, 17, true).zentriert(QStringLiteral("s_0 = a_0 + a_1\u00B7h + a_2\u00B7h^2"), 84, 21);
}

void formelSchneelast(QPainter& p)
{
    Formel f(p, serif, 17, true);
    const QString links = QStringLiteral("s = \u00B5_1\u00B7s_0");
    const QString rechts = QStringLiteral("s = \u00B5_2\u00B7s_0");
    Text text(p);
    const QFont bzw = schrift(serif, 15);
    const qreal luecke = 8;
    const qreal gesamt = f.breite(links) + luecke + text.breite(bzw, "bzw.") + luecke + f.breite(rechts);
    qreal x = 105 - gesamt / 2;
    f.zeichne(links, QPointF(x, 20));
    x += f.breite(links) + luecke;
    text.zeichne(bzw, QPointF(x, 20), QStringLiteral("bzw."));
    x += text.breite(bzw, "bzw.") + luecke;
    f.zeichne(rechts, QPointF(x, 20));
}

QPainterPath linienzug(std::initializer_list<QPointF> punkte, bool schliessen = true)
{
    QPainterPath pfad(*punkte.begin());
    for (auto punkt = punkte.begin() + 1; punkt != punkte.end(); ++punkt)
        pfad.lineTo(*punkt);
    if (schliessen)
        pfad.closeSubpath();
    return pfad;
}

// The logo, a gable roof under snow with a snow crystal above it, as filled
// shapes on a 32 × 32 grid: the same shapes give the picture on the main
// window, the desktop icons and the scalable icon.
struct Teil {
    QPainterPath pfad;
    QColor farbe;
};

QList<Teil> logoTeile()
{
    const auto rechteck = [](qreal x, qreal y, qreal b, qreal h) {
        QPainterPath pfad;
        pfad.addRect(x, y, b, h);
        return pfad;
    };
    QPainterPath stern;
    const QPointF mitte(24.5, 5.5);
    for (int i = 0; i < 3; ++i) {
        const qreal w = i * M_PI / 3 + M_PI / 2;
        const QPointF r(3.6 * std::cos(w), 3.6 * std::sin(w));
        stern.moveTo(mitte - r);
        stern.lineTo(mitte + r);
    }
    QPainterPathStroker strich;
    strich.setWidth(1.1);
    strich.setCapStyle(Qt::RoundCap);

    return {
        {rechteck(0, 0, 32, 32), QColor(0x2B, 0x5C, 0x9E)},
        {rechteck(7, 19, 18, 10), QColor(0xE8, 0xE2, 0xD4)},
        {linienzug({{3, 20.5}, {16, 10}, {29, 20.5}, {29, 22.5}, {16, 12.5}, {3, 22.5}}), QColor(0x9A, 0x2B, 0x1E)},
        {linienzug({{2, 20}, {16, 8.5}, {30, 20}, {29, 21.2}, {16, 10.8}, {3, 21.2}}), Qt::white},
        {rechteck(13.5, 23, 5, 6), QColor(0x5A, 0x3A, 0x22)},
        {rechteck(0, 29, 32, 3), Qt::white},
        {strich.createStroke(stern).simplified(), Qt::white},
    };
}

void logo(QPainter& p)
{
    for (const Teil& teil : logoTeile())
        p.fillPath(teil.pfad, teil.farbe);
}

// A Windows icon file holding the given PNGs, each as it is: a header, one
// directory entry per picture, then the pictures (Windows Vista and later read
// PNG entries of any size; 0 in a size byte stands for 256).
void icoDatei(const QString& datei, const QMap<int, QByteArray>& pngs, const QList<int>& groessen)
{
    QByteArray ico;
    const auto wort = [&ico](quint16 w) { ico.append(char(w & 0xFF)).append(char(w >> 8)); };
    const auto doppelwort = [&wort](quint32 d) {
        wort(quint16(d & 0xFFFF));
        wort(quint16(d >> 16));
    };
    wort(0);
    wort(1);
    wort(quint16(groessen.size()));
    quint32 stelle = 6 + 16 * quint32(groessen.size());
    for (int groesse : groessen) {
        ico.append(char(groesse % 256)).append(char(groesse % 256));
        ico.append(char(0)).append(char(0));
        wort(1);
        wort(32);
        doppelwort(quint32(pngs[groesse].size()));
        doppelwort(stelle);
        stelle += quint32(pngs[groesse].size());
    }
    for (int groesse : groessen)
        ico.append(pngs[groesse]);
    QFile f(datei);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(ico) != ico.size()) {
        QTextStream(stderr) << datei << ": " << f.errorString() << '\n';
        std::exit(1);
    }
}

// The desktop icons: PNGs at the usual hicolor sizes and those of a web
// app's manifest, an SVG, the Windows program icon, and the page's small
// favicon.
void symbole(const QString& ordner)
{
    const QList<int> groessen = {16, 24, 32, 48, 64, 128, 192, 256, 512};
    const QList<int> programm = {16, 24, 32, 48, 64, 128, 256};
    const QList<int> favicon = {16, 32, 48};
    QMap<int, QByteArray> pngs;
    for (int groesse : groessen) {
        QImage bild(groesse, groesse, QImage::Format_ARGB32);
        bild.fill(Qt::transparent);
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(groesse / 32.0, groesse / 32.0);
        logo(p);
        p.end();
        // The ICO holds the very bytes of the PNG files, read back as written.
        QFile png(QDir(ordner).filePath(QStringLiteral("Symbol%1.png").arg(groesse)));
        QImageWriter schreiber(png.fileName(), "png");
        if (!schreiber.write(bild)) {
            QTextStream(stderr) << png.fileName() << ": " << schreiber.errorString() << '\n';
            std::exit(1);
        }
        if (!png.open(QIODevice::ReadOnly)) {
            QTextStream(stderr) << png.fileName() << ": " << png.errorString() << '\n';
            std::exit(1);
        }
        pngs.insert(groesse, png.readAll());
    }
    // The web app's maskable icon: launchers cut it to a circle or a rounded
    // square, which keeps the middle 80 %; the symbol goes there, on its blue.
    {
        QImage bild(512, 512, QImage::Format_ARGB32);
        bild.fill(logoTeile().front().farbe);
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(512 * 0.1, 512 * 0.1);
        p.scale(512 * 0.8 / 32.0, 512 * 0.8 / 32.0);
        logo(p);
        p.end();
        const QString name = QDir(ordner).filePath(QStringLiteral("SymbolMaskierbar512.png"));
        QImageWriter schreiber(name, "png");
        if (!schreiber.write(bild)) {
            QTextStream(stderr) << name << ": " << schreiber.errorString() << '\n';
            std::exit(1);
        }
    }
    icoDatei(QDir(ordner).filePath(QStringLiteral("Symbol.ico")), pngs, programm);
    icoDatei(QDir(ordner).filePath(QStringLiteral("Favicon.ico")), pngs, favicon);

    QFile datei(QDir(ordner).filePath(QStringLiteral("Symbol.svg")));
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QTextStream(stderr) << datei.fileName() << ": " << datei.errorString() << '\n';
        std::exit(1);
    }
    QTextStream svg(&datei);
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" viewBox=\"0 0 32 32\">\n";
    for (const Teil& teil : logoTeile()) {
        svg << "  <path fill=\"" << teil.farbe.name() << "\" d=\"";
        const QPainterPath& pfad = teil.pfad;
        for (int i = 0; i < pfad.elementCount(); ++i) {
            const QPainterPath::Element e = pfad.elementAt(i);
            if (e.isMoveTo())
                svg << (i ? " M" : "M");
            else if (e.isLineTo())
                svg << " L";
            else if (e.isCurveTo())
                svg << " C";
            else
                svg << ' ';
            svg << QString::number(e.x, 'f', 3) << ' ' << QString::number(e.y, 'f', 3);
        }
        svg << " Z\"/>\n";
    }
    svg << "</svg>\n";
}

// The shape coefficient table, split into two halves that stand side by side
// in the help window; both share one grid so that their rows line up.
namespace tafel {

QString utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A text of the table in the formula lines' marks: "(60 − α) / 30" as the
// stacked fraction "{60 − α|30}", "µ1" with its digit as a subscript.
QString bildtext(std::string_view tafeltext)
{
    QString text = utf8(tafeltext);
    text.replace(QStringLiteral(" \u00B7 "), QStringLiteral("\u00B7"));
    for (qsizetype auf = text.indexOf('('); auf >= 0; auf = text.indexOf('(', auf + 1)) {
        const qsizetype zu = text.indexOf(QStringLiteral(") / "), auf);
        if (zu < 0)
            break;
        qsizetype ende = zu + 4;
        while (ende < text.size() && text[ende].isDigit())
            ++ende;
        text = text.left(auf) + '{' + text.mid(auf + 1, zu - auf - 1) + '|' + text.mid(zu + 4, ende - zu - 4) + '}'
            + text.mid(ende);
    }
    for (const QChar zeichen : {QChar(0x00B5), QChar(0x03B1)})
        for (qsizetype i = text.indexOf(zeichen); i >= 0 && i + 1 < text.size(); i = text.indexOf(zeichen, i + 1))
            if (text[i + 1].isDigit())
                text.insert(i + 1, '_');
    return text;
}

// The footnote's mark: "²)".
QString marke(int fussnote)
{
    constexpr char16_t hochgestellt[] = {u'\u00B9', u'\u00B2', u'\u00B3'};
    return QChar(hochgestellt[fussnote - 1]) + QStringLiteral(")");
}

QString tafelzahl(double wert)
{
    return QString::fromStdString(Tafelzahl(wert));
}

// The grid's row of a band.
int rasterzeile(Neigungsbereich bereich)
{
    switch (bereich) {
    case Neigungsbereich::bis30:
        return 3;
    case Neigungsbereich::zwischen30und60:
        return 4;
    case Neigungsbereich::ab60:
        break;
    }
    return 5;
}

constexpr qreal spalten[] = {4, 86, 241, 396};
constexpr qreal zeilen[] = {44, 92, 205, 318, 383, 468, 528, 622};

QRectF zelle(int zeile, int spalte)
{
    return QRectF(QPointF(spalten[spalte], zeilen[zeile]), QPointF(spalten[spalte + 1], zeilen[zeile + 1]));
}

void gitter(QPainter& p)
{
    p.setPen(QPen(Qt::black, 0.8));
    for (int i = 2; i < 7; ++i)
        p.drawLine(QPointF(spalten[0], zeilen[i]), QPointF(spalten[3], zeilen[i]));
    for (int i = 1; i < 3; ++i)
        p.drawLine(QPointF(spalten[i], zeilen[0]), QPointF(spalten[i], zeilen[7]));
    p.setPen(QPen(Qt::black, 1.8));
    p.drawLine(QPointF(spalten[0], zeilen[1]), QPointF(spalten[3], zeilen[1]));
    p.drawRect(zelle(0, 0).united(zelle(6, 2)));
}

void zeilenkoepfe(QPainter& p)
{
    Text text(p);
    Formel formel(p, sans, 11, false);
    const QFont fett = schrift(sans, 11.5, true);
    const qreal x = spalten[0] + 6;
    text.zeichne(fett, QPointF(x, zelle(1, 0).center().y() + 4), QStringLiteral("Dachform"));
    text.zeichne(fett, QPointF(x, zelle(2, 0).center().y() + 4), QStringLiteral("Lastbild"));
    for (const Neigungsband& band : neigungsbaender)
        formel.zeichne(bildtext(band.kopf), QPointF(x, zelle(rasterzeile(band.name), 0).center().y() + 4));
}

void spaltenkopf(QPainter& p, int spalte, std::initializer_list<QString> zeilenText)
{
    Text text(p);
    const QFont fett = schrift(sans, 11.5, true);
    const QRectF r = zelle(0, spalte);
    qreal y = r.center().y() + 4 - (zeilenText.size() - 1) * 7.5;
    for (const QString& z : zeilenText) {
        text.zeichne(fett, QPointF(r.center().x() - text.breite(fett, z) / 2, y), z);
        y += 15;
    }
}

// Formula lines of a coefficient cell, centred one under the other.
void beiwerte(QPainter& p, int zeile, int spalte, const QStringList& formeln)
{
    Formel formel(p, sans, 11.5, false);
    const QRectF r = zelle(zeile, spalte);
    const qreal abstand = 30;
    qreal y = r.center().y() + 4 - (formeln.size() - 1) * abstand / 2;
    for (const QString& f : formeln) {
        formel.zentriert(f, r.center().x(), y);
        y += abstand;
    }
}

// The text may mark a subscript as <sub>2</sub>: Liberation Sans 1.07 has no
// subscript digits, and a glyph from another font would make the picture
// depend on which fonts the drawing machine has.
void fussnote(QPainter& p, int spalte, const QString& marke, const QString& text)
{
    const QRectF r = zelle(6, spalte).adjusted(6, 6, -5, -4);
    p.save();
    p.setFont(schrift(sans, 9.5));
    p.scale(0.25, 0.25);
    const QRectF gross(r.topLeft() * 4, r.size() * 4);
    const qreal einzug = QFontMetricsF(p.font()).horizontalAdvance(marke + ' ');
    p.drawText(gross, Qt::AlignLeft | Qt::AlignTop, marke);
    QTextDocument absatz;
    absatz.setDefaultFont(p.font());
    absatz.setDocumentMargin(0);
    absatz.setTextWidth(gross.width() - einzug);
    absatz.setHtml(text);
    p.translate(gross.topLeft() + QPointF(einzug, 0));
    absatz.drawContents(&p);
    p.restore();
}

// The coefficients of a roof type in the grid's column, band by band, and
// the footnote that one of its lines marks.
void beiwertspalte(QPainter& p, int spalte, Dachform dach)
{
    for (const Neigungsband& band : neigungsbaender) {
        QStringList formeln;
        for (const Tafelangabe& angabe : Tafelangaben(Tafelzelle(dach, band.name))) {
            formeln << bildtext(angabe.text) + (angabe.fussnote ? ' ' + marke(angabe.fussnote->fussnote) : QString());
            if (angabe.fussnote)
                fussnote(p, spalte, marke(angabe.fussnote->fussnote),
                         QStringLiteral("Für \u03B1 \u2264 %1\u00B0 ist \u00B5<sub>2</sub> = %2.")
                             .arg(tafelzahl(angabe.fussnote->bis), utf8(::Formel(angabe.fussnote->mu2).tafel)));
        }
        beiwerte(p, rasterzeile(band.name), spalte, formeln);
    }
    if (const auto& note = Spalte(dach).fussnote)
        fussnote(p, spalte, marke(note->nummer), utf8(note->text));
}

// Diagonal hatching inside a region, as printed load diagrams show a load.
void schraffur(QPainter& p, const QPainterPath& flaeche)
{
    p.save();
    p.setClipPath(flaeche);
    p.setPen(QPen(Qt::black, 0.6));
    const QRectF r = flaeche.boundingRect();
    for (qreal x = r.left() - r.height(); x < r.right(); x += 4.5)
        p.drawLine(QPointF(x, r.bottom()), QPointF(x + r.height(), r.top()));
    p.restore();
    p.setPen(QPen(Qt::black, 1.2));
    p.drawPath(flaeche);
}

void boden(QPainter& p, qreal von, qreal bis, qreal y)
{
    p.setPen(QPen(Qt::black, 1.2));
    p.drawLine(QPointF(von, y), QPointF(bis, y));
    p.setPen(QPen(Qt::black, 0.6));
    for (qreal x = von + 2; x < bis; x += 5)
        p.drawLine(QPointF(x, y + 0.5), QPointF(x - 4, y + 4.5));
}

void gebaeude(QPainter& p, const QPainterPath& umriss)
{
    p.setPen(QPen(Qt::black, 1.4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(umriss);
}

// The pitch alpha between a dashed horizontal and the roof line that leaves
// the eave at the given angle (degrees, upwards positive).
void neigung(QPainter& p, QPointF traufe, qreal winkel, qreal richtung, const QString& name)
{
    const qreal radius = 22;
    p.setPen(QPen(Qt::black, 0.7, Qt::DashLine));
    p.drawLine(traufe, traufe + QPointF(richtung * (radius + 8), 0));
    p.setPen(QPen(Qt::black, 0.8));
    const QRectF kreis(traufe - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    const qreal start = richtung > 0 ? 0 : 180;
    p.drawArc(kreis, qRound(start * 16), qRound(richtung * winkel * 16));
    const qreal mitte = (start + richtung * winkel / 2) * M_PI / 180;
    const QPointF ort = traufe + QPointF(std::cos(mitte) * (radius + 10), -std::sin(mitte) * (radius + 10));
    Formel(p, serif, 12, false).zentriert(name, ort.x(), ort.y() + 4);
}

// A label on a white ground, so that it stays legible over hatching.
void beschriftung(QPainter& p, const QString& text, QPointF mitteUnten)
{
    const Formel formel(p, sans, 11.5, false);
    const qreal b = formel.breite(text);
    p.fillRect(QRectF(mitteUnten.x() - b / 2 - 1.5, mitteUnten.y() - 10, b + 3, 14), Qt::white);
    formel.zentriert(text, mitteUnten.x(), mitteUnten.y());
}

qreal steigung(QPointF a, QPointF b)
{
    return std::atan2(a.y() - b.y(), std::abs(b.x() - a.x())) * 180 / M_PI;
}

void kopf(QPainter& p)
{
    Text text(p);
    text.zeichne(schrift(sans, 13, true), QPointF(6, 18),
                 QStringLiteral("7.4.2  Einfluß der Dachform auf die Schneelast"));
    Formel(p, sans, 11.5, false)
        .zeichne(QStringLiteral("Formbeiwerte \u00B5_1 und \u00B5_2 nach Dachform und Dachneigung \u03B1"),
                 QPointF(6, 35));
}

void links(QPainter& p)
{
    kopf(p);
    const QString flach = tafelzahl(*Spalte(Dachform::Pultdach).flachBis);
    spaltenkopf(p, 1,
                {QStringLiteral("Flachdächer (\u03B1 \u2264 %1\u00B0)").arg(flach), QStringLiteral("und Pultdächer")});
    spaltenkopf(p, 2,
                {QStringLiteral("Symmetrische"),
                 QStringLiteral("Satteldächer ") + marke(Spalte(Dachform::Satteldach).fussnote->nummer)});
    zeilenkoepfe(p);

    // Roof forms: a flat roof and a mono-pitch roof; a duo-pitch roof.
    boden(p, 94, 234, 188);
    gebaeude(p, linienzug({{100, 188}, {100, 146}, {150, 146}, {150, 188}}, false));
    gebaeude(p, linienzug({{170, 188}, {170, 160}, {228, 128}, {228, 188}}, false));
    neigung(p, {170, 160}, steigung({170, 160}, {228, 128}), 1, QStringLiteral("\u03B1"));
    boden(p, 256, 382, 188);
    gebaeude(p, linienzug({{268, 188}, {268, 154}, {318.5, 116}, {369, 154}, {369, 188}}, false));
    neigung(p, {268, 154}, steigung({268, 154}, {318.5, 116}), 1, QStringLiteral("\u03B1"));

    // Load patterns over the roof's plan length.
    gebaeude(p, linienzug({{112, 306}, {112, 296}, {214, 276}, {214, 306}}, false));
    schraffur(p, linienzug({{112, 266}, {112, 238}, {214, 238}, {214, 266}}));
    beschriftung(p, QStringLiteral("\u00B5_1"), {163, 233});
    gebaeude(p, linienzug({{266, 306}, {266, 296}, {318.5, 274}, {371, 296}, {371, 306}}, false));
    schraffur(p, linienzug({{266, 266}, {266, 238}, {318.5, 238}, {318.5, 266}}));
    schraffur(p, linienzug({{318.5, 266}, {318.5, 252}, {371, 252}, {371, 266}}));
    p.setPen(QPen(Qt::black, 0.9, Qt::DashLine));
    p.drawLine(QPointF(318.5, 238), QPointF(371, 238));
    beschriftung(p, QStringLiteral("\u00B5_1"), {292, 233});
    beschriftung(p, QStringLiteral("\u00B5_2"), {345, 247});

    beiwertspalte(p, 1, Dachform::Pultdach);
    beiwertspalte(p, 2, Dachform::Satteldach);
    gitter(p);
}

void rechts(QPainter& p)
{
    spaltenkopf(p, 1, {QStringLiteral("Kehldächer")});
    spaltenkopf(p, 2, {QStringLiteral("Sheddächer")});
    zeilenkoepfe(p);

    // Roof forms: a valley roof with two pitches; a shed roof of two bays.
    boden(p, 94, 234, 166);
    const QPointF traufeLinks(102, 106), kehle(150, 140), traufeRechts(225, 114);
    gebaeude(p, linienzug({{102, 166}, traufeLinks, kehle, traufeRechts, {225, 166}}, false));
    neigung(p, traufeLinks, -steigung(kehle, traufeLinks), 1, QStringLiteral("\u03B1_1"));
    neigung(p, traufeRechts, -steigung(kehle, traufeRechts), -1, QStringLiteral("\u03B1_2"));
    Formel(p, sans, 11.5, false).zentriert(bildtext(Spalte(Dachform::Kehldach).neigung), zelle(1, 1).center().x(), 186);
    boden(p, 248, 390, 188);
    gebaeude(p, linienzug({{256, 188}, {256, 166}, {318, 134}, {318, 166}, {380, 134}, {380, 188}}, false));
    neigung(p, {256, 166}, steigung({256, 166}, {318, 134}), 1, QStringLiteral("\u03B1"));
    neigung(p, {318, 166}, steigung({318, 166}, {380, 134}), 1, QStringLiteral("\u03B1"));

    // Load patterns: rising to the valley; falling from the foot of each bay.
    gebaeude(p, linienzug({{102, 308}, {102, 284}, {148, 302}, {225, 286}, {225, 308}}, false));
    schraffur(p, linienzug({{102, 272}, {102, 257}, {148, 230}, {225, 257}, {225, 272}}));
    beschriftung(p, QStringLiteral("\u00B5_1"), {94, 262});
    beschriftung(p, QStringLiteral("\u00B5_2"), {148, 225});
    beschriftung(p, QStringLiteral("\u00B5_1"), {233, 262});
    gebaeude(p, linienzug({{256, 308}, {256, 300}, {318, 280}, {318, 300}, {380, 280}, {380, 308}}, false));
    for (qreal x : {256.0, 318.0}) {
        schraffur(p, linienzug({{x, 272}, {x, 230}, {x + 62, 257}, {x + 62, 272}}));
        beschriftung(p, QStringLiteral("\u00B5_2"), {x + 6, 225});
        beschriftung(p, QStringLiteral("\u00B5_1"), {x + 54, 251});
    }

    beiwertspalte(p, 1, Dachform::Kehldach);
    beiwertspalte(p, 2, Dachform::Sheddach);
    gitter(p);
}

} // namespace tafel

// What the letters of the pictures depend on: Qt and the font files (their
// revision and checksum from the 'head' table). The test that redraws the
// pictures compares pixels only where this is the same as for assets/.
void schriftstand(const QString& ordner)
{
    QFile datei(QDir(ordner).filePath(QStringLiteral("Schriften.txt")));
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(datei.fileName()));
    QTextStream text(&datei);
    text << "Qt " << qVersion() << '\n';
    for (const QString& familie : {serif, sans}) {
        for (const bool fett : {false, true}) {
            for (const bool kursiv : {false, true}) {
                const QByteArray kopf = QRawFont::fromFont(schrift(familie, 10, fett, kursiv)).fontTable("head");
                const auto wort = [&kopf](int stelle) {
                    return kopf.size() < stelle + 4
                        ? 0u
                        : quint32(quint8(kopf[stelle])) << 24 | quint32(quint8(kopf[stelle + 1])) << 16
                            | quint32(quint8(kopf[stelle + 2])) << 8 | quint32(quint8(kopf[stelle + 3]));
                };
                text << familie << (fett ? " fett" : "") << (kursiv ? " kursiv" : "")
                     << QStringLiteral(": Revision %1, Prüfsumme %2\n")
                            .arg(wort(4) / 65536.0, 0, 'f', 3)
                            .arg(wort(8), 8, 16, QLatin1Char('0'));
            }
        }
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication anwendung(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "Aufruf: bilder ZIELORDNER\n";
        return 2;
    }
    const QString ordner = QString::fromLocal8Bit(argv[1]);
    bild(ordner, QStringLiteral("FormelSchneeregellast"), {168, 31}, false, formelSchneeregellast);
    bild(ordner, QStringLiteral("FormelSchneelast"), {210, 30}, false, formelSchneelast);
    bild(ordner, QStringLiteral("Logo"), {32, 32}, false, logo);
    bild(ordner, QStringLiteral("TafelLinks"), {400, 630}, true, tafel::links);
    bild(ordner, QStringLiteral("TafelRechts"), {400, 627}, true, tafel::rechts);
    symbole(ordner);
    schriftstand(ordner);
    return 0;
}
