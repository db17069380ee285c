#pragma once

// Resource ids of the document editor's window tests (39500-39599).
#define IDR_DOCWINDOWS_TEST_RTF 39500
