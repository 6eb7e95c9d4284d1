# The effect types, the effect units, the console's channel ranges and the display value tables.
tovra_number_family("effect types"
  TABLES memAPI2/effects/FxTypeNumbers.h
  NAMES "k[A-Za-z0-9_]*(FxType|EffectType|ReverbType|AddOnType|AddOnReverb|HallType|RoomType|PlateType|BrandedFirst|BrandedLast|CommonType|OtherType|LastType|FirstType)"
  VALUES "[0-9]+"
  # Parameter 49 of the effect element holds the type: a parameter number, not a type.
  ALLOWED "EffectType(Param)?[ \t]*=[ \t]*49;")
tovra_number_family("effect units"
  TABLES memAPI2/EffectUnitNumbers.h
  NAMES "k[A-Za-z0-9_]*(EffectUnit|EffectUnits|FxUnit|LastUnit)"
  VALUES "[34]")
# The console's channels and the channels of a five-range address.
tovra_number_family("console channels"
  TABLES memAPI2/ConsoleChannelNumbers.h
  NAMES "k[A-Za-z0-9_]*(Channel|Channels|ChannelNames|ChannelLimit|StereoLeft|StereoRight|FirstRemote|LastInput|LastRemote|FirstBus|FirstAux|FirstMatrix|LastMatrix|Binding|PastRanges)"
  VALUES "31|39|40|47|48|55|56|57|58|59|60|67|68|69|70|73|74|81|82|85|86|165|166|173|174|177|178")
tovra_number_family("value tables"
  TABLES KernelLayer/values/ValueTableIds.h
  # (A naming is the table a channel's name is read from.)
  NAMES "k[A-Za-z0-9_]*(Table|TableId|ChannelList|Naming)"
  VALUES "5|6|7|8|9|11|12|15|19|24|37|40|41|50|51|90|91|130|508|509|1000|1010"
  # A count of channels or entries in each table is no table.
  ALLOWED "PerTable[ \t]*=")
