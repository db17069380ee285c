#include "CSBGeoObjekt.h"

#include <afx.h>

void CSBGeoObjekt::ReadDouble(FILE* pFile, double& value)
{
    double d;
    if (fread(&d, sizeof(double), 1, pFile) == 1)
        value = d;
}

void CSBGeoObjekt::ReadDouble(CFile& file, double& value)
{
    double d;
    if (file.Read(&d, sizeof(double)) == sizeof(double))
        value = d;
}

void CSBGeoObjekt::WriteDouble(FILE* pFile, double value)
{
    fwrite(&value, sizeof(double), 1, pFile);
}

void CSBGeoObjekt::WriteDouble(CFile& file, double value)
{
    file.Write(&value, sizeof(double));
}

long long CSBGeoObjekt::GetBytesLeft(FILE* pFile)
{
    const long long pos = _ftelli64(pFile);
    if (pos < 0 || _fseeki64(pFile, 0, SEEK_END) != 0)
        return 0;
    const long long end = _ftelli64(pFile);
    _fseeki64(pFile, pos, SEEK_SET);
    return end > pos ? end - pos : 0;
}

long long CSBGeoObjekt::GetBytesLeft(CFile& file)
{
    const ULONGLONG pos = file.GetPosition();
    const ULONGLONG len = file.GetLength();
    return len > pos ? static_cast<long long>(len - pos) : 0;
}
