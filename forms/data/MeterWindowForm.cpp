// The console meter window's form: the tab strip over a stack of five pages (input channels,
// master outputs, effects 1-8, effects 1-2, stereo), each page a frame on its picture with its
// meters, meter-mode buttons, meter-point popup and peak-hold key in the band above the meters.
// Pixel positions of the buttons, popups and label displays are this form's own.
#include "forms/data/MeterWindowForm.h"
#include "forms/data/FormColours.h"

using namespace NS_FormTable;

namespace NS_MeterWindowForm {

// Describes the meter window as constant data. kChildren lists the widgets, each parent ahead of
// the widgets inside it, and kProperties sets further values on some of them. The rows and columns
// ahead of these tables tie named meters to channel numbers. Names are the link between the
// tables, so renaming a widget means changing its kChildren row, the parent column of its children
// and its rows in the other tables. Definitions in one source file are initialised from top to
// bottom, so the address pointers must stay above kChildren, which copies their values.
const char* const kLevelAddress =
    "FEkMeterInputRaw/kMeterChannel;08FEkMeterBusRaw/kMeterChannel;0CFEkMeterAUXRaw/kMeterChannel;"
    "08FEkMeterMatrixRaw/kMeterChannel;02FEkMeterStereoRaw/kMeterChannel";
// Holds the same five segments as kLevelAddress, in the same order and with the same characters
// ahead of each, so the channel numbers of kMasterRows fit both strings. Read as hex, the 08 and
// 0C ahead of the bus and AUX segments equal the counts 8 and 12 in those rows. Buses take 40 to
// 47, AUX outputs 48 to 59 and matrix outputs start at 60. A segment added, resized or moved in
// one string has to change in the other too, and the first numbers in kMasterRows with it.
const char* const kCompGRAddress =
    "FEkMeterInputRaw/kMeterCompGR;08FEkMeterBusRaw/kMeterCompGR;0CFEkMeterAUXRaw/kMeterCompGR;"
    "08FEkMeterMatrixRaw/kMeterCompGR;02FEkMeterStereoRaw/kMeterCompGR";
// Has an input segment alone, so the numbers from 40 up, which belong to buses and other outputs,
// have no place in it. The mode buttons agree: buttonGroup1 on the input page offers gate
// reduction as value 2, while master_button_group stops at compressor reduction, value 1.
const char* const kGateGRAddress = "FEkMeterInputRaw/kMeterGateGR";
// The %1 stands for an effect number counted from 1. With 2 in its place the text becomes
// FEkMeterEffectRaw/kMeterIn2, the address kChildren gives effect_meter_2_input.
const char* const kEffectInputPattern = "FEkMeterEffectRaw/kMeterIn%1";
// Output twin of the input pattern, differing in kMeterOut alone. With 1 filled in it equals the
// address of effect_meter_1_output, so both patterns must keep the spelling used in kChildren.
const char* const kEffectOutputPattern = "FEkMeterEffectRaw/kMeterOut%1";

// Taken as x, y, width and height like the rectangles in kChildren, this lies inside the 422 x 41
// tabSwitcher: 18 + 384 ends at 402 and 27 + 13 at 40. The strip has five tab pictures, and 384 /
// 5 is 76.8, so equal tabs don't fall on whole pixels. Moving the tabs in the pictures means
// changing this area as well.
const TTabArea kTabArea = {18, 27, 384, 13};

// The level address counts buses from 40, AUX outputs from 48 and matrix outputs from 60; the page's
// picture spaces buses and AUX outputs in fours and its matrix slots evenly.
const TMeterRow kMasterRows[] = {
    {"meter_bus_1", 40, 8, false, 4},
    {"meter_AUX_1", 48, 12, false, 4},
    {"meter_matrix_12", 60, 8, true, 0},
};
// Three rows: buses, AUX outputs and matrix outputs. Each row names the one meter of its run that
// kChildren places, such as meter_bus_1 at x 63, y 57, and gives the run's first channel and
// length. The stereo pair needs no row because kChildren lists meter_stereo_l and meter_stereo_r
// separately.
const int kMasterRowCount = int(sizeof kMasterRows / sizeof kMasterRows[0]);
// These two meters start the third and fourth rows of the input page, at y 306 and 430. Counting
// meter_01 as channel 0, they would be channels 48 and 72, beyond the 40 inputs that come before
// the buses in kLevelAddress; 48 is already the first AUX output there. Both names must match
// their rows in kChildren.
const char* const kUnmeteredSlots[2] = {"meter_49", "meter_73"};
const TEffectColumn kEffectColumns[4] = {
    {"effect_1_input", 0}, {"effect_1_output", 0}, {"effect_2_input", 1}, {"effect_2_output", 1}};

namespace {
// Shared by the peak-hold keys of all five pages, so they stand for one setting and not one per
// page. In the table below, positions count from the parent's corner: the input page's mode
// buttons sit at 18 + 5 and the master page's at 22 + 1, so both rows land at y 23. Within a group
// the buttons share one address and differ in their value: 0 for level, 1 for compressor reduction
// and 2 for gate reduction. Two buttons with the same value couldn't be told apart by the setting.
constexpr const char* kPeakHoldAddress = "FEkSetupMeterSetup/kMeterSetupPeakHold";
}  // namespace

// clang-format off
const TFormChild kChildren[] = {
    {kPixmapSwitcher, "tabSwitcher", nullptr, {0, 0, 422, 41}, nullptr, kFixedSize, {"MeterBRASK9KInputCH_tab.png", "MeterBRASK9KMaster_tab.png", "MeterBRASK9KEffect1-8_tab.png", "MeterBRASK9KEffect1-2_tab.png", "MeterBRASK9KStereo_tab.png"}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kWidgetStack, "meterWidgetStack", nullptr, {0, 41, 422, 564}, nullptr, 0, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kFrame, "WPageInputCH", "meterWidgetStack", {0, 0, 422, 564}, nullptr, kNoFrame | kLineWidthZero, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kFrame, "input_meter_frame", "WPageInputCH", {0, 0, 422, 564}, "MeterBRASK9KInputCH.png", kNoFrame | kLineWidthZero, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kMeter, "meter_01", "input_meter_frame", {63, 57, 7, 72}, nullptr, 0, {"Meter_Small_Vertical.png", "Meter_SampleGreen.png", nullptr, nullptr, nullptr}, nullptr, kLevelAddress, nullptr, 0, 0, 0},
    {kMeter, "meter_25", "input_meter_frame", {63, 181, 7, 72}, nullptr, 0, {"Meter_Small_Vertical.png", "Meter_SampleGreen.png", nullptr, nullptr, nullptr}, nullptr, kLevelAddress, nullptr, 0, 0, 0},
    {kMeter, "meter_49", "input_meter_frame", {63, 306, 7, 72}, nullptr, 0, {"Meter_Small_Vertical.png", "Meter_SampleGreen.png", nullptr, nullptr, nullptr}, nullptr, kLevelAddress, nullptr, 0, 0, 0},
    {kMeter, "meter_73", "input_meter_frame", {63, 430, 7, 72}, nullptr, 0, {"Meter_Small_Vertical.png", "Meter_SampleGreen.png", nullptr, nullptr, nullptr}, nullptr, kLevelAddress, nullptr, 0, 0, 0},
    {kOnOffButton, "peakHoldButton1", "input_meter_frame", {350, 22, 59, 14}, nullptr, kFixedSize, {"MeterPeakHoldOff.png", "MeterPeakHoldDown.png", "MeterPeakHoldOn.png", nullptr, nullptr}, nullptr, kPeakHoldAddress, "", 0, 0, 0},
    {kButtonGroup, "buttonGroup1", "input_meter_frame", {14, 18, 164, 25}, nullptr, kNoFrame | kLineWidthZero | kParentOrigin, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kRadioButton, "gateGRButton1", "buttonGroup1", {114, 5, 46, 14}, nullptr, 0, {"MeterGateGROff.png", "MeterGateGRDown.png", "MeterGateGROn.png", nullptr, nullptr}, nullptr, "00kSetupMeterSetup/kMeterSetupModeInput", "", 2, 0, 0},
    {kRadioButton, "compGRButton1", "buttonGroup1", {58, 5, 46, 14}, nullptr, 0, {"MeterCompGROff.png", "MeterCompGRDown.png", "MeterCompGROn.png", nullptr, nullptr}, nullptr, "00kSetupMeterSetup/kMeterSetupModeInput", "", 1, 0, 0},
    {kRadioButton, "levelButton1", "buttonGroup1", {2, 5, 46, 14}, nullptr, 0, {"MeterLevelOff.png", "MeterLevelDown.png", "MeterLevelOn.png", nullptr, nullptr}, nullptr, "00kSetupMeterSetup/kMeterSetupModeInput", "", 0, 0, 0},
    {kPopup, "cPopup1", "input_meter_frame", {186, 20, 70, 14}, nullptr, kValueDisplay, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, "00kSetupMeterSetup/kMeterSetupInpPoint", "Pre EQ", 0, 0, 0},
    {kLabelDisplay, "positionDisplay1", "input_meter_frame", {196, 35, 50, 12}, nullptr, kParentOrigin | kLineWidthZero | kAlignCenter, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kFrame, "WPageMaster", "meterWidgetStack", {0, 0, 422, 564}, nullptr, kNoFrame | kLineWidthZero, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kFrame, "master_meter_frame", "WPageMaster", {0, 0, 422, 564}, "MeterBRASK9KMaster.png", kNoFrame | kLineWidthZero, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kMeter, "meter_bus_1", "master_meter_frame", {63, 57, 7, 72}, nullptr, 0, {"Meter_Small_Vertical.png", "Meter_SampleGreen.png", nullptr, nullptr, nullptr}, nullptr, kLevelAddress, nullptr, 0, 0, 0},
    {kMeter, "meter_matrix_12", "master_meter_frame", {288, 57, 7, 72}, nullptr, 0, {"Meter_Small_Vertical.png", "Meter_SampleGreen.png", nullptr, nullptr, nullptr}, nullptr, kLevelAddress, nullptr, 0, 0, 0},
    {kMeter, "meter_AUX_1", "master_meter_frame", {63, 181, 7, 72}, nullptr, 0, {"Meter_Small_Vertical.png", "Meter_SampleGreen.png", nullptr, nullptr, nullptr}, nullptr, kLevelAddress, nullptr, 0, 0, 0},
    {kMeter, "meter_stereo_l", "master_meter_frame", {365, 181, 7, 72}, nullptr, 0, {"Meter_Small_Vertical.png", "Meter_SampleGreen.png", nullptr, nullptr, nullptr}, nullptr, kLevelAddress, nullptr, 0, 0, 0},
    {kMeter, "meter_stereo_r", "master_meter_frame", {375, 181, 7, 72}, nullptr, 0, {"Meter_Small_Vertical.png", "Meter_SampleGreen.png", nullptr, nullptr, nullptr}, nullptr, kLevelAddress, nullptr, 0, 0, 0},
    {kOnOffButton, "master_peekHold", "master_meter_frame", {350, 22, 59, 14}, nullptr, kFixedSize, {"MeterPeakHoldOff.png", "MeterPeakHoldDown.png", "MeterPeakHoldOn.png", nullptr, nullptr}, nullptr, kPeakHoldAddress, "", 0, 0, 0},
    {kButtonGroup, "master_button_group", "master_meter_frame", {14, 22, 164, 16}, nullptr, kNoFrame | kLineWidthZero | kParentOrigin, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kRadioButton, "compGRButton1_2", "master_button_group", {58, 1, 46, 14}, nullptr, 0, {"MeterCompGROff.png", "MeterCompGRDown.png", "MeterCompGROn.png", nullptr, nullptr}, nullptr, "00kSetupMeterSetup/kMeterSetupModeMaster", "", 1, 0, 0},
    {kRadioButton, "levelButton1_2", "master_button_group", {2, 1, 46, 14}, nullptr, 0, {"MeterLevelOff.png", "MeterLevelDown.png", "MeterLevelOn.png", nullptr, nullptr}, nullptr, "00kSetupMeterSetup/kMeterSetupModeMaster", "", 0, 0, 0},
    {kPopup, "cPopup1_2", "master_meter_frame", {186, 20, 70, 14}, nullptr, kValueDisplay, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, "00kSetupMeterSetup/kMeterSetupOutPoint", "Pre EQ", 0, 0, 0},
    {kLabelDisplay, "positionDisplay2", "master_meter_frame", {196, 35, 50, 12}, nullptr, kParentOrigin | kLineWidthZero | kAlignCenter, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kFrame, "WPageEffect1_8", "meterWidgetStack", {0, 0, 422, 564}, nullptr, kNoFrame | kLineWidthZero, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kFrame, "effectInOut1_8_frame", "WPageEffect1_8", {0, 0, 422, 564}, "MeterBRASK9KEffect1-8.png", kNoFrame | kLineWidthZero, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kOnOffButton, "peakHoldButton1_2", "effectInOut1_8_frame", {350, 22, 59, 14}, nullptr, kFixedSize, {"MeterPeakHoldOff.png", "MeterPeakHoldDown.png", "MeterPeakHoldOn.png", nullptr, nullptr}, nullptr, kPeakHoldAddress, "", 0, 0, 0},
    {kMeter, "effect_meter_1_input", "effectInOut1_8_frame", {62, 57, 7, 72}, nullptr, 0, {"Meter_Small_Vertical.png", "Meter_SampleGreen.png", nullptr, nullptr, nullptr}, nullptr, "FEkMeterEffectRaw/kMeterIn1", nullptr, 0, 0, 0},
    {kMeter, "effect_meter_2_input", "effectInOut1_8_frame", {76, 57, 7, 72}, nullptr, 0, {"Meter_Small_Vertical.png", "Meter_SampleGreen.png", nullptr, nullptr, nullptr}, nullptr, "FEkMeterEffectRaw/kMeterIn2", nullptr, 0, 0, 0},
    {kMeter, "effect_meter_1_output", "effectInOut1_8_frame", {62, 181, 7, 72}, nullptr, 0, {"Meter_Small_Vertical.png", "Meter_SampleGreen.png", nullptr, nullptr, nullptr}, nullptr, "FEkMeterEffectRaw/kMeterOut1", nullptr, 0, 0, 0},
    {kMeter, "effect_meter_2_output", "effectInOut1_8_frame", {76, 181, 7, 72}, nullptr, 0, {"Meter_Small_Vertical.png", "Meter_SampleGreen.png", nullptr, nullptr, nullptr}, nullptr, "FEkMeterEffectRaw/kMeterOut2", nullptr, 0, 0, 0},
    {kFrame, "WPageEffect1_2", "meterWidgetStack", {0, 0, 422, 564}, nullptr, kNoFrame | kLineWidthZero, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kFrame, "efffect_inOut_frame_1_2", "WPageEffect1_2", {0, 0, 422, 564}, "MeterBRASK9KEffect1-2.png", kNoFrame | kLineWidthZero, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kOnOffButton, "peakHoldButton1_3", "efffect_inOut_frame_1_2", {350, 22, 59, 14}, nullptr, kFixedSize, {"MeterPeakHoldOff.png", "MeterPeakHoldDown.png", "MeterPeakHoldOn.png", nullptr, nullptr}, nullptr, kPeakHoldAddress, "", 0, 0, 0},
    {kMeter, "effect_1_input", "efffect_inOut_frame_1_2", {62, 57, 7, 72}, nullptr, 0, {"Meter_Small_Vertical.png", "Meter_SampleGreen.png", nullptr, nullptr, nullptr}, nullptr, "FEkMeterEffectRaw/kMeterIn1", nullptr, 0, 0, 0},
    {kMeter, "effect_2_input", "efffect_inOut_frame_1_2", {240, 56, 7, 72}, nullptr, 0, {"Meter_Small_Vertical.png", "Meter_SampleGreen.png", nullptr, nullptr, nullptr}, nullptr, "FEkMeterEffectRaw/kMeterIn1", nullptr, 0, 0, 0},
    {kMeter, "effect_1_output", "efffect_inOut_frame_1_2", {62, 181, 7, 72}, nullptr, 0, {"Meter_Small_Vertical.png", "Meter_SampleGreen.png", nullptr, nullptr, nullptr}, nullptr, "FEkMeterEffectRaw/kMeterOut1", nullptr, 0, 0, 0},
    {kMeter, "effect_2_output", "efffect_inOut_frame_1_2", {240, 181, 7, 72}, nullptr, 0, {"Meter_Small_Vertical.png", "Meter_SampleGreen.png", nullptr, nullptr, nullptr}, nullptr, "FEkMeterEffectRaw/kMeterOut1", nullptr, 0, 0, 0},
    {kFrame, "WPageStereo", "meterWidgetStack", {0, 0, 422, 564}, nullptr, kNoFrame | kLineWidthZero, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kFrame, "frame5", "WPageStereo", {0, 0, 422, 564}, "MeterBRASK9KStereo.png", kNoFrame | kLineWidthZero, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kOnOffButton, "peakHoldButton1_4", "frame5", {350, 22, 59, 14}, nullptr, kFixedSize, {"MeterPeakHoldOff.png", "MeterPeakHoldDown.png", "MeterPeakHoldOn.png", nullptr, nullptr}, nullptr, kPeakHoldAddress, "", 0, 0, 0},
    {kMeter, "stereo_meterL", "frame5", {50, 100, 320, 7}, nullptr, 0, {"Meter_Horiz.png", nullptr, nullptr, nullptr, nullptr}, nullptr, kLevelAddress, nullptr, 0, 0, 0},
    {kMeter, "stereo_meterR", "frame5", {50, 113, 320, 7}, nullptr, 0, {"Meter_Horiz.png", nullptr, nullptr, nullptr, nullptr}, nullptr, kLevelAddress, nullptr, 0, 0, 0},
};
// clang-format on
const int kChildCount = int(sizeof kChildren / sizeof kChildren[0]);

namespace {
using NS_FormColours::kBlue;
using NS_FormColours::kCyan;
// Text colour of the two position displays, in the same 0xRRGGBB form as the shared colours. All
// three parts are 0xEC, or 236, which makes it a neutral grey.
constexpr int kLightGrey = 0xECECEC;
}  // namespace

// Each row names a widget, a property, the kind of value, two numbers and a text. The kind decides
// which columns count: a size uses both numbers, as in 56 x 14 for labelSize, a text uses the last
// column, and a flag, number or colour uses the first number. Background and foreground rows carry
// a null property name, so the kind has to be checked before the name is read. The semicolons in
// labels part three entries, and the first matches the Pre EQ text the popups have in kChildren.
// The two popups have identical rows, so a change to one usually belongs in both.
const TFormProperty kProperties[] = {
    {"tabSwitcher", "usesPalleteBitmap", kPropBool, 1, 0, nullptr},
    {"tabSwitcher", "tabbed", kPropBool, 1, 0, nullptr},
    {"cPopup1", "labels", kPropText, 0, 0, "Pre EQ;Pre Fader;Post Fader"},
    {"cPopup1", "columnsCount", kPropInt, 1, 0, nullptr},
    {"cPopup1", "labelSize", kPropSize, 56, 14, nullptr},
    {"cPopup1", "flat", kPropBool, 1, 0, nullptr},
    {"cPopup1", "buttonTextColor", kPropColour, kCyan, 0, nullptr},
    {"cPopup1", nullptr, kPropBackground, kBlue, 0, nullptr},
    {"cPopup1_2", "labels", kPropText, 0, 0, "Pre EQ;Pre Fader;Post Fader"},
    {"cPopup1_2", "columnsCount", kPropInt, 1, 0, nullptr},
    {"cPopup1_2", "labelSize", kPropSize, 56, 14, nullptr},
    {"cPopup1_2", "flat", kPropBool, 1, 0, nullptr},
    {"cPopup1_2", "buttonTextColor", kPropColour, kCyan, 0, nullptr},
    {"cPopup1_2", nullptr, kPropBackground, kBlue, 0, nullptr},
    {"positionDisplay1", nullptr, kPropForeground, kLightGrey, 0, nullptr},
    {"positionDisplay2", nullptr, kPropForeground, kLightGrey, 0, nullptr},
};
// Sixteen rows: two for the tab strip, six for each popup and one for each position display. The
// division works because kProperties is still an array here; on a pointer it would give a wrong
// count without an error. The cast turns the unsigned result of sizeof into the int that the count
// is declared as.
const int kPropertyCount = int(sizeof kProperties / sizeof kProperties[0]);

}  // namespace NS_MeterWindowForm
