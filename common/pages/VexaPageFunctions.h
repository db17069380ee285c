#pragma once

// The dialogs of the variable sheet that the document editor page opens (value import and the
// take-over of a single value); installed by the module's start-up, removed at its end.
void InstallVexaPageFunctions();
void RemoveVexaPageFunctions();
