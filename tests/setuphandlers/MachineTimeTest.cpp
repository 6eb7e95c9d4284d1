// The machine-control time routines: 1/600 s units, frame rates, in and out times kept apart.
#include "SetupModel.h"

#include "memAPI2/handlers/MachineControlTime.h"

#include <cstdio>

namespace {

// Checks the conversion between packed times and a count of units, and the rules that keep the in
// time before the out time. The frame rate held in kSetupTimeReference decides how many units a
// frame has, so each test stores it before calling a routine. Each time takes four consecutive
// parameters of kSetupMachineControl, hours first. The set routines take a whole time, while the
// field handlers take one field and combine it with the stored others.
constexpr quint32 kFrames = 4;
constexpr quint32 kIn = 32;
constexpr quint32 kOut = 36;

// One byte per field, hours on top: 23:59:59:23 gives 0x173B3B17. Each field must fit its byte, or
// it would spill into the next one.
qint32 packed(qint32 h, qint32 m, qint32 s, qint32 f)
{
  return (h << 24) | (m << 16) | (s << 8) | f;
}

class MachineTime : public SetupModel {
protected:
  static void** elems() { return reinterpret_cast<void**>(elements()); }
  // The order of the two times is not checked, so a test can start with an in time after the out
  // time.
  static void putTime(quint32 first, qint32 h, qint32 m, qint32 s, qint32 f)
  {
    put(Elem::kSetupMachineControl, 0, first, h);
    put(Elem::kSetupMachineControl, 0, first + 1, m);
    put(Elem::kSetupMachineControl, 0, first + 2, s);
    put(Elem::kSetupMachineControl, 0, first + 3, f);
  }
  static std::string time(quint32 first)
  {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d:%02d", get(Elem::kSetupMachineControl, 0, first),
                  get(Elem::kSetupMachineControl, 0, first + 1), get(Elem::kSetupMachineControl, 0, first + 2),
                  get(Elem::kSetupMachineControl, 0, first + 3));
    return buffer;
  }
};

}  // namespace

TEST_F(MachineTime, FrameSizes)
{
  // 600 units a second divided by the frame size gives the frames per second: 30 for 20 units, 25
  // for 24 and 24 for 25.
  const qint32 sizes[6] = {20, 20, 20, 20, 24, 25};
  for (quint32 rate = 0; rate < 6; ++rate) {
    put(Elem::kSetupTimeReference, 0, kFrames, qint32(rate));
    EXPECT_EQ(get_fsize(elems()), sizes[rate]) << rate;
  }
}

TEST_F(MachineTime, Conversions)
{
  // Units are seconds times 600 plus frames times the frame size. 01:01:01:07 at rate 0 is 2196600
  // + 140 = 2196740. All cases are whole frames, so the way back is exact.
  struct Case {
    qint32 rate;
    qint32 h, m, s, f;
    qint32 units;
  } cases[] = {
      {0, 1, 1, 1, 7, (3661 * 600) + 7 * 20},
      {4, 0, 0, 0, 1, 24},
      {5, 23, 59, 59, 23, 86399 * 600 + 23 * 25},
      {4, 10, 0, 30, 24, 36030 * 600 + 24 * 24},
  };
  for (const Case& c : cases) {
    put(Elem::kSetupTimeReference, 0, kFrames, c.rate);
    EXPECT_EQ(lcl_change_back_time_into_long(elems(), packed(c.h, c.m, c.s, c.f)), c.units);
    qint32 h, m, s, f;
    lcl_time_resolut(elems(), c.units, &h, &m, &s, &f);
    EXPECT_EQ(packed(h, m, s, f), packed(c.h, c.m, c.s, c.f)) << c.units;
    lcl_time_set(elems(), 1, c.units);
    EXPECT_EQ(lcl_time_get(elems(), 1), c.units);
  }
}

