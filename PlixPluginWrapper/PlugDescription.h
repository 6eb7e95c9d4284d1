// One plug-in found in the host's plug-in folder: its class identifier, name, type bits, icon
// address and the bundle it comes from.
#pragma once

#include "platform/cf/CFBundle.h"

#include <QString>
#include <QUuid>

class TPlugDescription {
public:
  TPlugDescription() = default;
  // Gives the bundle back.
  ~TPlugDescription();
  TPlugDescription(const TPlugDescription&) = delete;
  TPlugDescription& operator=(const TPlugDescription&) = delete;

  qint32 type() const { return m_type; }
  void setType(qint32 type) { m_type = type; }
  QString name() const { return m_name; }
  void setName(const QString& name) { m_name = name; }
  QString iconURL() const { return m_iconURL; }
  void setIconURL(const QString& url) { m_iconURL = url; }
  QUuid classId() const { return m_classId; }
  void setClassId(const QUuid& id) { m_classId = id; }

  CFBundleRef component() const { return m_component; }
  // Keeps the bundle, retained; the one kept before is given back. The same bundle again changes
  // nothing.
  void setComponent(CFBundleRef bundle);

private:
  qint32 m_type = 0;
  QString m_name;
  QString m_iconURL;
  QUuid m_classId;
  CFBundleRef m_component = nullptr;
};
