/*
 * Declares High(); High.cpp defines it to return the result of Low().
 */
#pragma once

int High();
