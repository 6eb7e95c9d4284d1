# The device's numbers have one home each: an element's parameters are named by the parameter list
# (memAPI2/MemParamNumbers.h), the bytes of the System Exclusive messages by the device's message
# table (KernelLayer/device/DeviceMessages.h, or TABLE). No source of ROOT's folders passes a raw
# element or parameter number where it names an element or its parameter:
#   - a call that takes the element and then the parameter (getIndParam, setIndParam, the requests
#     to the device, the server's task, the effect engine's reads and writes, the libraries' own
#     values): setIndParam(27, ...), setIndParam(Elem::kInputFader, 12, ...);
#   - a change handler's call that takes the element, the channel and then the parameter:
#     write(elements, 25, ...), write(elements, Elem::kSetupSolo, 0, 3, ...);
#   - an address of element, parameter and channel, or of element and parameter assigned:
#     {Elem::kEffect, 48, unit}, found = {Elem::kBackupEffect, 5}; the simulator's addresses alike:
#     addressOf(Elem::kEffectAddOnEnable, 0, 0), and of an effect parameter: effectAddress(0, unit)
#     (its wire address, wireAddress, is the simulator's own);
#   - a list of elements kept under a name of elements or faders: kFaders[] = {27, 42};
#   - a comparison of a raw number, decimal or hexadecimal, with an element, a parameter, a library
#     kind, a value table or a console channel, the other side named so wherever in its name
#     (element, elementNumber, m_elementIndex, param, r->paramIndex, libKind, m_libraryKind, table,
#     m_tableId, channel, inputChannel, ch, absCh, serial; not an amount of them: numChannels,
#     channelCount, params): element == 121, 5 < param, m_libKind != 6, table == 5,
#     inputChannel > 0x27. An element, a parameter or a table compared with 0 or a negative number
#     is a test for none or for a sentinel (element >= 0, m_tableId != -7); a library kind counts
#     from 0; a channel counts only at a number of the console's channel ranges (the family of
#     numberfamilies/, as the library kinds are: m_channel < 32 is a count);
#   - a case label of a raw number, 0 or above, in a switch on an element, a parameter, a library
#     kind, a value table or a channel, named as in a comparison and counted alike
#     (switch (m_libKind) { case 6: ..., switch (channel) { case 40: ...), a negative label being a
#     display format (switch (table) { case -7: ...);
# and no source of the folders that may include the message table keeps a byte of its own under a
# name of the table or as a message, reply, function or code byte (constexpr quint8 kMeterReply =
# 0x21;), nor one of the device's folder any byte of its own. The layers below the device server
# (the model and the transport) frame their messages themselves. Each finding is named by file and
# line. A line whose number looks like one of these and is none says so in a comment of its own
# that holds "not a device number" (with what the number is instead).
cmake_minimum_required(VERSION 3.25)
if(NOT TABLE)
  set(TABLE ${ROOT}/KernelLayer/device/DeviceMessages.h)
endif()
set(folders KernelLayer memAPI2 Widgets forms WindowManager PlixPluginWrapper appserver platform TransportLayer host tools)
set(byte_folders KernelLayer Widgets forms WindowManager PlixPluginWrapper appserver host tools)
# The device simulator stands for the device itself: it keeps the device's side of each message, so
# its bytes are its own (it names elements and parameters from their lists all the same).
set(own_bytes host/simulator/)
set(tables memAPI2/MemElementNumbers.h memAPI2/MemParamNumbers.h KernelLayer/device/DeviceMessages.h)

set(id "[A-Za-z_][A-Za-z0-9_]*")
set(element "(${id}::)?k[A-Za-z0-9_]*")
set(raw "[0-9]+ *[,)}]")
set(element_first "(^|[^A-Za-z0-9_])(getIndParam|setIndParam|postParamRequestMIDImsg|postParamChangeMIDImsg|trigerMemAPITask|Aux|SetAux|read|writeAndDirty|addressOf)\\( *")
set(element_then_channel "(^|[^A-Za-z0-9_])(SetRelatedParam|get|related|write|relatedChecked)\\( *(elements, *)?")
set(parameter_after_element "${element_first}${element}, *${raw}")
set(parameter_after_channel "${element_then_channel}${element}, *[^,()]+, *${raw}")
# (read is also the transport's reader, whose first argument is a count.)
set(raw_element_first
    "(^|[^A-Za-z0-9_])(getIndParam|setIndParam|postParamRequestMIDImsg|postParamChangeMIDImsg|trigerMemAPITask|Aux|SetAux|writeAndDirty|addressOf)\\( *[0-9]+ *,")
