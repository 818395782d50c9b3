/*
 * A grid of one zone's repeater slots, where each column is a slot. Its rows are the slot's
 * channel choice, the chosen channel's Tx and Rx frequencies and spacing, the two data phases, and
 * the Dispatch and Interconnect flags. The zone is held by the page; every callback gets it
 * through ZoneOf, and FieldIndex folds zone and slot into the key the row fields use. Text rows
 * read from ViewRepeaterSlot, the channel list is filled from RepeaterChannelChoices, and a pick
 * is stored through ChooseRepeaterChannel. State callbacks make flags inactive for empty slots and
 * for the home repeater's forced flags, and make the frequencies inactive unless the store has the
 * channel.
 */
#include "pages/trunk/repeater_page.h"

#include <algorithm>

#include "model/edit_model.h"
#include "model/trunk_repeaters.h"
#include "model/zone_fields.h"
#include "pages/column_pages/zone_columns_page.h"

using namespace repeater_ids;
using grid::Row;

namespace {

CEditModel& M() { return TheModel(); }
// The cast holds because these callbacks appear only in this page's row table.
int ZoneOf(grid::CGridPage& page) { return static_cast<CSystemRepeaterPage&>(page).Zone(); }

// The channel of a slot, by the row's key.
std::uint32_t ChannelOf(grid::CGridPage& page, int slot) {
  // This reads the stored channel code, not the display text, for the key of the page's zone and
  // this slot.
  return tf::kRepeaterChannel.Get(M(), tf::RepeaterKey(ZoneOf(page), slot));
}

std::string ChannelText(grid::CGridPage& page, const Row&, int slot) {
  // Each text callback builds the slot's full view and returns one part of it.
  return ViewRepeaterSlot(M(), ZoneOf(page), slot).channel;
}
std::string TxFreqText(grid::CGridPage& page, const Row&, int slot) {
  return ViewRepeaterSlot(M(), ZoneOf(page), slot).txFreq;
}
std::string RxFreqText(grid::CGridPage& page, const Row&, int slot) {
  return ViewRepeaterSlot(M(), ZoneOf(page), slot).rxFreq;
}
std::string SpaceText(grid::CGridPage& page, const Row&, int slot) {
  return ViewRepeaterSlot(M(), ZoneOf(page), slot).space;
}

grid::State AlwaysActive(grid::CGridPage&, const Row&, int, int) { return grid::State::Active; }
// The flags of a slot without a channel take no input.
grid::State FlagState(grid::CGridPage& page, const Row&, int, int slot) {
  // kNoRepeaterChannel marks an empty slot, so an empty slot's phases and flags are inactive.
  return ChannelOf(page, slot) != tf::kNoRepeaterChannel ? grid::State::Active : grid::State::Inactive;
}
// Dispatch and Interconnect of the home repeater's slot are the save's: they take no choice.
grid::State HomeFlagState(grid::CGridPage& page, const Row& row, int column, int slot) {
  // The forced test runs first, so a forced flag is inactive even when its slot has a channel.
  if (tf::HomeSlotFlagsForced(M(), tf::RepeaterKey(ZoneOf(page), slot))) return grid::State::Inactive;
  return FlagState(page, row, column, slot);
}
// The frequencies show only for a channel record.
grid::State FrequencyState(grid::CGridPage& page, const Row&, int, int slot) {
  // The stored code is looked up as a channel number. The cells are Active only when the store
  // returns a channel for it.
  return M().store.Channel(int(ChannelOf(page, slot))) ? grid::State::Active : grid::State::Inactive;
}

void ChannelEntries(grid::CGridPage& page, const Row&, int slot, std::vector<grid::Entry>& entries) {
  // Each offered entry is copied as its text and code; entries are appended to whatever the vector
  // already holds.
  for (const OfferedEntry& e : RepeaterChannelChoices(M(), ZoneOf(page), slot).entries) entries.push_back({e.text, e.code});
}

void WriteChannel(grid::CGridPage& page, const Row&, int slot, std::uint32_t channel) {
  // The pick goes through the model operation rather than a plain field write.
  ChooseRepeaterChannel(M(), ZoneOf(page), slot, channel);
}

using grid::Cell;

const Row kRows[] = {
    {.ids = grid::Ids(kChannel), .listId = kChannelList, .field = tf::kRepeaterChannel, .widthFactor = 3,
     .heightFactor = 4, .show = &ChannelText, .state = &AlwaysActive, .fill = &ChannelEntries,
     .write = &WriteChannel},
    {.kind = Cell::Static, .ids = grid::Ids(kTxFreq), .show = &TxFreqText, .state = &FrequencyState},
    {.kind = Cell::Static, .ids = grid::Ids(kRxFreq), .show = &RxFreqText, .state = &FrequencyState},
    {.kind = Cell::Static, .ids = grid::Ids(kSpace), .show = &SpaceText, .state = &FrequencyState},
    {.ids = grid::Ids(kRxPhase), .listId = kPopupList, .choices = tf::kDataPhaseList, .field = tf::kRxDataPhase,
     .state = &FlagState},
    {.ids = grid::Ids(kTxPhase), .listId = kPopupList, .choices = tf::kDataPhaseList, .field = tf::kTxDataPhase,
     .state = &FlagState},
    {.ids = grid::Ids(kDispatch), .listId = kPopupList, .choices = zf::kDisableEnableOnList,
     .field = tf::kRepeaterDispatch, .state = &HomeFlagState},
    {.ids = grid::Ids(kInterconnect), .listId = kPopupList, .choices = zf::kDisableEnableList,
     .field = tf::kRepeaterInterconnect, .state = &HomeFlagState},
};

// Eight columns are shown per block across tf::kRepeaterSlots slots, one slot per arrow step, with
// no Default column.
constexpr grid::Axis kAxis{.columns = kColumns, .block = 8, .entities = tf::kRepeaterSlots, .step = 1,
                           .hasDefault = false, .prevId = kPrev, .nextId = kNext, .captionIds = grid::Ids(kCaptions)};

}  // namespace

