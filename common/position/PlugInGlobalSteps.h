#pragma once

// Steps of a plug-in's globals (CPlugInGlobals) that are not a global's own routines: the
// settings with the project folder chooser of the dialog layer, and the output of result
// documents by the dialog layer.
void BuildPlugInSettings();
void DestroyPlugInSettings();
void InstallPlugInDocumentOutput();
void RemovePlugInDocumentOutput();
// The profile catalogue, tracing its per-profile cache lookups for a debug user only.
void BuildPlugInStdProfile();
