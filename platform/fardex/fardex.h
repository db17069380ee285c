// Fardex: the suite's profile-data library, loaded at run time. It turns the profile record of a
// cross section into the table of section values an engineer looks up.
//
// Input: a NORVIK document (any module's handle: all share norvik.dll) with root → "input" →
// "profile" → "fardex", holding the profile record: doubles "A", "Ito", "Itg", "Ayy", "Azz" (cm², cm⁴;
// all required) and "hs", "ts", "bo", "to", "bu", "tu" (cm; missing ones count 0), further
// attributes and "blech" children being ignored.
// Output: a new root child "result" (an older one is replaced) with doubles, in this order:
//   "A" cm², "Iy" = Ayy and "Iz" = Azz cm⁴, "Wy" = Iy / (h/2) and "Wz" = Iz / (max(bo, bu)/2) cm³
//   (0 without a height or width), "bo", "bu", "h" = hs + to + tu, "to", "tu", "s" = ts in mm,
//   "It" = Ito + Itg cm⁴, and the plastic values of S235 (fy = 23.5 kN/cm²) from the three plates
//   of an I (flanges bo × to and bu × tu, web hs × ts; fillets left out): "Mply", "Mplz" =
//   Wpl · fy / 100 kNm, "Npl" = A · fy kN, "Qply" = (bo·to + bu·tu) · fy/√3 and "Qplz" =
//   hs · ts · fy/√3 kN.
// Without the "fardex" element, or with a value that is missing where required, not finite or a
// negative size, no "result" is written and the call answers 0.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// 1 when "result" was written, else 0. The flag is ignored (callers pass 0).
int Fardex(int hDoc, int nFlag);

typedef int (*FARDEX_FUNC)(int hDoc, int nFlag);

#ifdef __cplusplus
}
#endif
