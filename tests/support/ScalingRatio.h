#pragma once

#include <functional>

// How the cost of work grows with its size, measured in one run: the best of a few measures of
// the thread's processor time for the work on nLarge (4N when 0) divided by the best on N.
// Linear work gives about 4, quadratic work 16; a test compares the ratio, never a time.
double ScalingRatio(const std::function<void(int)>& work, int nSize, int nLarge = 0);

// The same of two kinds of work: the best of a few measures of the thread's processor time for
// the first divided by the best for the second.
double CostRatio(const std::function<void()>& first, const std::function<void()>& second);
