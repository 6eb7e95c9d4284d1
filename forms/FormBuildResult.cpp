/*
 * Turns the faults collected while a form is built into readable English and reports them. A fault
 * gives one clause, a result joins its clauses into one sentence, and checkBuilt hands that
 * sentence to the assertion. The row numbers in the text count from 0, as the table index does.
 */
#include "forms/FormBuildResult.h"

#include "platform/diagnostics/SystemAssert.h"

#include <QStringList>

namespace {

QString quoted(const QString& text)
{
  return QLatin1Char('"') + text + QLatin1Char('"');
}

// connectAll leaves the name empty when a row's sender or receiver is the window itself.
QString objectOf(const QString& name)
{
  return name.isEmpty() ? QStringLiteral("the window") : quoted(name);
}

}  // namespace

namespace NS_FormBuilder {

QString TFormFault::sentence() const
{
  using F = EFormFault;
  const QString n = QString::number(row);
  // What detail and other hold depends on the kind, so a new kind needs its own wording here;
  // without a case it falls through to an empty clause.
  switch (kind) {
  case F::UnknownParent:
    return QStringLiteral("child row %1 %2: its parent %3 is built by no earlier row")
        .arg(n, quoted(name), quoted(detail));
  case F::UnknownChild:
    // Property and connection rows share this kind: applyProperties passes the property name as
    // detail, connectAll leaves it empty, and that tells them apart.
    return detail.isEmpty() ? QStringLiteral("connection row %1: no child %2 is built").arg(n, quoted(name))
                            : QStringLiteral("property row %1 (%2): no child %3 is built").arg(n, detail, quoted(name));
  case F::UnknownProperty:
    return QStringLiteral("property row %1: %2 has no property %3 that takes the value")
        .arg(n, quoted(name), quoted(detail));
  case F::NoSuchSignal:
    return QStringLiteral("connection row %1: %2 has no signal %3").arg(n, objectOf(name), detail);
  case F::NoSuchSlot:
    return QStringLiteral("connection row %1: %2 has no slot %3").arg(n, objectOf(name), detail);
  case F::ArgumentsDiffer:
    return QStringLiteral("connection row %1: the signal %2 of %3 does not give what the slot %4 takes")
        .arg(n, detail, objectOf(name), other);
  case F::ConnectionRefused:
    return QStringLiteral("connection row %1: the signal %2 of %3 could not be connected to %4")
        .arg(n, detail, objectOf(name), other);
  case F::UnresolvedAddress:
    return QStringLiteral(
               "child row %1 %2: the named address %3 names a channel, count, element or value that does not exist")
        .arg(n, quoted(name), quoted(detail));
  case F::AddressCutShort:
    return QStringLiteral("child row %1 %2: the named address %3 ends inside a range")
        .arg(n, quoted(name), quoted(detail));
  case F::TooManyRanges:
    return QStringLiteral("child row %1 %2: the named address %3 holds more ranges than an address may have")
        .arg(n, quoted(name), quoted(detail));
  }
  return QString();
}

bool TFormResult::has(EFormFault kind) const
{
  for (const TFormFault& f : m_faults)
    if (f.kind == kind)
      return true;
  return false;
}

QString TFormResult::sentence(const char* form) const
{
  if (ok())
    return QString();
  QStringList parts;
  for (const TFormFault& f : m_faults)
    parts << f.sentence();
  return QStringLiteral("The form %1 does not build whole: %2.")
      .arg(QString::fromLatin1(form), parts.join(QStringLiteral("; ")));
}

bool checkBuilt(const char* form, const TFormResult& result)
{
  if (result.ok())
    return true;
  // Kept in a local so that the pointer given to the assertion stays valid for the whole call.
  const QByteArray text = result.sentence(form).toUtf8();
  return SYS_ASSERT(false, text.constData());
}

}  // namespace NS_FormBuilder
