/*
 * Reads and writes the sketch and view options of a pile position as attributes of one element.
 * The integer switches sit in four field tables, and ReadFields applies each field's own default
 * when its attribute is missing. ReadXml and WriteXml interleave these tables with the scalar
 * attributes in the same sequence, so attributes are written in the order they are read. The 3D
 * perspective is stored as a binary attribute of raw 32-bit floats. Reset rebuilds the record from
 * the constructor but keeps its element name.
 */
#include "PileViewOptions.h"

#include <norvik.h>

namespace
{
// The switches of the record in the file's order, with their document default.
struct IntField
{
    const char* pszName;
    int ViewOptions::*pMember;
    int nReadDefault;
};

const IntField kSketchFields[] = {
    { "bemassung2d", &ViewOptions::bemassung2d, 1 },  { "bemassung3d", &ViewOptions::bemassung3d, 1 },
    { "lasten2d", &ViewOptions::lasten2d, 1 },        { "lasten3d", &ViewOptions::lasten3d, 1 },
    { "hlasten2d", &ViewOptions::hlasten2d, 1 },      { "hlasten3d", &ViewOptions::hlasten3d, 1 },
    { "vlasten2d", &ViewOptions::vlasten2d, 1 },      { "vlasten3d", &ViewOptions::vlasten3d, 1 },
    { "zlasten2d", &ViewOptions::zlasten2d, 1 },      { "zlasten3d", &ViewOptions::zlasten3d, 1 },
    { "auflager2d", &ViewOptions::auflager2d, 1 },    { "auflager3d", &ViewOptions::auflager3d, 1 },
};

const IntField kPictureFields[] = {
    { "skizze2d", &ViewOptions::skizze2d, 1 }, { "skizze3d", &ViewOptions::skizze3d, 1 },
};

// The koecherloch and querschnittsverst pairs read as 0 when missing, the rest of this group as 1.
const IntField kSoilFields[] = {
    { "erdreich2d", &ViewOptions::erdreich2d, 1 },
    { "erdreich3d", &ViewOptions::erdreich3d, 1 },
    { "grundwasser2d", &ViewOptions::grundwasser2d, 1 },
    { "grundwasser3d", &ViewOptions::grundwasser3d, 1 },
    { "schichten2d", &ViewOptions::schichten2d, 1 },
    { "schichten3d", &ViewOptions::schichten3d, 1 },
    { "koecherloch2d", &ViewOptions::koecherloch2d, 0 },
    { "koecherloch3d", &ViewOptions::koecherloch3d, 0 },
    { "querschnittsverst2d", &ViewOptions::querschnittsverst2d, 0 },
    { "querschnittsverst3d", &ViewOptions::querschnittsverst3d, 0 },
    { "fundtransparent2d", &ViewOptions::fundtransparent2d, 1 },
    { "fundtransparent3d", &ViewOptions::fundtransparent3d, 1 },
};

// Every result graphic reads as 0 when its attribute is missing.
const IntField kResultFields[] = {
    { "skizzeresult_geom", &ViewOptions::skizzeresult_geom, 0 },
    { "skizzeresult_bome", &ViewOptions::skizzeresult_bome, 0 },
    { "skizzeresult_bewe", &ViewOptions::skizzeresult_bewe, 0 },
    { "skizzeresult_stue", &ViewOptions::skizzeresult_stue, 0 },
    { "skizzeresult_gebr", &ViewOptions::skizzeresult_gebr, 0 },
    { "skizzeresult_stand", &ViewOptions::skizzeresult_stand, 0 },
    { "skizzeresult_beme", &ViewOptions::skizzeresult_beme, 0 },
    { "skizzeresult_spann_kopf", &ViewOptions::skizzeresult_spann_kopf, 0 },
    { "skizzeresult_spann_fuss", &ViewOptions::skizzeresult_spann_fuss, 0 },
    { "skizzeresult_spann_mitte", &ViewOptions::skizzeresult_spann_mitte, 0 },
    { "skizzeresult_schub_kopf", &ViewOptions::skizzeresult_schub_kopf, 0 },
    { "skizzeresult_schub_fuss", &ViewOptions::skizzeresult_schub_fuss, 0 },
    { "skizzeresult_schub_mitte", &ViewOptions::skizzeresult_schub_mitte, 0 },
    { "skizzeresult_druck_kopf", &ViewOptions::skizzeresult_druck_kopf, 0 },
    { "skizzeresult_druck_fuss", &ViewOptions::skizzeresult_druck_fuss, 0 },
    { "skizzeresult_druck_mitte", &ViewOptions::skizzeresult_druck_mitte, 0 },
    { "skizzeresult_druck_zusatz", &ViewOptions::skizzeresult_druck_zusatz, 0 },
    { "skizzeresult_norm", &ViewOptions::skizzeresult_norm, 0 },
    { "skizzeresult_auflast", &ViewOptions::skizzeresult_auflast, 0 },
};

const char* const kPerspective = "perspektive3d";
const char* const kElementName = "steu";

// Taking the array by reference lets N be deduced, so each table is walked whole without a
// separate count.
template <size_t N>
void ReadFields(ViewOptions& options, int hSteu, const IntField (&fields)[N])
{
    for (const IntField& f : fields)
        options.*f.pMember = NORVIK_GetIntWithDefault(hSteu, f.pszName, f.nReadDefault, 1);
}

template <size_t N>
void WriteFields(const ViewOptions& options, int hSteu, const IntField (&fields)[N])
{
    for (const IntField& f : fields)
        NORVIK_SetInt(hSteu, f.pszName, options.*f.pMember);
}
}

