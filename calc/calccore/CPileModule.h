#pragma once

#include <string>
#include <vector>

#include "CCalcError.h"
#include "WarningCauses.h"

class CResultCheck;
class CRtfDocument;

// RTF texts the plug-in hands to the output in the root's "rtfFiles" element; empty when absent.
struct CRtfFiles
{
    std::string strVarDef;         // variable sheet or sub-document
    std::string strGammaPsi;       // protocol of the partial and combination factors
    std::string strKombRegeln;     // protocol of the combination rules
    // What the position's calculation rests on besides its input, or what the document goes
    // without, a sentence each: the summary names them with the calculation's own warnings.
    std::vector<std::string> notes;
};

// What one pile module's library computes and writes; CCalcRoutine runs it inside the frame
// that every calculation and output routine shares.
class CPileModule
{
public:
    virtual ~CPileModule() = default;

    virtual std::string ProgramName() const = 0;                 // "Bohrpfahl horizontal"
    virtual const char* const* ExportFolders(int& nCount) const = 0;  // "desc" of its own export folders

    // Reads the input below the root and computes. Faults of the input are thrown as
    // CCalcError with the German message; the document is not changed.
    virtual void Compute(int hRoot) = 0;
    // After Compute: hands every result that is written to the check, named as the user knows
    // it; the check throws CCalcError for the first that is no finite number.
    virtual void CheckResults(const CResultCheck& check) const = 0;
    // After a successful Compute: what the user must know although the calculation is complete
    // (a proof that is not shown, loads that no combination holds, a precondition of the
    // proofs that is not met), in one text; empty where there is nothing.
    virtual std::string Warning() const { return std::string(); }
    // After a successful Compute with a warning: the parts of the input it is about, where it
    // names some (the load combinations for loads they leave out), each once.
    virtual std::vector<CCalcError::Source> WarningSources() const { return std::vector<CCalcError::Source>(); }
    // After a successful Compute with a warning: what it rests on, a cause per sentence of the
    // warning by its kind, in the order the warning names them.
    virtual std::vector<WarningCauseRecord> WarningCauses() const { return std::vector<WarningCauseRecord>(); }
    // After a successful Compute: the proofs that are not met, named as the result document's
    // summary names them.
    virtual std::vector<std::string> ProofsNotMet() const { return std::vector<std::string>(); }
    virtual int NodeCount() const = 0;
    virtual int ElementCount() const = 0;

    // After a successful Compute: the module's summary and curves below "result", its folders
    // below "exports", its chapters of the result document.
    virtual void WriteResults(int hResult) const = 0;
    virtual void WriteExports(int hExports) const = 0;
    virtual void WriteChapters(CRtfDocument& doc, const CRtfFiles& files) const = 0;
};
