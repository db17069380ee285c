/*
 * Holds built-in lookup tables and answers two kinds of queries from them. The angle lookup turns
 * the digits of a section name into a key, finds that key's leg widths in kAngleKeys and reads
 * each leg's hole and gauge lines from kLegGauges. The design-table lookup picks a row from the
 * size, by exact match in a size list or by thresholds per type2, and a column from type and kind.
 * It then reads one of three fixed tables or a step function, dividing most results by kDivisor.
 */
#include "DesignTables.h"

#include <cctype>

namespace {

// Hole diameter and gauge lines of one angle leg by its width (mm).
struct LegGauge
{
    int width;
    double hole;
    double line1;
    double line2;   // 0: one line only
};

// Searched linearly by exact width; a width not listed here (e.g. 85) makes FindLeg return null
// and the angle lookup answer zeros.
const LegGauge kLegGauges[] = {
    { 20, 4.3, 12, 0 },   { 25, 6.4, 15, 0 },   { 30, 8.4, 17, 0 },    { 35, 11, 18, 0 },
    { 40, 11, 22, 0 },    { 45, 13, 25, 0 },    { 50, 13, 30, 0 },     { 55, 17, 30, 0 },
    { 60, 17, 35, 0 },    { 65, 21, 35, 0 },    { 70, 21, 40, 0 },     { 75, 23, 40, 0 },
    { 80, 23, 45, 0 },    { 90, 25, 50, 0 },    { 100, 25, 55, 0 },    { 110, 25, 45, 75 },
    { 120, 25, 50, 80 },  { 130, 25, 50, 90 },  { 140, 28, 55, 90 },   { 150, 28, 60, 105 },
    { 160, 28, 60, 115 }, { 180, 28, 65, 135 }, { 200, 28, 65, 150 },  { 250, 28, 90, 165 },
};

// Keys of the table with their leg widths; legB 0 marks an equal-leg angle.
struct AngleKey
{
    long long key;
    int legA;
    int legB;
};

// Searched in this order, and the loop stops at the first entry whose key equals the digits read.
const AngleKey kAngleKeys[] = {
    { 203, 20, 0 },         { 253, 25, 0 },         { 254, 25, 0 },         { 303, 30, 0 },
    { 304, 30, 0 },         { 305, 30, 0 },         { 354, 35, 0 },         { 355, 35, 0 },
    { 404, 40, 0 },         { 405, 40, 0 },         { 454, 45, 0 },         { 455, 45, 0 },
    { 505, 50, 0 },         { 506, 50, 0 },         { 507, 50, 0 },         { 556, 55, 0 },
    { 605, 60, 0 },         { 606, 60, 0 },         { 608, 60, 0 },         { 657, 65, 0 },
    { 706, 70, 0 },         { 707, 70, 0 },         { 709, 70, 0 },         { 757, 75, 0 },
    { 758, 75, 0 },         { 806, 80, 0 },         { 808, 80, 0 },         { 907, 90, 0 },
    { 909, 90, 0 },         { 1008, 100, 0 },       { 8010, 80, 0 },        { 10010, 100, 0 },
    { 10012, 100, 0 },      { 11010, 110, 0 },      { 12010, 120, 0 },      { 12011, 120, 0 },
    { 12012, 120, 0 },      { 13012, 130, 0 },      { 14013, 140, 0 },      { 15012, 150, 0 },
    { 15014, 150, 0 },      { 15015, 150, 0 },      { 16015, 160, 0 },      { 16017, 160, 0 },
    { 18016, 180, 0 },      { 18018, 180, 0 },      { 20016, 200, 0 },      { 20018, 200, 0 },
    { 20020, 200, 0 },      { 20024, 200, 0 },      { 30203, 30, 20 },      { 30204, 30, 20 },
    { 40203, 40, 20 },      { 40204, 40, 20 },      { 40254, 40, 25 },      { 45303, 45, 30 },
    { 45304, 45, 30 },      { 45305, 45, 30 },      { 50304, 50, 30 },      { 50305, 50, 30 },
    { 50404, 50, 40 },      { 50405, 50, 40 },      { 60305, 60, 30 },      { 60405, 60, 40 },
    { 60406, 60, 40 },      { 60407, 60, 40 },      { 60507, 60, 50 },      { 65505, 65, 50 },
    { 65509, 65, 50 },      { 70506, 70, 50 },      { 75507, 75, 50 },      { 75509, 75, 50 },
    { 75555, 75, 55 },      { 75557, 75, 55 },      { 75559, 75, 55 },      { 80406, 80, 40 },
    { 80408, 80, 40 },      { 80607, 80, 60 },      { 80658, 80, 65 },      { 90606, 90, 60 },
    { 90608, 90, 60 },      { 100506, 100, 50 },    { 100508, 100, 50 },    { 100657, 100, 65 },
    { 100659, 100, 65 },    { 100757, 100, 75 },    { 100759, 100, 75 },    { 120808, 120, 80 },
    { 130658, 130, 65 },    { 150759, 150, 75 },    { 806510, 80, 65 },     { 1005010, 100, 50 },
    { 1006511, 100, 65 },   { 1007511, 100, 75 },   { 1208010, 120, 80 },   { 1208012, 120, 80 },
    { 1306510, 130, 65 },   { 1306512, 130, 65 },   { 1309012, 130, 90 },   { 1507511, 150, 75 },
    { 1608012, 160, 80 },   { 1809010, 180, 90 },   { 1809012, 180, 90 },   { 2509010, 250, 90 },
    { 2509012, 250, 90 },   { 2509014, 250, 90 },   { 2509016, 250, 90 },   { 15010010, 150, 100 },
    { 15010012, 150, 100 }, { 15010014, 150, 100 }, { 20010010, 200, 100 }, { 20010012, 200, 100 },
    { 20010014, 200, 100 },
};

// Returns a pointer into the static table, valid for the whole program run; null when no entry has
// that width.
const LegGauge* FindLeg(int width)
{
    for (const LegGauge& leg : kLegGauges)
        if (leg.width == width)
            return &leg;
    return nullptr;
}

// Design values by size row (family 9, variant 1); column 0 is 0 in every row. Rows without
// values are 0.
const double kTableFamily9[10][9] = {
    { 0, 0, 0, 0, 0, 0, 0, 0, 0 },
    { 0, 0, 0, 0, 0, 0, 0, 0, 0 },
    { 0, 0, 0, 0, 0, 0, 0, 0, 0 },
    { 0, 0, 0, 0, 0, 0, 0, 0, 0 },
    { 0, 0.8, 1.2, 1.6, 1.8, 1.9, 2.2, 0.9, 1.1 },
    { 0, 0, 0, 0, 0, 0, 0, 0, 0 },
    { 0, 0, 0, 0, 0, 0, 0, 0, 0 },
    { 0, 0, 0, 0, 0, 0, 0, 0, 0 },
    { 0, 0, 0, 0, 0, 0, 0, 0, 0 },
    { 0, 0, 0, 0, 4.5, 5.0, 0, 0, 0 },
};

// Values by type2 and size row and by kind column, before the division by 2.67.
const double kTableByKind[12][4] = {
    { 0.6, 1.5, 2.4, 3.6 },
    { 0, 0, 0, 0 },
    { 0, 0, 0, 0 },
    { 0, 0, 0, 0 },
    { 0, 0, 0, 0 },
    { 0, 0, 0, 0 },
    { 0, 0, 0, 0 },
    { 0, 0, 0, 0 },
    { 0, 0, 0, 0 },
    { 0, 0, 0, 0 },
    { 0, 0, 0, 0 },
    { 9.0, 13.5, 16.5, 21.0 },
};

// Values by size row and type/kind column, before the division by 2.67.
const double kTableBySize[12][9] = {
    { 0, 0, 0, 0, 0, 0, 0, 0, 0 },
    { 0, 1.2, 2.2, 2.5, 2.8, 0, 3.4, 2.2, 2.5 },
    { 0, 0, 0, 0, 0, 0, 0, 0, 0 },
    { 0, 0, 0, 0, 0, 0, 0, 0, 0 },
    { 0, 0, 0, 0, 0, 0, 0, 0, 0 },
    { 0, 0, 0, 0, 0, 0, 0, 0, 0 },
    { 0, 0, 0, 0, 0, 0, 0, 0, 0 },
    { 0, 0, 0, 0, 0, 0, 0, 0, 0 },
    { 0, 0, 5.6, 7.2, 9.4, 11.0, 11.6, 2.8, 3.4 },
    { 0, 0, 0, 0, 0, 0, 0, 0, 0 },
    { 0, 0, 0, 0, 0, 0, 0, 0, 0 },
    { 0, 0, 0, 0, 0, 0, 0, 0, 0 },
};

// Divisor of every non-family-9 branch; DesignTableValueRaw multiplies by the same literal.
const double kDivisor = 2.67;

// Returns a 1-based row so that row 0 of the tables indexed this way stays the all-zero answer for
// unlisted sizes. The size must equal a listed value exactly: in {4, 6, 8, ...}, 8 gives row 3 but
// 8.0001 gives 0.
int RowBySize(double size, const double* sizes, int count)
{
    for (int i = 0; i < count; ++i)
        if (size == sizes[i])
            return i + 1;
    return 0;
}

// Column of the size tables: type 0 with kind 0..4 -> 1..5, type 1 -> 6, type 2 with kind 0/1
// -> 7/8, else 0.
int ColumnByType(int type, int kind)
{
    if (type == 0 && kind >= 0 && kind <= 4)
        return kind + 1;
    if (type == 1)
        return 6;
    if (type == 2 && (kind == 0 || kind == 1))
        return kind + 7;
    return 0;
}

// Maps type2 to disjoint row ranges of kTableByKind: 0 uses row 1, 1 rows 2 to 3, 2 rows 4 to 6, 3
// rows 7 to 11. Row 0 answers sizes below the smallest threshold and unknown type2 values; e.g.
// type2 3 with size 12 gives row 8.
int RowByType2(int type2, double size)
{
    switch (type2) {
    case 0:
        return size >= 50 ? 1 : 0;
    case 1:
        return size >= 50 ? 3 : (size >= 20 ? 2 : 0);
    case 2:
        return size >= 100 ? 6 : (size >= 50 ? 5 : (size >= 20 ? 4 : 0));
    case 3:
        if (size >= 100)
            return 11;
        if (size >= 50)
            return 10;
        if (size >= 20)
            return 9;
        if (size >= 10)
            return 8;
        return size >= 5 ? 7 : 0;
    default:
        return 0;
    }
}

// Used instead of the table for type 1 when flag and variant 1 are set. The first bound reached
// wins, and sizes past the last bound take the final value; e.g. size 9 gives 5.0 with flag2 and
// 6.6 without.
double StepValue(double size, int flag2)
{
    if (flag2) {
        if (size <= 4) return 2.8;
        if (size <= 6) return 3.7;
        if (size <= 8) return 4.4;
        if (size <= 10) return 5.0;
        if (size <= 12) return 5.6;
        if (size <= 16) return 6.0;
        return 7.5;
    }
    if (size <= 2) return 1.8;
    if (size <= 4) return 3.4;
    if (size <= 6) return 4.7;
    if (size <= 8) return 6.2;
    if (size <= 10) return 6.6;
    if (size <= 12) return 6.9;
    if (size <= 16) return 8.5;
    if (size <= 20) return 10.0;
    return 11.6;
}

} // namespace

