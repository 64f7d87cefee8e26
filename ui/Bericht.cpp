#include "Bericht.h"

#include "Berichtshtml.h"
#include "DateiSchreiben.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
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

// A text as the metadata take it: XML 1.0 has no control characters but
// tab and line breaks, no lone surrogates, no U+FFFE or U+FFFF, and the XMP
// must say what the document information says. Word's non-breaking hyphen
// U+001E becomes a hyphen; whatever else XML lacks is left out.
QString metadatentext(const QString& text)
{
    QString sauber;
    sauber.reserve(text.size());
    for (const char32_t zeichen : text.toUcs4()) {
        if (zeichen == 0x1E)
            sauber += QLatin1Char('-');
        else if (zeichen == 0x9 || zeichen == 0xA || zeichen == 0xD || (zeichen >= 0x20 && zeichen <= 0xD7FF)
                 || (zeichen >= 0xE000 && zeichen <= 0xFFFD) || (zeichen >= 0x10000 && zeichen <= 0x10FFFF))
            sauber += QString::fromUcs4(&zeichen, 1);
    }
    return sauber;
}

QString titel(const Berichtsinhalt& inhalt)
{
    return metadatentext(QString::fromStdString(Berichtstitel(inhalt)));
}

// The author of the file: the Bearbeiter, or the program where none is named.
QString autor(const Berichtsinhalt& inhalt)
{
    const QString bearbeiter = metadatentext(QString::fromStdString(inhalt.titel.bearbeiter)).simplified();
    return bearbeiter.isEmpty() ? QString::fromStdString(inhalt.programm) : bearbeiter;
}

const QString hersteller = QStringLiteral("Qt " QT_VERSION_STR);

// A text string of the document information: UTF-16BE with its byte order
// mark, in hex, which needs no escaping.
QByteArray pdfText(const QString& text)
{
    QByteArray hex = "<FEFF";
    for (const QChar zeichen : text)
        hex += QByteArray::number(zeichen.unicode() + 0x10000, 16).mid(1).toUpper();
    return hex + '>';
}

// The time as the document information and XMP write it, to the second and
// with the offset from UTC, so that the two agree.
struct Zeitstempel {
    QByteArray pdf;
    QString xmp;
};

Zeitstempel zeitstempel(const QDateTime& zeit)
{
    const int versatz = zeit.offsetFromUtc() / 60;
    const QString zeichen = versatz < 0 ? QStringLiteral("-") : QStringLiteral("+");
    const int stunden = std::abs(versatz) / 60;
    const int minuten = std::abs(versatz) % 60;
    Zeitstempel z;
    z.pdf = "(D:" + zeit.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1();
    z.xmp = zeit.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    if (versatz == 0) {
        z.pdf += "Z)";
        z.xmp += QLatin1Char('Z');
    } else {
        z.pdf += QStringLiteral("%1%2'%3')").arg(zeichen).arg(stunden, 2, 10, QLatin1Char('0')).arg(minuten, 2, 10, QLatin1Char('0')).toLatin1();
        z.xmp += QStringLiteral("%1%2:%3").arg(zeichen).arg(stunden, 2, 10, QLatin1Char('0')).arg(minuten, 2, 10, QLatin1Char('0'));
    }
    return z;
}

QByteArray xmp(const QString& titel, const QString& autor, const QString& programm, const QString& zeit)
{
    return QStringLiteral(
               "<?xpacket begin=\"\uFEFF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
               "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
               "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
               "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n"
               "<dc:format>application/pdf</dc:format>\n"
               "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">%1</rdf:li></rdf:Alt></dc:title>\n"
               "<dc:creator><rdf:Seq><rdf:li>%2</rdf:li></rdf:Seq></dc:creator>\n"
               "<dc:language><rdf:Bag><rdf:li>de-AT</rdf:li></rdf:Bag></dc:language>\n"
               "</rdf:Description>\n"
               "<rdf:Description rdf:about=\"\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\">\n"
               "<xmp:CreatorTool>%3</xmp:CreatorTool>\n"
               "<xmp:CreateDate>%4</xmp:CreateDate>\n"
               "<xmp:ModifyDate>%4</xmp:ModifyDate>\n"
               "<xmp:MetadataDate>%4</xmp:MetadataDate>\n"
               "</rdf:Description>\n"
               "<rdf:Description rdf:about=\"\" xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\">\n"
               "<pdf:Producer>%5</pdf:Producer>\n"
               "</rdf:Description>\n"
               "<rdf:Description rdf:about=\"\" xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\">\n"
               "<pdfaid:part>1</pdfaid:part>\n"
               "<pdfaid:conformance>B</pdfaid:conformance>\n"
               "</rdf:Description>\n"
               "</rdf:RDF>\n"
               "</x:xmpmeta>\n"
               "<?xpacket end=\"w\"?>")
        .arg(titel.toHtmlEscaped(), autor.toHtmlEscaped(), programm.toHtmlEscaped(), zeit,
             hersteller.toHtmlEscaped())
        .toUtf8();
}

QByteArray xrefEintrag(qsizetype ort)
{
    return QByteArray::number(ort).rightJustified(10, '0') + " 00000 n \n";
}

