#pragma once

// Start-up step of a module's formula globals: the global default parser (emptied), the random
// generator seeded from the clock, then the one-, two- and three-argument function tables.
// For CModuleGlobals; the matching unload step is DestroyFormulaGlobals.
void BuildFormulaGlobals();
// Empties the function tables and the global parser.
void DestroyFormulaGlobals();
