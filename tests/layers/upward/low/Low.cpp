/*
 * Low() returns the result of High(), so this low source includes the high header.
 */
#include "Low.h"

#include "High.h"

int Low() { return High(); }