// Qt writes no author into a PDF, neither into its document information nor
// into its XMP. An incremental update, as PDF allows and PDF/A keeps, gives
// the information dictionary and the metadata stream new versions under
// their old numbers; the file before it stays byte for byte.
bool beschriften(QByteArray& pdf, const Berichtsinhalt& inhalt)
{
    static const QRegularExpression anhang(QStringLiteral(
        "trailer\\s*<<\\s*/Size (\\d+)\\s*/Info (\\d+) 0 R\\s*/Root (\\d+) 0 R\\s*(/ID \\[[^\\]]*\\])\\s*>>\\s*"
        "startxref\\s*(\\d+)\\s*%%EOF\\s*$"));
    const QString text = QString::fromLatin1(pdf);
    const QRegularExpressionMatch schluss = anhang.match(text);
    if (!schluss.hasMatch())
        return false;
    const QRegularExpression katalog(QStringLiteral("\\n%1 0 obj\\s*<<[^>]*/Metadata (\\d+) 0 R").arg(schluss.captured(3)));
    const QRegularExpressionMatch metadaten = katalog.match(text);
    if (!metadaten.hasMatch())
        return false;
    const QByteArray info = schluss.captured(2).toLatin1();
    const QByteArray xmpObjekt = metadaten.captured(1).toLatin1();

    const Zeitstempel zeit = zeitstempel(QDateTime::currentDateTime());
    const QString programm = QString::fromStdString(inhalt.programm);
    const QByteArray beschreibung = xmp(titel(inhalt), autor(inhalt), programm, zeit.xmp);

    QByteArray neu = "\n";
    const qsizetype infoOrt = pdf.size() + neu.size();
    neu += info + " 0 obj\n<<\n/Title " + pdfText(titel(inhalt)) + "\n/Author " + pdfText(autor(inhalt))
        + "\n/Creator " + pdfText(programm) + "\n/Producer " + pdfText(hersteller) + "\n/CreationDate " + zeit.pdf
        + "\n/ModDate " + zeit.pdf + "\n>>\nendobj\n";
    const qsizetype xmpOrt = pdf.size() + neu.size();
    neu += xmpObjekt + " 0 obj\n<<\n/Type /Metadata /Subtype /XML\n/Length "
        + QByteArray::number(beschreibung.size()) + "\n>>\nstream\n" + beschreibung + "\nendstream\nendobj\n";
    const qsizetype xrefOrt = pdf.size() + neu.size();
    neu += "xref\n0 1\n0000000000 65535 f \n" + info + " 1\n" + xrefEintrag(infoOrt) + xmpObjekt + " 1\n"
        + xrefEintrag(xmpOrt);
    neu += "trailer\n<<\n/Size " + schluss.captured(1).toLatin1() + "\n/Info " + info + " 0 R\n/Root "
        + schluss.captured(3).toLatin1() + " 0 R\n/Prev " + schluss.captured(5).toLatin1() + "\n"
        + schluss.captured(4).toLatin1() + "\n>>\nstartxref\n" + QByteArray::number(xrefOrt) + "\n%%EOF\n";
    pdf += neu;
    return true;
}

} // namespace

std::unique_ptr<QTextDocument> Berichtsdokument(const Berichtsinhalt& inhalt)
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
    dokument->setHtml(QString::fromStdString(Berichtshtml(inhalt)));
    dokument->setMetaInformation(QTextDocument::DocumentTitle, titel(inhalt));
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

QByteArray BerichtPdf(const Berichtsinhalt& inhalt)
{
    const std::unique_ptr<QTextDocument> dokument = Berichtsdokument(inhalt);
    QByteArray pdf;
    QBuffer puffer(&pdf);
    puffer.open(QIODevice::WriteOnly);
    {
        // PDF/A-1b: Qt writes the output intent, the file identifier and an
        // XMP stream, which the update below replaces with a full one.
        QPdfWriter schreiber(&puffer);
        schreiber.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
        schreiber.setPageLayout(Berichtsseite());
        schreiber.setTitle(titel(inhalt));
        schreiber.setCreator(QString::fromStdString(inhalt.programm));
        BerichtDrucken(*dokument, schreiber);
    }
    beschriften(pdf, inhalt);
    return pdf;
}


QString BerichtPdfBeschriften(const QString& datei, const Berichtsinhalt& inhalt)
{
    const QString name = QDir::toNativeSeparators(datei);
    const auto nichtGedruckt = [&name](const QString& warum) {
        return QStringLiteral("Die Berechnung wurde nicht als PDF gedruckt:\n%1\n\n%2").arg(name, warum);
    };
    const auto ohneMetadaten = [&name](const QString& warum) {
        return QStringLiteral("Die Berechnung wurde als PDF gedruckt, ihre Metadaten konnten aber nicht "
                              "geschrieben werden:\n%1\n\n%2")
            .arg(name, warum);
    };
    QFile pdf(datei);
    if (!pdf.open(QIODevice::ReadOnly))
        return nichtGedruckt(QStringLiteral("Die Datei fehlt oder lässt sich nicht lesen."));
    QByteArray inhaltDerDatei = pdf.readAll();
    pdf.close();
    if (inhaltDerDatei.isEmpty())
        return nichtGedruckt(QStringLiteral("Die Datei ist leer."));
    if (!inhaltDerDatei.startsWith("%PDF-") || !inhaltDerDatei.trimmed().endsWith("%%EOF"))
        return nichtGedruckt(QStringLiteral("Die Datei ist kein vollständiges PDF."));
    if (!beschriften(inhaltDerDatei, inhalt))
        return ohneMetadaten(QStringLiteral("Die Datei ist kein PDF, wie Qt es schreibt."));
    const QString fehler = DateiSchreiben(datei, inhaltDerDatei);
    if (!fehler.isEmpty())
        return ohneMetadaten(fehler + QStringLiteral(" Das gedruckte PDF ist unverändert."));
    return {};
}
