/*
 * Turns engine error codes into the script's error numbers, and those numbers into German texts
 * for the user. MkErrorNumber takes the number from a control-facility code and otherwise looks
 * the code up among the dispatch errors. MkErrorText looks the number up in the text table and
 * marks syntax errors. The session chains the two, code to number and number to text, and an empty
 * text means the table has none.
 */
#include "MkErrorText.h"

namespace {

// One row of the text table; the first row with a matching number is used.
struct ErrorText
{
    long nNumber;
    const char* pszText;
};

// The engine leaves syntax errors without a description and describes run-time errors in
// English: the user reads these.
const ErrorText kTexts[] = {
    { 5, "Ungültiger Prozeduraufruf oder ungültiges Argument" },
    { 6, "Überlauf" },
    { 7, "Nicht genügend Arbeitsspeicher" },
    { 9, "Index außerhalb des gültigen Bereichs" },
    { 10, "Das Datenfeld ist fest oder vorübergehend gesperrt" },
    { 11, "Division durch Null" },
    { 13, "Typen unverträglich" },
    { 28, "Nicht genügend Stapelspeicher" },
    { 35, "Sub oder Function nicht definiert" },
    { 51, "Interner Fehler" },
    { 70, "Zugriff verweigert" },
    { 92, "For-Schleife nicht initialisiert" },
    { 94, "Unzulässige Verwendung von Null" },
    { 424, "Objekt erforderlich" },
    { 429, "Objekterstellung durch ActiveX-Komponente nicht möglich" },
    { 438, "Objekt unterstützt diese Eigenschaft oder Methode nicht" },
    { 450, "Falsche Anzahl an Argumenten oder ungültige Zuweisung an eine Eigenschaft" },
    { 451, "Objekt ist keine Auflistung" },
    { 500, "Variable ist nicht definiert" },
    { 501, "Zuweisung nicht zulässig" },
    { 1001, "Nicht genügend Arbeitsspeicher" },
    { 1002, "Syntaxfehler" },
    { 1003, "':' erwartet" },
    { 1005, "'(' erwartet" },
    { 1006, "')' erwartet" },
    { 1007, "']' erwartet" },
    { 1010, "Bezeichner erwartet" },
    { 1011, "'=' erwartet" },
    { 1012, "'If' erwartet" },
    { 1013, "'To' erwartet" },
    { 1014, "'End' erwartet" },
    { 1015, "'Function' erwartet" },
    { 1016, "'Sub' erwartet" },
    { 1017, "'Then' erwartet" },
    { 1018, "'Wend' erwartet" },
    { 1019, "'Loop' erwartet" },
    { 1020, "'Next' erwartet" },
    { 1021, "'Case' erwartet" },
    { 1022, "'Select' erwartet" },
    { 1023, "Ausdruck erwartet" },
    { 1024, "Anweisung erwartet" },
    { 1025, "Anweisungsende erwartet" },
    { 1026, "Ganzzahlige Konstante erwartet" },
    { 1027, "'While' oder 'Until' erwartet" },
    { 1028, "'While', 'Until' oder Anweisungsende erwartet" },
    { 1029, "'With' erwartet" },
    { 1030, "Bezeichner zu lang" },
    { 1031, "Ungültige Zahl" },
    { 1032, "Ungültiges Zeichen" },
    { 1033, "Nicht abgeschlossene Zeichenfolgenkonstante" },
    { 1037, "Ungültige Verwendung des Schlüsselworts 'Me'" },
    { 1038, "'Loop' ohne 'Do'" },
    { 1039, "Ungültige 'Exit'-Anweisung" },
    { 1040, "Ungültige Schleifenvariable von 'For'" },
    { 1041, "Name ist bereits definiert" },
    { 1042, "Muss die erste Anweisung der Zeile sein" },
    { 1044, "Beim Aufruf einer Sub sind keine Klammern erlaubt" },
    { 1045, "Literalkonstante erwartet" },
    { 1046, "'In' erwartet" },
    { 1047, "'Class' erwartet" },
    { 1048, "Muss innerhalb einer Klasse definiert werden" },
    { 1049, "'Let', 'Set' oder 'Get' erwartet" },
    { 1050, "'Property' erwartet" },
    { 1051, "Die Anzahl der Argumente muss in allen Eigenschaftsdeklarationen gleich sein" },
    { 1052, "Nur eine Standardeigenschaft oder -methode je Klasse erlaubt" },
    { 1053, "'Class_Initialize' und 'Class_Terminate' haben keine Argumente" },
    { 1057, "Eine 'Default'-Angabe muss auch 'Public' angeben" },
    { 1058, "'Default' ist nur für 'Property Get' erlaubt" },
};

// Errors of the dispatch layer and their script numbers.
struct DispatchError
{
    // The script numbers here are also rows of kTexts, so each of these codes gets a German text.
    HRESULT hr;
    long nNumber;
};
const DispatchError kDispatchErrors[] = {
    { DISP_E_DIVBYZERO, 11 },   { DISP_E_TYPEMISMATCH, 13 },   { DISP_E_OVERFLOW, 6 },
    { DISP_E_BADINDEX, 9 },     { DISP_E_UNKNOWNNAME, 438 },   { DISP_E_MEMBERNOTFOUND, 438 },
    { DISP_E_BADPARAMCOUNT, 450 }, { DISP_E_PARAMNOTOPTIONAL, 450 }, { E_OUTOFMEMORY, 7 },
};

} // namespace

long MkErrorNumber(HRESULT hr)
{
    // The low 16 bits of a control-facility code are the script number, so 0x800A01A8 gives 424.
    if (HRESULT_FACILITY(hr) == FACILITY_CONTROL)
        return HRESULT_CODE(hr);
    // Other codes must match a row exactly; two dispatch codes share 438, and two share 450.
    for (const DispatchError& entry : kDispatchErrors) {
        if (entry.hr == hr)
            return entry.nNumber;
    }
    // 0 has no row in kTexts, so its text is empty.
    return 0;
}

std::string MkErrorText(long nNumber)
{
    for (const ErrorText& entry : kTexts) {
        if (entry.nNumber == nNumber) {
            // 1001 (out of memory) and 1002 (the syntax error itself) get no prefix, while 1025
            // reads "Syntaxfehler: Anweisungsende erwartet".
            const bool bSyntax = nNumber > 1001 && nNumber < 1100;
            return bSyntax && nNumber != 1002 ? std::string("Syntaxfehler: ") + entry.pszText
                                              : std::string(entry.pszText);
        }
    }
    // An unknown number leaves the choice of text to the caller.
    return std::string();
}
