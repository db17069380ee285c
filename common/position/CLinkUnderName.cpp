/*
 * Records at construction whether a path holds a symbolic link to something, or a link that leads
 * nowhere, and after the caller's write checks whether a plain file now stands there, forming a
 * translated notice. TellReplaced shows that notice in an information box.
 */
#include "CLinkUnderName.h"

#include <afxwin.h>

#include <tervan.h>

#include "CFileReplacer.h"

namespace
{
// Texts, translation section "BaseData".
const char* const kTrApp = "TRX Eingabe";
const char* const kTrFile = "kalvon_i_common";
const char* const kTrSection = "BaseData";
const char* const kMsgLinkReplaced = "%s %s ersetzt eine symbolische Verknüpfung auf %s; diese Datei bleibt, wie sie war.";
const char* const kMsgNowhereReplaced = "%s %s ersetzt eine symbolische Verknüpfung, die ins Leere führte.";
}

CLinkUnderName::CLinkUnderName(const CString& strPath)
    : m_strPath(strPath), m_bLink(false), m_bLeadsNowhere(false)
{
    if (m_strPath.IsEmpty())
        return;
    // IsLink also fills m_strLeadsTo, which ReplacedText later puts into the notice.
    m_bLink = CFileReplacer::IsLink(m_strPath, &m_strLeadsTo);
    // LeadsNowhere is asked only when IsLink said no, so at most one of the two flags is set.
    m_bLeadsNowhere = !m_bLink && CFileReplacer::LeadsNowhere(m_strPath);
}

// Gives text only when a link was seen at construction and the path now exists, is not a directory
// and is no longer a link. A write that failed, or one that followed the link, yields "".
CString CLinkUnderName::ReplacedText(const char* pszWhat) const
{
    if (!m_bLink && !m_bLeadsNowhere)
        return CString();
    // A file of its own now, no link: the write took the link's place.
    const DWORD dwAttributes = ::GetFileAttributesA(m_strPath);
    std::string strLeadsTo;
    if (dwAttributes == INVALID_FILE_ATTRIBUTES || (dwAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ||
        CFileReplacer::IsLink(m_strPath, &strLeadsTo))
        return CString();
    CString strText;
    if (m_bLink)
        strText.Format(TERVAN_Translate(kTrApp, kTrFile, kTrSection, kMsgLinkReplaced), pszWhat, (LPCSTR)m_strPath,
                       m_strLeadsTo.c_str());
    else
        strText.Format(TERVAN_Translate(kTrApp, kTrFile, kTrSection, kMsgNowhereReplaced), pszWhat,
                       (LPCSTR)m_strPath);
    return strText;
}

// Nothing is shown when ReplacedText is empty.
void CLinkUnderName::TellReplaced(const char* pszWhat) const
{
    const CString strText = ReplacedText(pszWhat);
    if (!strText.IsEmpty())
        AfxMessageBox(strText, MB_OK | MB_ICONINFORMATION);
}
