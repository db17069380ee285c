/*
 * Builds the method tables of the 2D and 3D graph controls from static rows, parsing each row's
 * compact argument string into argument types once, on the first call of Graph2D or Graph3D.
 * Lookups by dispatch id or by name scan the list in row order and answer the first match.
 * By-reference entries carry the length rules that CVtCall::Decode later turns into element
 * counts, and that Format uses to print arrays, out markers or opaque markers.
 */
#include "CVtMethodTable.h"

#include <olectl.h>

#include <cstdlib>
#include <cstring>
#include <sstream>

namespace {

// Argument lists: s short, l long, c colour (long), f float, d double, b BOOL, t text,
// v VARIANT; a by-reference array is the element letter with '*' and its length: a number,
// "#k" (argument k is the count) or "#kxm" (m elements per count), "out" (written by the
// control) or "?" (a method that reads nothing through it).
const char* const kNone = "";

}  // namespace

// Keeps the rows' order; duplicate ids are not checked, and Find answers the first match.
template <size_t N>
CVtMethodTable::CVtMethodTable(const Row (&rows)[N])
{
    m_methods.reserve(N);
    for (const Row& row : rows)
        m_methods.push_back(VtMethod{ row.id, row.pszName, ParseArgs(row.pszArgs), row.vtResult });
}

std::vector<VtArgType> CVtMethodTable::ParseArgs(const char* pszArgs)
{
    std::vector<VtArgType> args;
    // Tokens are split on whitespace, so kNone gives an empty argument list.
    std::istringstream in(pszArgs);
    std::string token;
    while (in >> token) {
        // The defaults are: not a colour, fixed length 0, no count argument, one element per
        // count, and neither out nor opaque.
        VtArgType type = { VT_EMPTY, false, 0, -1, 1, false, false };
        switch (token[0]) {
        case 's': type.vt = VT_I2; break;
        case 'l': type.vt = VT_I4; break;
        case 'c': type.vt = VT_I4; type.bColour = true; break;
        case 'f': type.vt = VT_R4; break;
        case 'd': type.vt = VT_R8; break;
        case 'b': type.vt = VT_BOOL; break;
        case 't': type.vt = VT_BSTR; break;
        case 'v': type.vt = VT_VARIANT; break;
        // An unknown letter leaves VT_EMPTY, which Decode's exact type check matches only to an
        // empty argument.
        default: break;
        }
        if (token.size() > 1 && token[1] == '*') {
            // The element type is kept, so "f*3" becomes VT_BYREF | VT_R4.
            type.vt = static_cast<VARTYPE>(VT_BYREF | type.vt);
            const std::string length = token.substr(2);
            if (length == "out")
                type.bOut = true;
            else if (length == "?")
                type.bOpaque = true;
            else if (length[0] == '#') {
                char* pEnd = nullptr;
                type.nCountArg = static_cast<int>(std::strtol(length.c_str() + 1, &pEnd, 10));
                if (*pEnd == 'x')
                    type.nCountFactor = static_cast<int>(std::strtol(pEnd + 1, nullptr, 10));
            } else
                type.nFixed = std::atoi(length.c_str());
        }
        args.push_back(type);
    }
    return args;
}

// A linear search that answers null when the id is absent.
const VtMethod* CVtMethodTable::Find(DISPID id) const
{
    for (const VtMethod& method : m_methods)
        if (method.id == id)
            return &method;
    return nullptr;
}

const VtMethod* CVtMethodTable::Find(const char* pszName) const
{
    for (const VtMethod& method : m_methods)
        if (pszName != nullptr && _stricmp(method.name.c_str(), pszName) == 0)
            return &method;
    return nullptr;
}

