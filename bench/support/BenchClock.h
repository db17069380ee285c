#pragma once

// Seconds of the performance counter, for timing runs.
double BenchSeconds();
