/*
 * Collects the texts an enhanced metafile draws by walking its records in order. Each
 * wide-character text-output record has its characters converted to Windows-1252. Records of every
 * other type are skipped.
 */
#include "CMetafileProbe.h"

std::vector<std::string> CMetafileProbe::Texts(HENHMETAFILE hPicture)
{
    std::vector<std::string> texts;
    auto collect = [](HDC, HANDLETABLE*, const ENHMETARECORD* pRecord, int, LPARAM lParam) -> int {
        if (pRecord->iType == EMR_EXTTEXTOUTW) {
            const EMREXTTEXTOUTW* pText = reinterpret_cast<const EMREXTTEXTOUTW*>(pRecord);
            const WCHAR* pChars = reinterpret_cast<const WCHAR*>(reinterpret_cast<const BYTE*>(pRecord) +
                                                                 pText->emrtext.offString);
            char sz[512] = "";
            ::WideCharToMultiByte(1252, 0, pChars, static_cast<int>(pText->emrtext.nChars), sz, sizeof(sz) - 1,
                                  nullptr, nullptr);
            reinterpret_cast<std::vector<std::string>*>(lParam)->push_back(sz);
        }
        // Answering nonzero keeps the enumeration going through every record.
        return 1;
    };
    ::EnumEnhMetaFile(nullptr, hPicture, collect, &texts, nullptr);
    return texts;
}
