// Helpers of the bound-widget tests: a device server with its task, a window to bind widgets in,
// direct reads and writes of the model, and dialogs that answer the questions of the widgets.
#pragma once

#include "WidgetFixtures.h"

#include "KernelLayer/dialogs/UserDialogs.h"
#include "server/ServerFixtures.h"

#include <QWidget>

#include <gtest/gtest.h>

// Addresses of the tests, all in library base 1 (element number = element index).
namespace TestAddress {
// kInputChannelOn: 40 channels, 0..1, default 1.
inline const char* const kChannelOn = "FEkInputChannelOn";
// kInputInsert/kInsertLocInsert: 32 channels, 0..255, default 0.
inline const char* const kInsertLoc = "FEkInputInsert/kInsertLocInsert";
constexpr int kInsertLocParam = 2;
// kInputGate/kGateKeyIn: 40 channels, 0..255, default 0.
inline const char* const kGateKeyIn = "FEkInputGate/kGateKeyIn";
constexpr int kGateKeyInParam = 2;
// The console's selected channel in every kind of channel: select keys of channels 0 to 57.
inline const char* const kSelectKey = "FEkBackupKeySelect/kKeySelectSelCh;08FEkBackupKeySelect/kKeySelectSelCh;"
                                      "08FEkBackupKeySelect/kKeySelectSelCh;02FEkBackupKeySelect/kKeySelectSelCh";
}  // namespace TestAddress

class BoundWidgetTest : public ::testing::Test {
protected:
  BoundWidgetTest() { window.resize(400, 300); }

  TMemAPI& server() { return *fixture.server; }
  long value(int element, int param, int channel) { return server().getIndParam(element, param, channel); }
  // A value written into the model as a widget writes it (delivered to the widgets at once).
  void write(int element, int param, int channel, long v)
  {
    server().setIndParam(element, param, channel, v, TServerValues::dirtyAllFlags(), kPostToDevice);
  }
  // Binds the widget (and its children) to the server on the channel.
  void bind(QObject* widget, int channel) { server().assignServerChannel(widget, channel); }

  ServerFixture fixture;
  QWidget window;
};

// Dialogs that answer every question before a change with the chosen button and keep the texts.
class AnsweringDialogs : public NS_Utilities::TUserDialogs {
public:
  explicit AnsweringDialogs(Button answer) : m_answer(answer) { NS_Utilities::setUserDialogs(this); }
  ~AnsweringDialogs() override { NS_Utilities::setUserDialogs(nullptr); }
  QString saveFileName(const QString&, const QString&, const QString&, QString*) override { return {}; }
  QString openFileName(const QString&, const QString&, const QString&, QString*) override { return {}; }
  Button question(QWidget*, const QString&, const QString&, bool, Button) override { return No; }
  Button confirmChange(QWidget*, const QString& caption, const QString& text) override
  {
    captions << caption;
    texts << text;
    return m_answer;
  }
  void critical(QWidget*, const QString&, const QString&) override {}
  void warning(QWidget*, const QString&, const QString&) override {}

  QStringList captions;
  QStringList texts;

private:
  Button m_answer;
};
