#include "CLUDataObj.h"

CLUDataObj::CLUDataObj()
{
}
