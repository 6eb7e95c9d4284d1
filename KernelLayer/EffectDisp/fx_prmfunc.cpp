/*
 * Turns raw effect parameter values into short fixed-width display texts, and finds the sampling
 * rate that some of them depend on. fxPrmFunc picks a formatter by the record's display code,
 * while fxPrmFunc2 takes the one code that also needs the effect's other parameter values. Numbers
 * are printed as a magnitude, then fx_setDecimal makes room for the point, and sign and unit are
 * put in last; named choices are copied from string tables. These formatters write positions 0 to
 * 7 at most and add no closing 0, so the caller has to provide it. No state is kept between calls.
 */
#include "KernelLayer/EffectDisp/fx_prmfunc.h"

#include "KernelLayer/EffectDisp/data/FxDisplayStrings.h"
#include "KernelLayer/EffectDisp/data/FxTimeTables.h"
#include "memAPI2/CElement.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/effects/FxTypeNumbers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The unit starts right behind these characters, so this width and the fixed positions in putUnit
// have to change together.
constexpr int kWidth = 6;

// fx_FsToDim: rate class of the rate codes 0 to 3.
constexpr int kRateClass[4] = {1, 2, 4, 5};
// Indexed by the same code as kRateClass, so class 2 belongs to 48000, the fallback of both
// lookups.
constexpr int kRates[4] = {44100, 48000, 88200, 96000};

template <int N, int W>
constexpr int count(const char (&)[N][W])
{
  return N;
}

char* chars(signed char* text)
{
  return reinterpret_cast<char*>(text);
}

// Prints into the field from position at on, never past its end.
void put(signed char* text, int at, const char* format, int value)
{
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, format, value);
  for (int i = 0; buffer[i] != 0 && at + i < kFxTextSize - 1; ++i)
    text[at + i] = static_cast<signed char>(buffer[i]);
}

void putChars(signed char* text, int at, const char* s, int n)
{
  // Copies n characters without stopping at a 0, so the source must hold at least n of them.
  for (int i = 0; i < n && at + i < kFxTextSize - 1; ++i)
    text[at + i] = static_cast<signed char>(s[i]);
}

void putUnit(signed char* text, const FX_PRMCTL* record)
{
  text[6] = static_cast<signed char>(record->unit[0]);
  text[7] = static_cast<signed char>(record->unit[1]);
}

// "%6d" of the magnitude, the decimal point, and the sign at position 0: "-" for a negative
// number, "+" for a positive one when plus is asked.
void number(signed char* text, int n, int decimals, bool plus)
{
  // The magnitude is printed alone because the sign has its own place at position 0: -15 with 2
  // decimals becomes "    15", then "  0.15", then "- 0.15".
  put(text, 0, "%6d", n < 0 ? -n : n);
  fx_setDecimal(kWidth, decimals, text);
  if (n < 0)
    text[0] = '-';
  else if (plus && n > 0)
    text[0] = '+';
}

template <int N, int W>
quint32 copyString(const char (&table)[N][W], int value, signed char* text)
{
  // The check comes before the first write, so a bad value leaves the text intact. On success the
  // unit positions still keep what the caller had there.
  if (value < 0 || value >= N)
    return FxStatus::kNoPosition;
  putChars(text, 0, table[value], kWidth);
  return FxStatus::kOk;
}

void thru(signed char* text)
{
  // Eight characters cover the unit positions too, so no unit is left standing behind the word.
  putChars(text, 0, "  Thru  ", 8);
}

// A blank, 5 frequency characters and the unit.
template <int N>
quint32 frequency(const char (&table)[N][6], int entry, signed char* text, const FX_PRMCTL* record)
{
  // Callers add a shift to the value first, so the sum is what must lie inside the table.
  if (entry < 0 || entry >= N)
    return FxStatus::kNoPosition;
  text[0] = ' ';
  putChars(text, 1, table[entry], 5);
  putUnit(text, record);
  return FxStatus::kOk;
}

// 0 to 999 right-aligned in 3 characters (the digit table covers 0 to 255 only).
void threeDigits(char* out, int n)
{
  if (n >= 0 && n < int(std::size(fx_DEC_D))) {
    std::memcpy(out, fx_DEC_D[n], 3);
    return;
  }
  char buffer[16];
  // The remainder holds the result to three characters: 1234 gives 234.
  std::snprintf(buffer, sizeof buffer, "%3d", n % 1000);
  std::memcpy(out, buffer, 3);
}

int decimals(const FX_PRMCTL* record)
{
  return fxFormatDecimals(record->format);
}

