#include "Bericht.h"
#include "Berichtsfall.h"
#include "Fenstertest.h"
#include "Programmname.h"

#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <optional>

namespace {

// A printed formula read back as a checking engineer reads it: numbers with
// the page's decimal separator, + − · / ( ) and ², nothing else.
class Ausdruck {
public:
    Ausdruck(const QString& text, QChar trenner) : text(text.trimmed()), trenner(trenner) {}

    // Gives a value only if the parser used up the whole text: "(60 - 45) / 30" gives 0.5, while
    // "s0" or a number followed by words gives none. Resetting i lets it be called repeatedly.
    std::optional<double> wert()
    {
        i = 0;
        const std::optional<double> w = summe();
        leer();
        return i == text.size() ? w : std::nullopt;
    }

    // The half unit of the last printed digit, for a plain number; none for
    // a formula or a fraction, which must hold exactly.
    std::optional<double> halbeEinheit() const
    {
        static const QRegularExpression zahl(QStringLiteral("^-?\\d+(?:[.,](\\d+))?$"));
        const QRegularExpressionMatch m = zahl.match(text);
        if (!m.hasMatch())
            return std::nullopt;
        // The decimals are counted from the capture: "1,68" has two and gives 0.005, a whole
        // number has none and gives 0.5.
        return 0.5 * std::pow(10.0, -double(m.captured(1).size()));
    }

    // A minus counts as an operator only after a digit and a blank, so "60 - 45" is a calculation
    // and "-60" a plain number.
    bool rechnet() const { return text.contains(QRegularExpression(QStringLiteral("[·+/²]|\\d -"))); }

private:
    void leer()
    {
        while (i < text.size() && text[i] == ' ')
            ++i;
    }
    bool nimm(QChar c)
    {
        leer();
        if (i < text.size() && text[i] == c) {
            ++i;
            return true;
        }
        return false;
    }
    // summe, produkt, potenz and einzeln call one another in this order, so ² binds before · and
    // /, and these before + and -. The loops work from left to right; an operand that cannot be
    // read empties w, which ends the loop and passes the failure up.
    std::optional<double> summe()
    {
        std::optional<double> w = produkt();
        while (w) {
            if (nimm('+')) {
                const auto r = produkt();
                w = r ? std::optional(*w + *r) : std::nullopt;
            } else if (nimm('-')) {
                const auto r = produkt();
                w = r ? std::optional(*w - *r) : std::nullopt;
            } else {
                break;
            }
        }
        return w;
    }
    std::optional<double> produkt()
    {
        std::optional<double> w = potenz();
        while (w) {
            if (nimm(QChar(0xB7))) {
                const auto r = potenz();
                w = r ? std::optional(*w * *r) : std::nullopt;
            } else if (nimm('/')) {
                const auto r = potenz();
                w = r ? std::optional(*w / *r) : std::nullopt;
            } else {
                break;
            }
        }
        return w;
    }
    std::optional<double> potenz()
    {
        std::optional<double> w = einzeln();
        if (w && nimm(QChar(0xB2)))
            w = *w * *w;
        return w;
    }
    std::optional<double> einzeln()
    {
        if (nimm('-')) {
            const auto w = einzeln();
            return w ? std::optional(-*w) : std::nullopt;
        }
        if (nimm('(')) {
            const auto w = summe();
            return w && nimm(')') ? w : std::nullopt;
        }
        leer();
        const qsizetype anfang = i;
        while (i < text.size() && (text[i].isDigit() || text[i] == trenner))
            ++i;
        if (i == anfang)
            return std::nullopt;
        bool ok = false;
        const double w = text.mid(anfang, i - anfang).replace(trenner, QLatin1Char('.')).toDouble(&ok);
        return ok ? std::optional(w) : std::nullopt;
    }

    QString text;
    QChar trenner;
    qsizetype i = 0;
};

} // namespace

// Every product and sum the report prints, over a grid of cases, re-computes
// from its printed factors as a pocket calculator does: each "=" gives the
// value after it exactly, each "≈" rounds the value before it to within half
// a unit of its last digit.
class BerichtRasterTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir ordner;

    static QString pdftotext(const QString& datei)
    {
        QProcess prozess;
        prozess.start(QStringLiteral("pdftotext"),
                      {QStringLiteral("-enc"), QStringLiteral("UTF-8"), datei, QStringLiteral("-")});
        if (!prozess.waitForFinished(60000) || prozess.exitCode() != 0)
            qFatal("pdftotext %s failed", qPrintable(datei));
        return QString::fromUtf8(prozess.readAllStandardOutput());
    }

