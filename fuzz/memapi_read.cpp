// Fuzz target of the device server's incoming message reader: an online server (presence
// included) with a transport that keeps nothing, meters of several groups bound (stand-ins and bar
// meter and threshold widgets) and a time-code receiver and a shown time-code counter registered.
// The input is cut into messages, each a two-byte big-endian length (its low twelve bits) followed
// by that many bytes; what the reader posts is delivered after each input, and the meter relay
// hands its levels over as the GUI thread's loop makes it.
#include "KernelLayer/meters/MeterObserverProxy.h"
#include "KernelLayer/observers/MemAPITask.h"
#include "KernelLayer/serverdecl/MemAPI.h"
#include "Widgets/CMeter.h"
#include "Widgets/CThresholdMeter.h"
#include "Widgets/CTimeDisplay.h"
#include "memAPI2/elementLUT/NS_LookupUtility.h"

#include "FuzzApplication.h"
#include "support/NullTransport.h"

#include <QApplication>
#include <QWidget>

#include <cstddef>
#include <cstdint>

namespace {

// A bound meter or time-code display: it only looks at what it is handed.
class Receiver : public TMemProxyBasic {
public:
  explicit Receiver(int bytes) : m_bytes(bytes) {}
  void process(const UINT8* data, int, UInt32) override
  {
    if (data)
      for (int i = 0; i < m_bytes; ++i)
        m_sum += data[i];
  }

private:
  const int m_bytes;
  unsigned m_sum = 0;
};

TMemAPI* server()
{
  // Widgets need the toolkit's GUI.
  NS_Fuzz::application("fuzz_memapi_read");
  static TMemAPI* instance = [] {
    // The meter relay's notifiers resolve their addresses through the element names.
    NS_LookupUtility::AddRef();
    auto* s = static_cast<TMemAPI*>(MemAPIBasicInstance(nullptr));
    s->assignTransport(new TNullTransport);
    s->setOnline(true);
    const unsigned char presence[] = {0xF0, 0x43, 0x10, 0x1E, 0x09, 0x7F, 0xF7};
    s->read(int(sizeof presence), presence);
    static Receiver meters[] = {Receiver(4), Receiver(4), Receiver(4), Receiver(4), Receiver(4)};
    s->reqMeterData(true, &meters[0], 367, 2, 21);
    s->reqMeterData(true, &meters[1], 367, 5, 39);
    s->reqMeterData(true, &meters[2], 370, 1, 0);
    s->reqMeterData(true, &meters[3], 393, 0, 3);
    s->reqMeterData(true, &meters[4], 384, 19, 3);
    static Receiver timeCode(12);
    s->reqTimeCodeCounter(true, &timeCode);
    // The widgets as a form binds them: a level and a gain-reduction meter, a gate lamp and the
    // counter, which asks for the time code when it is shown.
    static QWidget window;
    QPixmap lit(10, 144);
    lit.fill(Qt::green);
    auto* level = new CMeter(&window, "level");
    level->setMeterImage(lit);
    level->setNamedAddress("FEkMeterInputRaw/kMeterCompOut");
    auto* reduction = new CMeter(&window, "reduction");
    reduction->setReductionMode(true);
    reduction->setMeterImage(lit);
    reduction->setNamedAddress("FEkMeterInputRaw/kMeterGateGR");
    auto* lamp = new CThresholdMeter(&window, "lamp");
    lamp->setThresholdLevel(2000);
    lamp->setStateNamedAddress("FEkInputChannelOn");
    lamp->setNamedAddress("FEkMeterInputRaw/kMeterGateOut");
    auto* counter = new CTimeDisplay(&window, "counter");
    counter->resize(counter->sizeHint());
    s->assignServerChannel(&window, 21);
    window.show();
    QCoreApplication::sendPostedEvents();
    return s;
  }();
  return instance;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  TMemAPI* s = server();
  size_t at = 0;
  while (at + 2 <= size) {
    const size_t length = (size_t(data[at]) << 8 | data[at + 1]) & 0x0FFF;
    at += 2;
    const size_t take = length < size - at ? length : size - at;
    // A copy of exactly the message's bytes, so that a read past its end is seen.
    auto* message = new uint8_t[take ? take : 1];
    for (size_t i = 0; i < take; ++i)
      message[i] = data[at + i];
    s->read(static_cast<int>(take), message);
    delete[] message;
    at += take;
  }
  QCoreApplication::sendPostedEvents();
  // The meters' hand-over, as the GUI thread's loop makes it.
  if (TMeterObserverProxy* relay = s->meterRelay())
    relay->updateMeter();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return 0;
}
