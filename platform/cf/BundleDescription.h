// The description of a bundle (its Contents/Info.plist): read as a dictionary, or the words that say
// why the folder holds none.
#pragma once

#include <QString>
#include <QVariantMap>

// The description of the bundle in the folder; false, and in *why what is wrong with it ("it does not
// exist", "it is empty", ...: the words after "has no readable Info.plist: "), when there is none.
bool readBundleDescription(const QString& bundleFolder, QVariantMap* description, QString* why);
