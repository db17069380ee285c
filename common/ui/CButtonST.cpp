#include "CButtonST.h"

CButtonST::~CButtonST()
{
}
