#pragma once

// Collection templates.
#include "afx.h"

#include "AfxTemplateHelpers.h"
#include "CArray.h"
#include "CList.h"
#include "CMap.h"
#include "CTypedPtrArray.h"
