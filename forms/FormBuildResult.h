// The result of building a form from its tables: each row that failed, with what it names. Result
// codes, no exceptions: the builder goes on with the next row and the form's code reports it.
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

namespace NS_FormBuilder {

// What a row of a form's tables failed at. The builder goes on with the next row; the form's own
// code reports the result (the tables are the program's own, so a fault is its mistake).
enum class EFormFault : quint8 {
  UnknownParent,  // a child row whose parent no earlier row built: the row is not built
  UnknownChild,  // a property or connection row naming a child that was not built
  UnknownProperty,  // the child has no such property, or it refuses the value
  NoSuchSignal,
  NoSuchSlot,
  ArgumentsDiffer,  // the slot takes arguments the signal does not give
  ConnectionRefused,  // the toolkit refused the connection for another reason
  UnresolvedAddress,  // a channel code, count or name of the named address is none
  AddressCutShort,  // the named address ends inside a range
  TooManyRanges,  // the named address holds more ranges than an address may have
};

struct TFormFault {
  EFormFault kind;
  int row;  // the row's index in its table
  QString name;  // the row's child (a connection: its sender)
  QString detail;  // the parent, property, signal or slot, or address the row names
  QString other;  // a connection's receiver and slot
  // What is wrong with the row: "child row 12 "dial": its parent "frame" is built by no earlier row".
  QString sentence() const;
};

// The faults of building one form, in the order they were found; whole without any.
class TFormResult {
public:
  bool ok() const { return m_faults.isEmpty(); }
  const QList<TFormFault>& faults() const { return m_faults; }
  bool has(EFormFault kind) const;
  void add(const TFormFault& fault) { m_faults.append(fault); }
  TFormResult& operator+=(const TFormResult& other)
  {
    m_faults += other.m_faults;
    return *this;
  }
  // "The form <form> does not build whole: <fault>; <fault>."
  QString sentence(const char* form) const;

private:
  QList<TFormFault> m_faults;
};

}  // namespace NS_FormBuilder
