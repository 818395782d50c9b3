/*
 * A page of cells laid out as rows times columns, where each column from the first shows one
 * entity from m_first on and an optional column 0 shows a row's default value. The constructor
 * builds one cell window object for each distinct control id and one popup list for each distinct
 * list id, and OnInitDialog binds them to the dialog's controls by subclassing, fills the fixed
 * lists and refreshes. Refresh reads the model through each row's field or hooks into texts,
 * checks and enabled states. Changes go back through CommitList, CommitEdit and WriteEntity, each
 * run while a CDataEdit is alive. An open popup list is remembered in m_openRow and m_openList
 * until CommitList or HideListsExcept clears them, and an edit's focus visit decides what its
 * kill-focus stores.
 */
#include "pages/column_pages/grid_page.h"

#include <QListWidget>
#include <QScrollBar>

#include <algorithm>
#include <optional>
#include <utility>

#include "model/data_edit.h"
#include "model/edit_model.h"
#include "model/zone_model.h"
#include "ui/page/popup_list.h"
#include "ui/messages.h"
#include "ui/wnd/dlg_template.h"
#include "ui/wnd/prompt.h"

namespace grid {

namespace {

// The three kinds whose text the person types; SetCellText and the focus handlers treat only these
// as edits, and a List cell's text is written by the page.
bool IsEdit(Cell kind) { return kind == Cell::Number || kind == Cell::Text || kind == Cell::Hex; }

// The width a popup list of the given height needs to show its widest entry
// whole in its own font: the entry, the frame, and the vertical scroll bar
// when it holds more entries than it shows at once.
int WidthForEntries(CListBox& list, int height) {
  const auto* view = qobject_cast<const QListWidget*>(list.GetSafeHwnd());
  if (!view || view->count() == 0) return 0;
  const int frame = 2 * view->frameWidth();
  // Scrolls when the rows' total height passes the inner height: 12 rows of 16 px make 192, more
  // than a 150 px list with a 2 px frame (146), so the scroll bar's width is added.
  const bool scrolls = view->count() * view->sizeHintForRow(0) > height - frame;
  return view->sizeHintForColumn(0) + frame + (scrolls ? view->verticalScrollBar()->sizeHint().width() : 0);
}

// A Static row, like any kind the switch does not return for, gets a plain CStatic.
std::unique_ptr<CWnd> MakeCell(Cell kind) {
  switch (kind) {
    case Cell::List: return std::make_unique<CColorLabel>();
    case Cell::Number: return std::make_unique<CNumEdit>();
    case Cell::Text: return std::make_unique<CSerialEdit>();
    case Cell::Hex: return std::make_unique<CHexEdit>();
    case Cell::Check: return std::make_unique<CButton>();
    case Cell::Static: break;
  }
  return std::make_unique<CStatic>();
}

// The filler's items as entries.
class CEntryList : public IChoiceList {
 public:
  // Lets a filler written against a list box fill a vector of entries; each entry starts with code
  // 0 until EntriesOf copies the map's codes in.
  explicit CEntryList(std::vector<Entry>& entries) : m_entries(entries) {}
  void ResetContent() override { m_entries.clear(); }
  int AddString(const std::string& text) override { return InsertString(-1, text); }
  int InsertString(int position, const std::string& text) override {
    // An out-of-range position, such as the -1 from AddString, appends.
    if (position < 0 || position > int(m_entries.size())) position = int(m_entries.size());
    m_entries.insert(m_entries.begin() + position, Entry{text, 0});
    return position;
  }
  void SetCurSel(int) override {}
  int GetCount() const override { return int(m_entries.size()); }

