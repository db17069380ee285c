/*
 * Each file operation wraps the file in a read or write CSBRecordStream and hands it to the
 * virtual ExchangeRecord, so one field list per class serves both directions and both file kinds.
 */
#include "CSBGeoObjekt.h"

void CSBGeoObjekt::ReadFromFile(FILE* pFile)
{
    CSBRecordStream stream(pFile, CSBRecordStream::read);
    ExchangeRecord(stream);
}

void CSBGeoObjekt::ReadFromCFile(CFile& file)
{
    CSBRecordStream stream(file, CSBRecordStream::read);
    ExchangeRecord(stream);
}

void CSBGeoObjekt::WriteToFile(FILE* pFile)
{
    CSBRecordStream stream(pFile, CSBRecordStream::write);
    ExchangeRecord(stream);
}

void CSBGeoObjekt::WriteToCFile(CFile& file)
{
    CSBRecordStream stream(file, CSBRecordStream::write);
    ExchangeRecord(stream);
}
