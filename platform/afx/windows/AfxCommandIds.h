#pragma once

// Standard command and string ids of the class library's applications.
#define ID_EDIT_COPY 0xE122         // 57634
#define ID_EDIT_CUT 0xE123          // 57635
#define ID_EDIT_PASTE 0xE125        // 57637
#define ID_EDIT_SELECT_ALL 0xE12A   // 57642

#define AFX_IDS_APP_TITLE 0xE000    // the application's title in its string table
