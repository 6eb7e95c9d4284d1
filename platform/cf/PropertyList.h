// Reader of the XML property lists that describe bundles (dict, array, string, integer, real,
// true, false, data).
#pragma once

#include <QString>
#include <QVariant>

// The top-level value of the list, or an invalid value (and the reason in *error) when the file
// cannot be read or is not a well-formed property list.
QVariant readPropertyList(const QString& path, QString* error = nullptr);
QVariant parsePropertyList(const QByteArray& xml, QString* error = nullptr);
