// Velpra.exe and Velunt.exe: a result document with a heading, umlauts, a table and a picture
// converted for real by LibreOffice; the PDF read back with poppler's tools, the DOCX opened as
// a zip archive; a link under a converted document's name replaced, not written through.
// Without LibreOffice, or without a source, they say so and write nothing.
#include <quarnel.h>
#include <zlib.h>

#include <CTestFolder.h>

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "CLinuxCommand.h"
#include "ProgramsTestSupport.h"

namespace {

const char kParams[] = "nologo\0Titel=Pos. 3 Bohrpfahl\0";
const double kWidths[2] = { 6.0, 10.0 };

bool Contains(const std::string& str, const std::string& strPart)
{
    return str.find(strPart) != std::string::npos;
}

// A sketch as the variable sheet inserts one: lines and a text in an enhanced metafile.
std::string WriteSketch(const std::string& strPath)
{
    const RECT frame = { 0, 0, 6000, 3000 };   // 6 cm x 3 cm
    HDC hdc = CreateEnhMetaFileA(nullptr, strPath.c_str(), &frame, nullptr);
    Rectangle(hdc, 20, 20, 200, 100);
    Ellipse(hdc, 40, 30, 90, 80);
    HFONT hFont = CreateFontA(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                              CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "Arial");
    HGDIOBJ hOld = SelectObject(hdc, hFont);
    TextOutA(hdc, 95, 50, "Skizze Pfahlkopf", 16);
    SelectObject(hdc, hOld);
    DeleteObject(hFont);
    DeleteEnhMetaFile(CloseEnhMetaFile(hdc));
    return strPath;
}

// A result document as the calculation libraries write it, through the output library.
void WriteResultDocument(const std::string& strPath, const std::string& strSketch)
{
    ASSERT_EQ(1, Quarnel_Open(strPath.c_str(), 0, 1, 0, kParams));
    EXPECT_EQ(1, Quarnel_AddParagraph(-2, "\\b Bemessung Bohrpfahl"));
    EXPECT_EQ(1, Quarnel_AddParagraph(0, "Pfahllänge und Maße der Gründung"));
    EXPECT_EQ(1, Quarnel_BeginTable(2, kWidths));
    EXPECT_EQ(1, Quarnel_SetTableOption(1));
    EXPECT_EQ(1, Quarnel_AddCell("\\ql Länge"));
    EXPECT_EQ(1, Quarnel_AddCell("\\qr 12,50 m"));
    EXPECT_EQ(1, Quarnel_AddCell("\\ql Durchmesser"));
    EXPECT_EQ(1, Quarnel_AddCell("\\qr 0,90 m"));
    EXPECT_EQ(1, Quarnel_EndTable());
    EXPECT_EQ(1, Quarnel_InsertPicture(strSketch.c_str(), 0, 8.0, 4.0));
    EXPECT_EQ(1, Quarnel_AddParagraph(0, "Nachweis erfüllt: \\cf2 Ausnutzung 0,87\\cf1"));
    EXPECT_EQ(1, Quarnel_Close(0));
}

uint32_t Read32(const std::string& data, size_t nAt)
{
    return nAt + 4 <= data.size() ? static_cast<uint32_t>(static_cast<unsigned char>(data[nAt])) |
                                        static_cast<uint32_t>(static_cast<unsigned char>(data[nAt + 1])) << 8 |
                                        static_cast<uint32_t>(static_cast<unsigned char>(data[nAt + 2])) << 16 |
                                        static_cast<uint32_t>(static_cast<unsigned char>(data[nAt + 3])) << 24
                                  : 0;
}

uint16_t Read16(const std::string& data, size_t nAt)
{
    return static_cast<uint16_t>(Read32(data, nAt) & 0xFFFF);
}

// The entries of a zip archive, unpacked (stored or deflated); empty when it is no archive.
std::map<std::string, std::string> UnpackZip(const std::string& data)
{
    std::map<std::string, std::string> entries;
    size_t nEnd = data.size() >= 22 ? data.size() - 22 : std::string::npos;
    while (nEnd != std::string::npos && Read32(data, nEnd) != 0x06054b50u)
        nEnd = nEnd > 0 ? nEnd - 1 : std::string::npos;
    if (nEnd == std::string::npos)
        return entries;
    size_t nAt = Read32(data, nEnd + 16);
    for (unsigned i = 0; i < Read16(data, nEnd + 10) && Read32(data, nAt) == 0x02014b50u; ++i) {
        const uint16_t nMethod = Read16(data, nAt + 10);
        const uint32_t nPacked = Read32(data, nAt + 20);
        const uint32_t nSize = Read32(data, nAt + 24);
        const uint16_t nName = Read16(data, nAt + 28);
        const size_t nLocal = Read32(data, nAt + 42);
        const std::string strName = data.substr(nAt + 46, nName);
        nAt += 46 + nName + Read16(data, nAt + 30) + Read16(data, nAt + 32);
        const size_t nData = nLocal + 30 + Read16(data, nLocal + 26) + Read16(data, nLocal + 28);
        if (nData + nPacked > data.size())
            continue;
        std::string strContent(nSize, '\0');
        if (nMethod == 0) {
            strContent = data.substr(nData, nPacked);
        } else if (nMethod == 8) {
            z_stream zs = {};
            if (inflateInit2(&zs, -15) != Z_OK)
                continue;
            zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data() + nData));
            zs.avail_in = nPacked;
            zs.next_out = reinterpret_cast<Bytef*>(&strContent[0]);
            zs.avail_out = nSize;
            const int nResult = inflate(&zs, Z_FINISH);
            inflateEnd(&zs);
            if (nResult != Z_STREAM_END)
                continue;
        }
        entries[strName] = strContent;
    }
    return entries;
}

