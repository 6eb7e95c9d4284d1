// The sources that the failed checks of some files name in place of their own paths
// (SYS_ASSERT_IN, platform/diagnostics/SystemAssert.h): the names under which the device server,
// its bound objects and the console windows have always reported them. Every other check names
// the file that holds it.
#pragma once

namespace NS_AssertSources {

// The server's windows, dialogs and their registry, the packing of bulk data.
inline constexpr const char kBasicMemAPI[] = "KernelLayer/BasicMemAPI";
// The shared helpers of the frame and the windows.
inline constexpr const char kUtilities[] = "KernelLayer/Utilities";
// The bound objects.
inline constexpr const char kMemProxy[] = "KernelLayer/MemProxy";
// The reader of the device's messages, the bulk messages the server builds, the effect tables.
inline constexpr const char kWrapMemAPI[] = "memAPI2/wrap_memapi";
// The channel selector of the console windows.
inline constexpr const char kHardwareWidget[] = "Widgets/HardwareWidget";
// The reverb graph, its painting included.
inline constexpr const char kReverbGraph[] = "Widgets/CReverbGraph";
// The vintage EQ's response graph.
inline constexpr const char kVEQGraph[] = "Widgets/CVEQGraph";
// The console windows' slot code.
inline constexpr const char kChannelStrip[] = "ChannelStrip.ui.h";
inline constexpr const char kSelectedChannel[] = "selectedchanell";
inline constexpr const char kSurroundEditor[] = "surroundeditor";
inline constexpr const char kMeterWindow[] = "ui_brask9kMeterWindow";
inline constexpr const char kMeterCommon[] = "MeterCommon";
inline constexpr const char kStereoTool[] = "StereoTool";
// The system setup dialog.
inline constexpr const char kSystemSetup[] = "systemsetup";

}  // namespace NS_AssertSources
