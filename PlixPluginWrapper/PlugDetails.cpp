#include "PlixPluginWrapper/PlugDetails.h"

#include "PlixPluginWrapper/CFStringConversion.h"
#include "platform/cf/CFPlugIn.h"
#include "platform/diagnostics/SystemAssert.h"
#include "platform/files/NativeName.h"

namespace {

constexpr int kPlugKeyFields = 4;

}  // namespace

std::optional<QStringList> queryNewKeys(CFBundleRef bundle, int& index)
{
  const QVariant keys = CFBundleGetValueForInfoDictionaryKey(bundle, QStringLiteral("MIXORRA2_KEYS"));
  if (keys.typeId() != QMetaType::QVariantList)
    return std::nullopt;
  const QVariantList entries = keys.toList();
  if (index < 0 || index >= entries.size())
    return std::nullopt;
  QStringList fields = entries.at(index).toString().split(QLatin1Char(';'), Qt::KeepEmptyParts);
  while (fields.size() < kPlugKeyFields)
    fields.append(QString());
  ++index;
  return fields;
}

QString queryKeyValue(CFBundleRef bundle, const QString& key)
{
  const QVariant value = CFBundleGetValueForInfoDictionaryKey(bundle, key);
  return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

TPlugDescription* GetPlugDetails(CFURLRef bundleURL, CFStringRef path, int& index)
{
  CFPlugInRef plugIn = CFPlugInCreate(kCFAllocatorDefault, bundleURL);
  if (!plugIn)
    return nullptr;
  QString classId, name, typeText, iconURL;
  if (const std::optional<QStringList> fields = queryNewKeys(plugIn, index)) {
    classId = fields->at(0);
    name = fields->at(1);
    typeText = fields->at(2);
    iconURL = fields->at(3);
  } else if (index == 0) {
    classId = queryKeyValue(plugIn, QStringLiteral("MIXORRA2_KEY_CLSID"));
    name = queryKeyValue(plugIn, QStringLiteral("MIXORRA2_KEY_PLUGIN_NAME"));
    typeText = queryKeyValue(plugIn, QStringLiteral("MIXORRA2_KEY_TYPE"));
    iconURL = queryKeyValue(plugIn, QStringLiteral("MIXORRA2_KEY_ICON_URL"));
  } else {
    // Past the last entry of the array: no more components.
    CFRelease(plugIn);
    return nullptr;
  }
  auto* result = new TPlugDescription;
  SYS_ASSERT(result, "result");
  result->setComponent(plugIn);
  // The description holds the bundle now.
  CFRelease(plugIn);
  bool isNumber = false;
  const uint type = typeText.toUInt(&isNumber, 16);
  result->setType(isNumber ? qint32(type) : 0);
  // A nameless component is named by its bundle's path, whatever letters the path holds; a byte of
  // the path that is no UTF-8 text shows as U+FFFD (the bundle itself keeps the path's bytes).
  result->setName(name.isEmpty() && path ? nameShown(CFString2QString(path, false)) : name);
  result->setIconURL(iconURL);
  result->setClassId(QUuid::fromString(classId.trimmed()));
  return result;
}
