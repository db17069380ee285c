/*
 * Fills the menu tables of the view options and gives the constructor that switches everything on.
 * Each row binds a menu entry to pointers to members of ViewOptions. Menu and command code can
 * therefore read or flip a switch as options.*row.p2D or options.*row.p3D on any ViewOptions,
 * including a module's derived record, without naming the field. Sketch rows carry their request
 * index and menu id explicitly. The ids step by ten from 30 to 180 and leave 40 to 60 free for the
 * text-scale entries and 10 and 20 for the perspective ones. Result rows carry no id; their
 * position gives it.
 */
#include "ViewOptions.h"

// Menu texts, translated by the graph menus with the section "BaseData".
const ViewOptions::SketchSwitch ViewOptions::kSketchSwitches[SKETCH_SWITCHES] = {
    { 0, 30, "Bemaßung zeichnen", &ViewOptions::bemassung2d, &ViewOptions::bemassung3d },
    { 2, 70, "Köcherloch sichtbar", &ViewOptions::koecherloch2d, &ViewOptions::koecherloch3d },
    { 3, 80, "Grundwasser skizzieren", &ViewOptions::grundwasser2d, &ViewOptions::grundwasser3d },
    { 4, 90, "Schichten einfärben", &ViewOptions::schichten2d, &ViewOptions::schichten3d },
    { 5, 100, "Lasten einzeichnen", &ViewOptions::lasten2d, &ViewOptions::lasten3d },
    { 6, 110, "Horizontale Lasten einzeichnen", &ViewOptions::hlasten2d, &ViewOptions::hlasten3d },
    { 7, 120, "Vertikale Lasten einzeichnen", &ViewOptions::vlasten2d, &ViewOptions::vlasten3d },
    { 8, 130, "Zusatzlasten einzeichnen", &ViewOptions::zlasten2d, &ViewOptions::zlasten3d },
    { 9, 140, "Auflager einzeichnen", &ViewOptions::auflager2d, &ViewOptions::auflager3d },
    { 10, 150, "Skizze in Ausgabedokument übernehmen", &ViewOptions::skizze2d, &ViewOptions::skizze3d },
    { 11, 160, "Erdreich skizzieren", &ViewOptions::erdreich2d, &ViewOptions::erdreich3d },
    { 12, 170, "Querschnittsverstärkung einzeichnen", &ViewOptions::querschnittsverst2d,
      &ViewOptions::querschnittsverst3d },
    { 13, 180, "Fundament transparent zeichnen", &ViewOptions::fundtransparent2d,
      &ViewOptions::fundtransparent3d },
};

// A row's position is its id: row i has menu id FIRST_RESULT_ID + i, so the first row is 1030 and
// the nineteenth, the last, is 1048. Inserting a row mid-list renumbers every later graphic, so
// new rows go at the end and RESULT_SWITCHES grows with them. Too many initializers fail to
// compile. Rows left out would be zero-initialized, with a null text and a null member pointer.
const ViewOptions::ResultSwitch ViewOptions::kResultSwitches[RESULT_SWITCHES] = {
    { "Geometriegrafik in Ergebnisdokument übernehmen", &ViewOptions::skizzeresult_geom },
    { "Bodenbemessungsgrafik in Ergebnisdokument übernehmen", &ViewOptions::skizzeresult_bome },
    { "Bewehrungsgrafik in Ergebnisdokument übernehmen", &ViewOptions::skizzeresult_bewe },
    { "Stützengrafik in Ergebnisdokument übernehmen", &ViewOptions::skizzeresult_stue },
    { "Gebrauchstauglichkeitsgrafik in Ergebnisdokument übernehmen", &ViewOptions::skizzeresult_gebr },
    { "Standsicherheitgrafik in Ergebnisdokument übernehmen", &ViewOptions::skizzeresult_stand },
    { "Bemessungsgrafik in Ergebnisdokument übernehmen", &ViewOptions::skizzeresult_beme },
    { "Grafik für Spannung (Kopf) in Ergebnisdokument übernehmen", &ViewOptions::skizzeresult_spann_kopf },
    { "Grafik für Spannung (Fuß) in Ergebnisdokument übernehmen", &ViewOptions::skizzeresult_spann_fuss },
    { "Grafik für Spannung (Mitte) in Ergebnisdokument übernehmen", &ViewOptions::skizzeresult_spann_mitte },
    { "Grafik für Schub (Kopf) in Ergebnisdokument übernehmen", &ViewOptions::skizzeresult_schub_kopf },
    { "Grafik für Schub (Fuß) in Ergebnisdokument übernehmen", &ViewOptions::skizzeresult_schub_fuss },
    { "Grafik für Schub (Mitte) in Ergebnisdokument übernehmen", &ViewOptions::skizzeresult_schub_mitte },
    { "Grafik für Druck (Kopf) in Ergebnisdokument übernehmen", &ViewOptions::skizzeresult_druck_kopf },
    { "Grafik für Druck (Fuß) in Ergebnisdokument übernehmen", &ViewOptions::skizzeresult_druck_fuss },
    { "Grafik für Druck (Mitte) in Ergebnisdokument übernehmen", &ViewOptions::skizzeresult_druck_mitte },
    { "Grafik für Druck (Zusatz) in Ergebnisdokument übernehmen", &ViewOptions::skizzeresult_druck_zusatz },
    { "Normalkraftgrafik in Ergebnisdokument übernehmen", &ViewOptions::skizzeresult_norm },
    { "Auflastgrafik in Ergebnisdokument übernehmen", &ViewOptions::skizzeresult_auflast },
};

// Every int switch starts at 1 and both text scales at 1.0, so a default record shows everything
// and takes every graphic into the result document. The list follows the declaration order of the
// members. A switch added to the header but not to this list is left uninitialized.
ViewOptions::ViewOptions()
    : bemassung2d(1), bemassung3d(1), lasten2d(1), lasten3d(1), hlasten2d(1), hlasten3d(1),
      vlasten2d(1), vlasten3d(1), zlasten2d(1), zlasten3d(1), auflager2d(1), auflager3d(1),
      schriftgrad2d(1.0), schriftgrad3d(1.0), skizze2d(1), skizze3d(1), erdreich2d(1), erdreich3d(1),
      grundwasser2d(1), grundwasser3d(1), schichten2d(1), schichten3d(1), koecherloch2d(1),
      koecherloch3d(1), querschnittsverst2d(1), querschnittsverst3d(1), fundtransparent2d(1),
      fundtransparent3d(1), skizzeresult_geom(1), skizzeresult_bome(1), skizzeresult_bewe(1),
      skizzeresult_stue(1), skizzeresult_gebr(1), skizzeresult_stand(1), skizzeresult_beme(1),
      skizzeresult_spann_kopf(1), skizzeresult_spann_fuss(1), skizzeresult_spann_mitte(1),
      skizzeresult_schub_kopf(1), skizzeresult_schub_fuss(1), skizzeresult_schub_mitte(1),
      skizzeresult_druck_kopf(1), skizzeresult_druck_fuss(1), skizzeresult_druck_mitte(1),
      skizzeresult_druck_zusatz(1), skizzeresult_norm(1), skizzeresult_auflast(1)
{
}
