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
  "memAPI2/library/Named.cpp|  static const quint32 kFaders[kModules] = {Elem::kInputFader, Elem::kBusFader}%|passes"
  "KernelLayer/proxies/Pairs.cpp|    if (element == 121 && paired) {|a raw element number compared"
  "memAPI2/Matrix.cpp|  return element == 47%  // bus to matrix|a raw element number compared"
  "KernelLayer/proxies/Levels.cpp|  return m_paramIndex == 24 ? 1 : 0%|a raw parameter number compared"
  "memAPI2/SendDest.cpp|  return element == MemElem::kInputAUX && 35 >= param%|a raw parameter number compared"
  "Widgets/Kinds.cpp|  if (m_libKind != 6)|a raw library kind number compared"
  "Widgets/Scenes.cpp|  return m_libKind == 0%|a raw library kind number compared"
  "KernelLayer/values/Fifteen.cpp|  if (table == 5 && wide)|a raw value table number compared"
  "forms/Blocks.cpp|  if (channel > 31)|a raw channel number compared"
  "forms/Serials.cpp|  if (serial >= 40 && serial <= 47)|a raw channel number compared"
  "memAPI2/Named.cpp|  return param <= Param::kInputAUX::kAUX12Level%|passes"
  "KernelLayer/proxies/None.cpp|  if (element < 0 && m_tableId != -7 && param == 0)|passes"
  "Widgets/Counts.cpp|  return m_channel >= 0 && m_channel < 32%|passes"
  "KernelLayer/sync/Range.cpp|  if (libKind >= 0 && libKind < kNumBulkCategoryKinds)|passes"
  "Widgets/Values.cpp|  if (value >= 13 && value <= 108)|passes"
  "memAPI2/Names.cpp|  std::array<Entry, N + 1> table{}%|passes"
  "memAPI2/Lookup.cpp|  LUT_ASSERT(ok, \"elementIndex >= 0 && elementIndex <= 32767\")%|passes"
  "tools/manual/Rows.cpp|    if (r + 1 < element.rows.size())|passes"
  "forms/Strips.cpp|  if (channel >= 57 && channel <= 59)  // the strips' names: not a device number|passes"
  "forms/Banks.cpp|  if (inputChannel >= 40)|a raw channel number compared"
  "Widgets/Absolute.cpp|  return absCh > 55%|a raw channel number compared"
  "Widgets/Short.cpp|  if (ch == 0x28)|a raw channel number compared"
  "forms/HexBefore.cpp|  if (0x37 < m_channelCalc)|a raw channel number compared"
  "memAPI2/Numbers.cpp|  return elementNumber == 121%|a raw element number compared"
  "memAPI2/Sources.cpp|  return row.srcElement != 0x2A%|a raw element number compared"
  "KernelLayer/proxies/Index.cpp|  return r->paramIndex >= 0x10%|a raw parameter number compared"
  "KernelLayer/values/Hex.cpp|  if (valueTable == 0x05)|a raw value table number compared"
  "Widgets/Kind.cpp|  if (m_libraryKind == 0x6)|a raw library kind number compared"
  "forms/Counts.cpp|  if (numChannels > 40 && channelCount == 40 && m_channels < 56)|passes"
  "memAPI2/Amounts.cpp|  return params > 12 && elementCount < 413%|passes"
  "Widgets/Character.cpp|  if (character == 27)|passes"
  "forms/Twelve.cpp|  if (ch < 0x20)|passes")
# The same check over a switch: a source of several lines (@ for a new line), and what the check
# says of the line named, or "passes".
#   file in the tree | its lines | the line and what the check says of it, or "passes"
set(device_number_switch_cases
  "Widgets/LibSwitch.cpp|switch (m_libKind) {@case kLibScene:@case 6:@  break%@}|4: a raw library kind number as a case label"
  "KernelLayer/EffectDisp/Elements.cpp|  switch (element) {@  case 86:@    return 1%@  }|3: a raw element number as a case label"
  "memAPI2/Params.cpp|switch (r->param) {@case 0:@  break%@}|3: a raw parameter number as a case label"
  "Widgets/Nested.cpp|switch (m_libKind) {@case kLibEQ:@  switch (role) {@  case 2:@    break%@  }@  break%@case 5:@  break%@}|9: a raw library kind number as a case label"
  "KernelLayer/values/Formats.cpp|switch (table) {@case -7:@  return ms%@}|passes"
  "Widgets/Roles.cpp|switch (role) {@case 6:@  break%@}|passes"
  "Widgets/After.cpp|switch (m_libKind) {@case kLibEffect:@  break%@}@switch (role) {@case 6:@  break%@}|passes"
  "Widgets/Closed.cpp|switch (m_libKind) {@case kLibEffect:@  break%@}@int r[] = {@  6,@}%@  case 6:|passes"
  "forms/Select.cpp|switch (channel) {@case ConsoleChannel::kFirstInput:@  break%@case 40:@  break%@}|5: a raw channel number as a case label"
  "forms/SelectHex.cpp|switch (inputChannel) {@case 0x38:@  break%@}|3: a raw channel number as a case label"
  "forms/SelectCount.cpp|switch (channel) {@case 3:@  break%@}|passes"
  "memAPI2/ElementSwitch.cpp|switch (r->elementNumber) {@case 0x56:@  break%@}|3: a raw element number as a case label"
  "Widgets/KindHex.cpp|switch (libraryKind) {@case 0x0:@  break%@}|3: a raw library kind number as a case label")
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
foreach(case IN LISTS device_number_switch_cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 file)
  list(GET fields 1 text)
  string(REPLACE "%" ";" text "${text}")
  string(REPLACE "@" "\n" text "${text}")
  list(GET fields 2 expected)
  if(NOT expected STREQUAL "passes")
    set(expected "${file}:${expected}")
  endif()
  tovra_tree_check_case(rawnumbers ${device_numbers_script} ${file}
    "// A source of the device number check's switch cases.\n${text}\n" "${expected}" DEFINES -DTABLE=${device_numbers_table})
endforeach()
