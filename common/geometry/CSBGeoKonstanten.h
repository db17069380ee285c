#pragma once

class CSBPunkt;
class CSBGerade;
class CSBEbene;

// The kernel's fixed objects: zero point, null line, degenerate plane and the three
// coordinate planes through the origin. Built by the module's start-up sequence (Build) and
// destroyed at unload (Destroy); an accessor used before Build builds them on demand.
class CSBGeoKonstanten
{
public:
    static void Build();
    static void Destroy();

    static const CSBPunkt& Nullpunkt();
    static const CSBGerade& NullGerade();
    static const CSBEbene& NullEbene();
    static const CSBEbene& EbeneXY();
    static const CSBEbene& EbeneYZ();
    static const CSBEbene& EbeneZX();
};
