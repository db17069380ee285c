/*
 * Initialises every member in declaration order; valueText falls back to FormatDouble(dValue, 2)
 * when the text is empty.
 */
#include "DiagramLabel.h"

#include "NumberHelpers.h"

DiagramLabel::DiagramLabel(int nA, int nB, int nC, const CString& strCaption, double dValue, const CString& strText)
    : a(nA), b(nB), c(nC), caption(strCaption), value(dValue),
      valueText(strText.IsEmpty() ? FormatDouble(dValue, 2) : strText)
{
}
