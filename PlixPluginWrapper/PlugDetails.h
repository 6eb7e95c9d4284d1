// Reading the descriptions a plug-in bundle gives of its components from its information
// dictionary: either one entry per component in the "MIXORRA2_KEYS" array ("class identifier;name;
// type;icon address") or, without the array, one component under four single keys.
#pragma once

#include "PlixPluginWrapper/PlugDescription.h"
#include "platform/cf/CFString.h"
#include "platform/cf/CFURL.h"

#include <QStringList>

#include <optional>

// The type bits of a component the host lists.
constexpr qint32 kListedPlugTypeBits = 0x7002;

// The description of the bundle's component number index, or null when the URL names no plug-in
// bundle or the bundle has no such entry. An entry read moves index on by one, so that a caller
// asks until index stays. A component without a name is named by path (the bundle's path without
// its extension), each byte of it that is no UTF-8 text shown as U+FFFD.
TPlugDescription* GetPlugDetails(CFURLRef bundleURL, CFStringRef path, int& index);
// Entry number index of the bundle's "MIXORRA2_KEYS" array split at ";" (empty parts kept), with
// empty strings added up to four; index moves on by one. Nothing when the bundle has no such entry.
std::optional<QStringList> queryNewKeys(CFBundleRef bundle, int& index);
// The string under the key of the bundle's information dictionary; empty when absent.
QString queryKeyValue(CFBundleRef bundle, const QString& key);
