// The tables the parameter model of the device servers is built over: null (the start) builds
// the device's own; other tables (test fixtures that give chosen elements the channels this
// device leaves out) take effect for every server made from then on and must outlive it.
#pragma once

struct MixerTables;

namespace NS_MemAPIModel {

void setModelTables(const MixerTables* tables);
const MixerTables* modelTables();

}  // namespace NS_MemAPIModel
