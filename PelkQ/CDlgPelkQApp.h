#pragma once

#include "CPlugInApp.h"

// The application object of the laterally loaded pile's plug-in.
class CDlgPelkQApp : public CPlugInApp
{
};
