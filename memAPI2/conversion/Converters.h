// Converters of the conversion suites, also used by the device server for its linear/non-linear
// fader conversion. Each answers 0 with the new value, or -1 leaving it untouched.
#pragma once
#include <QtGlobal>

qint16 mem_upConvertFader00dB(qint32 value, qint32* result);
qint16 mem_upConvertFader10dB(qint32 value, qint32* result);
qint16 mem_downConvertFader00dB(qint32 value, qint32* result);
qint16 mem_downConvertFader10dB(qint32 value, qint32* result);
qint16 convertPlugInTarget(qint32 value, qint32* result);
qint16 noNeedToConvert(qint32 value, qint32* result);
