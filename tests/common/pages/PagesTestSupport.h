#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Tests of the shared pages: the settings object exists for the whole suite.
class CPagesTest : public testing::Test
{
public:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
};

// The folder of the source positions beside the test program ("pages_fixture").
std::string PagesFixtureFolder();

// Records the output library's calls ("BeginTable(2, 6.00, 10.00)", ...) for its lifetime.
class CQuarnelCalls
{
public:
    CQuarnelCalls();
    ~CQuarnelCalls();
    CQuarnelCalls(const CQuarnelCalls&) = delete;
    CQuarnelCalls& operator=(const CQuarnelCalls&) = delete;

    // The calls, one per line.
    std::string Text() const;
    const std::vector<std::string>& Calls() const { return m_calls; }

private:
    static void Record(const char* pszCall, void* pContext);
    std::vector<std::string> m_calls;
};

// Records the load-combination sessions' calls ("DefEinw(2, 1, 8, 0)", ...) for its lifetime.
class CTolvexCalls
{
public:
    CTolvexCalls();
    ~CTolvexCalls();
    CTolvexCalls(const CTolvexCalls&) = delete;
    CTolvexCalls& operator=(const CTolvexCalls&) = delete;

    // The calls that begin with one of the prefixes, one per line.
    std::string Text(std::initializer_list<const char*> prefixes) const;

private:
    static void Record(int hSession, const char* pszCall, void* pContext);
    std::vector<std::string> m_calls;
};