void LookupAngleHoleTable(const char* text, double* d1, double* d2, double* w1, double* w2, double* w3)
{
    // Every digit anywhere in the text is appended in order and all other characters are skipped,
    // so null or digit-free text leaves key 0, which no entry has. Past 1e11, further digits set
    // overflow instead of multiplying, which keeps key * 10 within long long and leads to the
    // all-zero answer.
    long long key = 0;
    bool overflow = false;
    for (const char* p = text; p && *p; ++p) {
        if (!isdigit(static_cast<unsigned char>(*p)))
            continue;
        if (key > 100000000000LL)
            overflow = true;
        else
            key = key * 10 + (*p - '0');
    }
    const LegGauge* a = nullptr;
    const LegGauge* b = nullptr;
    if (!overflow) {
        for (const AngleKey& entry : kAngleKeys) {
            if (entry.key == key) {
                a = FindLeg(entry.legA);
                // An equal-leg entry reuses the first width: key 1008 gives d1 = d2 = 25, w1 = 55,
                // w2 = 0, w3 = 55, while key 1005010 (100 and 50) gives d1 = 25, d2 = 13, w1 = 55,
                // w2 = 0, w3 = 30.
                b = FindLeg(entry.legB ? entry.legB : entry.legA);
                break;
            }
        }
    }
    // Every path writes all five outputs, so the caller never keeps values from an earlier call.
    if (!a || !b) {
        *d1 = *d2 = *w1 = *w2 = *w3 = 0.0;
        return;
    }
    *d1 = a->hole;
    *d2 = b->hole;
    *w1 = a->line1;
    *w2 = a->line2;
    *w3 = b->line1;
}

