// The geometry of the composite strips' children: placing a child moves its left and top edges to
// the point and keeps its right and bottom edges; sizing keeps its top-left corner.
#include "Widgets/CAuxChild.h"
#include "Widgets/CCompositeAux.h"
#include "Widgets/CCompositeRouter.h"
#include "Widgets/CRouterChild.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <gtest/gtest.h>

namespace {

struct GeometryCase {
  QPoint from;
  QSize size;
  QPoint to;
  QRect expected;
};

// clang-format off
const GeometryCase kCases[] = {
    // Up and to the right: the child grows neither wider nor taller than its edges allow.
    {{10, 20}, {30, 40}, {15, 26}, QRect(QPoint(15, 26), QPoint(39, 59))},
    {{10, 20}, {30, 40}, {4, 2},   QRect(QPoint(4, 2),   QPoint(39, 59))},
    {{10, 20}, {30, 40}, {10, 20}, QRect(10, 20, 30, 40)},
};
// clang-format on

template <typename Child>
void checkPlacing(Child& child, const char* kind)
{
  for (const GeometryCase& c : kCases) {
    child.setPos(c.from);
    child.setSize(c.size);
    ASSERT_EQ(child.getRect(), QRect(c.from, c.size)) << kind << ": sizing keeps the top-left corner";
    child.setPos(c.to);
    const QRect r = child.getRect();
    EXPECT_EQ(r, c.expected) << kind << " placed at " << c.to.x() << "," << c.to.y() << ": right " << r.right()
                             << ", bottom " << r.bottom();
  }
}

}  // namespace

TEST(StripChildGeometry, PlacingAChildMovesOnlyItsLeftAndTopEdges)
{
  CCompositeAux auxStrip(nullptr, "aux");
  CAuxChild bar(&auxStrip);
  checkPlacing(bar, "send bar");

  CCompositeRouter routerStrip(nullptr, "router");
  CRouterChild button(&routerStrip, 1);
  checkPlacing(button, "bus button");
}
