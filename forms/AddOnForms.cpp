/*
 * Constructs the VeQ form on the shared add-on frame, without child or connection tables.
 */
#include "AddOnForms.h"

namespace {

const CAddOnForm::TFormSpec kVeQSpec = {"VeQ", VeQ::kEffectType, "VeQ", QSize(), nullptr, 0, nullptr, 0};

}  // namespace

VeQ::VeQ(QWidget* parent, const char* name, WFlags flags) : CAddOnForm(parent, name, flags, kVeQSpec)
{
  makeConnections();
  initFrame();
}
