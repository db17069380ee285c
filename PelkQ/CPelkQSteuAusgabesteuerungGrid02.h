#pragma once

#include "CPelkQSteuAusgabesteuerungGrid01.h"

// The graphics of the result document, the sketches among them, as check boxes.
class CPelkQSteuAusgabesteuerungGrid02 : public CPelkQSteuAusgabesteuerungGrid01
{
public:
    CPelkQSteuAusgabesteuerungGrid02();
    virtual ~CPelkQSteuAusgabesteuerungGrid02();
};
