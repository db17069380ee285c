/*
 * High() returns whatever Low() returns, so it depends on the low header.
 */
#include "High.h"

#include "Low.h"

int High() { return Low(); }
