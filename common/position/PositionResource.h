#pragma once

// Resource ids of the position-data layer. Dialogs and controls use the numbers the system
// has always used for them.
#define IDD_SHORTINFO           508
#define IDC_SHORTINFO_TEXT      13368