 private:
  std::vector<Entry>& m_entries;
};

}  // namespace

// Codes are copied by position; entries past the map's size keep code 0, and map slots past the
// entries are ignored.
void EntriesOf(std::vector<Entry>& entries, const std::function<void(IChoiceList& list, ListIndexMap& map)>& fill) {
  ListIndexMap map{};
  CEntryList list(entries);
  fill(list, map);
  for (std::size_t i = 0; i < entries.size() && i < map.size(); ++i) entries[i].code = map[i];
}

BEGIN_MESSAGE_MAP(CGridPage, CScrollPage)
  ON_WM_CTLCOLOR()
  ON_WM_SHOWWINDOW()
  // BN_CLICKED and STN_CLICKED are both 0; LBN_SELCHANGE and STN_DBLCLK both 1.
  ON_CONTROL_RANGE(BN_CLICKED, 1, 0xFFFF, OnClicked)
  ON_CONTROL_RANGE(LBN_SELCHANGE, 1, 0xFFFF, OnCellDoubleClickOrSelChange)
  ON_CONTROL_RANGE(LBN_DBLCLK, 1, 0xFFFF, OnListDoubleClick)
  ON_CONTROL_RANGE(EN_SETFOCUS, 1, 0xFFFF, OnEditSetFocus)
  ON_CONTROL_RANGE(EN_KILLFOCUS, 1, 0xFFFF, OnEditKillFocus)
  ON_MESSAGE(WM_LABEL_ENTER, OnLabelEnter)
  ON_MESSAGE(WM_PAGEEDIT_ENTER, OnPageEditEnter)
  ON_MESSAGE(WM_LABEL_TAB, OnNextField)
  ON_MESSAGE(WM_NUMEDIT_ENTER, OnNextField)
  ON_MESSAGE(WM_LABEL_BACKTAB, OnPrevField)
  ON_MESSAGE(WM_BUTTON_ENTER, OnButtonEnter)
  ON_MESSAGE(WM_REPEAT_STEP, OnRepeatStep)
  ON_MESSAGE(WM_NUMEDIT_CHANGE, OnNumEditChange)
  ON_MESSAGE(WM_SERIALEDIT_CHANGE, OnTextChange)
  ON_MESSAGE(WM_HEXEDIT_CHANGE, OnTextChange)
  ON_MESSAGE(WM_PAGEEDIT_TAB, OnIgnore)
  ON_MESSAGE(WM_BUTTON_KILLFOCUS, OnIgnore)
END_MESSAGE_MAP()

CGridPage::CGridPage(UINT nIDTemplate, const Axis& axis, std::span<const Row> rows, CWnd* pParent)
    : CScrollPage(nIDTemplate, pParent), m_axis(axis), m_rows(rows) {
  // A block of at least 1 keeps the modulo in OpenCell from dividing by zero.
  m_axis.columns = std::clamp(m_axis.columns, 1, kMaxColumns);
  m_axis.block = std::max(1, m_axis.block);
  for (std::size_t r = 0; r < m_rows.size(); ++r) {
    const Row& row = m_rows[r];
    // Column 0 exists only when the axis has a default column.
    for (int column = m_axis.hasDefault ? 0 : 1; column <= m_axis.columns; ++column) {
      const int id = CellId(row, column);
      // Id 0 means no control; an id that several rows repeat keeps its first row and column, so
      // each control gets exactly one window object and lookups return that first row.
      if (id == 0 || m_cellIds.count(id)) continue;
      // The index is shared by m_cells and m_shown, which stay the same length.
      m_cellIds[id] = CellPos{r, column, m_cells.size()};
      m_cells.push_back(MakeCell(row.kind));
    }
    // Rows naming the same list id share one popup; later rows only reuse it.
    if (row.kind == Cell::List && row.listId != 0) {
      const bool known = std::any_of(m_lists.begin(), m_lists.end(), [&](const auto& l) { return l.first == row.listId; });
      if (!known) m_lists.emplace_back(row.listId, std::make_unique<CPageEdit>());
    }
  }
  m_shown.resize(m_cells.size());
}

CGridPage::~CGridPage() = default;

// ---- position ---------------------------------------------------------------------

void CGridPage::SetFirst(int first) { m_first = std::clamp(first, FirstMin(), std::max(FirstMin(), FirstMax())); }

// ---- lookups ------------------------------------------------------------------------

int CGridPage::CellId(const Row& row, int column) const {
  // Column 0 maps to the row's default id, or to no control when the axis has no default column.
  if (column == 0) return m_axis.hasDefault ? row.defaultId : 0;
  if (column < 0 || column > m_axis.columns) return 0;
  // The ids array is indexed from column 1: column 1 reads ids[0].
  return row.ids[static_cast<std::size_t>(column - 1)];
}

const Row* CGridPage::RowOfCell(int id, int* column) const {
  const auto it = m_cellIds.find(id);
  if (it == m_cellIds.end()) return nullptr;
  if (column) *column = it->second.column;
  return &m_rows[it->second.row];
}

// Null when the control was never bound, so callers skip cells the template lacks.
CWnd* CGridPage::CellWnd(const Row& row, int column) const {
  const auto it = m_cellIds.find(CellId(row, column));
  if (it == m_cellIds.end()) return nullptr;
  CWnd* cell = m_cells[it->second.index].get();
  return cell->GetSafeHwnd() ? cell : nullptr;
}

CListBox* CGridPage::ListWnd(int listId) {
  for (auto& [id, list] : m_lists) {
    if (id == listId) return list->GetSafeHwnd() ? list.get() : nullptr;
  }
  return nullptr;
}

State CGridPage::StateOf(const Row& row, int column) {
  if (column == 0) {
    // The default column is inactive unless the row keeps the default entity; otherwise the row's
    // hook decides, or Default.
    if (!Keeps(row, kDefaultEntity)) return State::Inactive;
    return row.defaultState ? row.defaultState(*this, row, 0, kDefaultEntity) : State::Default;
  }
  const int entity = EntityOf(column);
  // A column past the end, or whose entity is outside 0..entities-1, is inactive whatever the
  // row's hook says.
  if (IsPastEnd(column) || entity < 0 || entity >= m_axis.entities || !Keeps(row, entity)) return State::Inactive;
  return row.state ? row.state(*this, row, column, entity) : CellState(row, column, entity);
}

HBRUSH CGridPage::BrushOf(State s) const {
  switch (s) {
    case State::Active: return m_white;
    case State::Default: return m_defaultGrey;
    case State::Inactive:
    case State::EnabledGrey: break;
  }
  // Inactive and EnabledGrey both paint grey; they differ only in whether the cell stays enabled.
  return m_grey;
}

std::uint32_t CGridPage::DefaultCode(const Row& row) { return row.defaultField.Get(TheModel()); }

// The default value is read without an index but written at index 0.
void CGridPage::SetDefaultCode(const Row& row, std::uint32_t code) { row.defaultField.Set(TheModel(), 0, code); }

// Captions count from 1: entity 0 shows "1".
std::string CGridPage::ColumnCaption(int column) const { return std::to_string(EntityOf(column) + 1); }

// ---- set-up -------------------------------------------------------------------------

void CGridPage::IndexItems() {
  // Only widgets that have a permanent CWnd are indexed; when two share an id, emplace keeps the
  // first.
  m_items.clear();
  if (!GetSafeHwnd()) return;
  for (QObject* o : GetSafeHwnd()->children()) {
    if (!o->isWidgetType()) continue;
    auto* widget = static_cast<QWidget*>(o);
    if (CWnd* w = CWnd::FromHandlePermanent(widget)) m_items.emplace(w->GetDlgCtrlID(), widget);
  }
}

CWnd* CGridPage::Item(int id) const {
  if (!GetSafeHwnd()) return nullptr;
  const auto it = m_items.find(id);
  // The stored pointer is checked before use, so a widget gone since IndexItems gives null.
  return it != m_items.end() && it->second ? CWnd::FromHandlePermanent(it->second.data()) : nullptr;
}

void CGridPage::SetItemText(int id, const std::string& text) {
  // Written only when different, so an unchanged caption is not set again.
  if (CWnd* w = Item(id); w && w->GetWindowText() != text) w->SetWindowText(text);
}

// Items are indexed before BindCells, which finds controls through Item; SetFirst re-clamps
// m_first before BindArrows hands it to the buttons; any open list and edit visit are forgotten.
BOOL CGridPage::OnInitDialog() {
  CScrollPage::OnInitDialog();
  m_hAccel = LoadPageAccelerator();
  SetFirst(m_first);
  m_openRow = nullptr;
  m_openList = 0;
  m_visit = {};
  IndexItems();
  BindCells();
  BindArrows();
  OnInitPage();
  FillFixedLists();
  ResetCellColors();
  // Cleared so that Refresh writes every label anew, since SetCellText skips a label whose cached
  // text already matches.
  std::fill(m_shown.begin(), m_shown.end(), std::string());
  Refresh();
  return TRUE;
}

void CGridPage::BindCells() {
  for (const auto& [id, pos] : m_cellIds) {
    CWnd* cell = m_cells[pos.index].get();
    if (!cell->GetSafeHwnd()) {
      // Bound only once: on a later OnInitDialog an already subclassed cell is reused.
      if (CWnd* item = Item(id)) cell->SubclassWindow(item->GetSafeHwnd());
    }
    if (!cell->GetSafeHwnd()) continue;
    const Row& row = m_rows[pos.row];
    const EditSpec& e = row.edit;
    if (row.kind == Cell::Number) {
      auto* edit = static_cast<CNumEdit*>(cell);
      edit->Setup(GetSafeHwnd(), e.intDigits, e.decimals, TRUE, FALSE, FALSE, e.blankAllowed ? TRUE : FALSE,
                  e.maxValue, e.enterNext ? TRUE : FALSE);
      // Without blanks allowed, a space and both signs are refused as keys.
      if (!e.blankAllowed) {
        for (char c : {' ', '+', '-'}) edit->AddRefusedChar(c);
      }
    } else if (row.kind == Cell::Text || row.kind == Cell::Hex) {
      auto* edit = static_cast<CCharListEdit*>(cell);
      edit->SetEditParams(GetSafeHwnd(), e.maxLength);
      if (e.extraChar) edit->AddAllowedChar(e.extraChar);
      for (const char* c = e.moreChars; c && *c; ++c) edit->AddAllowedChar(*c);
      for (const char* c = e.refusedChars; c && *c; ++c) edit->AddRefusedChar(*c);
    }
  }
  for (auto& [id, list] : m_lists) {
    if (!list->GetSafeHwnd()) {
      if (CWnd* item = Item(id)) list->SubclassWindow(item->GetSafeHwnd());
    }
    // Every popup list starts hidden; OpenCell shows one beside its cell.
    if (list->GetSafeHwnd()) list->ShowWindow(SW_HIDE);
  }
  for (CRepeatButton* arrow : {&m_prev, &m_next}) {
    const int id = arrow == &m_prev ? m_axis.prevId : m_axis.nextId;
    if (!arrow->GetSafeHwnd()) {
      // An arrow id of 0 means the axis has no such button.
      if (CWnd* item = id ? Item(id) : nullptr) arrow->SubclassWindow(item->GetSafeHwnd());
    }
  }
  // Every other push button reports Enter to the page.
  const DialogTemplate* t = m_lpTemplate ? m_lpTemplate : FindDialogTemplate(m_nIDTemplate);
  std::size_t next = 0;
  for (const DlgItemTemplate& item : t ? t->items : std::vector<DlgItemTemplate>{}) {
    const DWORD type = item.style & BS_TYPEMASK;
    if (item.kind != CtlKind::Button || (type != BS_PUSHBUTTON && type != BS_DEFPUSHBUTTON)) continue;
    CWnd* control = Item(item.id);
    // The arrows, the cells and controls not on the page are left out.
    if (item.id == m_axis.prevId || item.id == m_axis.nextId || m_cellIds.count(item.id) || !control) continue;
    // Button objects are reused by position on a later init, and new ones are added only when
    // needed.
    if (next == m_buttons.size()) m_buttons.push_back(std::make_unique<CNotifyButton>());
    CNotifyButton& button = *m_buttons[next++];
    if (!button.GetSafeHwnd()) button.SubclassWindow(control->GetSafeHwnd());
  }
}

void CGridPage::BindArrows() {
  // Both arrows step m_first by the axis step between HeldFirstMin and FirstMax, writing it
  // directly.
  const int low = HeldFirstMin();
  if (m_prev.GetSafeHwnd()) m_prev.Setup(GetSafeHwnd(), &m_first, m_first, 1, m_axis.step, low, FirstMax());
  if (m_next.GetSafeHwnd()) m_next.Setup(GetSafeHwnd(), &m_first, m_first, 0, m_axis.step, low, FirstMax());
}

void CGridPage::FillFixedLists() {
  // Cleared so that OpenCell refills a list that an earlier init filled.
  m_filledBy.clear();
  for (auto& [id, list] : m_lists) {
    // The first row naming the list decides; a list whose row has a fill hook is filled on each
    // opening instead.
    const auto row = std::find_if(m_rows.begin(), m_rows.end(), [id = id](const Row& r) { return r.listId == id; });
    if (row != m_rows.end() && !row->fill) FillList(id, *row);
  }
}

void CGridPage::FillList(int listId, const Row& row) {
  CListBox* list = ListWnd(listId);
  if (!list) return;
  // Recording the row lets OpenCell skip refilling when the same row opens the list again.
  m_filledBy[listId] = &row;
  list->ResetContent();
  for (const Choice& c : row.choices.choices) list->AddString(std::string(c.text));
  // The default choice is selected when it is in range, else nothing.
  list->SetCurSel(row.choices.defaultIndex < int(row.choices.size()) ? row.choices.defaultIndex : -1);
}

// ---- refresh --------------------------------------------------------------------------

std::string CGridPage::CellText(const Row& row, int entity) {
  // A show hook overrides everything; otherwise numbers print in decimal, text and hex come from
  // the row's getter (blank in the default column), and lists, statics and checks show the choice
  // text of their code.
  if (row.show) return row.show(*this, row, entity);
  CEditModel& model = TheModel();
  const bool isDefault = entity == kDefaultEntity;
  const int index = isDefault ? entity : FieldIndex(entity);
  switch (row.kind) {
    case Cell::Number:
      return std::to_string(isDefault ? DefaultCode(row) : row.field.Get(model, index));
    case Cell::Text:
    case Cell::Hex:
      return row.text.get && !isDefault ? row.text.get(model, index) : std::string();
    case Cell::List:
    case Cell::Static:
    case Cell::Check:
      break;
  }
  const std::uint32_t code = isDefault ? DefaultCode(row) : row.field.Get(model, index);
  return std::string(row.choices.PageText(code));
}

void CGridPage::SetCellText(const CellPos& pos, CWnd* cell, const std::string& text) {
  std::string& shown = m_shown[pos.index];
  // An edit's text is the person's until it is written again; a label's is ours.
  if (IsEdit(m_rows[pos.row].kind)) {
    if (cell->GetWindowText() != text) cell->SetWindowText(text);
    shown = text;
    return;
  }
  // An empty text is always written, even when the cache already holds empty.
  if (shown == text && !text.empty()) return;
  shown = text;
  cell->SetWindowText(text);
}

void CGridPage::Refresh() {
  if (!GetSafeHwnd()) return;
  if (m_axis.defaultCaptionId && m_axis.hasDefault) SetItemText(m_axis.defaultCaptionId, "Default");
  for (int column = 1; column <= m_axis.columns; ++column) {
    const int id = m_axis.captionIds[static_cast<std::size_t>(column - 1)];
    const int entity = EntityOf(column);
    // The caption of a column with no entity behind it keeps its old text.
    if (id && entity < m_axis.entities) SetItemText(id, ColumnCaption(column));
    // The caption of a column past the end is greyed with its cells.
    CWnd* caption = id ? Item(id) : nullptr;
    const bool enable = !IsPastEnd(column) && entity < m_axis.entities;
    if (caption && (caption->IsWindowEnabled() != FALSE) != enable) caption->EnableWindow(enable ? TRUE : FALSE);
  }
  CEditModel& model = TheModel();
  for (const auto& [id, pos] : m_cellIds) {
    CWnd* cell = m_cells[pos.index].get();
    if (!cell->GetSafeHwnd()) continue;
    const Row& row = m_rows[pos.row];
    const int entity = EntityOf(pos.column);
    // Such a cell is still greyed by ApplyCellStates, because StateOf calls it inactive.
    if (pos.column > 0 && entity >= m_axis.entities) continue;  // keeps what it showed
    if (row.kind == Cell::Check) {
      const std::uint32_t code = entity == kDefaultEntity ? DefaultCode(row) : row.field.Get(model, FieldIndex(entity));
      // Any nonzero code shows as checked.
      static_cast<CButton*>(cell)->SetCheck(code ? BST_CHECKED : BST_UNCHECKED);
      continue;
    }
    SetCellText(pos, cell, CellText(row, entity));
  }
  ApplyCellStates();
  OnRefreshed();
}

void CGridPage::RefreshKeepingSelection(CWnd& edit) {
  auto* e = dynamic_cast<CEdit*>(&edit);
  int start = 0, end = 0;
  if (e) e->GetSel(start, end);
  Refresh();
  if (!e) return;
  const int length = static_cast<int>(e->GetWindowText().size());
  // The old selection is clamped to the new text: 3..7 in a text that refreshed to 5 characters
  // becomes 3..5.
  e->SetSel(std::min(start, length), std::min(end, length));
}

void CGridPage::ApplyCellStates() {
  for (const auto& [id, pos] : m_cellIds) {
    CWnd* cell = m_cells[pos.index].get();
    if (!cell->GetSafeHwnd()) continue;
    const State s = StateOf(m_rows[pos.row], pos.column);
    const BOOL enable = s == State::Inactive ? FALSE : TRUE;
    // Enabling is toggled only on a change, so an unchanged cell gets no enable call.
    if ((cell->IsWindowEnabled() != FALSE) != (enable != FALSE)) cell->EnableWindow(enable);
  }
}

// ---- colours ------------------------------------------------------------------------

HBRUSH CGridPage::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  HBRUSH base = CScrollPage::OnCtlColor(pDC, pWnd, nCtlColor);
  // Only static and edit colours are chosen here; every other control keeps the base brush.
  if (!pWnd || (nCtlColor != CTLCOLOR_STATIC && nCtlColor != CTLCOLOR_EDIT)) return base;
  int column = 0;
  const Row* row = RowOfCell(pWnd->GetDlgCtrlID(), &column);
  if (!row) {
    const auto& ids = m_axis.captionIds;
    // A control that is not a cell is looked up among the first `columns` caption ids; only the
    // caption of a column past the end is painted grey.
    const auto caption = std::find(ids.begin(), ids.begin() + m_axis.columns, pWnd->GetDlgCtrlID());
    if (pWnd->GetDlgCtrlID() == 0 || caption == ids.begin() + m_axis.columns ||
        !IsPastEnd(int(caption - ids.begin()) + 1)) {
      return base;
    }
    pDC->SetBkMode(TRANSPARENT);
    return m_grey;
  }
  const State s = StateOf(*row, column);
  pDC->SetBkMode(TRANSPARENT);
  const BOOL enable = s == State::Inactive ? FALSE : TRUE;
  // Painting also brings the enabled state in line with the state, as ApplyCellStates does.
  if ((pWnd->IsWindowEnabled() != FALSE) != (enable != FALSE)) pWnd->EnableWindow(enable);
  return BrushOf(s);
}

