#pragma once

#include "dorn.h"

#include <vector>

// One cross section of the library: a rolled I given by its dimensions or a thin-walled
// section of wall lines, with its values once calculated. Lengths in cm, z downwards.
class CDnSection
{
public:
    enum Kind { KindEmpty, KindRolledI, KindWallLines };

    // Dimensions of a rolled I; the top left corner lies at (y, z).
    struct RolledI
    {
        double h, b, tw, tf, r, y, z;
    };

    // A wall line with its group and parameter.
    struct WallLine
    {
        DORN_WLINE line;
        DORN_WLINEGROUP group;
        double param;
    };

    enum { kMaxWallLines = 4096 };

    CDnSection();

    void Clear();
    Kind GetKind() const { return m_kind; }
    // False (nothing changed) for sizes that make no I section.
    bool SetRolledI(double h, double b, double tw, double tf, double r);
    const RolledI& GetRolledI() const { return m_rolled; }
    // The new index, or -1 (see DORN_PRO_AddWLine).
    int AddWallLine(const DORN_WLINE& line, const DORN_WLINEGROUP& group, double param);
    const std::vector<WallLine>& GetWallLines() const { return m_lines; }
    std::vector<WallLine>& WallLines() { return m_lines; }
    void Move(double dy, double dz);

    static bool IsUsableRolledI(double h, double b, double tw, double tf, double r);
    static bool IsUsableWallLine(const DORN_WLINE& line);

    // The outline; empty for an empty section.
    std::vector<DORN_DRAWPT> GetOutline() const;

    bool Calculate();
    bool IsCalculated() const { return m_bCalculated; }
    const DORN_GQS& GetGqs() const { return m_gqs; }
    // False for a section that is no I shape.
    bool GetSqs(DORN_SQS& sqs) const;
    const DORN_RESULT& GetPart() const { return m_part; }
    const std::vector<DORN_RESULT>& GetPlates() const { return m_plates; }

private:
    // A rectangle plate from (y1, z1) to (y2, z2) of thickness t.
    struct Plate
    {
        double y1, z1, y2, z2, t, radius;
    };

    void ClearValues();
    std::vector<Plate> GetPlatesOfShape() const;
    void CalculateRolledI();
    void CalculateWallLines();
    // Finds the web and the two flanges of three wall lines; false when they make no I.
    bool FindWeldedI(int& nWeb, int& nTop, int& nBottom) const;
    void SetIShapeValues(double yWeb, double zTop, double zBottom, double bo, double to, double bu,
                         double tu, double hs, double ts, int nPtyp);
    void FinishValues(double dTorsion);

    Kind m_kind;
    RolledI m_rolled;
    std::vector<WallLine> m_lines;

    bool m_bCalculated;
    bool m_bSqs;
    DORN_GQS m_gqs;
    DORN_SQS m_sqs;
    DORN_RESULT m_part;
    std::vector<DORN_RESULT> m_plates;
};
