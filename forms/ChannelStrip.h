// The least form of a console channel strip: a widget that knows the console channel it shows. The
// channel context menu of the device server finds the strip above a bound widget.
#pragma once

#include <QWidget>

class ChannelStrip : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int channel READ channel WRITE setChannel)

public:
  explicit ChannelStrip(QWidget* parent = nullptr, int channel = -1) : QWidget(parent), m_channel(channel) {}
  int channel() const { return m_channel; }
  void setChannel(int channel) { m_channel = channel; }

private:
  int m_channel;
};
