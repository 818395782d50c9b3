/*
 * Implements the zone page hooks that are not templates. Each one takes the grid page, the row and
 * a zone index, and returns text, list entries or a cell state, or writes a choice. Each reads or
 * writes through TheModel(). The Default column is told apart by zone == grid::kDefaultEntity; it
 * reads the page's Default code instead of a zone's field.
 */
#include "pages/trunk/zone_rows.h"

#include "model/trunk_repeaters.h"
#include "ui/wnd/prompt.h"

namespace zone_rows {

std::string RevertShow(grid::CGridPage& page, const grid::Row& row, int zone) {
  CEditModel& m = TheModel();
  // The Default code goes through the same RevertGroupText call as a zone's field, so both cells
  // are formatted alike.
  return RevertGroupText(m, zone, zone == grid::kDefaultEntity ? page.DefaultCode(row) : row.field.Get(m, zone));
}

void RevertEntries(grid::CGridPage&, const grid::Row&, int zone, std::vector<grid::Entry>& entries) {
  // The store fills the list with the zone's groups, keyed by zf::kNoRevertGroup and the zone.
  grid::EntriesOf(entries, [zone](IChoiceList& list, ListIndexMap& map) {
    TheModel().store.FillGroupList(list, map, zf::kNoRevertGroup, zone);
  });
}

void ShowIdEntry(grid::CGridPage& page, int zone, CWnd& edit, const LtrIdEntry& entry) {
  // When the model did not store the entry, its returned text is put back. The edit is written
  // only when its text differs, so an edit that already shows the text is left untouched.
  if (!entry.stored) {
    if (edit.GetWindowText() != entry.text) edit.SetWindowText(entry.text);
    if (!entry.message.empty()) AfxMessageBox(entry.message);
    return;
  }
  // A stored zone entry needs nothing more here. A stored Default entry redraws the page and keeps
  // the edit's selection.
  if (zone == grid::kDefaultEntity) page.RefreshKeepingSelection(edit);
}

grid::State TrunkedZoneState(grid::CGridPage&, const grid::Row&, int, int zone) {
  return LtrSystemCellEnabled(TheModel(), zone, true) ? grid::State::Active : grid::State::Inactive;
}

grid::State HomeRepeaterState(grid::CGridPage&, const grid::Row&, int, int zone) {
  return HomeRepeaterCellEnabled(TheModel(), zone) ? grid::State::Active : grid::State::Inactive;
}

std::string HomeRepeaterShow(grid::CGridPage&, const grid::Row&, int zone) { return HomeRepeaterText(TheModel(), zone); }

void HomeRepeaterEntries(grid::CGridPage&, const grid::Row&, int zone, std::vector<grid::Entry>& entries) {
  // Copies each offered entry's text and code, in the order offered.
  for (const OfferedEntry& e : HomeRepeaterChoices(TheModel(), zone).entries) entries.push_back({e.text, e.code});
}

void WriteHomeRepeater(grid::CGridPage&, const grid::Row&, int zone, std::uint32_t repeater) {
  ChooseHomeRepeater(TheModel(), zone, repeater);
}

}  // namespace zone_rows
