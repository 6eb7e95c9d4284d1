// Surround bus assignment and the SPL 85 level match on the device's own element table.
#include "SetupModel.h"

#include "handlers/SurroundMonitorProcs.h"

namespace {

constexpr quint32 kBusAssign = 219;

class SurroundBusAssign : public SetupModel {
protected:
    static std::string assignments(quint32 param, quint32 buses)
    {
        std::string s;
        for (quint32 b = 0; b < buses; ++b)
            s += char('0' + get(kBusAssign, b, param));
        return s;
    }
};

} // namespace

TEST(SPL85Match, EqualOrBothAboveTheTop)
{
    struct Case {
        qint32 a, b;
        bool match;
    } cases[] = {{90, 90, true}, {126, 127, true}, {127, 126, true}, {125, 126, false}, {125, 125, true}, {2, 3, false}};
    for (const Case& c : cases)
        EXPECT_EQ(SPL85LevelsMatch(c.a, c.b), c.match) << c.a << " " << c.b;
}

TEST_F(SurroundBusAssign, AssignmentsSwap)
{
    struct Case {
        quint32 param, bus;
        qint32 value;
        qint16 result;
        std::string after;
    } cases[] = {
        {1, 1, 4, kMemNoError, "042315"},  // 5.1: bus 4 takes bus 1's value
        {0, 0, 3, kMemNoError, "3120"},    // 3-1
        {2, 6, 0, kMemNoError, "6123450"}, // 6.1
        {0, 4, 1, kMemSameParam, "0123"},  // bus 4 is beyond the four of 3-1
        {2, 7, 1, kMemSameParam, "0123456"},
    };
    const quint32 buses[3] = {4, 6, 7};
    for (const Case& c : cases) {
        root->PowerOnReset();
        ASSERT_EQ(assignments(c.param, buses[c.param]), std::string("0123456").substr(0, buses[c.param]));
        EXPECT_EQ(write(kBusAssign, c.bus, c.param, c.value), c.result) << c.param << " bus " << c.bus;
        EXPECT_EQ(assignments(c.param, buses[c.param]), c.after) << c.param << " bus " << c.bus;
    }
}

TEST_F(SurroundBusAssign, ValueThatNoOtherBusHoldsIsRefused)
{
    put(kBusAssign, 1, 0, 0);
    EXPECT_EQ(write(kBusAssign, 2, 0, 1), kMemSameParam);
    EXPECT_EQ(assignments(0, 4), "0023");
    EXPECT_EQ(write(kBusAssign, 2, 0, 0), kMemNoError); // the first of two holders takes the value
    EXPECT_EQ(assignments(0, 4), "2003");
}
