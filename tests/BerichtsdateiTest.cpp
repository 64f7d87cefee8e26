#include "Berichtsdatei.h"
#include "Berichtsfall.h"

#include <hpdf.h>
#include <hpdf_streams.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct Freigabe {
    void operator()(HPDF_Doc pdf) const { HPDF_Free(pdf); }
};

// libharu's memory stream, in buffers of 4096 bytes, filled with `groesse`
// bytes 0, 1, 2, …
struct Strom : testing::TestWithParam<HPDF_UINT> {
    std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, Freigabe> pdf{HPDF_New(nullptr, nullptr)};
    HPDF_Stream strom = nullptr;

    void SetUp() override
    {
        strom = HPDF_MemStream_New(pdf->mmgr, 4096);
        std::vector<HPDF_BYTE> bytes(GetParam());
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<HPDF_BYTE>(i);
        ASSERT_EQ(HPDF_Stream_Write(strom, bytes.data(), GetParam()), HPDF_OK);
    }

    void TearDown() override { HPDF_Stream_Free(strom); }
};

// The end of the stream is a place to seek to, also where it falls on a
// buffer's end: the fonts' checksum pass seeks there for an empty last
// table, and a report whose font stream was 12 288 bytes long came out empty.
TEST_P(Strom, EndeIstEinOrt)
{
    const HPDF_UINT groesse = GetParam();
    ASSERT_EQ(HPDF_Stream_Seek(strom, static_cast<HPDF_INT>(groesse), HPDF_SEEK_SET), HPDF_OK);
    EXPECT_EQ(HPDF_Stream_Tell(strom), static_cast<HPDF_INT32>(groesse));
    HPDF_BYTE byte = 0;
    HPDF_UINT gelesen = 1;
    EXPECT_EQ(HPDF_Stream_Read(strom, &byte, &gelesen), HPDF_STREAM_EOF);
    EXPECT_EQ(gelesen, 0u);
    EXPECT_EQ(HPDF_Error_GetCode(pdf->mmgr->error), HPDF_OK);

    ASSERT_EQ(HPDF_Stream_Seek(strom, 0, HPDF_SEEK_END), HPDF_OK);
    EXPECT_EQ(HPDF_Stream_Tell(strom), static_cast<HPDF_INT32>(groesse));
}

// The last byte and the one after a buffer's end are read as written.
TEST_P(Strom, LiestJedenOrt)
{
    const HPDF_UINT groesse = GetParam();
    for (const HPDF_UINT ort : {0u, groesse - 1, groesse / 4096 * 4096 - 1}) {
        if (ort >= groesse)
            continue;
        ASSERT_EQ(HPDF_Stream_Seek(strom, static_cast<HPDF_INT>(ort), HPDF_SEEK_SET), HPDF_OK);
        HPDF_BYTE byte = 0;
        HPDF_UINT gelesen = 1;
        HPDF_Stream_Read(strom, &byte, &gelesen);
        EXPECT_EQ(gelesen, 1u) << ort;
        EXPECT_EQ(byte, static_cast<HPDF_BYTE>(ort)) << ort;
    }
}

INSTANTIATE_TEST_SUITE_P(Berichtsdatei, Strom, testing::Values(1u, 4095u, 4096u, 4097u, 8192u, 12288u, 12289u),
                         [](const testing::TestParamInfo<HPDF_UINT>& info) {
                             return std::to_string(info.param) + "Bytes";
                         });

// A title block of the given entries, by the fields' kennung.
Titelblatt Titel(std::initializer_list<std::pair<const char*, const char*>> eintraege)
{
    Titelblatt t;
    for (const auto& [kennung, eintrag] : eintraege)
        t[*TitelfeldNach(kennung)] = eintrag;
    return t;
}

struct Fall {
    const char* name;
    int zone;
    const char* hoehe;
    int dach;
    const char* neigung;
    Titelblatt titel;
    Zeitpunkt zeit;
};

// Reports that once came out as no file at all: each is whole.
struct GanzeDatei : testing::TestWithParam<Fall> {};

TEST_P(GanzeDatei, HatIhrEnde)
{
    const Fall& fall = GetParam();
    Berichtsinhalt d = Berichtsfall(fall.zone, fall.hoehe, fall.dach, fall.neigung, ",");
    d.titel = fall.titel;
    d.zeitpunkt = fall.zeit;
    d.programm = "schneelast";
    const std::string pdf = Berichtsdatei(d);
    ASSERT_GT(pdf.size(), 10000u);
    EXPECT_EQ(pdf.substr(0, 9), "%PDF-1.4\n");
    EXPECT_EQ(pdf.substr(pdf.size() - 6), "%%EOF\n");
}

INSTANTIATE_TEST_SUITE_P(Berichtsdatei, GanzeDatei,
                         testing::Values(
                             // The bold face's stream ended on a buffer's end.
                             Fall{"SchriftstromAmPufferende",
                                  1,
                                  "486",
                                  3,
                                  "2",
                                  Titel({{"Projekt", "MsWm"},
                                         {"Ort", "afDLgixRrQ"},
                                         {"Bauteil", "GxdFGiUiSqhjKsuhrLq"},
                                         {"Bearbeiter", "b"},
                                         {"Bemerkung", "IzKe"}}),
                                  {2026, 12, 31, 23, 30, 0}}),
                         [](const testing::TestParamInfo<Fall>& info) { return info.param.name; });

} // namespace
