#pragma once

// Internet transfers over the system's internet functions: sessions, FTP and HTTP.
#include "AfxInetFunctions.h"
#include "CFtpConnection.h"
#include "CHttpConnection.h"
#include "CHttpFile.h"
#include "CInternetException.h"
#include "CInternetFile.h"
#include "CInternetSession.h"