int rateClass(CElement** elements)
{
  const int code = fx_rateCode(elements);
  return code >= 0 && code < 4 ? kRateClass[code] : 2;
}

quint32 gateLevel(int value, signed char* text, const FX_PRMCTL* record)
{
  if (value == 0) {
    putChars(text, 0, "   OFF  ", 8);
    return FxStatus::kOk;
  }
  // 1 reads -60, 61 reads 0 and 62 reads +1.
  number(text, value - 61, 0, true);
  putUnit(text, record);
  return FxStatus::kOk;
}

quint32 scaled(int n, int dec, bool sign, signed char* text, const FX_PRMCTL* record)
{
  // n is the shown value without its point: 1234 with dec 2 reads 12.34. The flag asks for the
  // plus only; a negative n gets its minus either way.
  number(text, n, dec, sign);
  putUnit(text, record);
  return FxStatus::kOk;
}

quint32 compressorLevel(int value, signed char* text, const FX_PRMCTL* record)
{
  if (value < 0 || value >= int(std::size(fx_sscmpLvlStr)))
    return FxStatus::kNoPosition;
  const int entry = fx_sscmpLvlStr[value];
  // Entry 200 is shown as a whole number without a sign; the entries before it are magnitudes that
  // get their minus below.
  if (value == 200)
    return scaled(entry, 0, false, text, record);
  // Below index 5 the entries count tenths, from there on hundredths: 1234 would read -123.4 or
  // -12.34.
  number(text, entry, value < 5 ? 1 : 2, false);
  text[0] = '-';
  putUnit(text, record);
  return FxStatus::kOk;
}

template <int N>
quint32 attack(const quint16 (&table)[N], int firstInHundredths, int value, signed char* text, const FX_PRMCTL* record)
{
  if (value < 0 || value >= N)
    return FxStatus::kNoPosition;
  // The table changes its scale at firstInHundredths: an entry of 250 reads 0.250 before that
  // index and 2.50 from it on.
  return scaled(table[value], value < firstInHundredths ? 3 : 2, false, text, record);
}

quint32 licensedRatio(int value, signed char* text, const FX_PRMCTL* record)
{
  if (value < 0 || value >= int(std::size(fx_60tkRatioStr)))
    return FxStatus::kNoPosition;
  // The infinite ratio is reported by the status alone; nothing is written, so the caller has to
  // supply the text.
  if (value == 120)
    return FxStatus::kInfiniteRatio;
  // The scale changes twice along the table: an entry of 150 reads 1.50 up to index 85, 15.0 up to
  // 114 and 150 above.
  return scaled(fx_60tkRatioStr[value], value <= 85 ? 2 : value <= 114 ? 1 : 0, false, text, record);
}

}  // namespace

int sprintf(signed char* text, const char* format, int value)
{
  // Cuts the text at eight characters and closes it with a 0. The result is the length before the
  // cut, so it can be larger than 8.
  return std::snprintf(chars(text), kFxTextSize, format, value);
}

int sprintf(signed char* text, const char* format)
{
  // Passing the text as an argument keeps a percent sign in it from being read as a conversion.
  return std::snprintf(chars(text), kFxTextSize, "%s", format);
}

void fx_setDecimal(int width, int decimals, signed char* text)
{
  if (width > kFxTextSize - 1)
    width = kFxTextSize - 1;
  // Without decimals no character moves; a minus among the digits is blanked, because the sign is
  // set separately.
  if (decimals <= 0) {
    for (int i = 0; i < width; ++i)
      if (text[i] == '-')
        text[i] = ' ';
    return;
  }
  // Width 6 with 2 decimals puts the point at position 3. The characters up to there move one
  // place left and the first is dropped, so position 0 must be blank beforehand.
  const int point = width - decimals - 1;
  // Five or more decimals in a width of 6 leave no room for a digit before the point, so the text
  // stays as it is.
  if (point < 1)
    return;
  for (int i = 0; i < point; ++i) {
    text[i] = text[i + 1];
    if (text[i] == '-')
      text[i] = ' ';
  }
  text[point] = '.';
  // Blanks around the point become zeros: 5 with 2 decimals is "   . 5" after the shift and ends
  // as "  0.05". The loop below can leave out the last position, since "%6d" always puts a digit
  // there.
  if (text[point - 1] == ' ')
    text[point - 1] = '0';
  for (int i = point + 1; i < width - 1; ++i)
    if (text[i] == ' ')
      text[i] = '0';
}

