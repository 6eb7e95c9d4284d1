/*
 * Defines constant channel-on records for the input, bus, AUX, matrix and stereo channels, each a
 * pair of numbers.
 */
#include "handlers/SetChannelOn.h"

const GroupMasterRecord GroupMasterInputChannelOn = {25, 345};
const GroupMasterRecord GroupMasterBusChannelOn = {40, 346};
const GroupMasterRecord GroupMasterAUXChannelOn = {53, 347};
const GroupMasterRecord GroupMasterMatrixChannelOn = {66, 348};
const GroupMasterRecord GroupMasterStereoChannelOn = {76, 349};
