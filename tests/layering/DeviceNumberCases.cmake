# The check that the device's numbers stay in their tables (DeviceNumbers.cmake): the tree passes,
# and each small tree written here, one source with one line, fails, naming the line by file and
# number (or passes where the line names its numbers, or the number is no parameter or byte).
#   file in the tree | its line (% for a semicolon) | what the check says of line 2, or "passes"
set(device_number_cases
  "KernelLayer/EffectDisp/Mix.cpp|const SubAddress a{Elem::kEffect, 48, quint32(unit)}%|a raw parameter number"
  "KernelLayer/EffectDisp/Found.cpp|    found = {Elem::kBackupEffect, 5}%|a raw parameter number"
  "forms/Live.cpp|  m_server->setIndParam(Elem::kInputFader, 12, 0, 0L, flags)%|a raw parameter number"
  "KernelLayer/device/Requests.cpp|  postParamRequestMIDImsg(Elem::kOperationLock, 0, 0)%|a raw parameter number"
  "memAPI2/handlers/Initial.cpp|  write(elements, MemElem::kTouchSenseSel, 0, 0, 0)%|a raw parameter number"
  "memAPI2/library/Undo.cpp|  SetAux(kSetupMachineDaw, 0, number)%|a raw parameter number"
  "KernelLayer/data/Jobs.cpp|    {kBackupEffect, 10, 0},|a raw parameter number"
  "Widgets/Lamp.cpp|  server->setIndParam(25, 0, 2, 0L, flags)%|a raw element number"
  "memAPI2/handlers/Mute.cpp|  related(elements, 25, c, 0, 1, mask)%|a raw element number"
  "KernelLayer/meters/Relay.cpp|constexpr quint8 kMeterMessage = 0x21%|a copy of the message byte kMeterMessage"
  "KernelLayer/device/Read.cpp|constexpr quint8 kMeterReply = 0x21%|a copy of the message byte kMeterReply"
  "Widgets/Counter.cpp|constexpr quint8 kSysEx = 0xF0%|a copy of the message byte kSysEx"
  "KernelLayer/device/Wild.cpp|constexpr unsigned char kEveryParam = 0x7F%|a copy of the message byte kEveryParam"
  "forms/Named.cpp|  m_server->setIndParam(Elem::kInputFader, Param::kInputFader::kFader, 0, 0L, flags)%|passes"
  "memAPI2/handlers/Counts.cpp|constexpr PortChannels kPatches[] = {{kChannelInput, 40}, {kBusInsertInput, 8}}%|passes"
  "KernelLayer/meters/Rest.cpp|constexpr quint8 kInvertedRestLow = 0x7F%|passes"
  "TransportLayer/Reader.cpp|  reader->read(0, &event)%|passes"
  "tools/manual/Shots.cpp|  server->getIndParam(Elem::kEffect, 49, unit)%|a raw parameter number"
  "host/simulator/Device.cpp|constexpr quint8 kMeterMessage = 0x21%|passes"
  "host/simulator/Values.cpp|  const Address a = wireAddress(Elem::kEffect, 0)%|passes"
  "host/simulator/Memory.cpp|  m_server->setIndParam(Elem::kEffect, 48, unit, 0L, flags)%|a raw parameter number"
  "host/simulator/Compare.cpp|const Address kCompareState = addressOf(Elem::kBackupSurroundFast, 0, 0)%|a raw parameter number"
  "host/simulator/Edit.cpp|  const bool edited = key(a) >= key(effectAddress(0, 0))%|a raw parameter number"
  "host/simulator/Title.cpp|  const Address a = effectAddress(Param::kEffect::kEffectTitle1 + character, unit)%|passes"
  "memAPI2/library/Faders.cpp|  static const quint32 kFaders[kModules] = {27, 42, 56, 68, 78}%|a raw element number"
  "memAPI2/library/Named.cpp|  static const quint32 kFaders[kModules] = {Elem::kInputFader, Elem::kBusFader}%|passes")
set(device_numbers_script ${CMAKE_CURRENT_LIST_DIR}/DeviceNumbers.cmake)
set(device_numbers_table ${CMAKE_SOURCE_DIR}/KernelLayer/device/DeviceMessages.h)
tovra_tree_check(rawnumbers ${device_numbers_script})
foreach(case IN LISTS device_number_cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 file)
  list(GET fields 1 line)
  string(REPLACE "%" ";" line "${line}")
  list(GET fields 2 expected)
  if(NOT expected STREQUAL "passes")
    set(expected "${file}:2: ${expected}")
  endif()
  tovra_tree_check_case(rawnumbers ${device_numbers_script} ${file}
    "// A source of the device number check's cases.\n${line}\n" "${expected}" DEFINES -DTABLE=${device_numbers_table})
endforeach()