TEST_F(MachineTime, OutTimeOfZeroBecomesOneFrameAndPushesTheInTime)
{
  put(Elem::kSetupTimeReference, 0, kFrames, 4);  // 25 frames per second, 24 units a frame
  putTime(kIn, 0, 0, 1, 0);
  putTime(kOut, 0, 0, 0, 0);
  el(Elem::kSetupMachineControl)->ResetAllParamDirty(kDirtyAllFlags);
  // Selector 0 sets the out time, 1 the in time. The out time becomes 24 units; the in time of 600
  // units no longer lies before it and moves to one frame earlier, which is 0.
  lcl_compset_inouttime(elems(), 0, packed(0, 0, 0, 0));
  EXPECT_EQ(time(kOut), "00:00:00:01");
  EXPECT_EQ(time(kIn), "00:00:00:00");
  // The fields are linked writes with every dirty set: those that change are marked in each set the
  // element keeps, one that keeps its value in none.
  ASSERT_NE(el(Elem::kSetupMachineControl)->GetDirtySet(5), nullptr);
  // Sets the element does not keep are skipped; the assertion above makes sure that at least set 5
  // is checked.
  for (int set = 0; set < 12; ++set) {
    if (!el(Elem::kSetupMachineControl)->GetDirtySet(set))
      continue;
    EXPECT_TRUE(dirty(Elem::kSetupMachineControl, 0, kOut + 3, set)) << "out frames, set " << set;
    EXPECT_TRUE(dirty(Elem::kSetupMachineControl, 0, kIn + 2, set)) << "in seconds, set " << set;
    EXPECT_FALSE(dirty(Elem::kSetupMachineControl, 0, kIn + 3, set)) << "in frames, set " << set;
  }

  putTime(kIn, 0, 0, 0, 0);
  lcl_compset_inouttime(elems(), 0, packed(0, 0, 2, 0));
  EXPECT_EQ(time(kOut), "00:00:02:00");
  EXPECT_EQ(time(kIn), "00:00:00:00");  // an in time before the out time stays
}

TEST_F(MachineTime, InTimeStaysBeforeTheEndOfTheDayAndPushesTheOutTime)
{
  put(Elem::kSetupTimeReference, 0, kFrames, 4);
  putTime(kOut, 1, 0, 0, 0);
  // Frame 24 is the last of the day at this rate. The in time stops one frame short of it, which
  // leaves that frame for the out time.
  lcl_compset_inouttime(elems(), 1, packed(23, 59, 59, 24));
  EXPECT_EQ(time(kIn), "23:59:59:23");
  EXPECT_EQ(time(kOut), "23:59:59:24");

  putTime(kOut, 1, 0, 0, 0);
  lcl_compset_inouttime(elems(), 1, packed(0, 30, 0, 0));
  EXPECT_EQ(time(kIn), "00:30:00:00");
  EXPECT_EQ(time(kOut), "01:00:00:00");
}

TEST_F(MachineTime, FieldHandlersSetTheTimeAndRefuseTheWrite)
{
  put(Elem::kSetupTimeReference, 0, kFrames, 0);
  putTime(kIn, 0, 0, 0, 0);
  putTime(kOut, 0, 0, 10, 0);
  quint32 element = Elem::kSetupMachineControl, channel = 0, param = kIn + 2;
  qint32 value = 20;
  // The structure holds pointers, so changing param or value below changes the write without
  // building it again.
  ElementParams write = {&element, &channel, &param, &value};
  // The return value is 0 both when the time was set and when the field was refused, so the stored
  // times have to be compared.
  EXPECT_EQ(MachineInTimeProc(elems(), &write, kDirtyAllFlags), 0);
  EXPECT_EQ(time(kIn), "00:00:20:00");
  EXPECT_EQ(time(kOut), "00:00:20:01");  // one frame after the in time

  param = kOut + 1;
  value = 2;
  EXPECT_EQ(MachineOutTimeProc(elems(), &write, kDirtyAllFlags), 0);
  EXPECT_EQ(time(kOut), "00:02:20:01");

  param = kOut;  // a field of the other time: refused, nothing set
  EXPECT_EQ(MachineInTimeProc(elems(), &write, kDirtyAllFlags), 0);
  EXPECT_EQ(time(kIn), "00:00:20:00");
}
