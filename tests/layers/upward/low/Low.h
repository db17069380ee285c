/*
 * Declares Low(); Low.cpp defines it to return the result of High().
 */
#pragma once

int Low();