void CGridPage::ResetCellColors() {
  for (const auto& [id, pos] : m_cellIds) {
    if (m_rows[pos.row].kind != Cell::List) continue;
    auto* label = static_cast<CColorLabel*>(m_cells[pos.index].get());
    // Colour 0 undoes the red that OpenCell gives the open list cell.
    if (label->GetSafeHwnd() && label->GetTextColor() != 0) label->SetTextColor(0);
  }
}

// Forgets the open row and list even when the kept list stays visible, so a later selection in it
// commits nothing.
void CGridPage::HideListsExcept(int listId) {
  for (auto& [id, list] : m_lists) {
    if (id != listId && list->GetSafeHwnd() && list->IsWindowVisible()) list->ShowWindow(SW_HIDE);
  }
  m_openRow = nullptr;
  m_openList = 0;
  ResetCellColors();
}

void CGridPage::OnShowWindow(BOOL bShow, UINT nStatus) {
  CScrollPage::OnShowWindow(bShow, nStatus);
  if (bShow) Refresh();
}

// ---- opening and committing -------------------------------------------------------------

void CGridPage::OpenCell(const Row& row, int column) {
  CWnd* cell = CellWnd(row, column);
  // Only enabled list cells open; the beep comes after that check.
  if (row.kind != Cell::List || !cell || !cell->IsWindowEnabled()) return;
  MessageBeep(0);
  const int entity = EntityOf(column);
  // A row's list hook can pick a different popup for each entity.
  const int listId = row.list ? row.list(*this, row, entity) : row.listId;
  HideListsExcept(listId);
  const std::string text = cell->GetWindowText();
  static_cast<CColorLabel*>(cell)->SetTextColor(cell_colors::kRed);
  m_openRow = &row;
  m_openList = listId;
  CListBox* list = ListWnd(listId);
  // With no popup window the column still becomes active, but CommitList finds no list and does
  // nothing.
  if (!list) {
    m_active = column;
    return;
  }
  m_openCodes.clear();
  // A filled row rebuilds the list on every opening; m_openCodes holds one code for each list row,
  // in order.
  if (row.fill) {
    std::vector<Entry> entries;
    row.fill(*this, row, entity, entries);
    list->ResetContent();
    for (const Entry& e : entries) {
      list->AddString(e.text);
      m_openCodes.push_back(e.code);
    }
    m_filledBy[listId] = &row;
  } else if (m_filledBy[listId] != &row) {
    FillList(listId, row);
  }
  CRect rc, page;
  cell->GetWindowRect(&rc);
  GetWindowRect(&page);
  const int w = rc.Width(), h = rc.Height();
  // Wider where an entry needs it, so that none is cut off; so widened, it
  // opens to the left where it would pass the page's right edge.
  const int least = row.widthFactor * w + 5;
  const int width = std::max(least, WidthForEntries(*list, row.heightFactor * h));
  // Opens left when the column is among the last widthFactor of its block (block 4, factor 2: the
  // third and fourth columns), or when widening would carry it past the page's right edge.
  const bool toTheLeft = (column > 0 && (column - 1) % m_axis.block >= m_axis.block - row.widthFactor) ||
                         (width > least && rc.right - page.left - 5 + width > page.Width());
  // To the left the list's right edge meets the cell's left edge; otherwise it starts 5 px inside
  // the cell's right edge, and it sits 10 px above the cell's top.
  const int left = toTheLeft ? rc.left - page.left - width : rc.right - page.left - 5;
  ShowListEditor(list, left, rc.top - page.top - 10, width, row.heightFactor * h, text, 1);
  // Only now: the edit that lost the focus to the list has had its say.
  m_active = column;
}

