// DORN: the suite's cross-section library. Database files hold folders of profiles (projects);
// a section object holds one cross section and computes its values.
//
// Units and axes: every length is in cm (areas cm², second moments and torsion constants cm⁴,
// warping constant cm⁶), y to the right and z DOWNWARDS. A project keeps the coordinates it was
// stored with; a rolled I section has its top left corner at (0, 0), so its centroid is
// (b/2, h/2) and callers see their shift to the centroid at work.
//
// Handles are ints: databases and section objects count from 1; -1 is failure for every call
// that answers an int unless a call says otherwise. A bad handle, index, pointer or argument
// changes nothing and answers -1; no call throws or crashes.
//
// Database file (".vfx"): a NORVIK document of our own.
//   root ("format" = "DORN-VFX", "version" = 1)
//     folder ("name")                      nested to any depth (read up to 32 levels)
//       project ("name", "kind" = "rolledI", "h", "b", "tw", "tf", "r")
//       project ("name", "kind" = "wlines")
//         wline ("y1", "z1", "y2", "z2", "t1", "t2", "p1".."p4", "group", "groupKind", "param")
//   Projects may also stand in the root. Names are not empty, at most 259 characters and hold no
//   "\" (other members are skipped). A project with a size that is not finite, a negative or zero
//   thickness or an impossible shape is listed but cannot be loaded (DORN_DB_GetProject -1).
//
// Member paths: "" is the root folder; "\A", "\A\B" are folders; a project is "\name" (root)
// or "\A\B\name". The leading "\" may be left out. Names compare without regard to case.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// One point of a section's outline: code 0 starts a closed contour, 1 (or -1) ends a straight
// edge from the previous point, 2 / -2 marks the centre of a circular arc from the previous
// point to the next point, counter-clockwise (2) or clockwise (-2) for rising atan2(z, y).
// An arc centre is never the first or the last point.
typedef struct
{
    double y;
    double z;
    int nCode;
    int nPadding;
} DORN_DRAWPT;

// Values of the whole section, in the project's coordinates: A; Ito, Itg (It = Ito + Itg; Itg,
// the part of closed cells, is 0 here); the centroid y0, z0; Ayy = ∫z² dA (Iy), Ayz = ∫yz dA,
// Azz = ∫y² dA (Iz), all about the centroid; Ayw, Azw (0), Aww the warping constant (I shapes,
// else 0); phi the angle of the principal axes (radians); ym, zm the shear centre (I shapes,
// else the centroid); Byy, Bzz, Bww (0).
typedef struct
{
    double A, Ito, Itg, y0, z0, Ayy, Ayz, Azz, Ayw, Azw, Aww, phi, ym, zm, Byy, Bzz, Bww;
} DORN_GQS;

// Standard-section parameters of an I shape. Ptyp 0: rolled I (doubly symmetric, with root
// radii); Ptyp 1: welded I of three wall lines (flanges may differ). Reference points: top of
// the web @32, the centroid @48, bottom of the web @64, centre of the top flange @96, of the
// bottom flange @128.
typedef struct
{
    int nRule;              // 0
    int nPtyp;
    double hs;              // web height between the flanges
    double ts;              // web thickness
    double dReserved1;
    double p1y, p1z, p2y, p2z, p3y, p3z;
    double dReserved2;
    double bo;              // width of the top flange
    double poy, poz;
    double to;              // thickness of the top flange
    double bu;              // width of the bottom flange
    double puy, puz;
    double tu;              // thickness of the bottom flange
} DORN_SQS;

// Record of a part (Tqs) or of a plate of a part (Tqe), 24 doubles:
//   [0] A, [1] Iy (Ayy about the part's centroid), [2] top fibre zmin - z0 (negative),
//   [3] bottom fibre zmax - z0, [4] y0, [5] z0 (the centroid), [6] Iz, [7] Iyz,
//   [8] plate thickness, [9] plate length, [10] y1, [11] torsion constant,
//   [12] z1, [13] y2, [14] z2, [15]..[19] 0, [20]..[23] the plate's radii r0..r3.
typedef struct
{
    double d[24];
} DORN_RESULT;

enum
{
    DORN_RES_A = 0,
    DORN_RES_IY = 1,
    DORN_RES_TOP = 2,
    DORN_RES_BOTTOM = 3,
    DORN_RES_Y0 = 4,
    DORN_RES_Z0 = 5,
    DORN_RES_IZ = 6,
    DORN_RES_IYZ = 7,
    DORN_RES_T = 8,
    DORN_RES_LENGTH = 9,
    DORN_RES_Y1 = 10,
    DORN_RES_IT = 11,
    DORN_RES_Z1 = 12,
    DORN_RES_Y2 = 13,
    DORN_RES_Z2 = 14,
    DORN_RES_R0 = 20
};

// A wall line: a plate from (y1, z1) to (y2, z2) with the thicknesses t1, t2 at its ends; p1..p4
// are kept for the caller (welds, for one), not used in the values. The first byte of the lead
// is 0.
typedef struct
{
    unsigned char lead[8];
    double y1, z1, y2, z2, t1, t2, p1, p2, p3, p4;
} DORN_WLINE;

// The group of a wall line: a number and a kind, both the caller's.
typedef struct
{
    int nGroup;
    int nKind;
} DORN_WLINEGROUP;

// Modes of DORN_DB_Open.
enum
{
    DORN_OPEN_READ = 0,        // existing file, read only
    DORN_OPEN_CREATE = 1,      // a new, empty database (an existing file is replaced on saving)
    DORN_OPEN_WRITE = 2,       // existing file, for writing
    DORN_OPEN_ALWAYS = 3       // existing file for writing, else a new, empty database
};

