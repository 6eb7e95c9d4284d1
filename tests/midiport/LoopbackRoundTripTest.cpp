// A message the device server sends goes out through the host's output to the loopback port, comes
// back on the loopback input, through the host's event queue and the event filter, to the server.

#include "PortFixtures.h"

#include "HostMidiPorts.h"
#include "THostAsyncOutput.h"
#include "THostMidiDelivery.h"

#include <gtest/gtest.h>

namespace {

TEST(LoopbackRoundTrip, ASentMessageComesBackToTheServer)
{
  HostMidiPortsOptions options;
  options.useSequencer = false;
  options.log = [](const QString&) {};
  HostMidiPorts ports(options);
  ports.start();

  auto* client = new THostClient(&ports);
  auto* output = new THostAsyncOutput(&ports);
  CFUUIDRef type = CFUUIDCreateFromUUIDBytes(kCFAllocatorDefault, IID_IMPInitialise);
  auto* outer = dynamic_cast<CompIMPInitialise*>(static_cast<IUnknown*>(MyFactoryFunction(kCFAllocatorDefault, type)));
  CFRelease(type);
  ULONG flags = 0;
  ASSERT_EQ(outer->MPConnect(static_cast<IMPClientServices*>(client), output, MPINIT_NORMAL, 0, &flags), S_OK);
  {
    THostMidiDelivery delivery(ports, outer->eventFilter());
    TInputOutput* io = outer->inputOutput();
    io->selectPorts(LoopbackPortPair::inputId(), LoopbackPortPair::outputId());
    EXPECT_TRUE(ports.isOpen(LoopbackPortPair::inputId(), false));
    EXPECT_TRUE(ports.isOpen(LoopbackPortPair::outputId(), true));
    TMemAPIBasic* server = outer->memapi();
    server->setOnline(true);
    const unsigned char message[] = {0xF0, 0x43, 0x10, 0x3E, 0x7F, 0x01, 0xF7};
    EXPECT_EQ(io->write(int(sizeof message), message), 1);
    QDeadlineTimer deadline(20000);
    while (server->messagesReceived() < 1 && !deadline.hasExpired())
      QThread::yieldCurrentThread();
    EXPECT_EQ(server->messagesReceived(), 1);
  }
  outer->MPDisconnect();
  EXPECT_FALSE(ports.isOpen(LoopbackPortPair::inputId(), false));  // closed with the port object
  static_cast<IMPInitialise*>(outer)->Release();
  client->shutdown();
  client->Release();
  output->Release();
  ports.stop();
}

}  // namespace
