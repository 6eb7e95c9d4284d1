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
# and no source of the folders that may include the message table keeps a byte of its own under a
# name of the table or as a message, reply, function or code byte (constexpr quint8 kMeterReply =
# 0x21;), nor one of the device's folder any byte of its own. The layers below the device server
# (the model and the transport) frame their messages themselves. Each finding is named by file and
# line.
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
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      if(line MATCHES "^[ \t]*//")
        continue()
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