// Databases. Open answers the handle or -1 (missing file for modes 0 and 2, a file that is not
// a well-formed database). Every handle of a path is a copy of its own: saving one does not
// change another.
int  DORN_DB_Open(const char* pszPath, int nMode);
int  DORN_DB_Close(int hDb);
// Members of a folder: the name into pszName (260 characters); -1 at the end or for a missing
// folder, 1 for a sub-folder, 0 for a project.
int  DORN_DB_GetFirstFolderMember(int hDb, const char* pszFolder, char* pszName);
int  DORN_DB_GetNextFolderMember(int hDb, char* pszName);
// The file path (260 characters); 0 or -1.
int  DORN_DB_GetFilePath(int hDb, char* pszPath);
// The first project of that name (depth first, in file order): its path into pszPath (260
// characters) and 1; 0 when there is none, -1 for a bad argument.
int  DORN_DB_FindFirstMember(int hDb, const char* pszName, char* pszPath);
// Loads a project into a section object: 0, or -1 (missing, unusable, bad object).
int  DORN_DB_GetProject(int hDb, const char* pszPath, int hObj);
// Write side (not for mode 0): 0 or -1. AddProject makes missing folders and replaces a project
// of the same name; SetProject changes an existing one only; MakeFolder makes the folder and
// its parents (0 when it exists). Save writes the whole database to pszPath, or to its own
// file for NULL; the file is replaced only once the new one is complete.
int  DORN_DB_DeleteProject(int hDb, const char* pszPath);
int  DORN_DB_AddProject(int hDb, const char* pszPath, int hObj);
int  DORN_DB_SetProject(int hDb, const char* pszPath, int hObj);
int  DORN_DB_MakeFolder(int hDb, const char* pszPath);
int  DORN_DB_Save(int hDb, const char* pszPath);

// Section objects. Create answers a new empty object or -1; Init empties it (the flag is
// ignored); Delete answers the object's own number, or -1 for an unknown one.
int  DORN_PRO_Create(void);
int  DORN_PRO_Init(int hObj, int nFlag);
int  DORN_PRO_Delete(int hObj);
// Computes the values; -1 for an empty or unusable section. Every change of the section
// (loading, Init, Move, a wall line) drops the values until the next Calculate.
int  DORN_PRO_Calculate(int hObj);
// Moves the section by (dy, dz) cm.
int  DORN_PRO_Move(int hObj, double dy, double dz);
// The outline. pPoints NULL: the count only. Otherwise *pCount is the room of pPoints; with too
// little room nothing is written, *pCount gets the count and the call answers -1. An empty
// section answers -1 with count 0. Needs no Calculate.
int  DORN_PRO_GetDrawingPoints(int hObj, DORN_DRAWPT* pPoints, int* pCount);
// Results (after Calculate): 0, or -1 with the record untouched. GetResultSqs is -1 for a
// section that is no I shape.
int  DORN_PRO_GetResultGqs(int hObj, DORN_GQS* pGqs);
int  DORN_PRO_GetResultSqs(int hObj, DORN_SQS* pSqs);
// Parts (1 for a calculated section, 0 before) and plates of a part: a rolled I has three
// plates (top flange, web with the radii r of its four fillets, bottom flange), a wall-line
// section one plate per wall line (radii 0).
int  DORN_PRO_GetnTqs(int hObj);
int  DORN_PRO_GetnTqe(int hObj, int nPart);
int  DORN_PRO_GetResultTqs(int hObj, int nPart, DORN_RESULT* pTqs);
int  DORN_PRO_GetResultTqe(int hObj, int nPart, int nPlate, DORN_RESULT* pTqe);
// Wall lines (sections of wall lines only; a rolled I has none). AddWLine answers the new index
// or -1 (not finite, a thickness not above 0, a line of length 0, a rolled I, too many lines).
// SetWLineGroup/SetWLineParam set wall lines nFrom..nTo.
int  DORN_PRO_GetnWLine(int hObj);
int  DORN_PRO_GetWLine(int hObj, int nIndex, DORN_WLINE* pLine);
int  DORN_PRO_AddWLine(int hObj, DORN_WLINE line);
int  DORN_PRO_GetWLineGroup(int hObj, int nIndex, DORN_WLINEGROUP* pGroup);
int  DORN_PRO_SetWLineGroup(int hObj, int nFrom, int nTo, DORN_WLINEGROUP* pGroup);
int  DORN_PRO_GetWLineParam(int hObj, int nIndex, double* pParam);
int  DORN_PRO_SetWLineParam(int hObj, int nFrom, int nTo, double dParam);

// Test support: a recorder called with each call as a line, such as
// "PRO_AddWLine(1, 0.0000, -20.0000, 0.0000, 20.0000, 1.0000, 1.0000, 0.5000, 0.5000, 0.5000, 0.5000, 0)"
// (handles and modes as integers, lengths with four decimals, texts quoted; the last number of a
// wall line is the first byte of its lead). NULL removes it.
typedef void (*DORN_TESTHOOK)(const char* pszCall, void* pContext);
void DORN_SetTestHook(DORN_TESTHOOK pfnHook, void* pContext);

#ifdef __cplusplus
}
#endif

#ifdef __cplusplus
static_assert(sizeof(DORN_DRAWPT) == 24, "drawing point record");
static_assert(sizeof(DORN_GQS) == 136, "Gqs record");
static_assert(sizeof(DORN_SQS) == 152, "Sqs record");
static_assert(sizeof(DORN_RESULT) == 192, "Tqs/Tqe record");
static_assert(sizeof(DORN_WLINE) == 88, "wall line record");
#endif
