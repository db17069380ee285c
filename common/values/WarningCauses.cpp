/*
 * Maps WarningCause values to the names stored in "art" and records or queries cause elements
 * below a result element through the NORVIK_ calls. kCauseNames is the single table that both
 * lookups scan linearly. The Holds functions walk the result's "ursache" children and compare each
 * child's "art" text. AddWarningCause adds a child element with its kind and, for a record with
 * load cases, the blank-joined numbers, an optional limit state and the situations.
 */
#include "WarningCauses.h"

#include <string.h>

#include <string>

#include <norvik.h>

namespace
{
// Document names.
const char* const kCause = "ursache";
const char* const kKind = "art";
const char* const kLoadCases = "lastfaelle";
const char* const kLimitState = "grenzzustand";
const char* const kSituations = "situationen";

// A value missing from the table maps to "", and a name missing from it is not found.
const struct
{
    WarningCause cause;
    const char* pszName;
} kCauseNames[] = {
    { WarningCause::NotShown, "nicht_nachgewiesen" },
    { WarningCause::NoCombination, "keine_kombination" },
    { WarningCause::OnlyAccidental, "nur_aussergewoehnlich" },
    { WarningCause::OnlyFire, "nur_brand" },
    { WarningCause::OnlyEquilibrium, "nur_lagesicherheit" },
    { WarningCause::Precondition, "voraussetzung" },
    { WarningCause::ActionOfSimplifiedRules, "einwirkung_vereinfacht" },
    { WarningCause::ActionOfPosition, "einwirkung_position" },
    { WarningCause::NoAction, "ohne_einwirkung" },
    { WarningCause::RowDropped, "zeile_entfernt" },
    { WarningCause::LkNormOfDesignCode, "lastkombinationsnorm" },
    { WarningCause::NormOfControlPage, "bemessungsnorm" },
    { WarningCause::KeptValue, "wert_behalten" },
    { WarningCause::KeptLoads, "lasten_behalten" },
    { WarningCause::TextLeftOut, "text_ausgelassen" },
    { WarningCause::PictureLeftOut, "bild_ausgelassen" },
    { WarningCause::AngleInRadians, "winkel_bogenmass" },
};
}

const char* WarningCauseName(WarningCause cause)
{
    for (const auto& known : kCauseNames) {
        if (known.cause == cause)
            return known.pszName;
    }
    return "";
}

bool FindWarningCause(const char* pszName, WarningCause& cause)
{
    for (const auto& known : kCauseNames) {
        // A NULL name matches nothing, so the answer is false.
        if (pszName != NULL && strcmp(pszName, known.pszName) == 0) {
            cause = known.cause;
            return true;
        }
    }
    return false;
}

bool HoldsWarningCause(int hResult, WarningCause cause)
{
    const char* const pszName = WarningCauseName(cause);
    for (int h = NORVIK_FindFirstChild(hResult, kCause); h != 0; h = NORVIK_FindNextChild(h, kCause)) {
        const char* const pszKind = NORVIK_GetString(h, kKind);
        if (pszKind != NULL && strcmp(pszKind, pszName) == 0)
            return true;
    }
    return false;
}

bool HoldsOnlyWarningCause(int hResult, WarningCause cause)
{
    const char* const pszName = WarningCauseName(cause);
    bool bHolds = false;
    for (int h = NORVIK_FindFirstChild(hResult, kCause); h != 0; h = NORVIK_FindNextChild(h, kCause)) {
        const char* const pszKind = NORVIK_GetString(h, kKind);
        // With KeptValue as the kind, causes {KeptValue, KeptValue} give true and {KeptValue,
        // TextLeftOut} give false; a result with no causes gives false because bHolds never
        // becomes true.
        if (pszKind == NULL || strcmp(pszKind, pszName) != 0)
            return false;
        bHolds = true;
    }
    return bHolds;
}

bool IsCauseOfTheReading(WarningCause cause)
{
    return cause == WarningCause::RowDropped || cause == WarningCause::LkNormOfDesignCode ||
           cause == WarningCause::NormOfControlPage;
}

bool HoldsOnlyCausesOfTheReading(int hResult)
{
    bool bHolds = false;
    for (int h = NORVIK_FindFirstChild(hResult, kCause); h != 0; h = NORVIK_FindNextChild(h, kCause)) {
        WarningCause cause;
        // An "art" text that is not in the table counts as a cause outside the reading, so the
        // answer is false.
        if (!FindWarningCause(NORVIK_GetString(h, kKind), cause) || !IsCauseOfTheReading(cause))
            return false;
        bHolds = true;
    }
    return bHolds;
}

void AddWarningCause(int hResult, const WarningCauseRecord& record)
{
    if (hResult == 0)
        return;
    const char* const pszName = WarningCauseName(record.cause);
    // Duplicates are suppressed only for records without load cases; a record with load cases
    // always adds a new element.
    if (record.loadCases.empty() && HoldsWarningCause(hResult, record.cause))
        return;
    const int hCause = NORVIK_AddChildElement(hResult, kCause);
    NORVIK_SetString(hCause, kKind, pszName);
    // Without load cases, the limit state and situations are not written even when the record sets
    // them.
    if (record.loadCases.empty())
        return;
    std::string strCases;
    for (int nLoadCase : record.loadCases)
        strCases += (strCases.empty() ? "" : " ") + std::to_string(nLoadCase);
    NORVIK_SetString(hCause, kLoadCases, strCases.c_str());
    if (record.limitState != CauseLimitState::Every)
        NORVIK_SetString(hCause, kLimitState, record.limitState == CauseLimitState::Ultimate ? "GZT" : "GZG");
    std::string strSituations;
    for (const std::string& strSituation : record.situations)
        strSituations += (strSituations.empty() ? "" : " ") + strSituation;
    // The attribute is written only when the joined text is non-empty.
    if (!strSituations.empty())
        NORVIK_SetString(hCause, kSituations, strSituations.c_str());
}

void AddWarningCause(int hResult, WarningCause cause)
{
    // A bare cause carries no load cases, so recording it twice adds it once.
    AddWarningCause(hResult, WarningCauseRecord{ cause, {}, CauseLimitState::Every });
}
