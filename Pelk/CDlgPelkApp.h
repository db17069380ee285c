#pragma once

#include "CPlugInApp.h"

// The application object of the axially loaded pile's plug-in.
class CDlgPelkApp : public CPlugInApp
{
};
