// The stand-in host online with the device simulator, its editor page active in the host's window:
// the session given loaded first (none for a first run), then the page, and the editor online with
// the device once its start-up values are in.
#pragma once

#include "SessionBytes.h"
#include "support/ActivePage.h"
#include "support/HostWithSimulator.h"
#include "support/RunUntil.h"

#include <QByteArray>

#include <optional>

class OnlineHostPage {
public:
  explicit OnlineHostPage(const QByteArray& session = QByteArray()) : m_host(50, HostWithSimulator::simulatorChoice())
  {
    if (!m_host.connected())
      return;
    if (!session.isEmpty() && loadSessionBytes(m_host.outer(), session) != S_OK)
      return;
    m_page.emplace(m_host);
    m_online = m_page->activated() &&
               runUntil([&] { return server().isOnlineState() && m_host.device().requestsAnswered() >= 5; });
  }

  // Whether all of it came about: connected, the session loaded, the page active, online.
  bool online() const { return m_online; }
  HostWithSimulator& host() { return m_host; }
  TMemAPI& server() { return *m_host.server(); }
  // The session as the host saves it; empty when the save fails.
  QByteArray savedSession()
  {
    QByteArray saved;
    return saveSessionBytes(m_host.outer(), &saved) == S_OK ? saved : QByteArray();
  }

private:
  HostWithSimulator m_host;
  std::optional<ActivePage> m_page;
  bool m_online = false;
};