void CGridPage::WriteEntity(const Row& row, int entity, std::uint32_t code) {
  if (entity < 0 || entity >= m_axis.entities) return;
  CEditModel& model = TheModel();
  const int index = FieldIndex(entity);
  // The previous value is read only for a row with a field; the after hook gets 0 otherwise.
  const std::uint32_t before = row.field.IsSet() ? row.field.Get(model, index) : 0;
  if (row.write) row.write(*this, row, entity, code);
  else row.field.Set(model, index, code);
  if (row.after) row.after(*this, row, entity, before, code);
}

void CGridPage::CommitList(const Row& row) {
  CListBox* list = ListWnd(m_openList);
  // Only the row that opened the list commits, and only while its list window exists.
  if (&row != m_openRow || !list) return;
  MessageBeep(0);
  const int index = list->GetCurSel();
  // A selection outside the choices gives no code: nothing is written, but the list still closes.
  std::optional<std::uint32_t> code;
  if (row.fill) {
    if (index >= 0 && static_cast<std::size_t>(index) < m_openCodes.size()) code = m_openCodes[std::size_t(index)];
  } else if (index >= 0 && static_cast<std::size_t>(index) < row.choices.size()) {
    code = row.choices.CodeAt(index);
  }
  const int column = m_active;
  if (code) {
    // Marked before the focus moves on: an edit that takes it starts from here.
    const CDataEdit edit;
    if (column == 0) {
      if (row.writeDefault) {
        row.writeDefault(*this, row, kDefaultEntity, *code);
      } else {
        SetDefaultCode(row, *code);
        // A default change also goes to each kept entity in the scope, capped at the entity count.
        if (row.scope == Scope::Entities) {
          for (int e = ScopeBegin(); e < ScopeEnd() && e < m_axis.entities; ++e) {
            if (Keeps(row, e)) WriteEntity(row, e, *code);
          }
        }
      }
    } else {
      WriteEntity(row, EntityOf(column), *code);
    }
  }
  m_openRow = nullptr;
  m_openList = 0;
  // The focus back on the cell before the list goes, so that hiding the list
  // moves it nowhere else.
  CWnd* cell = CellWnd(row, column);
  if (cell) {
    cell->SetFocus();
    static_cast<CColorLabel*>(cell)->SetTextColor(0);
  }
  list->ShowWindow(SW_HIDE);
  // The cells show what the commit left before the focus moves on among them:
  // a row it opened takes the focus, and an edit the focus enters keeps the
  // selection of its whole text (a text written into it afterwards would drop it).
  Refresh();
  // Moves the focus to the next control only after the refresh above.
  if (row.movesFocus) SendMessage(WM_NEXTDLGCTL, 0, 0);
}

