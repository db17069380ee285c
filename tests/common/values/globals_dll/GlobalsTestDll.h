#pragma once

// Resource ids of the start-up test module (tests: 30000-39999).
#define IDS_GLOBALSTEST_NAME 30100
