// Identifiers of the host's and the plug-ins' interfaces and of the host's notifications.
#pragma once

#include "platform/com/ComBase.h"

constexpr CFUUIDBytes IID_IMPInitialise = makeUUIDBytes(0x0958ECA1, 0x6709, 0x4267, 0x9696, 0x33D56FEC4F6A);
constexpr CFUUIDBytes IID_IMPEventFilter = makeUUIDBytes(0x0958ECA3, 0x6709, 0x4267, 0x9696, 0x33D56FEC4F6A);
constexpr CFUUIDBytes IID_IMPClientServices = makeUUIDBytes(0x0958ECA9, 0x6709, 0x4267, 0x9696, 0x33D56FEC4F6A);
constexpr CFUUIDBytes IID_IMPNotificationSink = makeUUIDBytes(0x0958ECAB, 0x6709, 0x4267, 0x9696, 0x33D56FEC4F6A);
constexpr CFUUIDBytes IID_IMPClientServices2 = makeUUIDBytes(0xD2CB5842, 0xC52D, 0x421A, 0x8547, 0xF5CB3AEB2E6C);
constexpr CFUUIDBytes IID_IMPServices = makeUUIDBytes(0xFF804522, 0x7B40, 0x44D4, 0x8C42, 0xBEB656A28101);
constexpr CFUUIDBytes IID_IMPQTBasedHost = makeUUIDBytes(0xED160025, 0xEE78, 0x4BA1, 0xADDF, 0x854E883CBE39);
constexpr CFUUIDBytes IID_IPropertyPage = makeUUIDBytes(0xB196B28D, 0xBAB4, 0x101A, 0xB69C, 0x00AA00341D07);
constexpr CFUUIDBytes IID_ISpecifyPropertyPages = makeUUIDBytes(0xB196B28B, 0xBAB4, 0x101A, 0xB69C, 0x00AA00341D07);
constexpr CFUUIDBytes IID_IPersistStream = makeUUIDBytes(0x00000109, 0x0000, 0x0000, 0xC000, 0x000000000046);
constexpr CFUUIDBytes IID_IConnectionPointContainer = makeUUIDBytes(0xB196B284, 0xBAB4, 0x101A, 0xB69C, 0x00AA00341D07);
constexpr CFUUIDBytes IID_IMPMacOSXHelper = makeUUIDBytes(0x814B47E3, 0xF1BF, 0x4F0B, 0xBFA4, 0x2F52C04383B7);

// Interfaces of the host that are reached through QueryInterface on what the host hands over.
// Their identifiers are the host's own choice.
constexpr CFUUIDBytes IID_IMPAsyncOutput = makeUUIDBytes(0x0958ECA5, 0x6709, 0x4267, 0x9696, 0x33D56FEC4F6A);
constexpr CFUUIDBytes IID_IMPEventQueue = makeUUIDBytes(0x0958ECA7, 0x6709, 0x4267, 0x9696, 0x33D56FEC4F6A);
constexpr CFUUIDBytes IID_IConnectionPoint = makeUUIDBytes(0xB196B286, 0xBAB4, 0x101A, 0xB69C, 0x00AA00341D07);
constexpr CFUUIDBytes IID_IStream = makeUUIDBytes(0x0000000C, 0x0000, 0x0000, 0xC000, 0x000000000046);
constexpr CFUUIDBytes IID_ISequentialStream = makeUUIDBytes(0x0C733A30, 0x2A1C, 0x11CE, 0xADE5, 0x00AA0044773D);
constexpr CFUUIDBytes IID_IPropertyPageSite = makeUUIDBytes(0xB196B28C, 0xBAB4, 0x101A, 0xB69C, 0x00AA00341D07);
constexpr CFUUIDBytes IID_IMPClientProgressHandler = makeUUIDBytes(0x0958ECAD, 0x6709, 0x4267, 0x9696, 0x33D56FEC4F6A);
// The stand-in host's port choice (its own interface).
constexpr CFUUIDBytes IID_IMPHostPortChoice = makeUUIDBytes(0x5B2E7C14, 0x3A9D, 0x4F61, 0x8E27, 0x6C1D0B93A4E5);

// The host's notification that its set of MIDI ports changed.
constexpr CFUUIDBytes MPMSG_PortsChanged = makeUUIDBytes(0x9DD48DE6, 0x9F3F, 0x4E80, 0xBCB5, 0x4482A5B5240A);
