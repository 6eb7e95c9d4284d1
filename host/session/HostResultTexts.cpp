/*
 * Turns a failure code into a plain phrase that callers can append to their own message, by
 * looking it up in a fixed table.
 */
#include "HostResultTexts.h"

namespace {

struct ResultText {
  HRESULT result;
  const char* text;
};

const ResultText kResultTexts[] = {
    {E_FAIL, "the editor could not do it"},
    {E_ABORT, "it was cancelled"},
    {E_UNEXPECTED, "the editor was not ready for it"},
    {E_OUTOFMEMORY, "there was not enough memory for it"},
    {E_INVALIDARG, "the host handed the editor something it does not take"},
    {E_NOINTERFACE, "the editor does not offer what the host asked for"},
    {E_NOTIMPL, "the editor does not offer it"},
    {CONNECT_E_NOCONNECTION, "the editor is not connected"},
};

}  // namespace

QString hostResultText(HRESULT result)
{
  // Codes without a row, success codes included, fall through to the general failure text, so call
  // this only for a failed result.
  for (const ResultText& row : kResultTexts)
    if (row.result == result)
      return QString::fromLatin1(row.text);
  return QStringLiteral("the editor reported a failure");
}
