#pragma once

#include <afx.h>

class CVexaSubData;

// What the document import asks of the editor page: the input values of a document read for
// insertion, written into its formulas. The page implements it.
class IVexaAskInputValues
{
public:
    // bAlways: ask even when the document's position is no template.
    virtual void AskInputValues(BOOL bAlways, CVexaSubData* pSub) = 0;

protected:
    ~IVexaAskInputValues() {}
};