// Output of a poppler tool run on the PDF.
std::string RunOnPdf(const char* pszScript, const std::string& strPdf, const std::string& strSecond = std::string())
{
    int nExitCode = -1;
    std::string strOutput;
    EXPECT_TRUE(CLinuxCommand::Run(pszScript, { CLinuxCommand::UnixPath(strPdf), strSecond }, 60000, nExitCode,
                                   strOutput));
    EXPECT_EQ(0, nExitCode) << strOutput;
    return strOutput;
}

std::string FullPath(const char* pszName)
{
    char szFull[MAX_PATH] = "";
    GetFullPathNameA(pszName, MAX_PATH, szFull, nullptr);
    return szFull;
}

class ConverterProgramsTest : public testing::Test
{
protected:
    void SetUp() override { Quarnel_Reset(); }

    std::string Log() const { return CTestFolder::ReadFile(m_folder.Path("programme.log")); }
    std::string LogPath() const { return m_folder.Path("programme.log"); }

    CTestFolder m_folder;
};

TEST_F(ConverterProgramsTest, ResultDocumentBecomesAPdfAndAWordDocumentWithTableAndPicture)
{
    m_folder.MakeFolder("Projekt A");
    const std::string strRtf = m_folder.Path("Projekt A\\pos 3.rtf");
    WriteResultDocument(strRtf, WriteSketch(m_folder.Path("skizze.emf")));
    // An older PDF of the position: a conversion must replace it, not leave it.
    m_folder.WriteFile("Projekt A\\pos 3.pdf", "%PDF-1.4 alt");
    const std::string strPdf = m_folder.Path("Projekt A\\pos 3.pdf");
    const std::string strDocx = m_folder.Path("Projekt A\\pos 3.docx");

    // Both at once: each LibreOffice runs with a profile of its own.
    CProgramRun pdf("Velpra.exe", "\"" + strRtf + "\"", LogPath());
    CProgramRun docx("Velunt.exe", "\"" + strRtf + "\"", LogPath());
    EXPECT_EQ(0u, pdf.Wait()) << Log();
    EXPECT_EQ(0u, docx.Wait()) << Log();

    const std::string strLog = Log();
    EXPECT_TRUE(Contains(strLog, "Velpra.exe: " + pdf.CommandLine() + "\n")) << strLog;
    EXPECT_TRUE(Contains(strLog, "Velpra.exe: Die Datei \"" + strPdf + "\" wurde geschrieben.\n")) << strLog;
    EXPECT_TRUE(Contains(strLog, "Velunt.exe: Die Datei \"" + strDocx + "\" wurde geschrieben.\n")) << strLog;

    const std::string strPdfData = CTestFolder::ReadFile(strPdf);
    ASSERT_EQ(0u, strPdfData.find("%PDF-")) << "a PDF file";
    EXPECT_FALSE(Contains(strPdfData, "alt")) << "the old PDF is replaced";
    const std::string strText = RunOnPdf("pdftotext -enc Latin1 -layout \"$1\" -", strPdf);
    for (const char* pszPart : { "Bemessung Bohrpfahl", "Pfahllänge und Maße der Gründung", "Länge", "12,50 m",
                                 "Durchmesser", "0,90 m", "Nachweis erfüllt: Ausnutzung 0,87", "Skizze Pfahlkopf",
                                 "Pos. 3 Bohrpfahl" })
        EXPECT_TRUE(Contains(strText, pszPart)) << pszPart << " in\n" << strText;
    RunOnPdf("pdftoppm -png -r 60 -f 1 -l 1 -singlefile \"$1\" \"$2\"", strPdf,
             CLinuxCommand::UnixPath(FullPath("velpra_first_page")));
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA("velpra_first_page.png"));

    const std::map<std::string, std::string> docxEntries = UnpackZip(CTestFolder::ReadFile(strDocx));
    ASSERT_EQ(1u, docxEntries.count("word/document.xml")) << "a Word document";
    const std::string& strXml = docxEntries.at("word/document.xml");
    EXPECT_TRUE(Contains(strXml, "<w:tbl>")) << "the table is a table";
    for (const char* pszPart : { "Bemessung Bohrpfahl", "Pfahllänge und Maße der Gründung", "12,50 m", "Durchmesser" })
        EXPECT_TRUE(Contains(strXml, Utf8(pszPart))) << pszPart;
    bool bPicture = false;
    for (const auto& entry : docxEntries)
        bPicture = bPicture || entry.first.compare(0, 11, "word/media/") == 0;
    EXPECT_TRUE(bPicture) << "the sketch is in the document";
}