// ---- edits ----------------------------------------------------------------------------------

bool CGridPage::IsWritable(int column) const {
  const int entity = EntityOf(column);
  // The default column is always writable; a numbered column only when it has an entity and is not
  // past the end.
  return column <= 0 || (entity >= 0 && entity < m_axis.entities && !IsPastEnd(column));
}

void CGridPage::CommitEdit(const Row& row, int column, CWnd& edit) {
  const int entity = EntityOf(column);
  if (!IsWritable(column)) return;
  CEditModel& model = TheModel();
  // Alive through the whole commit, hook included.
  const CDataEdit change(model);
  if (row.commitEdit) {
    row.commitEdit(*this, row, entity, edit);
    return;
  }
  const std::string text = edit.GetWindowText();
  if (row.kind == Cell::Number) {
    // A negative number is stored as 0: "-5" stores 0.
    const auto value = static_cast<std::uint32_t>(std::max(0L, ParseDecimal(text)));
    if (entity == kDefaultEntity) SetDefaultCode(row, value);
    else row.field.Set(model, FieldIndex(entity), value);
  } else if (row.text.set && entity != kDefaultEntity) {
    // Text rows have no default value; the default column stores nothing.
    row.text.set(model, FieldIndex(entity), text);
  }
}

void CGridPage::OnEditSetFocus(UINT nID) {
  int column = 0;
  const Row* row = RowOfCell(static_cast<int>(nID), &column);
  if (!row || !IsEdit(row->kind)) return;
  m_active = column;
  if (IsWritable(column)) {
    // The visit remembers the entity and the text as entered; a column that cannot be written
    // leaves the previous visit in place.
    m_visit = {{}, EntityOf(column), CellText(*row, EntityOf(column))};
    m_visit.keys.Enter(static_cast<int>(nID));
  }
  HideListsExcept(0);
  OnEditFocus(*row, column);
}

