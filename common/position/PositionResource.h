#pragma once

// Resource ids of the position-data layer. Ids it invents lie in 22000-22999; the dialogs
// and controls below keep their fixed numbers.
#define IDD_SHORTINFO           508
#define IDC_SHORTINFO_TEXT      13368
