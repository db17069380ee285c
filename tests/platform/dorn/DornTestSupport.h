#pragma once

#include <dorn.h>

#include <string>
#include <vector>

// Where the shipped databases lie: the installation folder above the library's own folder.
std::string InstallFolder();

// Records the library's calls while it lives.
class CDornCalls
{
public:
    CDornCalls();
    ~CDornCalls();
    CDornCalls(const CDornCalls&) = delete;
    CDornCalls& operator=(const CDornCalls&) = delete;

    const std::vector<std::string>& Lines() const { return m_lines; }
    void Clear() { m_lines.clear(); }

private:
    static void Record(const char* pszCall, void* pContext);
    std::vector<std::string> m_lines;
};

// A calculated section object of a shipped profile ("\IPE\IPE 200"); -1 when it cannot be made.
int LoadProfile(const std::string& strDatabase, const char* pszProject);

// Section values integrated over an outline (Green's theorem), the arcs cut into many chords:
// the hand check of the library's formulas.
struct OutlineValues
{
    double A, y0, z0, Iy, Iz;
};
OutlineValues IntegrateOutline(const std::vector<DORN_DRAWPT>& points);

std::vector<DORN_DRAWPT> DrawingPoints(int hObj);