# An effect parameter's address takes the parameter first.
set(raw_parameter_first "(^|[^A-Za-z0-9_])effectAddress\\( *[0-9]+ *,")
# A list of elements under a name of elements or faders.
set(element_list "k[A-Za-z0-9_]*(Element|Elements|Fader|Faders)(\\[[A-Za-z0-9_ +]*\\])? *= *{ *[0-9]+ *[,}]")
set(raw_element_then_channel "${element_then_channel}[0-9]+ *,")
set(address "{ *${element}, *[0-9]+ *, *[^,{}]+}")
# What a device number is called in a comparison or a switch: any name that says the number's
# kind, wherever in the name (element, elem, elementNumber, srcElement; param, paramIndex; libKind,
# libraryKind; table, tableId, valueTable; channel, inputChannel, ch, chan, absCh, serial), the
# last name of a member access (row.element, r->param); not a count, size or other amount of them
# (numChannels, channelCount, params, m_tableSize, maxChannel).
set(number_re "-?(0[xX][0-9A-Fa-f]+|[0-9]+)")
set(compare_op "(==|!=|<=|>=|<|>)")
set(compared_hint "[Ee]lem|[Pp]aram|[Kk]ind|[Tt]able|[Cc]h|serial|switch")
set(number_after "(^|[^A-Za-z0-9_])${id} *${compare_op} *${number_re}([^0-9A-Za-z_.]|$)")
# (A number before the name is never compared by ">", which closes a template's arguments:
# std::array<Entry, N + 1> table.)
set(number_before "(^|[^0-9A-Za-z_.])${number_re} *(==|!=|<=|>=|<) *${id}([^0-9A-Za-z_(.{-]|$)")
set(switch_on "(^|[^A-Za-z0-9_])switch *\\( *([A-Za-z0-9_]+(\\.|->))*([A-Za-z0-9_]+) *\\)")
set(case_label "^[ \t]*case +(${number_re}) *:")
# The numbers of the library kinds and of the console's channel ranges, from their families.
function(tovra_number_family family)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "NAMES;VALUES;ALLOWED;PATHS" "TABLES")
  string(MAKE_C_IDENTIFIER "${family}" key)
  set(family_values_${key} "${arg_VALUES}" PARENT_SCOPE)
