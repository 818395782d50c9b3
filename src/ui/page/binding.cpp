/*
 * Ties a table of Binding entries to a window's controls and to the edit model. The free functions
 * turn a binding's current field value into the text its control shows or a sheet prints, choosing
 * by the binding's kind. CBindingSet makes one cell object per binding in Attach, fills the
 * controls from the model in Refresh and RefreshBinding, and writes an edited control back through
 * Commit and Store. Stored then refreshes the controls that depend on the change and calls the
 * commit hook. HandleCommand and HandleCellMessage route the window's notifications to Commit, and
 * nothing is shown or stored for a binding until Attach has given it a control.
 */
#include "ui/page/binding.h"

#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "model/data_edit.h"
#include "model/edit_model.h"
#include "ui/cells/cells.h"
#include "ui/choice/choice_list_adapter.h"
#include "ui/messages.h"
#include "ui/wnd/controls.h"
#include "ui/wnd/prompt.h"
#include "ui/wnd/wnd_internal.h"

namespace {

// The code for an empty zone or group, and the filler of every list index map, so a position that
// was never filled maps to no zone.
constexpr std::uint32_t kNone = 255;  // no zone, no group

// Every read and write in this file goes through the model TheModel returns.
CEditModel& M() { return TheModel(); }

std::string GroupName(std::uint32_t group) {
  char text[16];
  // Groups are shown one-based and padded to two digits: code 0 gives "Grp  1", code 12 gives "Grp
  // 13".
  std::snprintf(text, sizeof text, "Grp %2u", static_cast<unsigned>(group + 1));
  return text;
}

// Two bindings' fields overlap when they hold some of the same bits of one entity.
bool SameBits(const Binding& x, const Binding& y, int tableIndex) {
  const Field& a = x.field;
  const Field& b = y.field;
  // The same field on two different entities never overlaps.
  if (EntityOf(x, tableIndex) != EntityOf(y, tableIndex)) return false;
  if (a.IsBits() && b.IsBits()) return a.bits.Overlaps(b.bits);
  // Fields that are not bit fields match by their getter, and a null getter never matches; a bit
  // field never matches a field that is not one.
  return !a.IsBits() && !b.IsBits() && a.get != nullptr && a.get == b.get;
}

}  // namespace

// Looks only at the window's direct children and skips dead widgets and id 0; emplace keeps the
// first child of a repeated id. A window without a handle gives an empty map.
std::unordered_map<int, HWND> ControlsById(const CWnd& owner) {
  std::unordered_map<int, HWND> controls;
  HWND window = owner.GetSafeHwnd();
  if (!window) return controls;
  for (QObject* o : window->children()) {
    if (!o->isWidgetType()) continue;
    auto* w = static_cast<QWidget*>(o);
    if (wnd_detail::IsDead(w)) continue;
    // The first control of an id, as GetDlgItem finds it.
    if (const int id = wnd_detail::WidgetId(w)) controls.emplace(id, w);
  }
  return controls;
}

// A linear search: with a repeated id, the first binding in table order wins.
const Binding* FindBinding(std::span<const Binding> bindings, int id) {
  for (const Binding& b : bindings) {
    if (b.id == id) return &b;
  }
  return nullptr;
}