int fx_rateCode(CElement** elements)
{
  CElement* fs = elements ? elements[MemElem::kBackupCurrentFs] : nullptr;
  // A missing array or element gives code 0, which is 44100, whereas a code outside 0 to 3 makes
  // fx_sampleRate answer 48000.
  return fs ? fs->GetIndParam(0, Param::kBackupCurrentFs::kCurrentFs) : 0;
}

int fx_sampleRate(CElement** elements)
{
  const int code = fx_rateCode(elements);
  return code >= 0 && code < 4 ? kRates[code] : 48000;
}

bool fx_isHighRate(CElement** elements)
{
  // This bit is set in codes 2 and 3, the rates 88200 and 96000.
  return (fx_rateCode(elements) & 2) != 0;
}

bool fx_setHold(signed char* out, int value, CElement** elements)
{
  const int c = rateClass(elements);
  int t;
  if (value < 0)
    return false;
  // Three tables follow one another over values 0 to 51, 52 to 179 and 180 to 215, each indexed
  // from 0. The third is ten times coarser, and the factor 10 brings t back to the common scale.
  if (value < 52)
    t = fx_dyn_hld_dt[c][value];
  else if (value < 180)
    t = fx_dyn_hld_dt2[c][value - 52];
  else if (value < 216)
    t = 10 * fx_dyn_hld_dt3[c][value - 180];
  else
    return false;
  char s[6];
  // t counts hundredths of a millisecond. Looking up 100 plus a pair of digits gives that pair
  // with its leading zero: 205 takes "05" from entry 105 and reads 2.05m.
  if (t <= 999) {
    s[0] = fx_DEC_D[t / 100][2];
    s[1] = '.';
    s[2] = fx_DEC_D[100 + t % 100][1];
    s[3] = fx_DEC_D[100 + t % 100][2];
    s[4] = 'm';
  } else if (t <= 9999) {
    // 1234 reads 12.3m; the last digit is cut, not rounded.
    s[0] = fx_DEC_D[100 + t / 100][1];
    s[1] = fx_DEC_D[100 + t / 100][2];
    s[2] = '.';
    s[3] = fx_DEC_D[100 + t % 100][1];
    s[4] = 'm';
  } else if (t <= 99999) {
    s[0] = ' ';
    threeDigits(s + 1, t / 100);
    s[4] = 'm';
  } else {
    // From 100000 on the text is in seconds and has no m: 123456 reads 1.23.
    s[0] = ' ';
    s[1] = fx_DEC_D[(t / 100000) % 10][2];
    s[2] = '.';
    s[3] = fx_DEC_D[100 + (t % 100000) / 1000][1];
    s[4] = fx_DEC_D[100 + (t % 100000) / 1000][2];
  }
  for (int i = 0; i < 5; ++i)
    out[i] = static_cast<signed char>(s[i]);
  return true;
}

bool fx_setDecay(signed char* out, int value, CElement** elements)
{
  // The rows of the rate classes are equally long, so the first one gives the bound for all.
  if (value < 0 || value >= int(std::size(fx_dyn_decay[0])))
    return false;
  const int t = fx_dyn_decay[rateClass(elements)][value];
  char s[5];
  // t counts milliseconds in four characters: 123 reads 123m, 1234 reads 1.23 and 12345 reads
  // 12.3, with the surplus digits cut.
  if (t <= 999) {
    threeDigits(s, t);
    s[3] = 'm';
  } else if (t <= 9999) {
    s[0] = fx_DEC_D[t / 1000][2];
    s[1] = '.';
    s[2] = fx_DEC_D[100 + (t % 1000) / 10][1];
    s[3] = fx_DEC_D[100 + (t % 1000) / 10][2];
  } else {
    s[0] = fx_DEC_D[100 + (t / 1000) % 100][1];
    s[1] = fx_DEC_D[100 + (t / 1000) % 100][2];
    s[2] = '.';
    s[3] = fx_DEC_D[(t % 1000) / 100][2];
  }
  for (int i = 0; i < 4; ++i)
    out[i] = static_cast<signed char>(s[i]);
  return true;
}

quint32 eff_hld(int value, signed char* text, const FX_PRMCTL* record, CElement** elements)
{
  signed char s[5];
  // The characters go to a local buffer first, so a value outside the tables leaves the field
  // untouched.
  if (!fx_setHold(s, value, elements))
    return FxStatus::kNoPosition;
  text[0] = ' ';
  for (int i = 0; i < 5; ++i)
    text[1 + i] = s[i];
  putUnit(text, record);
  return FxStatus::kOk;
}

