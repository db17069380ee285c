/*
 * Declares Low(), which High() in the high directory calls.
 */
#pragma once

int Low();
