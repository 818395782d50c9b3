/*
 * Lays out the phone interconnect settings as a grid of five zone columns plus a Default column,
 * one row per setting. Most rows come from the shared zone_rows helpers, and every cell's state is
 * set by whether its zone is in use. The disconnect row has its own show and commit functions,
 * because its Default cell writes every zone. After each refresh the page hides, column by column,
 * the LTR ID, connect-dial and Only RX cells that InterconnectLayout says the zone's format does
 * not use. The constructor resets this page's zone defaults from interconnect::kValues.
 */
#include "pages/trunk/interconnect_page.h"

#include "model/dial_string.h"
#include "model/trunk_fields.h"
#include "pages/trunk/zone_rows.h"

using namespace interconnect_ids;
using namespace zone_rows;
using grid::Row;

namespace {

CEditModel& M() { return TheModel(); }

// This is the state callback of every row here: Active for a zone in use, Inactive otherwise.
grid::State InUse(grid::CGridPage&, const Row&, int, int zone) {
  return M().store.IsZoneInUse(zone) ? grid::State::Active : grid::State::Inactive;
}

// The Default column arrives as kDefaultEntity. Its text is derived from the whole model rather
// than read from one zone's field.
std::string DisconnectText(grid::CGridPage&, const Row&, int zone) {
  return zone == grid::kDefaultEntity ? DefaultDisconnectDialText(M()) : tf::DisconnectDialText(M(), zone);
}

// The Default digit goes into every zone at once and the page shows it there.
void CommitDisconnect(grid::CGridPage& page, const Row&, int zone, CWnd& edit) {
  const std::string text = edit.GetWindowText();
  if (zone != grid::kDefaultEntity) {
    tf::SetDisconnectDialText(M(), zone, text);
    return;
  }
  // After every zone has been written, the whole grid is refreshed so each column shows the new
  // digit, while the edit keeps its caret and selection.
  EnterDefaultDisconnectDial(M(), text);
  page.RefreshKeepingSelection(edit);
}

// Dial characters: 0-9, A-D, "*" and "#".
constexpr grid::EditSpec DialEdit(int length) {
  // Hex cells take hexadecimal letters, so E and F are refused to leave only A-D. The "*" and "#"
  // characters are added on top.
  return {.maxLength = length, .extraChar = 0, .moreChars = "*#", .refusedChars = "efEF"};
}

template <const ZoneDefault& D>
constexpr Row List(const int (&ids)[5], int defaultId, ChoiceList choices, int height = 2) {
  return ListRow<D>(ids, defaultId, kPopupList, choices, height, &InUse);
}

using grid::Cell;
using grid::Trigger;

const Row kRows[] = {
    List<interconnect::kTxTimeout>(kTimeout, kTimeoutDefault, zf::kTimerList, 4),
    List<interconnect::kPhoneInterconnect>(kPhone, kPhoneDefault, zf::kDisableEnableList),
    {.kind = Cell::Hex, .ids = grid::Ids(kConnectDial), .text = tf::kConnectDial, .trigger = Trigger::Keystroke,
     .edit = DialEdit(kDialStringDigits), .state = &InUse},
    IdRow<interconnect::kLtrId>(kLtrId, 0, &InUse),
    {.kind = Cell::Hex, .ids = grid::Ids(kDisconnect), .defaultId = kDisconnectDefault, .text = tf::kDisconnectDial,
     .trigger = Trigger::Keystroke, .edit = DialEdit(1), .show = &DisconnectText, .state = &InUse,
     .commitEdit = &CommitDisconnect},
    List<interconnect::kOnlyRx>(kOnlyRx, kOnlyRxDefault, zf::kDisableEnableList),
    List<interconnect::kAutoInterconnect>(kAuto, kAutoDefault, zf::kDisableEnableList),
};

// Five zones are shown at a time, with the arrows moving one zone per step across kZoneCount
// zones.
constexpr grid::Axis kAxis{.columns = 5, .block = 5, .entities = kZoneCount, .step = 1, .hasDefault = true,
                           .prevId = kPrev, .nextId = kNext, .defaultCaptionId = kDefaultCaption,
                           .captionIds = grid::Ids(kCaptions)};

}  // namespace

BEGIN_MESSAGE_MAP(CInterconnectPage, grid::CZoneColumnsPage)
  ON_BN_CLICKED(kClose, OnClose)
END_MESSAGE_MAP()

CInterconnectPage::CInterconnectPage(CWnd* pParent)
    : CZoneColumnsPage(IDD_INTERCONNECT, kAxis, kRows, pParent) {
  RegisterInterconnectPageTemplate();
  ResetZoneDefaults(M(), interconnect::kValues);
}

// Each zone column shows the cells of its zone's format.
void CInterconnectPage::OnRefreshed() {
  for (int k = 0; k < 5; ++k) {
    const InterconnectCells cells = InterconnectLayout(M(), First() + k);
    for (const auto& [id, shown] : {std::pair{kLtrId[k], cells.ltrId}, std::pair{kConnectDial[k], cells.connectDial},
                                    std::pair{kOnlyRx[k], cells.onlyRx}}) {
      CWnd* cell = Item(id);
      // ShowWindow is called only when the cell's current visibility differs from what the layout
      // asks for.
      if (cell && ((cell->GetStyle() & WS_VISIBLE) != 0) != shown) cell->ShowWindow(shown ? SW_SHOW : SW_HIDE);
    }
  }
}
