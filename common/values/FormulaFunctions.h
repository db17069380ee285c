#pragma once

#include <map>
#include <string>

// The functions a formula may call, one table per number of arguments, plus the angle unit
// and the random numbers they use. A name is in at most one table.

typedef double (*PFNFORMULAFUNCTION1)(double);
typedef double (*PFNFORMULAFUNCTION2)(double, double);
typedef double (*PFNFORMULAFUNCTION3)(double, double, double);

typedef std::map<std::string, PFNFORMULAFUNCTION1> FormulaFunctions1;
typedef std::map<std::string, PFNFORMULAFUNCTION2> FormulaFunctions2;
typedef std::map<std::string, PFNFORMULAFUNCTION3> FormulaFunctions3;

// Fill the tables; run once each at module start-up, in this order. Return 0.
int RegisterFormulaFunctions1();
int RegisterFormulaFunctions2();
int RegisterFormulaFunctions3();
// Empties the tables at unload.
void UnregisterFormulaFunctions();

// Function of that name, or null. A table not registered yet is filled on first use, so code
// running outside a module's start-up sequence (test programs) sees the same functions.
PFNFORMULAFUNCTION1 FindFormulaFunction1(const std::string& name);
PFNFORMULAFUNCTION2 FindFormulaFunction2(const std::string& name);
PFNFORMULAFUNCTION3 FindFormulaFunction3(const std::string& name);

// Seeds the run-time library's generator from the clock (seconds). Returns 0.
int SeedRandom();

// 0 radians, 1 degrees, 2 gon (any other value behaves like radians). Read from the registry
// on first use and kept until the module is unloaded.
int GetAngleUnit();
// The unit's name for a message: "Bogenmaß", "Grad", "Gon"; a number that names none as
// "Bogenmaß (angleUnit 7)", the unit it is calculated in.
std::string AngleUnitName(int nUnit);
// Read with the unit: what a formula whose function uses the unit is warned of where the
// setting's text names no unit ("1x", "2.5", "7": radians all the same), naming the setting and
// the text; empty where it names one, or is missing or empty (radians, the default).
const std::string& GetAngleUnitWarning();
// Whether the function of that name takes or gives an angle in the unit (sin, cos, tan, cot and
// their inverses; not the hyperbolic ones, "rad" and "grad").
bool UsesAngleUnit(const std::string& name);
// Whether a formula text (normalised, NormalizeFormula) calls such a function, whatever the
// setting: its name as a name of the text, a bracket after it (without one it is a variable).
bool CallsAngleFunction(const std::string& formula);

// 0 .. n-1 for n > 0, else 0.
int RandomBelow(int n);
// Random numbers drawn so far (by RandomBelow and the functions built on it): a calculation that
// drew one gives another value the next time.
unsigned long GetRandomDrawCount();
// True with p chances in 100: never for p < 1, always for p >= 100.
bool RandomPercent(int p);
// Sum of count throws of a die with the given number of faces (each 1 .. faces; a throw of a
// die with no faces counts 1); 0 for count <= 0. Saturates at INT_MAX.
int RollDice(int count, int faces);

// Truncates toward zero to a 32-bit integer; NaN and values outside the range give INT_MIN.
int TruncateToInt(double x);