void CGridPage::OnEditKillFocus(UINT nID) {
  int column = 0;
  const Row* row = RowOfCell(static_cast<int>(nID), &column);
  if (!row || !IsEdit(row->kind)) return;
  CWnd* edit = CellWnd(*row, column);
  if (!edit) return;
  // The visit ends here (a commit's message may start another one).
  EditVisit visit = m_visit.keys.Id() == static_cast<int>(nID) ? std::exchange(m_visit, {}) : EditVisit{};
  const bool keyed = visit.keys.Keyed(static_cast<int>(nID));
  // Passing through an edit without a key stores nothing; a text typed, even
  // as it stood, is stored as any other (the commit works its value out anew).
  std::string& shown = m_shown[m_cellIds.at(static_cast<int>(nID)).index];
  if (row->trigger == Trigger::KillFocus && (edit->GetWindowText() != shown || keyed)) {
    CommitEdit(*row, column, *edit);
    // The cache follows the edit, so the next kill-focus stores only on a new change or key.
    shown = edit->GetWindowText();
  }
  if (visit.keys.Id() != static_cast<int>(nID)) return;
  // Only a value changed in this visit goes on to the leave hook: leaving an
  // edit as it was entered must not write over what was typed elsewhere since.
  if (row->leave && CellText(*row, visit.entity) != visit.text) {
    const CDataEdit change;
    row->leave(*this, *row, visit.entity, *edit);
  }
  // A visit that changed nothing a save writes (a value refused, or typed back
  // as it stood) gives back the marks its keys and commits made.
  visit.keys.Leave(static_cast<int>(nID));
}