endfunction()
file(GLOB family_files ${CMAKE_CURRENT_LIST_DIR}/numberfamilies/*.cmake)
foreach(family_file IN LISTS family_files)
  include(${family_file})
endforeach()
set(kind_numbers "^(${family_values_library_kinds})$")
set(channel_numbers "^(${family_values_console_channels})$")
if(NOT family_values_library_kinds OR NOT family_values_console_channels)
  message(FATAL_ERROR "the library kinds and the console channels are missing from numberfamilies/")
endif()

# Whether a name of a comparison or a switch names a device number, and which (empty if none).
function(tovra_number_kind name out)
  set(kind "")
  string(REGEX REPLACE "^m_" "" bare "${name}")
  if(bare MATCHES "(Count|Size|Length|Total|Bytes|Bits|Width|Offset|Step|Mask|Flag|Delta)"
     OR bare MATCHES "^(num|count|size|max|min|last|first|n)[A-Z_]" OR bare MATCHES "(Num|Max|Min|s)$")
    # an amount of them, or a bound named as one
  elseif(bare MATCHES "[Ll]ib(rary)?[Kk]ind")
    set(kind "library kind")
  elseif(bare MATCHES "[Ee]lem(ent)?")
    set(kind element)
  elseif(bare MATCHES "[Pp]aram(eter)?")
    set(kind parameter)
  elseif(bare MATCHES "([Tt]able|[Tt]ableId)$")
    set(kind "value table")
  elseif(bare MATCHES "^(ch|chan|serial)$" OR bare MATCHES "[Cc]hannel" OR bare MATCHES "[a-z]Ch$" OR bare MATCHES "^ch[A-Z0-9]")
    set(kind channel)
  endif()
  set(${out} "${kind}" PARENT_SCOPE)
endfunction()
# Whether a number compared with a device number of the kind is one (0 or a negative number is
# none, but a library kind that is 0 or not; a channel only at the numbers of the ranges).
function(tovra_counts_as kind written op out)
  set(counts FALSE)
  if(kind STREQUAL "")
    set(${out} FALSE PARENT_SCOPE)
    return()
  endif()
  # Hexadecimal numbers are read as the numbers they are.
  math(EXPR number "${written}")
  if(kind STREQUAL "library kind" AND number STREQUAL "0" AND NOT op MATCHES "^(==|!=)$")
    # (the bottom of the kinds' range: libKind < 0)
  elseif(kind STREQUAL "library kind")
    if(number MATCHES "${kind_numbers}")
      set(counts TRUE)
    endif()
  elseif(kind STREQUAL "channel")
    if(number MATCHES "${channel_numbers}")
      set(counts TRUE)
    endif()
  elseif(NOT number MATCHES "^-" AND number GREATER 0)
    set(counts TRUE)
  endif()
  set(${out} ${counts} PARENT_SCOPE)
endfunction()
set(assigned_address "= *{ *${element}, *[0-9]+ *}")

# The names the message table gives its bytes: its constants and its list of message kinds.
file(STRINGS ${TABLE} table_lines REGEX "^constexpr (quint8|int) k[A-Za-z0-9_]* = ")
set(byte_names)
foreach(line IN LISTS table_lines)
  string(REGEX REPLACE "^constexpr (quint8|int) (k[A-Za-z0-9_]*) = .*" "\\2" name "${line}")
  list(APPEND byte_names ${name})
endforeach()
file(READ ${TABLE} table_text)
string(REGEX MATCHALL "X\\(0x[0-9A-Fa-f]+, *k[A-Za-z0-9_]*\\)" kinds "${table_text}")
foreach(kind IN LISTS kinds)
  string(REGEX REPLACE ".*, *(k[A-Za-z0-9_]*)\\)" "\\1" name "${kind}")
  list(APPEND byte_names ${name})
endforeach()
list(JOIN byte_names "|" byte_names_pattern)
set(byte_copy "^[ \t]*(static )?constexpr (unsigned char|quint8|uint8_t|UINT8|int|unsigned|quint32) (k[A-Za-z0-9_]*) = 0x[0-9A-Fa-f]+;")
set(byte_type "^[ \t]*(static )?constexpr (unsigned char|quint8|uint8_t|UINT8) ")

set(found 0)
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/${folder}/*.cpp ${ROOT}/${folder}/*.h)
  list(SORT sources)
  foreach(source IN LISTS sources)
    if(source IN_LIST tables)
      continue()
    endif()
    set(bytes_checked FALSE)
    if(folder IN_LIST byte_folders AND NOT source MATCHES "^${own_bytes}")
      set(bytes_checked TRUE)
    endif()
    file(STRINGS ${ROOT}/${source} lines)
    set(number 0)
    # The switches open at this line: the kind of number each is on (or "-"), and the depth of
    # braces at which each stands.
    set(depth 0)
    set(switch_kinds)
    set(switch_depths)
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      if(line MATCHES "^[ \t]*//")
        continue()
      endif()
      # (Only a line with a name of a compared device number, a switch or a line within one can
      # hold a finding of these rules.)
      list(LENGTH switch_kinds open_switches)
      if(open_switches GREATER 0 OR line MATCHES "${compared_hint}")
        # The code of the line, less its texts and a comment at its end.
        string(REGEX REPLACE "\"([^\"\\\\]|\\\\.)*\"" "\"\"" code "${line}")
        string(REGEX REPLACE "//.*" "" code "${code}")
        string(REGEX MATCHALL "[{]" opens "${code}")
        string(REGEX MATCHALL "[}]" closes "${code}")
        list(LENGTH opens opens)
        list(LENGTH closes closes)
        set(depth_before ${depth})
        math(EXPR depth "${depth} + ${opens} - ${closes}")
        set(marked FALSE)
        if(line MATCHES "//.*not a device number")
          set(marked TRUE)
        endif()
        if(code MATCHES "${switch_on}")
          tovra_number_kind("${CMAKE_MATCH_4}" kind)
          if(kind STREQUAL "")
            set(kind "-")
          endif()
          list(APPEND switch_kinds "${kind}")
          list(APPEND switch_depths ${depth_before})
        elseif(open_switches GREATER 0 AND code MATCHES "${case_label}")
          set(label ${CMAKE_MATCH_1})
          list(GET switch_kinds -1 kind)
          set(counts FALSE)
          if(NOT kind STREQUAL "-" AND NOT label MATCHES "^-")
            # (A channel counts only at a number of the ranges, and a library kind at its own.)
            if(kind STREQUAL "channel" OR kind STREQUAL "library kind")
              tovra_counts_as("${kind}" "${label}" "==" counts)
            else()
              set(counts TRUE)
            endif()
          endif()
          if(counts AND NOT marked)
            string(STRIP "${line}" text)
            message("${source}:${number}: a raw ${kind} number as a case label where its list names it: ${text}")
            math(EXPR found "${found} + 1")
          endif()
        endif()
        # A switch ends where its braces close.
        list(LENGTH switch_depths open_switches)
        while(open_switches GREATER 0)
          list(GET switch_depths -1 switch_depth)
          if(depth GREATER switch_depth OR (depth EQUAL switch_depth AND code MATCHES "${switch_on}"))
            break()
          endif()
          list(POP_BACK switch_depths)
          list(POP_BACK switch_kinds)
          math(EXPR open_switches "${open_switches} - 1")
        endwhile()
        if(NOT marked)
          string(REGEX MATCHALL "${number_after}" after "${code}")
          string(REGEX MATCHALL "${number_before}" before "${code}")
          foreach(comparison IN LISTS after before)
            string(REGEX MATCH "(^|[^A-Za-z0-9_])([A-Za-z_][A-Za-z0-9_]*)" name "${comparison}")
            set(name "${CMAKE_MATCH_2}")
            string(REGEX MATCH "(^|[^A-Za-z0-9_])(${number_re})" value "${comparison}")
            set(value "${CMAKE_MATCH_2}")
            if(value STREQUAL "")
              continue()  # (what followed a semicolon in the matched text)
            endif()
            tovra_number_kind("${name}" kind)
            string(REGEX MATCH "${compare_op}" op "${comparison}")
            tovra_counts_as("${kind}" "${value}" "${op}" counts)
            if(counts)
              string(STRIP "${line}" text)
              message("${source}:${number}: a raw ${kind} number compared where its list names it: ${text}")
              math(EXPR found "${found} + 1")
              break()
            endif()
          endforeach()
        endif()
      endif()
      if(line MATCHES "${raw_element_first}" OR line MATCHES "${raw_element_then_channel}" OR line MATCHES "${element_list}")
        string(STRIP "${line}" text)
        message("${source}:${number}: a raw element number where the element list names it: ${text}")
        math(EXPR found "${found} + 1")
      endif()
      if(line MATCHES "${parameter_after_element}" OR line MATCHES "${parameter_after_channel}"
         OR line MATCHES "${address}" OR line MATCHES "${assigned_address}" OR line MATCHES "${raw_parameter_first}")
        string(STRIP "${line}" text)
        message("${source}:${number}: a raw parameter number where the parameter list names it: ${text}")
        math(EXPR found "${found} + 1")
      endif()
      if(bytes_checked AND line MATCHES "${byte_copy}")
        set(name ${CMAKE_MATCH_3})
        if(name MATCHES "^(${byte_names_pattern})$" OR name MATCHES "(Message|Reply|Function|Code)$"
           OR (source MATCHES "^KernelLayer/device/" AND line MATCHES "${byte_type}"))
          message("${source}:${number}: a copy of the message byte ${name} outside the device's message table")
          math(EXPR found "${found} + 1")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()
if(found GREATER 0)
  message(FATAL_ERROR "${found} device number(s) outside their table")
endif()