// Each row gives the id, name, argument string and result type. DrawPolygon "l d*#0 d*#0" takes
// argument 0 as the count, and each array holds that many doubles. DISPID_ABOUTBOX comes from
// olectl.h.
const CVtMethodTable& CVtMethodTable::Graph2D()
{
    static const Row rows[] = {
        { 1, "Clear", kNone, VT_EMPTY },
        { 2, "SetAutoExtent", "b", VT_EMPTY },
        { 3, "DrawLine", "d d d d", VT_EMPTY },
        { 4, "Reserved4", "v v", VT_EMPTY },
        { 5, "DrawPolygon", "l d*#0 d*#0", VT_EMPTY },
        { 6, "DrawRectangle", "d d d d", VT_EMPTY },
        { 7, "DrawText", "d d d d t", VT_EMPTY },
        { 8, "Reserved8", "d d d s t", VT_EMPTY },
        { 9, "DrawTextLine", "d d d d d d t", VT_EMPTY },
        { 10, "Reserved10", "d d d d d s t", VT_EMPTY },
        { 11, "DrawDimension", "d d d d d d d d t s b s", VT_EMPTY },
        { 12, "Reserved12", "d d d d d d s d t s b s", VT_EMPTY },
        { 13, "Reserved13", "d d d d d d d d t s s", VT_EMPTY },
        { 14, "Reserved14", "d d d d d d s d t s s", VT_EMPTY },
        { 15, "Refresh", kNone, VT_EMPTY },
        { 16, "SetWindowRect", "s s s s", VT_EMPTY },
        { 17, "EnableSelection", "b", VT_EMPTY },
        { 18, "Reserved18", "l d d", VT_EMPTY },
        { 19, "Reserved19", "l l d d d d", VT_EMPTY },
        { 20, "Reserved20", "l l d d s s", VT_EMPTY },
        { 21, "SetObjectTag", "l l", VT_EMPTY },
        { 22, "DrawArrowText", "f f f f f t", VT_EMPTY },
        { 23, "DrawLoadBand", "f f f f f f f f t t", VT_EMPTY },
        { 24, "DrawArc", "d d d d d d", VT_EMPTY },
        { 25, "Reserved25", "d d s", VT_EMPTY },
        { 26, "Reserved26", "b", VT_EMPTY },
        { 27, "Reserved27", "l", VT_EMPTY },
        { 28, "Reserved28", "l", VT_EMPTY },
        { 29, "DrawMarker", "d d d", VT_EMPTY },
        { 30, "SetTitle", "t s s", VT_EMPTY },
        { 31, "GetTextWidth", "d t", VT_R8 },
        { 32, "Reserved32", "s t", VT_R8 },
        { 33, "Reserved33", "s t", VT_R8 },
        { 34, "ZoomWindow", "d d d d", VT_EMPTY },
        { 35, "SetPen", "c l l b", VT_EMPTY },
        { 36, "Reserved36", "d d d d l l", VT_EMPTY },
        { 37, "SetObjectColor", "l c l l", VT_EMPTY },
        { 38, "SaveAsEmf", "t", VT_EMPTY },
        { 39, "Reserved39", "d d d d d d", VT_EMPTY },
        { 40, "Reserved40", "d d d d d t", VT_EMPTY },
        { 41, "Reserved41", "l d*? d d l l", VT_EMPTY },
        { 42, "Reserved42", "l d*? d d l l t d d", VT_EMPTY },
        { 43, "Reserved43", "b l", VT_EMPTY },
        { 44, "Reserved44", "t", VT_EMPTY },
        { 45, "DrawArrowLine", "d d d d d d d b", VT_EMPTY },
        { 46, "Reserved46", "l d*? d d l", VT_EMPTY },
        { 47, "Reserved47", "d", VT_I4 },
        { 48, "Reserved48", "d l*?", VT_EMPTY },
        { 49, "Reserved49", kNone, VT_EMPTY },
        { 50, "Reserved50", "d l d*? d*?", VT_EMPTY },
        { 51, "GetWorldWindow", "d*out d*out d*out d*out", VT_EMPTY },
        { 52, "Reserved52", "b", VT_EMPTY },
        { 53, "AddMenuItem", "t l b b", VT_EMPTY },
        { 54, "Reserved54", "b b t b t", VT_EMPTY },
        { 55, "ZoomExtent", kNone, VT_EMPTY },
        { 56, "Reserved56", "t", VT_EMPTY },
        { 57, "Reserved57", "d d d d d t", VT_EMPTY },
        { DISPID_ABOUTBOX, "AboutBox", kNone, VT_EMPTY },
    };
    // Built on the first call; every later call answers the same table.
    static const CVtMethodTable table(rows);
    return table;
}

