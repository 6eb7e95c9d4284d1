# Each family of device numbers has one home, its table (DeviceNumberCopies.cmake, the families in
# numberfamilies/, one file for each list of families): the tree passes, and each small tree written
# here with one planted copy of a device number fails, named by file, line and family; the same line
# in the family's own table, or a line the family allows, passes.
#   file in the tree | the line, less its closing ";" | the family named, or "passes"
set(number_copy_cases
  "forms/PlantedForm.h|  static constexpr int kEffectType = 52|effect types"
  "KernelLayer/server/PlantedCalls.cpp|constexpr long kHallReverbType = 52|effect types"
  "memAPI2/effects/FxTypeNumbers.h|inline constexpr int kFirstFxType = 0|passes"
  "tests/veqeditor/PlantedTest.cpp|constexpr unsigned long kEffectType = 49|passes"
  "memAPI2/handlers/PlantedProcs.cpp|constexpr quint32 kEffectUnits = 4|effect units"
  "WindowManager/PlantedMenus.cpp|constexpr int kLastEffectUnit = 3|effect units"
  "forms/PlantedPanel.cpp|constexpr int kStereoLeft = 56|console channels"
  "Widgets/PlantedWidget.h|  enum { kWatchdogMs = 10000, kLastChannel = 57 }|console channels"
  "Widgets/PlantedEnumerator.h|    kFirstStereoChannel = 56 // an enumerator on a line of its own|console channels"
  "KernelLayer/values/PlantedRanges.cpp|constexpr int kFirstMatrixChannel = 60|console channels"
  "memAPI2/ConsoleChannelNumbers.h|inline constexpr int kStereoRight = 57|passes"
  "Widgets/PlantedSelector.cpp|constexpr int kChannelNameTable = 37|value tables"
  "forms/PlantedDynamics.cpp|constexpr int kKeyInChannelsPerTable = 12|passes"
  "WindowManager/PlantedPairing.cpp|constexpr int kSecondNaming = 51|value tables"
  "forms/PlantedLibrary.cpp|constexpr int kEffectKind = 6|library kinds"
  "KernelLayer/accessors/PlantedAccessor.h|  static constexpr int kLibKind = 0|library kinds"
  "KernelLayer/accessors/PlantedNamed.h|  static constexpr int kLibKind = kLibScene|passes"
  "memAPI2/library/LibraryKinds.h|  kLibEffect = 6,|passes")
set(number_copy_script ${CMAKE_CURRENT_LIST_DIR}/DeviceNumberCopies.cmake)
set(number_copy_families ${CMAKE_CURRENT_LIST_DIR}/numberfamilies)
tovra_tree_check(numbercopies ${number_copy_script} DEFINES -DFAMILIES=${number_copy_families})
foreach(case IN LISTS number_copy_cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 file)
  list(GET fields 1 line)
  list(GET fields 2 expected)
  if(NOT expected STREQUAL "passes")
    set(expected "${file}:2: a copy of a number of the ${expected}")
  endif()
  tovra_tree_check_case(numbercopies ${number_copy_script} ${file} "// A source of the device number cases.\n${line};\n"
    "${expected}" DEFINES -DFAMILIES=${number_copy_families})
endforeach()