// The converted documents take their names beside the result document whatever was put there: a
// link to a file elsewhere is replaced, and a link that leads nowhere makes nothing elsewhere.
TEST_F(ConverterProgramsTest, AConversionReplacesALinkUnderItsName)
{
    m_folder.WriteFile("anderswo\\wertvoll.txt", "wertvoll");
    m_folder.MakeFolder("Projekt");
    const std::string strRtf = m_folder.Path("Projekt\\pos.rtf");
    WriteResultDocument(strRtf, WriteSketch(m_folder.Path("skizze.emf")));
    const std::string strUnix = CLinuxCommand::UnixPath(m_folder.Path("Projekt"));
    int nExitCode = -1;
    std::string strOutput;
    ASSERT_TRUE(CLinuxCommand::Run("ln -s ../anderswo/wertvoll.txt \"$1/pos.pdf\" && ln -s ../anderswo/neu.docx \"$1/pos.docx\"",
                                   { strUnix }, 10000, nExitCode, strOutput));
    ASSERT_EQ(0, nExitCode) << strOutput;

    CProgramRun pdf("Velpra.exe", "\"" + strRtf + "\"", LogPath());
    CProgramRun docx("Velunt.exe", "\"" + strRtf + "\"", LogPath());
    EXPECT_EQ(0u, pdf.Wait()) << Log();
    EXPECT_EQ(0u, docx.Wait()) << Log();
    EXPECT_EQ(0u, CTestFolder::ReadFile(m_folder.Path("Projekt\\pos.pdf")).find("%PDF-"));
    EXPECT_EQ(1u, UnpackZip(CTestFolder::ReadFile(m_folder.Path("Projekt\\pos.docx"))).count("word/document.xml"));
    EXPECT_EQ("wertvoll", CTestFolder::ReadFile(m_folder.Path("anderswo\\wertvoll.txt")));
    EXPECT_EQ(std::vector<std::string>{ "wertvoll.txt" }, CTestFolder::NamesIn(m_folder.Path("anderswo")));
    // Nothing of the conversions' work is left beside the document.
    const std::vector<std::string> expected = { "pos.docx", "pos.pdf", "pos.rtf" };
    EXPECT_EQ(expected, CTestFolder::NamesIn(m_folder.Path("Projekt")));
}

