#pragma once

// OLE data transfer: the clipboard and drag and drop.
#include "COleDataObject.h"
#include "COleDataSource.h"
#include "COleDropTarget.h"