LRESULT CGridPage::OnNumEditChange(WPARAM wParam, LPARAM) {
  int column = 0;
  const Row* row = RowOfCell(static_cast<int>(wParam), &column);
  if (!row || row->kind != Cell::Number) return 0;
  m_visit.keys.Key(static_cast<int>(wParam));
  // Some rows count as changed on a keystroke, before any commit.
  if (row->edit.keystrokeModifies) g_bModified = 1;
  EditChanged(*row, column);
  return 0;
}

LRESULT CGridPage::OnTextChange(WPARAM wParam, LPARAM) {
  int column = 0;
  const Row* row = RowOfCell(static_cast<int>(wParam), &column);
  if (!row || (row->kind != Cell::Text && row->kind != Cell::Hex)) return 0;
  m_visit.keys.Key(static_cast<int>(wParam));
  EditChanged(*row, column);
  return 0;
}

void CGridPage::EditChanged(const Row& row, int column) {
  CWnd* edit = CellWnd(row, column);
  const int entity = EntityOf(column);
  // Keys in a column with no entity or past the end reach neither the hook nor a commit.
  if (!edit || (column > 0 && (entity >= m_axis.entities || IsPastEnd(column)))) return;
  if (row.keystroke) row.keystroke(*this, row, entity, *edit);
  if (row.trigger == Trigger::Keystroke) CommitEdit(row, column, *edit);
}

