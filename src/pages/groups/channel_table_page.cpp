#include "pages/groups/channel_table_page.h"

#include <cstdio>
#include <string>
#include <utility>

#include "model/channel_fields.h"
#include "model/channel_model.h"
#include "model/edit_model.h"
#include "model/home_channel.h"
#include "ui/messages.h"
#include "ui/wnd/prompt.h"

using namespace channel_ids;
using grid::Row;

namespace {

CEditModel& M() { return TheModel(); }
CChannelTablePage& Page(grid::CGridPage& page) { return static_cast<CChannelTablePage&>(page); }

grid::State AlwaysActive(grid::CGridPage&, const Row&, int, int) { return grid::State::Active; }

// "Enable" (code 0) and "Disable": the channel in use, or cleared with its references.
void WriteEnable(grid::CGridPage& page, const Row&, int c, std::uint32_t code) {
  if (code == 0) {
    Page(page).Enable(c);
    return;
  }
  ClearChannel(M(), c);
  Page(page).ReportCleared(c);
  Page(page).AfterEnableCommit(c - page.First() + 1, false);
}

// A channel awaiting its receive frequency shows blank edits.
std::string RxText(grid::CGridPage& page, const Row&, int c) {
  return Page(page).Awaits(c) ? kBlankFrequencyText : ChannelTableTexts(M(), c).rx;
}
std::string TxText(grid::CGridPage& page, const Row&, int c) {
  return Page(page).Awaits(c) ? kBlankFrequencyText : ChannelTableTexts(M(), c).tx;
}

// Leaving an Rx edit: the frequency stored with its transmit side, or ten
// blanks clearing the channel.
void CommitRx(grid::CGridPage& page, const Row&, int c, CWnd& edit) {
  const FrequencyEntry e = EnterRxFrequency(M(), c, edit.GetWindowText(), BlankRx::Clear);
  if (e.outcome == FrequencyEntry::Outcome::Cleared) Page(page).ReportCleared(c);
  page.Refresh();
}

void CommitTx(grid::CGridPage&, const Row&, int c, CWnd& edit) {
  const FrequencyEntry e = EnterTxFrequency(M(), c, edit.GetWindowText());
  if (!e.txText.empty()) edit.SetWindowText(e.txText);
}

constexpr grid::EditSpec kFrequencyEdit{.intDigits = 4, .decimals = 5, .enterNext = true, .keystrokeModifies = true};

const Row kRows[] = {
    {.ids = grid::Ids(kEnable), .listId = kEnableList, .choices = cf::kEnableList, .field = cf::kEnable,
     .movesFocus = false, .state = &AlwaysActive, .write = &WriteEnable},
    {.kind = grid::Cell::Number, .ids = grid::Ids(kRx), .trigger = grid::Trigger::KillFocus, .edit = kFrequencyEdit,
     .show = &RxText, .commitEdit = &CommitRx},
    {.kind = grid::Cell::Number, .ids = grid::Ids(kTx), .trigger = grid::Trigger::KillFocus, .edit = kFrequencyEdit,
     .show = &TxText, .commitEdit = &CommitTx},
    {.ids = grid::Ids(kSpace), .listId = kSpaceList, .choices = cf::kSpacingList, .field = cf::kSpacing},
};
const Row& kRxRow = kRows[1];

constexpr grid::Axis kAxis{.columns = kColumns, .block = 7, .entities = kChannelCount,
                           .step = kChannelTableStep, .clampStep = true, .hasDefault = false, .prevId = kPrev,
                           .nextId = kNext, .captionIds = grid::Ids(kCaptions)};

}  // namespace

BEGIN_MESSAGE_MAP(CChannelTablePage, grid::CGridPage)
  ON_CONTROL_RANGE(EN_KILLFOCUS, kRx[0], kRx[kColumns - 1], OnRxKillFocus)
  ON_WM_DESTROY()
  ON_EN_SETFOCUS(kSplit, OnSplitSetFocus)
  ON_EN_KILLFOCUS(kSplit, OnSplitKillFocus)
  ON_MESSAGE(WM_NUMEDIT_CHANGE, OnNumberChange)
  ON_BN_CLICKED(kClose, OnClose)
END_MESSAGE_MAP()

CChannelTablePage::CChannelTablePage() : CGridPage(IDD_CHANNEL_TABLE, kAxis, kRows) {
  RegisterChannelTablePageTemplate();
}

int CChannelTablePage::FirstMax() const { return kChannelTableFirstMax; }

std::string CChannelTablePage::ColumnCaption(int column) const {
  char text[16];
  std::snprintf(text, sizeof text, "Ch #%d", EntityOf(column) + 1);
  return text;
}

