// EQ values by step. Q: the bells widen with the step (the curve's band shapes, row 0 the
// narrowest), from Q 10 to Q 0.10 in the usual preferred numbers, then the four filter types the
// curve draws for steps 41 to 44. Frequency: 21.2 Hz to 20.0 kHz in 127 equal ratios (the curve's
// 128-step frequency grid).
#include "KernelLayer/values/data/EqValueTextData.h"

// clang-format off
const char* const kEqQTexts[kNumEqQTexts + 1] = {
    "10.0", "9.0", "8.0", "7.0", "6.3", "5.6", "5.0", "4.5", "4.0",
    "3.5", "3.2", "2.8", "2.5", "2.2", "2.0", "1.8", "1.6", "1.4",
    "1.2", "1.1", "1.0", "0.90", "0.80", "0.70", "0.63", "0.56", "0.50",
    "0.45", "0.40", "0.35", "0.32", "0.28", "0.25", "0.22", "0.20", "0.18",
    "0.16", "0.14", "0.12", "0.11", "0.10", "L.SHF", "H.SHF", "LPF", "HPF",
    nullptr,
};

const char* const kEqFrequencyTexts[kNumEqFrequencyTexts + 1] = {
    "21.2Hz", "22.4Hz", "23.6Hz", "24.9Hz", "26.3Hz", "27.8Hz", "29.3Hz", "30.9Hz",
    "32.6Hz", "34.4Hz", "36.4Hz", "38.4Hz", "40.5Hz", "42.7Hz", "45.1Hz", "47.6Hz",
    "50.2Hz", "53.0Hz", "56.0Hz", "59.1Hz", "62.3Hz", "65.8Hz", "69.4Hz", "73.3Hz",
    "77.4Hz", "81.6Hz", "86.2Hz", "90.9Hz", "96.0Hz", "101Hz", "107Hz", "113Hz",
    "119Hz", "126Hz", "133Hz", "140Hz", "148Hz", "156Hz", "165Hz", "174Hz",
    "183Hz", "193Hz", "204Hz", "216Hz", "227Hz", "240Hz", "253Hz", "267Hz",
    "282Hz", "298Hz", "314Hz", "332Hz", "350Hz", "370Hz", "390Hz", "412Hz",
    "435Hz", "459Hz", "484Hz", "511Hz", "539Hz", "569Hz", "601Hz", "634Hz",
    "669Hz", "706Hz", "745Hz", "786Hz", "830Hz", "876Hz", "925Hz", "976Hz",
    "1.03kHz", "1.09kHz", "1.15kHz", "1.21kHz", "1.28kHz", "1.35kHz", "1.42kHz", "1.50kHz",
    "1.59kHz", "1.67kHz", "1.77kHz", "1.86kHz", "1.97kHz", "2.08kHz", "2.19kHz", "2.31kHz",
    "2.44kHz", "2.58kHz", "2.72kHz", "2.87kHz", "3.03kHz", "3.20kHz", "3.37kHz", "3.56kHz",
    "3.76kHz", "3.97kHz", "4.19kHz", "4.42kHz", "4.66kHz", "4.92kHz", "5.19kHz", "5.48kHz",
    "5.79kHz", "6.11kHz", "6.44kHz", "6.80kHz", "7.18kHz", "7.58kHz", "8.00kHz", "8.44kHz",
    "8.91kHz", "9.40kHz", "9.92kHz", "10.5kHz", "11.1kHz", "11.7kHz", "12.3kHz", "13.0kHz",
    "13.7kHz", "14.5kHz", "15.3kHz", "16.1kHz", "17.0kHz", "18.0kHz", "18.9kHz", "20.0kHz",
    nullptr,
};
// clang-format on
