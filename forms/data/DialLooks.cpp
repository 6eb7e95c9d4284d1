// The disabled pictures of the dial looks the forms use.
#include "forms/data/DialLooks.h"

namespace NS_DialLooks {

// Maps a dial's look to the picture for its disabled state, one row per look. Most disabled names
// are the look's name with Disabled before the extension, but VEQVo_G1 to VEQVo_G6 share
// VEQVo_G1Disabled.png, so the name can't be worked out from the look and has to be read from the
// row. The rows stand in byte order of the look, with capitals before the underscore and lower
// case last, which is why layer_pan_dial.png closes the table.
const TDisabledLook kDisabledLooks[] = {
    {"CH_19PAN_strip.png", "CH_19PAN_stripDisabled.png"},
    {"CH_19_strip.png", "CH_19_stripDisabled.png"},
    {"CHeq_11_strip.png", "CHeq_11_stripDisabled.png"},
    {"CHgt_8_strip.png", "CHgt_8_stripDisabled.png"},
    {"RvdkVoB_L.png", "RvdkVoB_LDisabled.png"},
    {"RvdkVoB_R.png", "RvdkVoB_RDisabled.png"},
    {"RvdkVoS_LBias.png", "RvdkVoS_LBiasDisabled.png"},
    {"RvdkVoS_LHigh.png", "RvdkVoS_LHighDisabled.png"},
    {"RvdkVoS_RHigh.png", "RvdkVoS_RHighDisabled.png"},
    {"RvdkVoS_RLow.png", "RvdkVoS_RLowDisabled.png"},
    {"RvdkVoS_VUad.png", "RvdkVoS_VUadDisabled.png"},
    {"SC_gaindial.png", "SC_gaindialDisabled.png"},
    {"SC_matrixPanDial.png", "SC_matrixPanDialDisabled.png"},
    {"SE_LFE_strip.png", "SE_LFE_stripDisabled.png"},
    {"SSCompVo_Attack.png", "SSCompVo_AttackDisabled.png"},
    {"SSCompVo_Input.png", "SSCompVo_InputDisabled.png"},
    {"SSCompVo_Output.png", "SSCompVo_OutputDisabled.png"},
    {"SSCompVo_Ratio.png", "SSCompVo_RatioDisabled.png"},
    {"SSCompVo_Release.png", "SSCompVo_ReleaseDisabled.png"},
    {"Tolk60Vo_Attack.png", "Tolk60Vo_AttackDisabled.png"},
    {"Tolk60Vo_Output.png", "Tolk60Vo_OutputDisabled.png"},
    {"Tolk60Vo_Ratio.png", "Tolk60Vo_RatioDisabled.png"},
    {"Tolk60Vo_Release.png", "Tolk60Vo_ReleaseDisabled.png"},
    {"Tolk60Vo_Threshold.png", "Tolk60Vo_ThresholdDisabled.png"},
    {"VEQVo_F1.png", "VEQVo_F1Disabled.png"},
    {"VEQVo_F2.png", "VEQVo_F2Disabled.png"},
    {"VEQVo_F3.png", "VEQVo_F3Disabled.png"},
    {"VEQVo_F4.png", "VEQVo_F4Disabled.png"},
    {"VEQVo_F5.png", "VEQVo_F5Disabled.png"},
    {"VEQVo_F6.png", "VEQVo_F6Disabled.png"},
    {"VEQVo_G1.png", "VEQVo_G1Disabled.png"},
    {"VEQVo_G2.png", "VEQVo_G1Disabled.png"},
    {"VEQVo_G3.png", "VEQVo_G1Disabled.png"},
    {"VEQVo_G4.png", "VEQVo_G1Disabled.png"},
    {"VEQVo_G5.png", "VEQVo_G1Disabled.png"},
    {"VEQVo_G6.png", "VEQVo_G1Disabled.png"},
    {"VEQVo_HC.png", "VEQVo_HCDisabled.png"},
    {"VEQVo_LC.png", "VEQVo_LCDisabled.png"},
    {"VEQVo_Q2.png", "VEQVo_Q2Disabled.png"},
    {"VEQVo_Q3.png", "VEQVo_Q3Disabled.png"},
    {"VEQVo_Q4.png", "VEQVo_Q4Disabled.png"},
    {"VEQVo_Q5.png", "VEQVo_Q5Disabled.png"},
    {"VEQVolumeDial.png", "VEQVolumeDialDisabled.png"},
    {"layer_pan_dial.png", "layer_pan_dialDisabled.png"},
};
// Follows the table by itself when a row is added, 44 at present. It has to stay in this file,
// where the array's size is known. The extern declarations in the header give both constants
// external linkage; a plain const at namespace scope would be private to this file.
const int kDisabledLookCount = int(sizeof kDisabledLooks / sizeof kDisabledLooks[0]);

}  // namespace NS_DialLooks