grid::State CChannelTablePage::CellState(const Row&, int, int c) {
  return cf::kInUse.Get(M(), c) ? grid::State::Active : grid::State::Inactive;
}

BOOL CChannelTablePage::OnInitDialog() {
  m_openedAt = First();
  m_enabledColumn = 0;
  m_awaiting.reset();
  return CGridPage::OnInitDialog();
}

void CChannelTablePage::OnInitPage() {
  if (!m_split.GetSafeHwnd()) {
    if (CWnd* edit = Item(kSplit)) m_split.SubclassWindow(edit->GetSafeHwnd());
  }
  if (m_split.GetSafeHwnd()) m_split.Setup(GetSafeHwnd(), 3, 1, TRUE, FALSE, TRUE, FALSE, 0, FALSE);
}

void CChannelTablePage::OnRefreshed() {
  SetItemText(kSplit, SplitText(M()));
  const int column = std::exchange(m_enabledColumn, 0);
  if (!column) return;
  // The list's commit marked the data for the channel put in use; the flag
  // stays as it was until a frequency keeps it.
  if (m_awaiting) g_bModified = m_awaiting->wasModified ? 1 : 0;
  if (CWnd* rx = CellWnd(kRxRow, column)) GotoDlgCtrl(rx);
}

void CChannelTablePage::Enable(int c) {
  const int column = c - First() + 1;
  if (cf::kInUse.Get(M(), c)) {
    EnableChannel(M(), c);
    AfterEnableCommit(column, false);
    return;
  }
  Awaiting awaiting{c, CellId(kRxRow, column), g_bModified != 0, CDataMark(M())};
  EnableChannel(M(), c);
  m_awaiting = std::move(awaiting);
  AfterEnableCommit(column, true);
}

void CChannelTablePage::OnRxKillFocus(UINT nID) {
  if (!m_awaiting || static_cast<int>(nID) != m_awaiting->rxId) {
    OnEditKillFocus(nID);
    return;
  }
  const Awaiting awaiting = std::move(*m_awaiting);
  m_awaiting.reset();
  CWnd* rx = Item(static_cast<int>(nID));
  const bool blank = !rx || IsBlankFrequencyText(rx->GetWindowText());
  // A text typed (or erased back to blanks) is committed as in any Rx edit.
  OnEditKillFocus(nID);
  if (blank && cf::kInUse.Get(M(), awaiting.channel)) {
    ClearChannel(M(), awaiting.channel);
    ReportCleared(awaiting.channel);
    Refresh();
  }
  // Marked when the channel stays in use; left blank, the flag it had before the Enable.
  awaiting.before.Mark();
  awaiting.before.GiveBack();
}

void CChannelTablePage::OnDestroy() {
  // The window goes while a channel awaits its frequency: its Rx edit is left.
  if (m_awaiting) OnRxKillFocus(static_cast<UINT>(m_awaiting->rxId));
  CGridPage::OnDestroy();
}

void CChannelTablePage::AfterEnableCommit(int column, bool newlyEnabled) {
  if (auto* cell = static_cast<CColorLabel*>(CellWnd(kRows[0], column))) {
    cell->SetFocus();
    cell->SetTextColor(0);
  }
  m_enabledColumn = newlyEnabled ? column : 0;
}

void CChannelTablePage::ReportCleared(int c) { SendToMain(WM_CHANNEL_CLEARED, WPARAM(c), 0); }

void CChannelTablePage::OnSplitSetFocus() { m_splitVisit.Enter(kSplit); }

void CChannelTablePage::OnSplitKillFocus() {
  m_split.SetWindowText(LeaveSplit(M(), m_split.GetWindowText()).text);
  // The keys' mark stays only when the visit changed what a save writes (the
  // split itself is no part of a saved file).
  m_splitVisit.Leave(kSplit);
}

// Every keystroke marks the data (until the edit is left); in the Default
// Split it is stored at once when it lies within -99.9..99.9, else refused
// with a beep.
LRESULT CChannelTablePage::OnNumberChange(WPARAM wParam, LPARAM lParam) {
  if (static_cast<int>(wParam) != kSplit) return OnNumEditChange(wParam, lParam);
  m_splitVisit.Key(kSplit, M());
  const SplitEntry e = SplitKeystroke(M(), m_split.GetWindowText());
  if (e.refused) {
    MessageBeep(0);
    m_split.SetWindowText(e.text);
  }
  g_bModified = 1;
  RedrawPage();
  return 0;
}

void CChannelTablePage::OnClose() {
  MessageBeep(0);
  SendToMain(WM_SHOWPAGE_ZONE, 0, 0);
}
