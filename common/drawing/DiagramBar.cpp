/*
 * Builds the bar by aggregate initialisation, so the arguments must stay in the declaration order
 * of DiagramBar's fields.
 */
#include "DiagramBar.h"

#include "NumberHelpers.h"

DiagramBar MakeDiagramBar(COLORREF barColour, COLORREF secondColour, const CString& caption, double value,
                          const CString& text, const CString& extraText)
{
    return DiagramBar{ barColour, secondColour, caption, value, text.IsEmpty() ? FormatDouble(value, 2) : text,
                       extraText };
}
