// Identifiers of the plug-in's components and of its factory.
#pragma once

#include "platform/com/ComBase.h"

// The outer component's class; also the identity under which the port object uses host ports.
constexpr CFUUIDBytes kCompIMPInitialiseGuid = makeUUIDBytes(0x5FB02540, 0xEFAD, 0x4E9B, 0x8FA6, 0xF4CF4E184A2D);
// The editor page's class.
constexpr CFUUIDBytes kCompIPropertyPageGuid = makeUUIDBytes(0xAA386510, 0x0EFA, 0x4562, 0x9E07, 0x2A3683D49F53);
// The factory that the bundle's description names for both types.
constexpr CFUUIDBytes kTovraFactoryGuid = makeUUIDBytes(0x7C3E21B4, 0x58D6, 0x4F0A, 0x9B13, 0x6E2A4C8D1F57);
