#pragma once

// Whether the user named by the environment variable "TRXUSER" is the developer user (the
// setting "debugUser", compared without regard to case); it switches on developer logs.
bool IsDebugUser();
