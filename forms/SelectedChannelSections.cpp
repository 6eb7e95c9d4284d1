// The selected-channel window's insert, send, group, pair and solo controls: built from their
// tables into the section frames of the form, with their properties, texts, addresses and fixed
// connections. Their slot code lies in SelectedChannelInsert.cpp, SelectedChannelSends.cpp and
// SelectedChannelGroups.cpp.
#include "forms/SelectedChannel.h"

#include "forms/FormBuilder.h"
#include "forms/ValueDisplayFollower.h"
#include "forms/data/SelectedChannelForm.h"
#include "forms/data/SelectedChannelSectionForms.h"

using namespace NS_SelectedChannelSections;

namespace {

const TSectionForm* const kSectionForms[] = {&kInsertForm, &kSendsForm, &kGroupsForm};

// The value displays of a table's connections: each receiver of a control's textual value.
void followValueDisplays(const SelectedChannel& window, const NS_FormTable::TFormConnection* rows, int count)
{
  for (int i = 0; i < count; ++i) {
    const NS_FormTable::TFormConnection& row = rows[i];
    if (!row.sender || !row.receiver || qstrcmp(row.signal, "textualValueChange(QString)") != 0)
      continue;
    TValueDisplayFollower::follow(window.findChild<QWidget*>(QString::fromLatin1(row.sender)),
                                  window.findChild<QWidget*>(QString::fromLatin1(row.receiver)));
  }
}

}  // namespace

void SelectedChannel::followValueDisplays()
{
  ::followValueDisplays(*this, NS_SelectedChannelForm::kConnections, NS_SelectedChannelForm::kConnectionCount);
  for (const TSectionForm* form : kSectionForms)
    ::followValueDisplays(*this, form->connections, form->connectionCount);
}

NS_FormBuilder::TFormResult SelectedChannel::buildSectionControls()
{
  NS_FormBuilder::TFormResult result;
  for (const TSectionForm* form : kSectionForms) {
    NS_FormBuilder::TChildren built;
    for (int i = 0; i < form->sectionCount; ++i) {
      const TSectionRows& s = form->sections[i];
      QWidget* section = child(s.section);
      if (section)
        built.insert(NS_FormBuilder::build(section, s.rows, s.count, result));
      else if (s.count > 0)
        result.add({NS_FormBuilder::EFormFault::UnknownParent,
                    0,
                    QString::fromLatin1(s.rows[0].name),
                    QString::fromLatin1(s.section),
                    {}});
    }
    result += NS_FormBuilder::applyProperties(built, form->properties, form->propertyCount);
    result += NS_FormBuilder::connectAll(this, built, form->connections, form->connectionCount);
  }
  // The small panels of the fader column lie over the routing and pan controls they replace.
  for (const char* panel : {"faderPanelSmall", "faderPanelSmallMatrix"})
    if (QWidget* w = child(panel))
      w->raise();
  return result;
}

NS_FormBuilder::TFormResult SelectedChannel::sectionsLanguageChange()
{
  NS_FormBuilder::TFormResult result;
  NS_FormBuilder::TChildren children;
  for (QWidget* w : findChildren<QWidget*>())
    children.insert(w->objectName(), w);
  for (const TSectionForm* form : kSectionForms)
    for (int i = 0; i < form->sectionCount; ++i)
      result +=
          NS_FormBuilder::languageChange(children, form->sections[i].rows, form->sections[i].count, "SelectedChannel");
  return result;
}