// Points travel as float triples: DrawLineStrip "s f*#0x3" with a short count of 4 reads 12
// floats, while AddProfile "l f*#0x2" reads x, y pairs. Out arrays such as GetViewState and
// GetTriangles carry no length.
const CVtMethodTable& CVtMethodTable::Graph3D()
{
    static const Row rows[] = {
        { 1, "UpdateScene", kNone, VT_EMPTY },
        { 2, "DrawLineStrip", "s f*#0x3", VT_EMPTY },
        { 3, "DrawPolygonPtr", "s f*#0x3 b", VT_EMPTY },
        { 4, "Reserved4", "f*? b b", VT_EMPTY },
        { 5, "AddProfile", "l f*#0x2", VT_I4 },
        { 6, "Extrude", "f*3 f*3 l l f", VT_EMPTY },
        { 7, "SetWindowRect", "s s s s", VT_EMPTY },
        { 8, "Reserved8", "s", VT_EMPTY },
        { 9, "Reserved9", "f*? t", VT_EMPTY },
        { 10, "Reserved10", "l f*? l f", VT_EMPTY },
        { 11, "DrawQuad", "f*3 f*3 f*3 f*3 b", VT_EMPTY },
        { 12, "SetBackground", "c", VT_EMPTY },
        { 13, "DrawText", "f*3 f*3 f f t", VT_EMPTY },
        { 14, "DrawLineLoad", "f*3 f*3 f*3 f f f l t t", VT_EMPTY },
        { 15, "DrawLoadArrows", "l f*#0x3 f*3 f f*#0 t", VT_EMPTY },
        { 16, "SetStyle", "c b t s f", VT_EMPTY },
        { 17, "DrawLabel", "f*3 t", VT_EMPTY },
        { 18, "DrawDimension", "f*3 f*3 f*3 f*3 t", VT_EMPTY },
        { 19, "Reserved19", "l b s f", VT_EMPTY },
        { 20, "Reserved20", "s t", VT_EMPTY },
        { 21, "Reserved21", "f*? f*? f t t t", VT_EMPTY },
        { 22, "DrawDirectionMarker", "f*3 f*3 f*3 f b", VT_EMPTY },
        { 23, "ShowAxes", "b b b", VT_EMPTY },
        { 24, "Reserved24", "l f*? l*? f*?", VT_EMPTY },
        { 25, "Reserved25", "l l*? f*? b", VT_EMPTY },
        { 26, "Reserved26", "l l*? f*?", VT_I4 },
        { 27, "Reserved27", "l f*? f f l l", VT_EMPTY },
        { 28, "Reserved28", "l d*? d d l l t d", VT_EMPTY },
        { 29, "Reserved29", "f*? t b", VT_EMPTY },
        { 30, "GetViewStateSize", kNone, VT_I4 },
        { 31, "GetViewState", "f*out", VT_EMPTY },
        { 32, "SetViewState", "f*8", VT_EMPTY },
        { 33, "SaveAsBitmap", "t", VT_EMPTY },
        { 34, "Reserved34", "f*? f*? f*? f*? b", VT_EMPTY },
        { 35, "Reserved35", "l b b", VT_EMPTY },
        { 36, "AddMenuItem", "t l b b", VT_EMPTY },
        { 37, "Reserved37", "f*? f*? f f", VT_EMPTY },
        { 38, "SetAxisLabels", "b t t t", VT_EMPTY },
        { 39, "Triangulate", "l f*#0x3", VT_I4 },
        { 40, "GetTriangles", "f*out", VT_I4 },
        { 41, "Reserved41", "f*? f*? f t b", VT_EMPTY },
        { 42, "Reserved42", "l l", VT_EMPTY },
        { 43, "Reserved43", "l*?", VT_I4 },
        { 44, "Reserved44", "l l*?", VT_EMPTY },
        { 45, "Reserved45", "l", VT_I4 },
        { DISPID_ABOUTBOX, "AboutBox", kNone, VT_EMPTY },
    };
    // Built once, like the 2D table, and shared by every caller.
    static const CVtMethodTable table(rows);
    return table;
}