double LookupDesignTableValue(int family, int variant, double size, int type, int kind, int flag, int type2,
                              int flag2)
{
    // Family 9 is never divided by kDivisor. Variant 0 is linear in size over three ranges, e.g.
    // size 12 gives 0.32 * 12 = 3.84, while sizes between the ranges (such as 10 or 14.5) and
    // above 25 give 0.
    if (family == 9) {
        if (variant == 1) {
            static const double sizes[] = { 4, 6, 8, 12, 20, 28, 36, 48, 60 };
            // Only rows 4 and 9 of kTableFamily9 hold values, i.e. sizes 12 and 60; e.g. size 12,
            // type 0, kind 2 reads column 3, which is 1.6.
            const int row = RowBySize(size, sizes, 9);
            return kTableFamily9[row][ColumnByType(type, kind)];
        }
        if (variant == 0) {
            if (size >= 1 && size <= 9)
                return 0.35 * size;
            if (size >= 11 && size <= 13)
                return 0.32 * size;
            if (size >= 16 && size <= 25)
                return 0.3 * size;
        }
        return 0.0;
    }
    if (!flag) {
        // E.g. type2 3, size 150 and kind 2 read row 11, column 2: 16.5 / 2.67, about 6.18. A kind
        // outside 1 to 3 reads column 0, which is not zero in rows 0 and 11.
        const int row = RowByType2(type2, size);
        const int column = (kind >= 1 && kind <= 3) ? kind : 0;
        return kTableByKind[row][column] / kDivisor;
    }
    if (variant == 1) {
        static const double sizes[] = { 4, 6, 8, 10, 12, 16, 20, 28, 36, 48, 60 };
        // The row is computed first but only used for types other than 1; e.g. size 4 (row 1) with
        // type 0 and kind 1 (column 2) reads 2.2 / 2.67, about 0.82.
        const int row = RowBySize(size, sizes, 11);
        // Type 1 takes StepValue on the raw size, so any size gives a value here, listed or not.
        if (type == 1)
            return StepValue(size, flag2) / kDivisor;
        return kTableBySize[row][ColumnByType(type, kind)] / kDivisor;
    }
    // Variant 0 scales the size itself; any other variant gives 0.
    return variant == 0 ? size / kDivisor : 0.0;
}