BEGIN_MESSAGE_MAP(CSystemRepeaterPage, grid::CGridPage)
  ON_BN_CLICKED(kClose, OnClose)
END_MESSAGE_MAP()

CSystemRepeaterPage::CSystemRepeaterPage(CWnd* pParent) : CGridPage(IDD_REPEATERS, kAxis, kRows, pParent) {
  RegisterRepeaterPageTemplate();
}

// Out-of-range indexes are pulled to the nearest zone: -1 becomes 0, and anything past the last
// zone becomes kZoneCount - 1.
void CSystemRepeaterPage::SetPageIndex(int index) { m_zone = std::clamp(index, 0, kZoneCount - 1); }

int CSystemRepeaterPage::FirstMax() const { return kFirstRepeaterMax; }

// The key combines the page's zone with the slot, so the same slot in another zone reaches another
// record.
int CSystemRepeaterPage::FieldIndex(int slot) const { return tf::RepeaterKey(m_zone, slot); }

bool CSystemRepeaterPage::Keeps(const grid::Row&, int) const { return M().store.IsLtrSystemType(); }

std::string CSystemRepeaterPage::ColumnCaption(int column) const { return RepeaterCaption(EntityOf(column)); }

void CSystemRepeaterPage::OnClose() { grid::OnClosePage(*this); }

void CSystemRepeaterPage::OnInitPage() {
  // The font is created only once; later initialisations reuse it.
  if (!m_fixedFont.GetSafeHandle()) m_fixedFont.CreatePointFont(80, "Courier New");
  // Courier New is fixed-pitch, so the channel list's entries share one character width.
  if (CWnd* list = Item(kChannelList)) list->SetFont(m_fixedFont.GetQFont());
}

void CSystemRepeaterPage::OnRefreshed() {
  // The zone number is shown counting from 1.
  SetItemText(kZoneNumber, std::to_string(m_zone + 1));
  SetItemText(kAlias, zf::AliasText(M(), m_zone));
}
