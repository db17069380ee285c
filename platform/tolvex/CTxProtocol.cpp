/*
 * Writes a session's two protocols as RTF. Rtf wraps the body that GammaPsi and KombRegeln build
 * with CRtfWriter in a fixed header and a closing brace. GammaPsi tabulates the partial factors
 * per proof and the psi of the code's variable categories, both read through the session so its
 * variables apply. KombRegeln lists the actions with their load cases, then the numbered
 * combinations with proof and rule. Each section opens with the title and code line from Title.
 */
#include "CTxProtocol.h"

#include "CTxSession.h"

#include <CRtfWriter.h>

#include <vector>

namespace {

// Texts of the protocols.
const char* const kTitleGammaPsi = "Teilsicherheits- und Kombinationsbeiwerte";
const char* const kTitleKombRegeln = "Kombinationsregeln";
const char* const kNorm = "Norm: ";
const char* const kNoGammaPsi = "Ohne Ausgabe der Teilsicherheits- und Kombinationsbeiwerte.";
const char* const kGammas = "Teilsicherheitsbeiwerte";
const char* const kPsis = "Kombinationsbeiwerte";
const char* const kNachweis = "Nachweis";
const char* const kKategorie = "Kategorie";
const char* const kEinwirkungen = "Einwirkungen";
const char* const kNr = "Nr.";
const char* const kLastgruppe = "Lastgruppe";
const char* const kLastfaelle = "Lastfälle";
const char* const kKombinationen = "Kombinationen";
const char* const kRegel = "Bildungsvorschrift";
const char* const kNoKombi = "Keine Kombinationen.";
const char* const kAlternativ = ", Alternativgruppe ";

// Greek letters as Unicode characters with a subscript (Wine's rich edit shows no Symbol font).
const char* const kGammaGInf = "\\u947?{\\sub G,inf}";
const char* const kGammaGSup = "\\u947?{\\sub G,sup}";
const char* const kGammaQ = "\\u947?{\\sub Q}";
const char* const kGammaA = "\\u947?{\\sub A}";
const char* const kPsi0 = "\\u968?{\\sub 0}";
const char* const kPsi1 = "\\u968?{\\sub 1}";
const char* const kPsi2 = "\\u968?{\\sub 2}";

// Opens the document with the font table and with page size and margins in twips; Rtf closes this
// group with the final brace.
const char* const kHeader = "{\\rtf1\\ansi\\ansicpg1252\\uc1\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n"
                            "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1134\\margb1134\r\n";

const char* const kTitle = "\\b\\fs28";
const char* const kHeading = "\\b\\fs22";
const char* const kBold = "\\b ";

// Session and table text goes through CRtfWriter::Escape; the Greek-letter and style constants
// already are RTF and are passed as they are.
std::string E(const std::string& str)
{
    return CRtfWriter::Escape(str);
}

void Title(CRtfWriter& rtf, const CTxSession& session, const char* pszTitle)
{
    rtf.AddParagraph(kTitle, E(pszTitle));
    rtf.AddParagraph("", E(std::string(kNorm) + session.Norm().Name()));
}

void GammaPsi(CRtfWriter& rtf, const CTxSession& session)
{
    Title(rtf, session, kTitleGammaPsi);
    if (session.NoGammaPsi()) {
        rtf.AddParagraph("", E(kNoGammaPsi));
        return;
    }
    const CTxNorm& norm = session.Norm();
    bool bAny = false;
    // When no proof is enabled, bAny stays false and the table shows every proof of the code
    // instead of none.
    for (int n = 0; n < norm.NumProofs(); ++n)
        bAny = bAny || session.Nachweis(n);

    rtf.AddParagraph(kHeading, E(kGammas));
    rtf.BeginTable({ 5.5, 2.5, 2.5, 2.5, 2.5 });
    for (const char* psz : { kNachweis, kGammaGInf, kGammaGSup, kGammaQ, kGammaA })
        rtf.AddCell(kBold + (psz == kNachweis ? E(psz) : std::string(psz)));
    for (int n = 0; n < norm.NumProofs(); ++n) {
        if (bAny && !session.Nachweis(n))
            continue;
        double g[2];
        double q[2];
        double a[2];
        session.GetGamma(0, n, g);
        session.GetGamma(1, n, q);
        // Kind 3 matches no branch of CTxNorm::Gamma, so the accidental column shows 1.00 for
        // every proof.
        session.GetGamma(3, n, a);
        rtf.AddCell(E(norm.GetProof(n)->pszName));
        // Favourable and unfavourable permanent factor, unfavourable variable factor (the
        // favourable one is 0 here) and the accidental factor.
        for (double d : { g[0], g[1], q[1], a[1] })
            rtf.AddCell(CTxKombi::FormatFactor(d));
    }
    rtf.EndTable();

    rtf.AddParagraph(kHeading, E(kPsis));
    rtf.BeginTable({ 9.0, 2.5, 2.5, 2.5 });
    for (const char* psz : { kKategorie, kPsi0, kPsi1, kPsi2 })
        rtf.AddCell(kBold + (psz == kKategorie ? E(psz) : std::string(psz)));
    // Only group 1's categories are listed; group 2 reads the same table, so its rows would repeat
    // these.
    for (int k = 0; k < norm.NumCategories(1); ++k) {
        double psi[3];
        session.GetPsi(1, k, psi);
        rtf.AddCell(E(norm.CategoryName(1, k)));
        for (double d : psi)
            rtf.AddCell(CTxKombi::FormatFactor(d));
    }
    rtf.EndTable();
}

void KombRegeln(CRtfWriter& rtf, const CTxSession& session)
{
    Title(rtf, session, kTitleKombRegeln);
    if (!session.Error().empty())
        rtf.AddParagraph(kBold, E(session.Error()));

    const CTxNorm& norm = session.Norm();
    rtf.AddParagraph(kHeading, E(kEinwirkungen));
    rtf.BeginTable({ 1.2, 6.0, 6.8, 3.0 });
    for (const char* psz : { kNr, kLastgruppe, kKategorie, kLastfaelle })
        rtf.AddCell(kBold + E(psz));
    for (const auto& entry : session.Einwirkungen()) {
        const CTxEinwirkung& einw = entry.second;
        std::string strLastfaelle;
        // Lastfaelle is a std::map ordered by load-case number, so each action's cases appear
        // ascending and comma-separated; an action without load cases gets an empty cell.
        for (const auto& lf : session.Lastfaelle()) {
            if (lf.second == entry.first)
                strLastfaelle += (strLastfaelle.empty() ? "" : ", ") + std::to_string(lf.first);
        }
        const char* pszKat = norm.CategoryName(einw.nGruppe, einw.nKat);
        rtf.AddCell(std::to_string(entry.first));
        rtf.AddCell(E(CTxNorm::GroupName(einw.nGruppe)));
        // A category outside the code's list is shown as category 0, as CTxEinwirkung defines it.
        std::string strKat = pszKat ? pszKat : norm.CategoryName(einw.nGruppe, 0);
        if (einw.nAlternativ > 0)
            strKat += kAlternativ + std::to_string(einw.nAlternativ);
        rtf.AddCell(E(strKat));
        // Holds only digits and ", ", so it is added unescaped.
        rtf.AddCell(strLastfaelle);
    }
    rtf.EndTable();

    rtf.AddParagraph(kHeading, E(kKombinationen));
    if (session.Kombis().empty()) {
        rtf.AddParagraph("", E(kNoKombi));
        return;
    }
    rtf.BeginTable({ 1.2, 5.3, 10.5 });
    for (const char* psz : { kNr, kNachweis, kRegel })
        rtf.AddCell(kBold + E(psz));
    int nNr = 0;
    for (const CTxKombi& kombi : session.Kombis()) {
        // Combinations are numbered from 1 in the session's order.
        rtf.AddCell(std::to_string(++nNr));
        rtf.AddCell(E(kombi.strArt));
        rtf.AddCell(E(kombi.strRegel));
    }
    rtf.EndTable();
}

} // namespace

std::string CTxProtocol::Rtf(const CTxSession& session, bool bGammaPsi, bool bKombRegeln)
{
    CRtfWriter rtf;
    if (bGammaPsi)
        GammaPsi(rtf, session);
    if (bKombRegeln)
        KombRegeln(rtf, session);
    return kHeader + rtf.Body() + "}\r\n";
}

bool CTxProtocol::Write(const CTxSession& session, bool bGammaPsi, bool bKombRegeln, const char* pszPath)
{
    return CRtfWriter::SaveFile(pszPath, Rtf(session, bGammaPsi, bKombRegeln));
}
