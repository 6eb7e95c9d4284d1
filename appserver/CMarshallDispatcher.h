// The one-shot receiver of a TMarshallEvent: runs the carried call when the event is delivered on
// the GUI thread and then deletes itself. Get one from CAppServer::MS(); it belongs to the GUI thread
// whichever thread asked for it. Each dispatcher receives exactly one event.
#pragma once

#include <QtCore/QObject>

class CMarshallDispatcher : public QObject {
public:
  explicit CMarshallDispatcher(QObject* parent = nullptr);
  ~CMarshallDispatcher() override;

  bool event(QEvent* e) override;
};
