# The library kinds of the mixer memory's library slots.
tovra_number_family("library kinds"
  TABLES memAPI2/library/LibraryKinds.h
  NAMES "k[A-Za-z0-9_]*(LibKind|LibraryKind|EffectKind|SceneKind|ChannelKind|PatchKind)"
  VALUES "[0-9]|1[01]")
