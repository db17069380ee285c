#pragma once

// What the sketches of a position show: per option a switch of the 2D and one of the 3D sketch
// (non-zero = on), the text scale of each sketch (1.0 = 100 %), and which result graphics go into
// the result document. The graph context menus show them; the view commands change them. A
// module's own view record derives from it and stores it with the module's elements.
struct ViewOptions
{
    // One sketch option of the graph menus: its index in a SketchMenuRequest, its menu id, its
    // menu text (German; the menus translate it) and its switch of the 2D and of the 3D sketch.
    struct SketchSwitch
    {
        int nIndex;
        long nId;
        const char* pszText;
        int ViewOptions::*p2D;
        int ViewOptions::*p3D;
    };
    // One result graphic: its menu text and its switch; the ids count from FIRST_RESULT_ID.
    struct ResultSwitch
    {
        const char* pszText;
        int ViewOptions::*pSwitch;
    };
    // Menu ids of the perspective (3D only) and text-scale entries.
    enum
    {
        ID_REMEMBER_PERSPECTIVE = 10,
        ID_RESTORE_PERSPECTIVE = 20,
        ID_TEXT_LARGER = 40,
        ID_TEXT_RESET = 50,
        ID_TEXT_SMALLER = 60,
    };
    enum
    {
        SKETCH_SWITCHES = 13,
        RESULT_SWITCHES = 19,
        FIRST_RESULT_ID = 1030,
        FIRST_RESULT_INDEX = 14,    // request index of the first result graphic
    };
    // The sketch options in menu order (dimension lines first); the result graphics by id.
    static const SketchSwitch kSketchSwitches[SKETCH_SWITCHES];
    static const ResultSwitch kResultSwitches[RESULT_SWITCHES];

    // All switches on, both text scales 1.0.
    ViewOptions();

    int bemassung2d, bemassung3d;       // dimension lines (menu id 30)
    int lasten2d, lasten3d;             // loads (100)
    int hlasten2d, hlasten3d;           // horizontal loads (110)
    int vlasten2d, vlasten3d;           // vertical loads (120)
    int zlasten2d, zlasten3d;           // additional loads (130)
    int auflager2d, auflager3d;         // supports (140)
    double schriftgrad2d, schriftgrad3d; // text scale (40 larger, 50 reset, 60 smaller)
    int skizze2d, skizze3d;             // sketch picture into the result document (150)
    int erdreich2d, erdreich3d;         // soil (160)
    int grundwasser2d, grundwasser3d;   // groundwater (80)
    int schichten2d, schichten3d;       // coloured soil layers (90)
    int koecherloch2d, koecherloch3d;   // socket hole (70)
    int querschnittsverst2d, querschnittsverst3d;   // cross-section strengthening (170)
    int fundtransparent2d, fundtransparent3d;       // transparent foundation (180)

    // Result graphics taken into the result document, menu ids 1030 to 1048 in this order.
    int skizzeresult_geom;
    int skizzeresult_bome;
    int skizzeresult_bewe;
    int skizzeresult_stue;
    int skizzeresult_gebr;
    int skizzeresult_stand;
    int skizzeresult_beme;
    int skizzeresult_spann_kopf;
    int skizzeresult_spann_fuss;
    int skizzeresult_spann_mitte;
    int skizzeresult_schub_kopf;
    int skizzeresult_schub_fuss;
    int skizzeresult_schub_mitte;
    int skizzeresult_druck_kopf;
    int skizzeresult_druck_fuss;
    int skizzeresult_druck_mitte;
    int skizzeresult_druck_zusatz;
    int skizzeresult_norm;
    int skizzeresult_auflast;
};
