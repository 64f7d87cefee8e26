#include "Berichtsdatei.h"

#include "Berichtsdokument.h"
#include "Berichtsseiten.h"
#include "Farbprofil.h"
#include "Html.h"
#include "Satzschrift.h"

#include <hpdf.h>
#include <hpdf_font.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// libharu reports a failure to a handler and goes on; the first one counts.
void fehler(HPDF_STATUS nummer, HPDF_STATUS, void* ablage)
{
    auto* erster = static_cast<HPDF_STATUS*>(ablage);
    // Zero is HPDF_OK, so a stored zero means that nothing has failed yet.
    if (!*erster)
        *erster = nummer;
}

// Deleter for the unique_ptr in Berichtsdatei, so that every early return there frees the document
// too.
struct Freigabe {
    void operator()(HPDF_Doc pdf) const { HPDF_Free(pdf); }
};

std::string zweistellig(int n)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

// "2026-12-25T14:05:00+01:00", as the XMP writes the document
// information's date. UTC, too, as an offset, "+00:00": the document
// information has no other form for it ("Z" there is followed by "00'00'"),
// and PDF/A asks both to say the same.
std::string xmpZeit(const Zeitpunkt& z)
{
    const int v = std::abs(z.versatz);
    return std::to_string(z.jahr) + "-" + zweistellig(z.monat) + "-" + zweistellig(z.tag) + "T" + zweistellig(z.stunde)
        + ":" + zweistellig(z.minute) + ":00" + (z.versatz < 0 ? "-" : "+") + zweistellig(v / 60) + ":"
        + zweistellig(v % 60);
}

// One line of the XML to a line of the source.
// clang-format off
std::string xmp(const std::string& titel, const std::string& autor, const std::string& programm,
                const std::string& zeit, const std::string& hersteller)
{
    return "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
           "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
           "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
           "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n"
           "<dc:format>application/pdf</dc:format>\n"
           "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">" + Html(titel) + "</rdf:li></rdf:Alt></dc:title>\n"
        + (autor.empty() ? std::string() : "<dc:creator><rdf:Seq><rdf:li>" + Html(autor) + "</rdf:li></rdf:Seq></dc:creator>\n") +
           "<dc:language><rdf:Bag><rdf:li>de-AT</rdf:li></rdf:Bag></dc:language>\n"
           "</rdf:Description>\n"
           "<rdf:Description rdf:about=\"\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\">\n"
           "<xmp:CreatorTool>" + Html(programm) + "</xmp:CreatorTool>\n"
        + (zeit.empty() ? std::string()
                        : "<xmp:CreateDate>" + zeit + "</xmp:CreateDate>\n<xmp:ModifyDate>" + zeit
                              + "</xmp:ModifyDate>\n<xmp:MetadataDate>" + zeit + "</xmp:MetadataDate>\n") +
           "</rdf:Description>\n"
           "<rdf:Description rdf:about=\"\" xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\">\n"
           "<pdf:Producer>" + Html(hersteller) + "</pdf:Producer>\n"
           "</rdf:Description>\n"
           "<rdf:Description rdf:about=\"\" xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\">\n"
           "<pdfaid:part>1</pdfaid:part>\n"
           "<pdfaid:conformance>B</pdfaid:conformance>\n"
           "</rdf:Description>\n"
           "</rdf:RDF>\n"
           "</x:xmpmeta>\n"
           "<?xpacket end=\"w\"?>";
}
// clang-format on

} // namespace

std::string Metadatentext(const std::string& text)
{
    std::string sauber;
    for (const char32_t c : Zeichen(text)) {
        if (c == 0x1E)
            sauber += '-';
        else if (c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
                 || (c >= 0x10000 && c <= 0x10FFFF))
            sauber += Utf8(c);
    }
    return sauber;
}

std::string Berichtsdatei(const Berichtsinhalt& d)
{
    return Berichtsdatei(Berichtsdokument(d), d.titel[Feld("Bearbeiter")], d.programm, d.zeitpunkt);
}

