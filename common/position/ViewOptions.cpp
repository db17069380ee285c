/*
 * Gives each member of a new ViewOptions its starting value: 1 for every integer member of the
 * paired 2d/3d settings and of the skizzeresult group, and 1.0 for schriftgrad2d and
 * schriftgrad3d.
 */
#include "ViewOptions.h"

// No member is left uninitialised, so a default-constructed object is complete; code that wants a
// member at 0 must clear it after construction.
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