// ---- notifications and keys -------------------------------------------------------------------

void CGridPage::OnClicked(UINT nID) {
  const int id = static_cast<int>(nID);
  if (id == ID_ROM_EDITOR) {
    OnRomEditor();
    return;
  }
  if (id != 0 && (id == m_axis.prevId || id == m_axis.nextId)) {
    Step(id == m_axis.prevId ? -1 : +1);
    return;
  }
  int column = 0;
  const Row* row = RowOfCell(id, &column);
  if (!row) return;
  if (row->kind == Cell::List) {
    OpenCell(*row, column);
  } else if (row->kind == Cell::Check) {
    CWnd* box = CellWnd(*row, column);
    if (!box) return;
    // The box shows its own change: no beep; an open list closes as when an edit is entered.
    HideListsExcept(0);
    // Read after the box has toggled itself, so the code is the new state.
    const std::uint32_t code = static_cast<CButton*>(box)->GetCheck() == BST_CHECKED ? 1 : 0;
    {
      const CDataEdit change;
      if (column == 0) SetDefaultCode(*row, code);
      else WriteEntity(*row, EntityOf(column), code);
    }
    Refresh();
  }
}

void CGridPage::OnCellDoubleClickOrSelChange(UINT nID) {
  // A double-click on a cell does nothing more than its first click.
  if (!m_openRow || static_cast<int>(nID) != m_openList || m_openRow->trigger != Trigger::SelChange) return;
  CommitList(*m_openRow);
}

void CGridPage::OnListDoubleClick(UINT nID) {
  if (m_openRow && static_cast<int>(nID) == m_openList) CommitList(*m_openRow);
}

LRESULT CGridPage::OnLabelEnter(WPARAM wParam, LPARAM) {
  int column = 0;
  const Row* row = RowOfCell(static_cast<int>(wParam), &column);
  // Enter on a label opens its list only when the row allows it.
  if (row && row->enterOpens) OpenCell(*row, column);
  return 0;
}

LRESULT CGridPage::OnPageEditEnter(WPARAM wParam, LPARAM) {
  // Enter in a popup list commits as a double-click does.
  OnListDoubleClick(static_cast<UINT>(wParam));
  return 0;
}

LRESULT CGridPage::OnButtonEnter(WPARAM wParam, LPARAM) {
  const int id = static_cast<int>(wParam);
  CWnd* button = Item(id);
  // Only an enabled button control gets the click; anything else ignores Enter.
  if (!button || !dynamic_cast<CButton*>(button) || !button->IsWindowEnabled()) return 0;
  SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(id), BN_CLICKED),
              reinterpret_cast<LPARAM>(button->GetSafeHwnd()));
  return 0;
}

LRESULT CGridPage::OnRepeatStep(WPARAM wParam, LPARAM lParam) {
  const int id = static_cast<int>(wParam);
  if (id == 0 || (id != m_axis.prevId && id != m_axis.nextId)) return 0;
  // The repeat button passes the new first entity in lParam; SetFirst clamps it into range.
  SetFirst(static_cast<int>(lParam));
  Refresh();
  RedrawPage();
  return 0;
}

LRESULT CGridPage::OnIgnore(WPARAM, LPARAM) { return 0; }

void CGridPage::Step(int direction) {
  MessageBeep(0);
  const int next = m_first + direction * m_axis.step;
  // From 8 with step 4 and a maximum of 10, 12 is out of range: with clampStep set it becomes 10,
  // otherwise it stays 8.
  if (next >= FirstMin() && next <= FirstMax()) m_first = next;
  else if (m_axis.clampStep) m_first = std::clamp(next, FirstMin(), std::max(FirstMin(), FirstMax()));
  ResetCellColors();
  Refresh();
}

BOOL CGridPage::PreTranslateMessage(MSG* pMsg) { return PagePreTranslateMessage(this, m_hAccel, pMsg); }

LRESULT CGridPage::SendToMain(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!GetSafeHwnd()) return 0;
  CWnd* main = GetParentOwner();
  // Nothing is sent when the page has no window or no owner other than itself; the result is then
  // 0.
  if (!main || main == this) return 0;
  return main->SendMessage(message, wParam, lParam);
}

// Invalidates, erases and repaints the whole page at once.
void CGridPage::RedrawPage() { RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW); }

}  // namespace grid