std::string Berichtsdatei(const Dokument& bericht, const std::string& bearbeiterfeld, const std::string& programmname,
                          const Zeitpunkt& z)
{
    const Berichtsseiten satz = Berichtssatz(bericht);
    HPDF_STATUS status = 0;
    const std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, Freigabe> dokument(HPDF_New(fehler, &status));
    HPDF_Doc pdf = dokument.get();
    if (!pdf)
        return {};
    // Before any font is loaded: the fonts' streams take the mode they are
    // made with, and would stay uncompressed.
    HPDF_SetCompressionMode(pdf, HPDF_COMP_ALL);
    // The fonts as libharu's HPDF_GetFont makes them, from the document's
    // own lists: HPDF_GetFont and HPDF_GetEncoder would link the fourteen
    // standard fonts' metrics and every single-byte encoding, which the
    // page would download with its first report for nothing.
    HPDF_UseUTFEncodings(pdf);
    HPDF_Encoder utf8 = HPDF_Doc_FindEncoder(pdf, "UTF-8");
    if (!utf8)
        return {};
    pdf->cur_encoder = utf8;
    HPDF_Font schriften[2] = {};
    for (const Schnitt schnitt : {Schnitt::normal, Schnitt::fett}) {
        const Satzschrift& s = Satzschrift::von(schnitt);
        const char* name = HPDF_LoadTTFontFromMemory(pdf, s.daten(), static_cast<HPDF_UINT>(s.groesse()), HPDF_TRUE);
        HPDF_FontDef def = name ? HPDF_Doc_FindFontDef(pdf, name) : nullptr;
        HPDF_Font schrift = def ? HPDF_Type0Font_New(pdf->mmgr, def, utf8, pdf->xref) : nullptr;
        if (!schrift || HPDF_List_Add(pdf->font_mgr, schrift) != HPDF_OK)
            return {};
        // As HPDF_GetFont does: the font's file and maps compressed.
        schrift->filter = HPDF_STREAM_FILTER_FLATE_DECODE;
        schriften[schnitt == Schnitt::fett] = schrift;
    }
    if (status)
        return {};

    const double h = Berichtsseiten::hoehe;
    for (const Seite& seite : satz.seiten) {
        HPDF_Page blatt = HPDF_AddPage(pdf);
        HPDF_Page_SetWidth(blatt, Berichtsseiten::breite);
        HPDF_Page_SetHeight(blatt, Berichtsseiten::hoehe);
        for (const Flaeche& f : seite.flaechen) {
            HPDF_Page_SetGrayFill(blatt, static_cast<HPDF_REAL>(f.grau));
            if (f.rand > 0)
                HPDF_Page_SetLineWidth(blatt, f.rand);
            HPDF_Page_MoveTo(blatt, f.punkte.front().x, h - f.punkte.front().y);
            for (std::size_t i = 1; i < f.punkte.size(); ++i)
                HPDF_Page_LineTo(blatt, f.punkte[i].x, h - f.punkte[i].y);
            HPDF_Page_ClosePath(blatt);
            if (f.rand > 0)
                HPDF_Page_FillStroke(blatt);
            else
                HPDF_Page_Fill(blatt);
        }
        HPDF_Page_SetGrayFill(blatt, 0);
        double breite = -1;
        for (const Strich& l : seite.striche) {
            if (l.breite != breite) {
                // A width is set outside a path only.
                if (breite >= 0)
                    HPDF_Page_Stroke(blatt);
                breite = l.breite;
                HPDF_Page_SetLineWidth(blatt, l.breite);
            }
            HPDF_Page_MoveTo(blatt, l.x1, h - l.y1);
            HPDF_Page_LineTo(blatt, l.x2, h - l.y2);
        }
        if (breite >= 0)
            HPDF_Page_Stroke(blatt);
        HPDF_Page_BeginText(blatt);
        HPDF_Font aktuell = nullptr;
        double groesse = 0;
        for (const Textlauf& t : seite.texte) {
            HPDF_Font schrift = schriften[t.schnitt == Schnitt::fett];
            if (schrift != aktuell || t.groesse != groesse) {
                HPDF_Page_SetFontAndSize(blatt, schrift, static_cast<HPDF_REAL>(t.groesse));
                aktuell = schrift;
                groesse = t.groesse;
            }
            HPDF_Page_TextOut(blatt, t.x, h - t.y, t.text.c_str());
        }
        HPDF_Page_EndText(blatt);
    }

    // The metadata, in the document information and, word for word, in the
    // XMP that PDF/A asks for; libharu's own XMP escapes nothing.
    const std::string titel = Metadatentext(bericht.name);
    // The Author is the Bearbeiter, or none: the program is the creator,
    // and no author of the calculation. A line break would stand in the
    // document information as typed and in the XMP as a line feed, which
    // XML makes of every carriage return; PDF/A asks both to be the same.
    const std::string bearbeiter = Metadatentext(Einzeilig(Anfang(bearbeiterfeld, 1000)));
    const std::string autor = bearbeiter.find_first_not_of(" \t") == std::string::npos ? std::string() : bearbeiter;
    const std::string programm = Metadatentext(programmname);
    const std::string hersteller = std::string("libHaru ") + HPDF_GetVersion();
    HPDF_SetInfoAttr(pdf, HPDF_INFO_TITLE, titel.c_str());
    if (!autor.empty())
        HPDF_SetInfoAttr(pdf, HPDF_INFO_AUTHOR, autor.c_str());
    HPDF_SetInfoAttr(pdf, HPDF_INFO_CREATOR, programm.c_str());
    HPDF_SetInfoAttr(pdf, HPDF_INFO_PRODUCER, hersteller.c_str());
    // A report without a time (one made in a test) has no dates.
    const bool datiert = z.monat >= 1 && z.monat <= 12 && z.tag >= 1 && z.tag <= 31;
    if (datiert) {
        const int v = std::abs(z.versatz);
        const HPDF_Date datum{z.jahr, z.monat, z.tag, z.stunde, z.minute, 0, z.versatz < 0 ? '-' : '+', v / 60, v % 60};
        HPDF_SetInfoDateAttr(pdf, HPDF_INFO_CREATION_DATE, datum);
        HPDF_SetInfoDateAttr(pdf, HPDF_INFO_MOD_DATE, datum);
    }

    HPDF_Dict metadaten = HPDF_DictStream_New(pdf->mmgr, pdf->xref);
    if (!metadaten)
        return {};
    // PDF/A-1 reads the metadata unfiltered.
    metadaten->filter = HPDF_STREAM_FILTER_NONE;
    HPDF_Dict_AddName(metadaten, "Type", "Metadata");
    HPDF_Dict_AddName(metadaten, "Subtype", "XML");
    HPDF_Stream_WriteStr(metadaten->stream, xmp(titel, autor, programm, datiert ? xmpZeit(z) : "", hersteller).c_str());
    HPDF_Dict_Add(pdf->catalog, "Metadata", metadaten);
    pdf->pdf_version = HPDF_VER_14;
    HPDF_PDFA_GenerateID(pdf);

    const std::string profil = SrgbProfil();
    HPDF_Stream icc = HPDF_MemStream_New(pdf->mmgr, static_cast<HPDF_UINT>(profil.size()));
    HPDF_Stream_Write(icc, reinterpret_cast<const HPDF_BYTE*>(profil.data()), static_cast<HPDF_UINT>(profil.size()));
    HPDF_OutputIntent absicht = HPDF_ICC_LoadIccFromMem(pdf, pdf->mmgr, icc, pdf->xref, 3);
    HPDF_Stream_Free(icc);
    if (!absicht)
        return {};
    absicht->filter = HPDF_STREAM_FILTER_FLATE_DECODE;
    HPDF_PDFA_AppendOutputIntents(pdf, "sRGB IEC61966-2.1", absicht);

    if (status || HPDF_SaveToStream(pdf) != HPDF_OK || HPDF_ResetStream(pdf) != HPDF_OK)
        return {};
    std::string datei;
    for (;;) {
        HPDF_BYTE stueck[16384];
        HPDF_UINT32 gelesen = sizeof stueck;
        const HPDF_STATUS weiter = HPDF_ReadFromStream(pdf, stueck, &gelesen);
        datei.append(reinterpret_cast<const char*>(stueck), gelesen);
        if (weiter != HPDF_OK)
            break;
    }
    return status && status != HPDF_STREAM_EOF ? std::string() : datei;
}
