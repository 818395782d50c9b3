/*
 * Implements the group grid's base page. It uses a fixed axis of a Default column plus
 * kGroupColumns group columns that step one group at a time, and takes its scroll bounds, past-end
 * test and scope from the store's groups of m_zone. Keeps decides for each cell whether its row's
 * GroupPart is kept, either by one group or, for the Default entity, by the zone's groups
 * together. The header is rewritten on each refresh, and a view switch passes the zone to the main
 * window. The free functions supply the shared cell states and the Scan Memory text used by the
 * pages' row tables.
 */
#include "pages/groups/group_grid.h"

#include <string>

#include "model/edit_model.h"
#include "model/group_model.h"
#include "model/zone_fields.h"
#include "pages/column_pages/zone_columns_page.h"
#include "ui/wnd/prompt.h"

namespace group_grid {

namespace {

// The captionIds list has one id per group column, and hasDefault adds the Default column ahead of
// them, which is column 0.
constexpr grid::Axis kAxis{.columns = kGroupColumns,
                           .block = kGroupColumns,
                           .entities = kGroupCount,
                           .step = 1,
                           .hasDefault = true,
                           .prevId = group_ids::kPrev,
                           .nextId = group_ids::kNext,
                           .defaultCaptionId = group_ids::kDefaultCaption,
                           .captionIds = {group_ids::kCaptions[0], group_ids::kCaptions[1], group_ids::kCaptions[2],
                                          group_ids::kCaptions[3], group_ids::kCaptions[4], group_ids::kCaptions[5]}};

}  // namespace

BEGIN_MESSAGE_MAP(CGroupGridPage, grid::CGridPage)
  ON_BN_CLICKED(group_ids::kClose, OnClose)
END_MESSAGE_MAP()

CGroupGridPage::CGroupGridPage(UINT nIDTemplate, std::span<const grid::Row> rows, bool ltrPage)
    : CGridPage(nIDTemplate, kAxis, rows), m_ltrPage(ltrPage) {}

ZoneGroupRun CGroupGridPage::Groups() const { return ZoneGroups(TheModel().store, m_zone); }

int CGroupGridPage::GetCurrentIndex() const {
  // Column 0 is the Default column, so it reports -1; any other column k maps through ColumnGroup
  // from the current First().
  return ActiveColumn() == 0 ? -1 : ColumnGroup(First(), ActiveColumn());
}

BOOL CGroupGridPage::OnInitDialog() {
  // Every window starts at the zone's first group.
  SetFirst(FirstMin());
  return CGridPage::OnInitDialog();
}

int CGroupGridPage::FirstMin() const { return FirstVisibleMin(TheModel().store, m_zone); }
int CGroupGridPage::FirstMax() const { return FirstVisibleMax(TheModel().store, m_zone); }
bool CGroupGridPage::IsPastEnd(int column) const { return IsPastZone(Groups(), column); }
// The row's tags hold a single GroupPart value, as RestsOn stores it, so the cast recovers that
// part.
bool CGroupGridPage::Keeps(const grid::Row& row, int g) const { return Keeps(static_cast<GroupPart>(row.tags), g); }
bool CGroupGridPage::Keeps(GroupPart part, int g) const {
  // For the Default entity, the zone's groups are asked as a whole; otherwise only group g is
  // asked.
  return g == grid::kDefaultEntity ? ZoneGroupsKeep(TheModel(), m_zone, part) : GroupKeeps(TheModel(), g, part);
}
std::string CGroupGridPage::ColumnCaption(int column) const { return GroupCaption(EntityOf(column)); }

void CGroupGridPage::OnRefreshed() {
  CEditModel& m = TheModel();
  // The zone is stored 0-based and shown 1-based, so m_zone 0 reads "1".
  SetItemText(group_ids::kZoneNumber, std::to_string(m_zone + 1));
  SetItemText(group_ids::kZoneAlias, zf::AliasText(m, m_zone));
  SetItemText(group_ids::kZoneFormat, GroupPageFormatText(m.store, m_zone, m_ltrPage));
}

void CGroupGridPage::OnClose() { grid::OnClosePage(*this); }

void CGroupGridPage::SwitchView(UINT message) {
  MessageBeep(0);
  // The zone travels as the WPARAM so the page switched to can open on the same zone.
  SendToMain(message, static_cast<WPARAM>(m_zone), 0);
}

// ---- cell states and texts --------------------------------------------------------------------

grid::State InUseActive(grid::CGridPage&, const grid::Row&, int, int g) {
  return GroupEnabled(TheModel(), g) ? grid::State::Active : grid::State::Inactive;
}

grid::State InUseGrey(grid::CGridPage&, const grid::Row&, int, int g) {
  // This is the same test as InUseActive; only the state for an enabled group differs.
  return GroupEnabled(TheModel(), g) ? grid::State::EnabledGrey : grid::State::Inactive;
}

grid::State AlwaysActive(grid::CGridPage&, const grid::Row&, int, int) { return grid::State::Active; }

grid::State DefaultEncryptionState(grid::CGridPage&, const grid::Row&, int, int) {
  // The column and g are ignored; the test always asks about kDefaultColumnGroup.
  return EncryptionEditable(TheModel(), kDefaultColumnGroup) ? grid::State::Active : grid::State::Inactive;
}

std::string ScanMemoryShow(grid::CGridPage& page, const grid::Row& row, int g) {
  // Both sources yield a code, and that code maps through the same ScanMemoryText.
  const std::uint32_t code = g == grid::kDefaultEntity ? page.DefaultCode(row) : row.field.Get(TheModel(), g);
  return std::string(grp::ScanMemoryText(code));
}

}  // namespace group_grid