private slots:
    void rechnetNach_data()
    {
        QTest::addColumn<int>("zone");
        QTest::addColumn<QString>("hoehe");
        QTest::addColumn<int>("dach");
        QTest::addColumn<QString>("neigung");
        const QStringList hoehen{"-100", "0",   "100",  "250",    "450",  "600",  "700",  "701", "705",
                                 "714",  "800", "1000", "1234.5", "1500", "1850", "2200", "2500"};
        const QStringList neigungen{"-31", "-5",   "0",    "5",  "10",   "10.5", "15", "20", "25.25",
                                    "30",  "30.5", "37.7", "45", "52.3", "59.9", "60", "75", "90"};
        // Each zone and roof type at every altitude and at every pitch, the
        // other input turning through its list.
        QSet<QString> schon;
        const auto fall = [&schon](int zone, const QString& hoehe, int dach, const QString& neigung) {
            const QString name =
                QStringLiteral("zone%1-%2-m-dach%3-%4-grad").arg(zone).arg(hoehe).arg(dach).arg(neigung);
            if (!schon.contains(name)) {
                schon.insert(name);
                QTest::newRow(qPrintable(name)) << zone << hoehe << dach << neigung;
            }
        };
        for (int zone = 0; zone < 5; ++zone)
            for (int dach = 0; dach < 4; ++dach) {
                for (int i = 0; i < hoehen.size(); ++i)
                    fall(zone, hoehen[i], dach, neigungen[(i * 7 + zone + dach) % neigungen.size()]);
                for (int i = 0; i < neigungen.size(); ++i)
                    fall(zone, hoehen[(i * 5 + zone + dach) % hoehen.size()], dach, neigungen[i]);
            }
    }

    void rechnetNach()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("needs poppler-utils");
        QFETCH(int, zone);
        QFETCH(QString, hoehe);
        QFETCH(int, dach);
        QFETCH(QString, neigung);
        const QChar trenner = QLocale::system().decimalPoint().at(0);
        Berichtsinhalt inhalt = Berichtsfall(zone, hoehe.toStdString(), dach, neigung.toStdString(),
                                             QString(trenner).toStdString());
        inhalt.programm = Programmname();
        const QString datei = ordner.filePath(QStringLiteral("raster.pdf"));
        QFile f(datei);
        const QByteArray pdf = BerichtPdf(inhalt);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(pdf) == pdf.size());
        f.close();

        int produkte = 0;
        for (QString zeile : pdftotext(datei).split('\n')) {
            zeile.replace(QChar(0xA0), ' ').replace(QChar(0x2212), '-');
            zeile.remove(QRegularExpression(QStringLiteral(" ?(kN/m²|km|m|°)(?=$| |;)")));
            zeile.remove(QRegularExpression(QStringLiteral("^bzw\\. ")));
            for (const QString& teil : zeile.split(';')) {
                // The chain of a formula: its members and what joins them.
                static const QRegularExpression fuge(QStringLiteral(" (=|≈) "));
                QStringList glieder;
                QStringList fugen;
                qsizetype von = 0;
                for (const QRegularExpressionMatch& m : fuge.globalMatch(teil)) {
                    glieder << teil.mid(von, m.capturedStart() - von);
                    fugen << m.captured(1);
                    von = m.capturedEnd();
                }
                glieder << teil.mid(von);
                for (qsizetype k = 0; k + 1 < glieder.size(); ++k) {
                    Ausdruck links(glieder[k], trenner);
                    Ausdruck rechts(glieder[k + 1], trenner);
                    const std::optional<double> a = links.wert();
                    const std::optional<double> b = rechts.wert();
                    if (!a || !b)
                        continue;
                    // The calculator's own rounding in the last of its
                    // sixteen digits, and no more where "=" claims the value.
                    const double rauschen = 1e-12 * std::max(1.0, std::fabs(*a));
                    const double toleranz = fugen[k] == QStringLiteral("=")
                        ? rauschen
                        : rechts.halbeEinheit().value_or(0) + rauschen;
                    QVERIFY2(std::fabs(*a - *b) <= toleranz,
                             qPrintable(QStringLiteral("%1 %2 %3: %4 statt %5")
                                            .arg(glieder[k], fugen[k], glieder[k + 1])
                                            .arg(*a, 0, 'g', 17)
                                            .arg(*b, 0, 'g', 17)));
                    produkte += links.rechnet();
                }
            }
        }
        // At least s = µ1 · s0, and s0's formula but for zone C* up to 700 m.
        const bool fest = zone == 3 && hoehe.toDouble() <= 700;
        QVERIFY2(produkte >= (fest ? 1 : 2), qPrintable(QString::number(produkte)));
    }
};

FENSTERTEST_MAIN(BerichtRasterTest)
#include "BerichtRasterTest.moc"