quint32 eff_dcy(int value, signed char* text, const FX_PRMCTL* record, CElement** elements)
{
  signed char s[4];
  if (!fx_setDecay(s, value, elements))
    return FxStatus::kNoPosition;
  text[0] = ' ';
  text[1] = ' ';
  for (int i = 0; i < 4; ++i)
    text[2 + i] = s[i];
  putUnit(text, record);
  return FxStatus::kOk;
}

quint32 sampleToMsec(int value, signed char* text, const FX_PRMCTL* record, CElement** elements)
{
  // Tenths of a millisecond, rounded to the nearest: 100 samples at 48000 Hz are 20.83 tenths,
  // which gives 21 and reads 2.1.
  const int tenths = int(std::trunc(value * 10000.0 / fx_sampleRate(elements) + 0.5));
  return scaled(tenths, 1, false, text, record);
}

quint32 eff_release90(int value, signed char* text, const FX_PRMCTL* record, CElement** elements)
{
  if (value < 0 || value >= int(std::size(release_sample90)))
    return FxStatus::kNoPosition;
  const int ms = int(std::trunc(release_sample90[value] * 1000.0 / fx_sampleRate(elements) + 0.5));
  return scaled(ms, decimals(record), false, text, record);
}

quint32 fx_sprevRT(int value, signed char* text, const FX_PRMCTL* record, FX_PRM* prm)
{
  // The type check also protects kBase below, which has one entry for each of the types 52 to 54.
  if (!prm || prm->fxType < FxType::kFirstZolan || prm->fxType > FxType::kLastZolan)
    return FxStatus::kNoType;
  if (value < 0 || value >= int(std::size(revtim)))
    return FxStatus::kNoPosition;
  static constexpr int kBase[3] = {30, 19, 15};
  // Each step of word 5 below the type's base shortens the time by 3.5 percent, and each step
  // above lengthens it by as much. For type 52 with word 5 at 28, k is 2 and the factor 0.931, so
  // a table time of 10 gives 93.
  const int k = kBase[prm->fxType - 52] - (prm->values[5] & 0xFF);
  const double factor = k > 0 ? std::pow(0.965, k) : std::pow(1.035, -k);
  const int t = int(std::trunc(revtim[value] * factor * 10.0 + 0.5));
  return scaled(t, decimals(record), false, text, record);
}

quint32 fxPrmFunc2(int value, signed char* text, const FX_PRMCTL* record, FX_PRM* prm, CElement**)
{
  if (!record || !text || record->code != 45)
    return FxStatus::kNoPosition;
  return fx_sprevRT(value, text, record, prm);
}

const quint16* fxNumberTable(int code, int* size)
{
  // Every path sets size, so the pointer must be valid even for a code without a table.
  switch (code) {
  case 0:
    *size = int(std::size(revtim));
    return revtim;
  case 55:
    *size = int(std::size(fx_sscmpRlsTimeStr));
    return fx_sscmpRlsTimeStr;
  case 67:
    *size = int(std::size(fx_60tkRlsTimeStr));
    return fx_60tkRlsTimeStr;
  default:
    *size = 0;
    return nullptr;
  }
}

