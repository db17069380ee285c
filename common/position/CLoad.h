#pragma once

#include <afx.h>
#include <afxtempl.h>

#include <vector>

#include "CDouble.h"

class CTRXParser;

// A list of load-case numbers, kept as text ("1,2,3") and as numbers.
struct LoadCaseList
{
    CString text;
    std::vector<int> numbers;

    // Numbers from the text: split at ",", each part read like C's atoi (blanks around parts
    // do not matter; a part without a leading number gives 0; a trailing comma adds nothing).
    void Parse();
    // Text from the numbers: "1,2,3"; empty for no numbers.
    void Format();
};

// One load on a member: type, node, direction, start and length, eccentricities and up to six
// values, the action it belongs to and its load cases. In this system loads come from the
// transfer of support reactions from other positions.
class CLoad
{
public:
    // Load types.
    enum
    {
        GLEICHLAST = 0,
        TRAPEZLAST = 1,
        DREIECKSLAST = 2,
        TRAPEZLAST2 = 3,
        TEMPERATUR = 4,
        ZWANGSVERFORMUNG = 5,
        LINIENMOMENT = 6,
        LINIENMOMENT_TRAPEZ = 7,
        EINZELLAST = 8,
        EINZELMOMENT = 9,
        EINZELLAST_MOMENT = 10,
        EIGENGEWICHT = 11,
        FLAECHENLAST = 12,
        LINIENLAST_MOMENT = 13,
        NUM_TYPES = 14
    };
    enum { NUM_VALUES = 6, NUM_DIRECTIONS = 3 };

    CLoad();
    CLoad(const CLoad& other);
    CLoad& operator=(const CLoad& other);
    virtual ~CLoad();

    // The attributes of the element (the caller names it; the load transfer uses "load").
    void ReadXml(int hElement);
    void WriteXml(int hElement);

    void ParseLoadCaseList() { LCGen.Parse(); }
    void FormatLoadCaseList() { LCGen.Format(); }

    // Formulas in the ten number fields are evaluated with that parser's variables.
    void SetParser(CTRXParser* pParser);
    // Start and end coordinate of the loaded stretch (m), with the node coordinates of the
    // member; FALSE, outputs untouched, for a node outside them or a type without extent.
    BOOL GetExtent(const std::vector<double>& nodes, double* pStart, double* pEnd) const;
    // The largest absolute value of the six values; 0 when all are 0.
    double GetMaxAbsValue() const;
    // The part of the load on the stretch from a to b (m) as out; a load that cannot be
    // split (self-weight, point loads) is reported and copied unchanged.
    void Split(CLoad& out, const std::vector<double>& nodes, double a, double b) const;

    // Value i (0 to 5): forces in x, y, z, then moments about x, y, z for a transferred load.
    CDouble& Val(int i);
    const CDouble& Val(int i) const;

    // Data, in declaration order.
    int lc;                 // action of the position the load belongs to
    int ltype;              // load type 0 to 13
    int node;               // node the offset is measured from
    int direction;          // 0 X, 1 Y, 2 Z
    BOOL bHasDirection;
    CDouble offset;         // m
    CDouble length;         // m
    CDouble ey;             // m
    CDouble ez;             // m
    CDouble val0, val1, val2, val3, val4, val5;
    LoadCaseList LCGen;
    CString desc;
};

// Translated names of a load type (0 to 13) and direction (0 to 2); empty outside the tables.
CString GetLoadTypeName(int nIndex);
CString GetLoadDirectionName(int nIndex);
