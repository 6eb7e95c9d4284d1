// The fader-law tables: the up tables are the rounded straight lines between their breakpoints,
// the down tables hold their known rows, invert the up tables and never decrease.

#include "memAPI2/conversion/Converters.h"
#include "memAPI2/conversion/FaderLawTables.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Breakpoints = std::vector<std::pair<int, int>>;

const Breakpoints kUp00 = {{0, 0},     {1, 0},     {2, 7},     {3, 17},    {8, 31},    {9, 34},    {10, 38},
                           {11, 43},   {15, 66},   {18, 82},   {19, 95},   {21, 123},  {29, 173},  {47, 223},
                           {75, 323},  {105, 423}, {147, 623}, {177, 723}, {203, 823}, {233, 923}, {255, 1023}};
const Breakpoints kUp10 = {{0, 0},     {1, 0},     {2, 15},    {4, 26},    {5, 31},    {6, 48},
                           {11, 173},  {23, 223},  {43, 323},  {79, 423},  {105, 523}, {143, 623},
                           {179, 723}, {207, 823}, {250, 1002}, {255, 1023}};

void expectLine(const quint16* table, const Breakpoints& bp)
{
    for (size_t s = 0; s + 1 < bp.size(); ++s) {
        const int a = bp[s].first, ya = bp[s].second, b = bp[s + 1].first, yb = bp[s + 1].second;
        for (int i = a; i <= b; ++i)
            EXPECT_EQ(int(table[i]), ya + (2 * (yb - ya) * (i - a) + (b - a)) / (2 * (b - a))) << "index " << i;
    }
}

void expectDown(const quint8* down, const quint16* up, const std::vector<std::pair<int, int>>& rows)
{
    for (const auto& [from, value] : rows)
        EXPECT_EQ(int(down[from]), value) << "row " << from;
    for (int i = 1; i < 256; ++i)
        EXPECT_EQ(int(down[up[i]]), i) << "old position " << i;
    for (int j = 1; j < 1024; ++j)
        EXPECT_LE(down[j - 1], down[j]) << "position " << j;
    for (int i = 1; i < 256; ++i)
        EXPECT_LE(up[i - 1], up[i]);
}

std::vector<std::pair<int, int>> rowsOf(std::initializer_list<std::pair<std::pair<int, int>, int>> ranges)
{
    std::vector<std::pair<int, int>> rows;
    for (const auto& [range, value] : ranges)
        for (int j = range.first; j <= range.second; ++j)
            rows.push_back({j, value});
    return rows;
}

TEST(FaderLaw, UpTablesFollowTheirBreakpoints)
{
    expectLine(UpConvertFader00dB, kUp00);
    expectLine(UpConvertFader10dB, kUp10);
}

TEST(FaderLaw, DownTablesHoldTheirRowsAndInvertTheUpTables)
{
    expectDown(DownConvertFader00dB, UpConvertFader00dB,
               rowsOf({{{0, 0}, 1}, {{1, 11}, 2}, {{12, 18}, 3}, {{512, 512}, 124}, {{1021, 1023}, 255}}));
    expectDown(DownConvertFader10dB, UpConvertFader10dB,
               rowsOf({{{0, 0}, 1}, {{1, 17}, 2}, {{512, 512}, 102}, {{1021, 1023}, 255}}));
}

TEST(FaderLaw, ConvertersRefuseValuesOutsideTheirTables)
{
    struct Case {
        qint16 (*convert)(qint32, qint32*);
        qint32 value;
        qint16 result;
        qint32 out;
    };
    const Case cases[] = {
        {mem_upConvertFader10dB, 255, 0, 1023}, {mem_upConvertFader10dB, 1, 0, 0},
        {mem_upConvertFader10dB, 0, 0, 0},      {mem_upConvertFader10dB, 256, -1, -7},
        {mem_upConvertFader00dB, 2, 0, 7},      {mem_upConvertFader00dB, -1, -1, -7},
        {mem_downConvertFader00dB, 1023, 0, 255}, {mem_downConvertFader00dB, 1024, -1, -7},
        {mem_downConvertFader10dB, 0, 0, 1},    {mem_downConvertFader10dB, 512, 0, 102},
        {convertPlugInTarget, 2, 0, 0},         {convertPlugInTarget, 3, 0, 3},
        {convertPlugInTarget, 1, 0, 1},         {convertPlugInTarget, 0, 0, 0},
        {noNeedToConvert, 77, 0, 77},
    };
    for (const Case& c : cases) {
        qint32 out = -7;
        EXPECT_EQ(c.convert(c.value, &out), c.result) << c.value;
        EXPECT_EQ(out, c.out) << c.value;
    }
}

} // namespace