// Each code stands for one pairing of table, shift, scale and sign. Only codes 4, 5, 28 and 49 use
// elements, because their texts depend on the sampling rate.
quint32 fxPrmFunc(int value, signed char* text, const FX_PRMCTL* record, CElement** elements)
{
  if (!record || !text)
    return FxStatus::kNoPosition;
  const int dec = decimals(record);
  switch (record->code) {
  case 1:
    return gateLevel(value, text, record);
  case 2:
    // The top raw value, max plus offset, has no frequency of its own and must be caught before
    // the lookup.
    if (value == record->max + record->offset) {
      thru(text);
      return FxStatus::kOk;
    }
    return frequency(fx_eq_freq_str, value + 20, text, record);
  case 3:
    if (value == 0) {
      thru(text);
      return FxStatus::kOk;
    }
    // Here the bottom value is Thru, so the frequencies start with value 1 at entry 5.
    return frequency(fx_eq_freq_str, value + 4, text, record);
  case 4:
    return eff_hld(value, text, record, elements);
  case 5:
    return eff_dcy(value, text, record, elements);
  case 6:
    return copyString(erstr, value, text);
  case 7:
    return copyString(eff_onoff, value, text);
  case 8:
    return scaled(value * 5, 2, false, text, record);
  case 9:
    return copyString(eff_wave, value, text);
  case 10:
    return frequency(fx_eq_freq_str, value + 32, text, record);
  case 11:
    return scaled(value * 5, dec, true, text, record);
  case 12:
    if (value < 0 || value >= count(fx_q_str_tbl))
      return FxStatus::kNoPosition;
    // The first character of each row is skipped, so a row needs at least seven.
    putChars(text, 0, fx_q_str_tbl[value] + 1, kWidth);
    putUnit(text, record);
    return FxStatus::kOk;
  case 13:
    return frequency(fx_eq_freq_str, value + 5, text, record);
  case 14:
    return frequency(fx_eq_freq_str, value + 20, text, record);
  case 15:
    // Steps of 5.625 rounded to two decimals: 1 gives 563 and reads 5.63, 64 gives 36000 and reads
    // 360.00.
    return scaled((value * 5625 + 5) / 10, 2, false, text, record);
  case 16:
    return copyString(stgstr, value, text);
  case 17:
    return copyString(dirstr1, value, text);
  case 18:
    return copyString(dirstr2, value, text);
  case 19:
    return copyString(panstrLR, value, text);
  case 20:
    return copyString(rotstr, value, text);
  case 21:
    return copyString(spdstr, value, text);
  case 22:
    return copyString(srcstr1, value, text);
  case 23:
    return copyString(srcstr2, value, text);
  case 24:
    return copyString(filtstr, value, text);
  case 25:
    return copyString(dststr, value, text);
  case 26:
    return copyString(ampstr, value, text);
  case 27:
    return frequency(fx_eq_freq_str, value + 10, text, record);
  case 28:
    return sampleToMsec(value, text, record, elements);
  case 29:
    return copyString(recmd, value, text);
  case 30:
    return copyString(plymd, value, text);
  case 31:
    return copyString(miditrg, value, text);
  case 32:
    return copyString(revtype, value, text);
  case 33:
    return copyString(panstrFR, value, text);
  case 34:
    return copyString(joystick, value, text);
  case 35:
    return copyString(srcstr3, value, text);
  case 36:
    return copyString(ratiostr, value, text);
  case 37:
    return copyString(keystr, value, text);
  case 38:
    return copyString(slopestr, value, text);
  case 39:
    return frequency(fx_eq_freq_str, value + 5, text, record);
  case 40:
    return copyString(cmpdstr, value, text);
  case 41:
    // 1 means off for this code, so it has to be caught before it would be printed as a number.
    if (value == 1) {
      putChars(text, 0, "   OFF  ", 8);
      return FxStatus::kOk;
    }
    return scaled(value, dec, true, text, record);
  case 42:
    if (value == 0) {
      thru(text);
      return FxStatus::kOk;
    }
    return frequency(fx_sreq_freq_str, value, text, record);
  case 43:
    if (value == record->max + record->offset) {
      thru(text);
      return FxStatus::kOk;
    }
    return frequency(fx_sreq_freq_str, value, text, record);
  case 44:
    return frequency(fx_sreq_freq_str, value, text, record);
  case 46:
    return copyString(hpf_str90, value, text);
  case 47:
    return copyString(lpf_str90, value, text);
  case 48:
    return copyString(ertype_str90, value, text);
  case 49:
    return eff_release90(value, text, record, elements);
  case 50:
    return copyString(rec_mode_str90, value, text);
  case 51:
    return copyString(pan_dir_str90, value, text);
  case 52:
    return compressorLevel(value, text, record);
  case 53:
    return copyString(fx_sscmpRatioStr, value, text);
  case 54:
    return attack(fx_sscmpAtckTimeStr, 105, value, text, record);
  case 56:
    return copyString(deckstr, value, text);
  case 57:
    // Steps of 0.05 with a sign: 3 reads 0.15 behind a plus, -3 the same behind a minus.
    return scaled(value * 5, 2, true, text, record);
  case 58:
    return copyString(tpspeedstr, value, text);
  case 59:
    return copyString(tpkindstr, value, text);
  case 60:
    return copyString(swteq_typestr1, value, text);
  case 61:
    return copyString(swteq_typestr2, value, text);
  case 62:
    return frequency(fx_eq_freq_str, value, text, record);
  case 63:
    return copyString(swteq_qstr, value, text);
  case 64:
    // Value 0 gives -600 and value 300 gives 0, in steps of 2; the record decides where the point
    // goes.
    return scaled(value * 2 - 600, dec, false, text, record);
  case 65:
    return copyString(fx_60tkKneeStr, value, text);
  case 66:
    return attack(fx_60tkAtkTimeStr, 214, value, text, record);
  case 68:
    return licensedRatio(value, text, record);
  case 69:
    // The same scale as code 64 with its zero at value 100.
    return scaled(value * 2 - 200, dec, false, text, record);
  default:
    return FxStatus::kNoPosition;  // 0, 45, 55, 67 are number tables; above 69 none
  }
}
