// The Core services of the operating system as this platform offers them: special folders, file
// information, the system version and atomic counters. Documents are opened with the desktop's
// viewer by the toolkit (NS_Utilities::FinderLaunch).
#pragma once

#include "platform/carbon/MacTypes.h"

#include <QString>

#include <cstdint>

using OSErr = SInt16;

constexpr OSErr fnfErr = -43;
// No application to open a document with.
constexpr OSStatus kLSApplicationNotFoundErr = -10814;
constexpr OSErr gestaltUndefSelectorErr = -5551;

constexpr short kLocalDomain = -32765;
constexpr short kUserDomain = -32763;

constexpr OSType kApplicationSupportFolderType = fourCharCode("asup");
constexpr OSType gestaltSystemVersion = fourCharCode("sysv");

// The version this platform reports for gestaltSystemVersion: it offers every service of the
// system level 10.4.9 that the code asks about.
constexpr SInt32 kPlatformSystemVersion = 0x1049;

// A reference to a file or folder by its path.
struct FSRef {
  QString path;
};

// Finder information of a file: type and creator codes.
struct FInfo {
  OSType fdType = 0;
  OSType fdCreator = 0;
  std::uint16_t fdFlags = 0;
};

// The Application Support folder of a domain: the XDG data folder of the user
// ($XDG_DATA_HOME, by default ~/.local/share) for every domain. fnfErr when it cannot be found or
// made.
OSErr FSFindFolder(short domain, OSType folderType, bool createFolder, FSRef* folder);

// Finder type and creator codes have no place on this system: reading gives zeros, writing keeps
// nothing. Both answer noErr for a file that exists and fnfErr otherwise.
OSErr FSpGetFInfo(const FSRef& file, FInfo* info);
OSErr FSpSetFInfo(const FSRef& file, const FInfo& info);

// gestaltSystemVersion answers kPlatformSystemVersion; any other selector gestaltUndefSelectorErr.
OSErr Gestalt(OSType selector, SInt32* response);

// Adds atomically and returns the value after the addition; an amount of 0 reads atomically.
SInt32 OTAtomicAdd32(SInt32 amount, SInt32* value);