// bLastfall3 starts at 0 here, while a missing attribute reads as 1.
PileViewOptions::PileViewOptions()
    : berart(0), lastfall(0), bLastfall3(0), ausgabesw(false), m_strElementName(kElementName)
{
}

void PileViewOptions::Reset()
{
    // Assigning a freshly constructed record resets every member, the ViewOptions base included.
    // The saved name is then put back, so an element name the caller set survives Reset.
    const CString strName = m_strElementName;
    *this = PileViewOptions();
    m_strElementName = strName;
}

void PileViewOptions::ReadXml(int hSteu)
{
    berart = NORVIK_GetInt(hSteu, "berart");
    lastfall = NORVIK_GetInt(hSteu, "lastfall");
    // A missing bLastfall3 reads as 1, unlike the constructor's 0.
    bLastfall3 = NORVIK_GetIntWithDefault(hSteu, "bLastfall3", 1, 1);
    ReadFields(*this, hSteu, kSketchFields);
    // A missing text scale reads as 1.0. A stored 0 or negative value is kept as read and is only
    // corrected by WriteXml with bFixTextScale.
    schriftgrad2d = NORVIK_GetDoubleWithDefault(hSteu, "schriftgrad2d", 1.0, 1);
    schriftgrad3d = NORVIK_GetDoubleWithDefault(hSteu, "schriftgrad3d", 1.0, 1);
    ReadFields(*this, hSteu, kPictureFields);
    skizze2d_datei = NORVIK_GetString(hSteu, "skizze2d_datei");
    skizze3d_datei = NORVIK_GetString(hSteu, "skizze3d_datei");
    ReadFields(*this, hSteu, kSoilFields);
    // Any nonzero stored value counts as on.
    ausgabesw = NORVIK_GetInt(hSteu, "ausgabesw") != 0;
    ReadFields(*this, hSteu, kResultFields);

    // The buffer takes every byte stored; only whole floats are kept.
    perspektive3d.clear();
    // The perspective was cleared just before, so a stored length below one float leaves it empty
    // rather than keeping the previous view.
    const int nBytes = NORVIK_GetBinDataLength(hSteu, kPerspective);
    if (nBytes >= static_cast<int>(sizeof(float))) {
        std::vector<char> bytes(static_cast<size_t>(nBytes));
        // The count actually read, not the stored length, sets the size. For example, 26 bytes
        // read give 6 floats, and the last 2 bytes are dropped.
        const int nRead = NORVIK_GetBinDataN(hSteu, kPerspective, bytes.data(), nBytes);
        if (nRead >= static_cast<int>(sizeof(float))) {
            perspektive3d.resize(static_cast<size_t>(nRead) / sizeof(float));
            // The bytes are copied as stored, so the floats are taken in the same machine byte
            // order WriteXml writes them in.
            memcpy(perspektive3d.data(), bytes.data(), perspektive3d.size() * sizeof(float));
        }
    }
}

void PileViewOptions::WriteXml(int hSteu, bool bFixTextScale)
{
    // The fix changes the record itself, not only what is written, which is why WriteXml is not
    // const.
    if (bFixTextScale) {
        if (schriftgrad2d <= 0.0)
            schriftgrad2d = 1.0;
        if (schriftgrad3d <= 0.0)
            schriftgrad3d = 1.0;
    }
    NORVIK_SetInt(hSteu, "berart", berart);
    NORVIK_SetInt(hSteu, "lastfall", lastfall);
    NORVIK_SetInt(hSteu, "bLastfall3", bLastfall3);
    WriteFields(*this, hSteu, kSketchFields);
    NORVIK_SetDouble(hSteu, "schriftgrad2d", schriftgrad2d);
    NORVIK_SetDouble(hSteu, "schriftgrad3d", schriftgrad3d);
    WriteFields(*this, hSteu, kPictureFields);
    NORVIK_SetString(hSteu, "skizze2d_datei", skizze2d_datei);
    NORVIK_SetString(hSteu, "skizze3d_datei", skizze3d_datei);
    WriteFields(*this, hSteu, kSoilFields);
    NORVIK_SetInt(hSteu, "ausgabesw", ausgabesw ? 1 : 0);
    WriteFields(*this, hSteu, kResultFields);
    // An empty perspective writes nothing, so an attribute already on the element is left in
    // place.
    if (!perspektive3d.empty()) {
        static_assert(sizeof(float) == 4, "perspektive3d holds 32-bit floats");
        // The byte count is the float count times 4; for example, 16 floats give 64 bytes.
        NORVIK_SetBinData(hSteu, kPerspective, static_cast<int>(perspektive3d.size() * sizeof(float)),
                          perspektive3d.data(), 0);
    }
}
