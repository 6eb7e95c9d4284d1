#include "memAPI2/conversion/Converters.h"

#include "memAPI2/conversion/FaderLawTables.h"

qint16 mem_upConvertFader00dB(qint32 value, qint32* result)
{
    if (value < 0 || value > 255)
        return -1;
    *result = UpConvertFader00dB[value];
    return 0;
}

qint16 mem_upConvertFader10dB(qint32 value, qint32* result)
{
    if (value < 0 || value > 255)
        return -1;
    *result = UpConvertFader10dB[value];
    return 0;
}

qint16 mem_downConvertFader00dB(qint32 value, qint32* result)
{
    if (value < 0 || value > 1023)
        return -1;
    *result = DownConvertFader00dB[value];
    return 0;
}

qint16 mem_downConvertFader10dB(qint32 value, qint32* result)
{
    if (value < 0 || value > 1023)
        return -1;
    *result = DownConvertFader10dB[value];
    return 0;
}

qint16 convertPlugInTarget(qint32 value, qint32* result)
{
    *result = value == 2 ? 0 : value;
    return 0;
}

qint16 noNeedToConvert(qint32 value, qint32* result)
{
    *result = value;
    return 0;
}
