// The value tables of a device server: the sampling rate, the meter tables by table id, the
// display string tables and the display text of a parameter value. The server owns one, supplies
// the sampling-rate code (element 291 parameter 0, read under its lock), the selected effect unit
// and the effect display, and answers its value-table operations through it.
#pragma once

#include "KernelLayer/values/TableInformationEntry.h"

#include <QHash>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <functional>

class TValueTables {
public:
  using RateCodeSource = std::function<long()>;
  using EffectUnitSource = std::function<int()>;
  // Text (and picture) of an effect parameter value by effect unit and display position.
  using EffectDisplay = std::function<bool(int unit, int position, QString& text, QPixmap& picture, int value)>;

  // Registers the device's twelve meter tables, the fader laws' level texts (tables 5 and 15), the
  // channel name tables (37, 50 to 53), the console channel's value texts (4, 6 to 9, 11, 12, 90,
  // 91) and the gate's key-in sources (1000 to 1003, 1010 to 1013).
  TValueTables();

  void setRateCodeSource(RateCodeSource source) { m_rateCode = std::move(source); }
  void setEffectUnitSource(EffectUnitSource source) { m_effectUnit = std::move(source); }
  void setEffectDisplay(EffectDisplay display) { m_effectDisplay = std::move(display); }

  // Sampling rate of a rate code: 0 44.1, 1 48.0, 2 88.2, 3 96.0 kHz; 48.0 for any other code.
  static double frequencyForCode(long code);
  // The same in tenths of kHz (441, 480, 882, 960).
  static int frequencyTenthsForCode(long code);
  // The sampling rate in kHz from the rate source (48.0 without one).
  double frequency() const;

  void registerMeterTable(int id, const TMeterTableInformationEntry& entry);
  // The entries of the meter table, with maximum the index of its closing 0xFFFF; null with
  // maximum 0 for an unknown id.
  const unsigned short* meterTable(int id, int& maximum) const;

  // Display string tables are registered under their key: the table id, and for the delay tables
  // 6 and 7 the id times 1000 plus the sampling rate in tenths of kHz (6441 ... 7960).
  void registerStringTable(int key, const char* const* strings);
  int stringTableKey(int table) const;
  static int stringTableKey(int table, long rateCode);
  // The strings of the table id, or the pan table when none is registered.
  const char* const* stringTable(int id) const;
  // The string count of the table id; 0 for an id without a table of its own.
  int maxStringIndex(int id) const;
  // Every display text of the table; false when there is no table.
  bool stringTable(int id, QStringList& list) const;

  // The display text of a value: tables below -99 and above 4095 are effect display tables
  // (handed to the effect display), -10 to -1 the built-in formats, every other id a display
  // string table. Only the effect display fills the picture. Always true.
  bool getDisplayStringForValue(int channel, int table, QString& text, QPixmap& picture, int value,
                                unsigned long flags) const;

  // The string at an index of a table of count strings, kept inside the table: an index below 0 or
  // beyond the last string gives the last string, an empty table an empty text.
  static QString stringAt(const char* const* strings, int count, int index);

  // The effect display table's display position: -101 - table below 0, the low byte above.
  static int effectDisplayPosition(int table);
  static constexpr int kLastValueTable = 4095;  // the effect display tables lie past it
  static bool isEffectDisplayTable(int table) { return table < -99 || table > kLastValueTable; }

private:
  // Where an effect value is handed to the effect display. Until one is installed the text is
  // the fallback table's string at the value.
  bool handOverToEffectDisplay(int unit, int position, QString& text, QPixmap& picture, int value) const;
  long rateCode() const;

  QHash<int, TMeterTableInformationEntry> m_meterTables;
  QHash<int, TTableInformationEntry> m_stringTables;
  RateCodeSource m_rateCode;
  EffectUnitSource m_effectUnit;
  EffectDisplay m_effectDisplay;
};
