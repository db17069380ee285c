/*
 * Declares High(), which Low() in the low directory calls.
 */
#pragma once

int High();