TEST_F(ConverterProgramsTest, WithoutLibreOfficeNothingIsWrittenAndTheProgramSaysSo)
{
    m_folder.WriteFile("pos1.rtf", "{\\rtf1\\ansi Text}");
    const std::string strRtf = m_folder.Path("pos1.rtf");
    CProgramRun pdf("Velpra.exe", "\"" + strRtf + "\"", LogPath(), "/usr/bin/kein-libreoffice");
    EXPECT_EQ(1u, pdf.Wait());
    CProgramRun docx("Velunt.exe", "\"" + strRtf + "\"", LogPath(), "/usr/bin/kein-libreoffice");
    EXPECT_EQ(1u, docx.Wait());
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(m_folder.Path("pos1.pdf").c_str()));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(m_folder.Path("pos1.docx").c_str()));
    const std::string strMessage = "LibreOffice wurde nicht gefunden (/usr/bin/kein-libreoffice). Die Datei \"" +
                                   strRtf + "\" kann nicht umgewandelt werden.\n";
    EXPECT_TRUE(Contains(Log(), "Velpra.exe: " + strMessage)) << Log();
    EXPECT_TRUE(Contains(Log(), "Velunt.exe: " + strMessage)) << Log();
}

// Someone takes the name of the file in which the run of LibreOffice reports its end with a
// folder: that report never comes, and the conversion is reported as failed, never as done.
TEST_F(ConverterProgramsTest, AConversionWhoseEndCannotBeReadFails)
{
    m_folder.WriteFile("pos1.rtf", "{\\rtf1\\ansi Text}");
    const std::string strRtf = m_folder.Path("pos1.rtf");
    // A LibreOffice that converts (a PDF of its own in the folder asked for), then makes a folder
    // under the report's name: its output goes to the run's log beside the report.
    m_folder.WriteFile("soffice",
                       "#!/bin/sh\n"
                       "while [ $# -gt 0 ]; do case $1 in --outdir) out=$2; shift;; esac; src=$1; shift; done\n"
                       "b=$(basename \"$src\"); printf '%%PDF-1.4 umgewandelt' >\"$out/${b%.*}.pdf\"\n"
                       "log=$(readlink /proc/$$/fd/1); d=${log%/log}; m=${d%.*}\n"
                       "mkdir \"$m\" && printf '%s' \"$m\" >\"$(dirname \"$0\")/marker\"\n");
    const std::string strOffice = CLinuxCommand::UnixPath(m_folder.Path("soffice"));
    int nExitCode = -1;
    std::string strOutput;
    ASSERT_TRUE(CLinuxCommand::Run("chmod +x \"$1\"", { strOffice }, 10000, nExitCode, strOutput));
    ASSERT_EQ(0, nExitCode) << strOutput;

    CProgramRun pdf("Velpra.exe", "\"" + strRtf + "\"", LogPath(), strOffice.c_str());
    EXPECT_EQ(1u, pdf.Wait()) << Log();
    EXPECT_TRUE(Contains(Log(), "Velpra.exe: Die Datei \"" + strRtf + "\" konnte nicht umgewandelt werden.")) << Log();
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(m_folder.Path("pos1.pdf").c_str()));
    // The folder was made, and got nothing moved into it.
    const std::string strMarker = CTestFolder::ReadFile(m_folder.Path("marker"));
    ASSERT_FALSE(strMarker.empty()) << "the stand-in made no folder";
    ASSERT_TRUE(CLinuxCommand::Run("ls -A \"$1\"; rmdir \"$1\"", { strMarker }, 10000, nExitCode, strOutput));
    EXPECT_EQ(0, nExitCode) << strOutput;
    EXPECT_EQ("", strOutput) << "moved into the folder";
}

TEST_F(ConverterProgramsTest, MissingSourceAndWrongCommandLinesAreRefused)
{
    const std::string strMissing = m_folder.Path("fehlt.rtf");
    CProgramRun missing("Velpra.exe", "\"" + strMissing + "\"", LogPath());
    EXPECT_EQ(1u, missing.Wait());
    EXPECT_TRUE(Contains(Log(), "Velpra.exe: Die Datei \"" + strMissing + "\" wurde nicht gefunden.\n")) << Log();

    CProgramRun none("Velunt.exe", "", LogPath());
    EXPECT_EQ(2u, none.Wait());
    CProgramRun two("Velpra.exe", "a.rtf b.rtf", LogPath());
    EXPECT_EQ(2u, two.Wait());
    EXPECT_TRUE(Contains(Log(), "Velunt.exe: Aufruf: Velunt.exe \"<Dokument.rtf>\"\n")) << Log();
}

}  // namespace
