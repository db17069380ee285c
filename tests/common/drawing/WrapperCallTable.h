#pragma once

// A table of wrapper calls and the call-list line each must give on a recording double.

#include <gtest/gtest.h>

#include <functional>

#include "CVtDispatch.h"

template <class Wrapper>
struct WrapperCall
{
    std::function<void(Wrapper&)> call;
    const char* line;   // as the control writes it into its call list
};

// Every row is one call with exactly its line; the table has one row per method of the control.
template <class Wrapper, size_t N>
void ExpectOneCallEach(CVtDispatch& fake, Wrapper& wrapper, const WrapperCall<Wrapper> (&cases)[N])
{
    ASSERT_EQ(fake.Table().Methods().size(), N) << "one row per method of the control";
    for (const WrapperCall<Wrapper>& c : cases) {
        SCOPED_TRACE(c.line);
        fake.ClearCalls();
        c.call(wrapper);
        ASSERT_EQ(1u, fake.Calls().size());
        EXPECT_EQ(c.line, fake.Calls().front());
    }
}