namespace {

std::string ZoneGroupText(std::span<const Binding> bindings, const Binding& b, bool print, int index) {
  // A zone list shows its stored zone code as formatted by the store; a group list also needs the
  // zone its partner holds.
  const std::uint32_t code = b.field.Get(M(), EntityOf(b, index));
  if (b.kind == BindKind::ZoneList) return M().store.FormatZoneName(static_cast<int>(code));
  const Binding* zone = FindBinding(bindings, b.partner);
  const std::uint32_t zoneCode = zone ? zone->field.Get(M(), EntityOf(*zone, index)) : kNone;
  // Either code being kNone, or a missing partner (read as kNone), shows "None".
  if (zoneCode == kNone || code == kNone) return "None";
  // Keeps the group code inside the groups array before it is read below.
  if (code >= static_cast<std::uint32_t>(kGroupCount)) return "None";
  const bool inUse = M().store.groups[code].InUse();
  // The list shows only groups in use; a sheet may print the stored group anyway.
  if (!inUse && (!print || (b.flags & kBindPrintInUseOnly))) return "None";
  return GroupName(code);
}

std::string CheckText(const Binding& b, bool print, int index) {
  const std::uint32_t code = b.field.Get(M(), EntityOf(b, index));
  // A check box with a list prints that list's texts for 0 and 1; without one, any nonzero code
  // reads "Enable".
  if (b.list) return std::string(print ? b.list->PrintText(code) : b.list->PageText(code));
  return code ? "Enable" : "Disable";
}

std::string OfferedText(const Binding& b, bool print) {
  // The print function is used only when printing and when it is set; otherwise the text is the
  // entry the model marks selected, and empty when that position is out of range, such as -1.
  if (print && b.offered->print) return b.offered->print(M(), b.element);
  const OfferedList list = b.offered->offer(M(), b.element);
  return list.selected >= 0 && list.selected < list.size() ? list.entries[std::size_t(list.selected)].text
                                                           : std::string();
}

// Shared by PageText and PrintText: print only changes the Offered, Combo, Check and group-list
// texts.
std::string TextOf(std::span<const Binding> bindings, const Binding& b, bool print, int index) {
  const int entity = EntityOf(b, index);
  switch (b.kind) {
    case BindKind::Offered:
      return OfferedText(b, print);
    case BindKind::Combo: {
      const std::uint32_t code = b.field.Get(M(), entity);
      return std::string(print ? b.list->PrintText(code) : b.list->PageText(code));
    }
    case BindKind::Number: {
      // A typed field formats itself; otherwise the NumberFormat's text, or the plain decimal code
      // (42 gives "42").
      if (b.typed) return b.typed->get(M(), entity);
      const std::uint32_t code = b.field.Get(M(), entity);
      return b.number && b.number->text ? b.number->text(code) : std::to_string(code);
    }
    case BindKind::Text:
    case BindKind::Dial:
    case BindKind::Label:
      // Text, Dial and Label share the TextField getter; a null getter gives an empty text.
      return b.text.get ? b.text.get(M(), entity) : std::string();
    case BindKind::Chooser:
      return b.chooser->text(b.field.Get(M(), entity));
    case BindKind::Check:
      return CheckText(b, print, index);
    case BindKind::ZoneList:
    case BindKind::GroupList:
      return ZoneGroupText(bindings, b, print, index);
  }
  // Reached only for a kind value outside the enum.
  return {};
}

std::string_view TrimmedRight(std::string_view text) {
  // "AB  " trims to "AB"; a text of blanks only, or an empty one, trims to an empty view.
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

}  // namespace

std::string PageText(std::span<const Binding> bindings, const Binding& b, int index) {
  return TextOf(bindings, b, false, index);
}
std::string PrintText(std::span<const Binding> bindings, const Binding& b, int index) {
  return TextOf(bindings, b, true, index);
}
std::string PrintText(std::span<const Binding> bindings, int id, int index) {
  const Binding* b = FindBinding(bindings, id);
  return b ? PrintText(bindings, *b, index) : std::string();
}

// ---- CBindingSet ----------------------------------------------------------------------------

CBindingSet::CBindingSet(std::span<const Binding> bindings, std::span<const EnableRule> rules)
    : m_bindings(bindings), m_rules(rules), m_maps(bindings.size()), m_shown(bindings.size()) {
  // No list position names a zone or group until a refresh fills the map.
  for (ListIndexMap& map : m_maps) map.fill(kNone);
}

CBindingSet::~CBindingSet() {
  // Releases each control that still has a window before its cell object is destroyed.
  for (auto& control : m_controls) {
    if (control && control->GetSafeHwnd()) control->UnsubclassWindow();
  }
}

// May run again on the same set: the previous cells are released first, and clearing m_shown makes
// the next refresh fill every Offered list anew.
void CBindingSet::Attach(CWnd& owner) {
  m_owner = &owner;
  for (auto& control : m_controls) {
    if (control && control->GetSafeHwnd()) control->UnsubclassWindow();
  }
  m_controls.clear();
  m_controls.resize(m_bindings.size());
  for (auto& shown : m_shown) shown.clear();
  HWND notify = owner.GetSafeHwnd();
  const std::unordered_map<int, HWND> windows = ControlsById(owner);
  auto windowOf = [&windows](int id) -> HWND {
    const auto it = windows.find(id);
    return it == windows.end() ? nullptr : it->second;
  };
  m_ruleWindows.clear();
  // Looked up once here, one window per rule, so ApplyEnableRules does no search; a rule whose id
  // the template lacks keeps a null handle.
  for (const EnableRule& r : m_rules) m_ruleWindows.push_back(windowOf(r.id));
  for (std::size_t i = 0; i < m_bindings.size(); ++i) {
    const Binding& b = m_bindings[i];
    std::unique_ptr<CWnd> control;
    switch (b.kind) {
      case BindKind::Combo:
      case BindKind::ZoneList:
      case BindKind::GroupList:
      case BindKind::Offered:
        control = std::make_unique<CComboBox>();
        break;
      case BindKind::Number: {
        auto edit = std::make_unique<CNumEdit>();
        // kBindEnterNext is passed as the last argument; the notifications of the cell go to the
        // owner window.
        edit->Setup(notify, b.maxLength, b.decimals, TRUE, FALSE, FALSE, FALSE, 0,
                    (b.flags & kBindEnterNext) ? TRUE : FALSE);
        // Blanks and signs are refused in number cells.
        for (char c : {' ', '+', '-'}) edit->AddRefusedChar(c);
        control = std::move(edit);
        break;
      }
      case BindKind::Text: {
        auto edit = std::make_unique<CSerialEdit>();
        edit->SetEditParams(notify, b.maxLength);
        if (b.flags & kBindBlank) edit->AddAllowedChar(' ');
        control = std::move(edit);
        break;
      }
      case BindKind::Dial: {
        auto edit = std::make_unique<CHexEdit>();
        edit->SetEditParams(notify, b.maxLength);
        if (!(b.flags & kBindNoDialSigns)) {
          edit->AddAllowedChar('*');
          edit->AddAllowedChar('#');
        }
        // The hex edit refuses these letters in dial strings.
        for (char c : {'e', 'f', 'E', 'F'}) edit->AddRefusedChar(c);
        control = std::move(edit);
        break;
      }
      case BindKind::Check:
        control = std::make_unique<CButton>();
        break;
      case BindKind::Chooser:
        control = std::make_unique<CColorLabel>();
        break;
      case BindKind::Label:
        control = std::make_unique<CStatic>();
        break;
    }
    // A control the template does not have is passed over.
    HWND window = windowOf(b.id);
    // The cell is kept only when subclassing succeeds; otherwise its slot stays null, and Control
    // returns null so refresh and commit pass it by.
    if (control && window && control->SubclassWindow(window)) m_controls[i] = std::move(control);
  }
}

CWnd* CBindingSet::Control(const Binding& b) const {
  // The position comes from b's address, so b must be an element of this set's table, not a copy
  // such as one returned by At.
  const std::size_t i = IndexOf(b);
  return i < m_controls.size() ? m_controls[i].get() : nullptr;
}

void CBindingSet::Refresh() {
  // Table order matters: a group list placed after its zone list is filled after the zone list.
  for (const Binding& b : m_bindings) RefreshBinding(b);
  ApplyEnableRules();
}

void CBindingSet::RefreshBinding(const Binding& b) {
  CWnd* control = Control(b);
  if (!control) return;
  switch (b.kind) {
    case BindKind::Combo: {
      auto* combo = static_cast<CComboBox*>(control);
      std::vector<std::string> texts;
      for (const Choice& c : b.list->choices) texts.emplace_back(c.text);
      combo->ResetContent();
      combo->AddStrings(texts);
      // Selects the position of the field's current code in the list.
      combo->SetCurSel(b.list->PositionOf(b.field.Get(M(), Entity(b))));
      break;
    }
    case BindKind::Number:
    case BindKind::Text:
    case BindKind::Dial:
    case BindKind::Chooser:
    case BindKind::Label:
      // A cell that shows its text already is left alone (its selection too).
      if (const std::string text = PageText(m_bindings, b, m_index); control->GetWindowText() != text)
        control->SetWindowText(text);
      break;
    case BindKind::Check:
      static_cast<CButton*>(control)->SetCheck(b.field.Get(M(), Entity(b)) ? 1 : 0);
      break;
    case BindKind::ZoneList: {
      auto* combo = static_cast<CComboBox*>(control);
      combo->ResetContent();
      CChoiceListAdapter adapter(*combo);
      const int zone = static_cast<int>(b.field.Get(M(), Entity(b)));
      // The fill records in this binding's map which code each list position stands for; Store
      // reads the chosen code back from it.
      if (b.flags & kBindWithPassPort) M().store.FillZoneCombo(adapter, m_maps[IndexOf(b)], zone);
      else M().store.FillNonPassPortZoneCombo(adapter, m_maps[IndexOf(b)], zone);
      break;
    }
    case BindKind::Offered: {
      auto* combo = static_cast<CComboBox*>(control);
      const OfferedList list = b.offered->offer(M(), b.element);
      std::vector<std::string>& shown = m_shown[IndexOf(b)];
      // The combo is refilled only when the offered texts differ from those last shown, or when
      // its count does not match, so an unchanged list keeps its state.
      const bool same = std::equal(shown.begin(), shown.end(), list.entries.begin(), list.entries.end(),
                                   [](const std::string& text, const OfferedEntry& e) { return text == e.text; });
      if (!same || combo->GetCount() != list.size()) {
        shown.clear();
        for (const OfferedEntry& e : list.entries) shown.push_back(e.text);
        combo->ResetContent();
        combo->AddStrings(shown);
      }
      // The selection is set only when it differs from the model's.
      if (combo->GetCurSel() != list.selected) combo->SetCurSel(list.selected);
      break;
    }
    case BindKind::GroupList: {
      const Binding* zone = FindBinding(m_bindings, b.partner);
      CChoiceListAdapter adapter(*static_cast<CComboBox*>(control));
      // The group list is filled for the partner zone's code, or for kNone when the table has no
      // partner binding.
      M().store.FillGroupCombo(adapter, m_maps[IndexOf(b)], static_cast<int>(b.field.Get(M(), Entity(b))),
                               zone ? static_cast<int>(zone->field.Get(M(), Entity(*zone))) : static_cast<int>(kNone));
      break;
    }
  }
}

void CBindingSet::ApplyEnableRules() {
  // Rules need the owner's window; before Attach this does nothing.
  if (!m_owner || !m_owner->GetSafeHwnd()) return;
  for (std::size_t i = 0; i < m_rules.size() && i < m_ruleWindows.size(); ++i) {
    const EnableRule& r = m_rules[i];
    // enabledAt wins when set; with neither function the control is disabled.
    const bool on = r.enabledAt ? r.enabledAt(m_index) : (r.enabled && r.enabled());
    // A handle that yields no window object, including a null one, is skipped.
    if (CWnd* w = CWnd::FromHandlePermanent(m_ruleWindows[i])) w->EnableWindow(on ? TRUE : FALSE);
  }
}

void CBindingSet::RefreshGroups(const Binding& zoneList) {
  if (const Binding* groups = FindBinding(m_bindings, zoneList.partner)) RefreshBinding(*groups);
}

void CBindingSet::RefreshSharers(const Binding& b) {
  for (const Binding& other : m_bindings) {
    // Refreshes every other binding of the same kind whose field holds some of the same bits of
    // the same entity.
    if (&other != &b && other.kind == b.kind && SameBits(other, b, m_index)) RefreshBinding(other);
  }
}

bool CBindingSet::Commit(const Binding& b) {
  if (!Control(b)) return false;
  // The CDataEdit lives across the store, so by the header's account the data are marked changed
  // whether or not Store returns true.
  const CDataEdit change(M());
  return Store(b);
}

bool CBindingSet::Store(const Binding& b) {
  CWnd* control = Control(b);
  CEditModel& m = M();
  switch (b.kind) {
    case BindKind::Combo: {
      const int sel = static_cast<CComboBox*>(control)->GetCurSel();
      // No entry chosen, or a field the table only shows: nothing to store.
      if (sel < 0 || static_cast<std::size_t>(sel) >= b.list->size() || !b.field.IsSet()) return false;
      // A field that is not a bit field and has no setter cannot be written.
      if (!b.field.IsBits() && !b.field.set) return false;
      b.field.Set(m, Entity(b), b.list->CodeAt(sel));
      break;
    }
    case BindKind::Number: {
      // Passing through a cell without changing its text stores nothing.
      const std::string typed = control->GetWindowText();
      if (typed == PageText(m_bindings, b, m_index)) return false;
      if (b.typed) {
        const TypedEntry entry = b.typed->enter(m, Entity(b), typed);
        // The entry asks for a beep when the model refused or adjusted the text.
        if (entry.beep) MessageBeep(0);
        const std::string stored = PageText(m_bindings, b, m_index);
        if (stored != typed) {
          control->SetWindowText(stored);
          // Typed at every key: selected, so that the next key replaces it.
          if (b.flags & kBindEveryKey) control->SendMessage(EM_SETSEL, 0, static_cast<LPARAM>(-1));
        }
        // The cell may be rewritten above and still return false when the model changed nothing.
        if (!entry.changed) return false;
        break;
      }
      // A refused text leaves the field as it was, and the cell shows the stored value again
      // either way.
      const std::optional<std::uint32_t> code = b.number->parse(typed);
      if (code) b.field.Set(m, Entity(b), *code);
      control->SetWindowText(PageText(m_bindings, b, m_index));
      if (!code) return false;
      break;
    }
    case BindKind::Text:
    case BindKind::Dial: {
      // A Text or Dial field without a setter is shown only and never stored.
      if (!b.text.set) return false;
      const std::string typed = control->GetWindowText();
      b.text.set(m, Entity(b), typed);
      // The cell shows what was stored: a text the field stores otherwise is
      // put back, selected so that the next key replaces it. Blanks that only
      // pad the stored text are no difference.
      const std::string stored = PageText(m_bindings, b, m_index);
      // Typed "AB" against stored "AB  " counts as the same text, so the cell and its caret are
      // left alone.
      if (TrimmedRight(stored) != TrimmedRight(typed)) {
        control->SetWindowText(stored);
        control->SendMessage(EM_SETSEL, 0, static_cast<LPARAM>(-1));
      }
      break;
    }
    case BindKind::Check:
      b.field.Set(m, Entity(b), static_cast<CButton*>(control)->GetCheck() ? 1 : 0);
      break;
    case BindKind::ZoneList:
    case BindKind::GroupList: {
      const int sel = static_cast<CComboBox*>(control)->GetCurSel();
      // Keeps the position inside the index map before it is read.
      if (sel < 0 || static_cast<std::size_t>(sel) >= kListIndexMapSize) return false;
      const std::uint32_t value = m_maps[IndexOf(b)][static_cast<std::size_t>(sel)];
      if (b.kind == BindKind::ZoneList) {
        // Another zone: its group is chosen anew.
        const Binding* groups = FindBinding(m_bindings, b.partner);
        // Choosing another zone clears the group to kNone before the zone is set; choosing the
        // same zone keeps the group. The group list is then refilled for the new zone.
        if (groups && value != b.field.Get(m, Entity(b))) groups->field.Set(m, Entity(*groups), kNone);
        b.field.Set(m, Entity(b), value);
        RefreshGroups(b);
      } else {
        b.field.Set(m, Entity(b), value);
      }
      break;
    }
    case BindKind::Offered:
      // The model decides; false from choose stores nothing and skips Stored.
      if (!b.offered->choose(m, b.element, static_cast<CComboBox*>(control)->GetCurSel())) return false;
      break;
    case BindKind::Chooser:  // stored by Choose
    case BindKind::Label:
      return false;
  }
  // Reached only after something was stored; every early return above skips the refreshes and the
  // hook.
  Stored(b);
  return true;
}

bool CBindingSet::Choose(const Binding& b, const OfferedList& offered, int position) {
  const std::optional<std::uint32_t> code = offered.CodeAt(position);
  // Only Chooser bindings; a position with no code, or the code already stored, returns false
  // before any data edit begins.
  if (b.kind != BindKind::Chooser || !code || *code == b.field.Get(M(), Entity(b))) return false;
  const CDataEdit change(M());
  b.field.Set(M(), Entity(b), *code);
  // The cell is refreshed before Stored, so the hook sees the new text already shown.
  RefreshBinding(b);
  Stored(b);
  return true;
}

void CBindingSet::Stored(const Binding& b) {
  // An Offered choice refreshes every Offered list, itself included, since one choice can change
  // what the others offer.
  if (b.kind == BindKind::Offered) {
    for (const Binding& other : m_bindings) {
      if (other.kind == BindKind::Offered) RefreshBinding(other);
    }
  }
  RefreshSharers(b);
  if (m_onCommit) m_onCommit(b);
}

bool CBindingSet::HandleCommand(int id, UINT code) {
  // An id the table does not have is left to the window.
  const Binding* b = FindBinding(m_bindings, id);
  if (!b) return false;
  switch (code) {
    case CBN_SELCHANGE:
      if (b->kind != BindKind::Combo && b->kind != BindKind::ZoneList && b->kind != BindKind::GroupList &&
          b->kind != BindKind::Offered)
        return false;
      Commit(*b);
      return true;
    case BN_CLICKED:
      if (b->kind != BindKind::Check) return false;
      Commit(*b);
      return true;
    case EN_KILLFOCUS: {
      if (b->kind != BindKind::Number && b->kind != BindKind::Text && b->kind != BindKind::Dial) return false;
      // Number cells store on focus loss; Text and Dial cells were already stored at each key, so
      // leaving them only ends the visit.
      if (b->kind == BindKind::Number) Commit(*b);
      m_visit.Leave(id);
      return true;
    }
    case EN_SETFOCUS:
      if (b->kind != BindKind::Number && b->kind != BindKind::Text && b->kind != BindKind::Dial) return false;
      m_visit.Enter(id);
      return true;
    default:
      return false;
  }
}

bool CBindingSet::HandleCellMessage(UINT message, int id) {
  const Binding* b = FindBinding(m_bindings, id);
  if (!b) return false;
  if (message == WM_SERIALEDIT_CHANGE || message == WM_HEXEDIT_CHANGE || message == WM_NUMEDIT_CHANGE)
    m_visit.Key(id, M());
  // Returns true whether or not the commit stored anything.
  if (message == WM_SERIALEDIT_CHANGE && b->kind == BindKind::Text) return Commit(*b), true;
  if (message == WM_HEXEDIT_CHANGE && b->kind == BindKind::Dial) return Commit(*b), true;
  // A number is stored when its cell loses the focus, unless it is stored at every key.
  if (message == WM_NUMEDIT_CHANGE && b->kind == BindKind::Number) {
    // Without kBindEveryKey the message is still taken, but the store waits for EN_KILLFOCUS.
    if (b->flags & kBindEveryKey) Commit(*b);
    return true;
  }
  return false;
}
