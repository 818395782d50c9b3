// One contract between the screen, the file and the data, over every page and
// dialog that shows stored values, on four kinds of radio: UHF conventional
// (its dividers keeping another raster than the entry's: step set 3, every
// offset one unit up), VHF conventional, and radios under the LTR and the
// PassPort captions with zones of every format. The pages are reached as a
// dealer reaches them: the tabs of the radio's tab set, then every button that
// leads on to another page or opens a dialog (the built pages no button
// reaches are opened as the tests open them). Every cell that takes input
// when its place opens, and every cell a value puts in reach (walked from the
// data that value left), takes each value it accepts: every entry of a list
// (three of a long list but in the first cell of its row or field), both
// states of a check box, a number's least and greatest accepted value and one
// between (a frequency also a point on a 6.25 kHz step, off the 5 kHz one, the
// band's top and, off the raster, kTuneBasePoints), texts, and each typed value
// again as it stands.
// After each edit:
// - an edit the focus moved into holds its whole text selected (a list's
//   entries are chosen from the one after the entry the cell shows, each over another);
// - the data are marked changed exactly when what a save writes changed (an
//   edit that changes nothing leaves the mark as it was);
// - no other control shows another value or state, but those the edit
//   rewrites by design (kTies) and those it puts in or out of reach;
// - a text typed gives the same data whatever the cell held before (the one
//   the place opened with, retyped, and typed over another value);
// - every frequency the model holds is one a save keeps; off the raster, a Tx an
//   Rx typed or an Enable sets is the point kept of the band-checked Rx plus the split,
//   and each frequency typed or set lies within a divider step of its band-checked value;
// - the place, saved, opened again and shown anew, shows what it showed, grey
//   where it was grey (or the save refused with its message); the last value
//   of each cell too.
// In all, 109 places, 4,616 cells (520 of them reached through another value)
// and 19,895 values. Not walked: the number cells of a dialog (none has one)
// and a cell put in reach by no change it shows. Each page also has no
// control over another. A failure names the radio, the page, the control and
// both texts.
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <filesystem>
#include <set>

#include "model/channel_model.h"
#include "model/conversions.h"
#include "model/global_fields.h"
#include "page_snapshot.h"
#include "res/page_channel_table.h"
#include "res/page_conv_groups.h"
#include "res/page_group_grid.h"
#include "res/page_key_assign.h"
#include "res/page_global1.h"
#include "res/page_ltr_system.h"
#include "res/page_repeater.h"
#include "res/page_zone_overview.h"
#include "shell/main_dlg.h"
#include "test_grid_support.h"
#include "ui/cells/color_edit.h"
#include "ui/cells/color_label.h"
#include "ui/cells/filter_edit.h"
#include "ui/cells/num_edit.h"
#include "ui/table_control_test_support.h"
#include "ui/test_print_support.h"

namespace grid_test {
namespace {

using page_test::Band;
using page_test::ShownDifferences;
using page_test::ShownIn;

// ---- the radios ---------------------------------------------------------------------------------

constexpr int C = kSystemConventional, L = kSystemLtr, P = kSystemPassPort;
struct RadioKind {
  const char* name;
  Band band;
  int productionType;
  bool ltrCaptions;
  int formats[5];  // zones 1 to 5, each with three groups
  bool emptyZone5 = false;  // zone 5 in use with no groups, as a file may mark it
  bool offRaster = false;   // step set 3, each offset word one unit up: the divider's raster is not the entry's
};
const RadioKind kKinds[] = {
    {"UHF conventional", Band::Uhf, 11, false, {C, C, C, C, C}, true, true},
    {"VHF conventional", Band::Vhf, 0, true, {C, C, C, C, C}},
    {"LTR captions", Band::Uhf, 11, true, {L, P, C, L, P}},
    {"PassPort captions", Band::Vhf, 0, false, {P, C, P, C, P}},
};

void PrintTo(const RadioKind& kind, std::ostream* out) { *out << kind.name; }

// A page as the walk reaches it: the page with what it was handed, or a
// dialog one of its buttons opens.
struct Place {
  UINT idd = 0;
  int index = -1;  // the zone or first zone handed to the page (-1: none)
  int button = 0;  // the button that opens the dialog (0: the page itself)
  UINT dialog = 0;
  bool operator==(const Place&) const = default;
  std::string Name() const {
    std::string name = "page " + std::to_string(idd);
    if (index >= 0) name += " of zone " + std::to_string(index + 1);
    if (button) name += ", dialog " + std::to_string(dialog) + " of button " + std::to_string(button);
    return name;
  }
};

// How a cell takes a value: a list's entries, a check box's click, a number
// typed, a text typed, or a grid cell stepped on (Space).
enum class Way { Combo, Check, List, Number, Text, Step };
struct Cell {
  int id = 0;
  Way way = Way::Text;
  long row = -1, col = -1;  // a cell of a grid control
  int digits = 0, decimals = 0;  // Number
  int entries = 0;               // Combo, List
  int shown = -1;                // List: the entry the cell shows
  std::string Name() const {
    std::string name = page_test::ControlKey(id);
    if (row >= 0) name += " cell " + std::to_string(row) + "," + std::to_string(col);
    return name;
  }
};

// Edits that rewrite more than their own cell by design, by page and control
// (a grid row by its first cell): the other controls of the same column (the
// zone, group, slot or channel: its cells, and the buttons under it), the
// keys whose function the cell took or gave up, or every cell of the page; and why.
enum class Reach { Column, Page, SharedFunction };
struct Tie {
  UINT idd;
  int id;
  Reach reach;
  const char* why;
};
const Tie kTies[] = {
    {IDD_ZONE_OVERVIEW, zone_ids::kOnOff[0], Reach::Column, "puts the zone in or out of use with its groups"},
    {IDD_ZONE_OVERVIEW, zone_ids::kGroupCounts[0], Reach::Column, "a count of 0 puts the zone out of use"},
    {IDD_ZONE_OVERVIEW, zone_ids::kFormat[0], Reach::Column, "a new format gives the zone that format's defaults"},
    {IDD_ZONE_OVERVIEW, zone_ids::kTalkPermit[0], Reach::Column, "the LTR Talk Permit row holds the same bits"},
    {IDD_ZONE_OVERVIEW, zone_ids::kLtrTalkPermit[0], Reach::Column, "the Talk Permit row holds the same bits"},
    {IDD_LTR_SYSTEM, ltr_system_ids::kOnOff[0], Reach::Column, "puts the zone in or out of use with its groups"},
    {IDD_LTR_SYSTEM, ltr_system_ids::kGroupCounts[0], Reach::Column, "a count of 0 puts the zone out of use"},
    {IDD_CONV_GROUP_BASIC, group_ids::kEnable[0], Reach::Column, "a group enabled is bound to its channel"},
    {IDD_CONV_GROUP_BASIC, conv_basic_ids::kRxType[0], Reach::Column, "a type sets its codes, the Tx type follows"},
    {IDD_CONV_GROUP_BASIC, conv_basic_ids::kTxType[0], Reach::Column, "a type sets its codes"},
    {IDD_CONV_GROUP_BASIC, conv_basic_ids::kRxFreq[0], Reach::Column, "an Rx entry rewrites the Tx from the split"},
    {IDD_CONV_GROUP_ADVANCED, conv_advanced_ids::kSignalingFunction[0], Reach::Column, "a function shows its number"},
    {IDD_REPEATERS, repeater_ids::kChannel[0], Reach::Column, "a channel shows its frequencies, turns the flags on"},
    {IDD_GLOBAL1, IDC_G1_MODEL, Reach::Page, "the model's default data come in"},
    {IDD_CHANNEL_TABLE, channel_ids::kEnable[0], Reach::Column, "programs or clears the channel"},
    {IDD_CHANNEL_TABLE, channel_ids::kRx[0], Reach::Column, "an Rx entry rewrites the Tx from the split"},
    {IDD_KEY_ASSIGN_PANEL, 0, Reach::SharedFunction, "a function the key takes leaves the key that had it; a pair takes both"},
    {IDD_KEY_ASSIGN_SIDE, 0, Reach::SharedFunction, "a function the key takes leaves the key that had it"},
};

// The Tx of the column an Rx or Enable cell sets, or a Tx cell itself (0: none).
int TxOfColumn(const Place& p, int id) {
  for (int k = 0; k < channel_ids::kColumns && !p.button; ++k) {
    if (p.idd == IDD_CHANNEL_TABLE &&
        (id == channel_ids::kRx[k] || id == channel_ids::kEnable[k] || id == channel_ids::kTx[k]))
      return channel_ids::kTx[k];
    if (p.idd == IDD_CONV_GROUP_BASIC && k < 6 &&
        (id == conv_basic_ids::kRxFreq[k] || id == group_ids::kEnable[k] || id == conv_basic_ids::kTxFreq[k]))
      return conv_basic_ids::kTxFreq[k];
  }
  return 0;
}

// Cells whose value no file holds, or whose choice is new data: what the
// open shows is not theirs to keep; the mark only where `marks`.
struct Exempt {
  UINT idd;
  int id;
  bool marks;  // marks the data as any edit does (else it brings data in unmarked)
  const char* why;
};
const Exempt kNotData[] = {
    {IDD_GLOBAL1, IDC_G1_MODEL, false, "the model's default data come in, unmarked, as after an open"},
    {IDD_CHANNEL_TABLE, channel_ids::kSplit, true, "the working Default Split: no file holds it, an open gives the band's"},
};
bool MarksNothing(UINT idd, int id) {
  return std::any_of(std::begin(kNotData), std::end(kNotData),
                     [&](const Exempt& e) { return e.idd == idd && e.id == id && !e.marks; });
}

// Frequencies typed on the off-raster radio whose divider is the tune word's base (a tune word of 0
// opens as the band default): Rx 453.86, and Rx 507 whose Tx from the split is 512 (the band's top).
const char* const kTuneBasePoints[] = {"453.86", "507"};
// Texts typed into a text cell: each cell keeps what it takes of them.
const char* const kTextCandidates[] = {"A1", "1*#D", "2550", "9Z8Y7X6W5V4U3T2S"};
// A list longer than this is walked whole in the first cell of its row (or
// field) that takes input; the other cells of the row take its first, middle
// and last entries.
constexpr int kWholeList = 16;

// The places of a radio are walked in parts, each a test of its own: place k
// in part k % kParts.
constexpr int kParts = 4;

class PageContract : public GridTest, public ::testing::WithParamInterface<std::tuple<RadioKind, int>> {
 protected:
  // ---- the data ------------------------------------------------------------------------------

  void MakeRadio(const RadioKind& k) {
    LoadRadio(k.band, std::uint8_t(k.productionType));
    CEditModel& m = TheModel();
    if (k.offRaster) {
      page_test::PutOffRaster(m.image.data());
      m.freqRange.UnpackFromImage(m.image.data());
      ASSERT_TRUE(m.SaveDataFile(m_base));
      Restore(m_base);  // the channels as such a radio's file gives them
    }
    gf::kLtrCaptions.Set(m, 0, k.ltrCaptions ? 1 : 0);
    m.image[img::kSystemType] = std::uint8_t(m.global.systemType);
    for (int z = 0; z < 5; ++z) {
      UseZone(z, k.formats[z], 3);
      EnableGroups(z);
      // The radio keeps repeater slots for every trunked zone of an LTR system.
      if (k.formats[z] == C || (k.formats[z] == P && !k.ltrCaptions)) continue;
      S().zoneHomeRepeater[z] = 1;
      for (int r = 0; r < 3; ++r) {
        const int n = 100 + 3 * z + r;
        Program(n, (k.band == Band::Uhf ? 45500000 : 15500000) + 2500 * n,
                (k.band == Band::Uhf ? 45000000 : 15000000) + 2500 * n);
        S().zoneRepeaters[z][r] = std::uint16_t(n);
      }
    }
    if (k.emptyZone5) {
      ASSERT_FALSE(ApplyGroupCount(m, 4, 0).refused);
      S().zoneFlags[4] |= kZoneInUse;
    }
    // Channel 1 on receive divider 40,960, whose tune word is 0: it opens at the band's default as kept.
    const int set = S().channels[0].RxStepSet(), n = 40960 * m.freqRange.StepUnits(set);
    if (k.offRaster) S().channels[0].rxFreq = std::int32_t(n + m.freqRange.OffsetUnits(set));
    ASSERT_TRUE(m.SaveDataFile(m_base)) << ::testing::PrintToString(prompts.MessageTexts());
    Restore(m_base);
    ASSERT_TRUE(S().IsZoneInUse(4));
    EXPECT_EQ(page_test::FrequenciesNoSaveKeeps(m), "");
  }
  // The data of a file, as an open gives them; nothing unsaved.
  void Restore(const std::string& file) {
    ASSERT_EQ(TheModel().LoadDataFile(file, m_dir.path.string()), 1) << file;
    g_bModified = 0;
  }
  // What a save would write now, with no message shown; nothing when a check refuses.
  std::optional<std::vector<std::uint8_t>> QuietPack() {
    std::vector<std::uint8_t> img(TheModel().image.begin(), TheModel().image.end());
    TheModel().SetHost(nullptr);
    const int packed = TheModel().PackImage(img.data());
    TheModel().SetHost(&modelHost);
    if (!packed) return std::nullopt;
    return img;
  }

  // ---- places -----------------------------------------------------------------------------------

  // The page of the place made afresh (a dialog's page too): its window
  // made again on the page object, which lasts, as the main dialog keeps it.
  void ShowPage(const Place& p) {
    if (m_pageIdd != p.idd) {
      Open(p.idd, p.index);
      m_pageIdd = p.idd;
    } else {
      Page().DestroyWindow();
      if (auto* sub = dynamic_cast<IZoneSubPage*>(&Page()); sub && p.index >= 0) sub->SetPageIndex(p.index);
      ASSERT_TRUE(Page().Create(p.idd, &host));
      Page().ShowWindow(SW_SHOW);
      Pump();
    }
    prompts.Clear();
    host.sent.clear();
  }
  UINT m_pageIdd = 0;
  // The page shown again, as after an open: it refreshes itself when shown.
  void ShowAgain() {
    Page().ShowWindow(SW_HIDE);
    Page().ShowWindow(SW_SHOW);
    Pump();
  }
  // Runs `act` on the place's window: the page, or its dialog opened by its
  // button and ended with OK (ok) or Cancel.
  void OnPlace(const Place& p, const std::function<void(CWnd&)>& act, bool ok) {
    if (!p.button) {
      act(Page());
      return;
    }
    prompts.AnswerDialog([&](CDialog& d) {
      return RunModal(d, [&] {
        act(d);
        Click(d.GetDlgItem(ok ? IDOK : IDCANCEL));
      });
    });
    Click(Page().GetDlgItem(p.button));
    Pump();
  }

  static bool Takes(QWidget* w) { return w && w->isVisible() && w->isEnabled(); }

  // The places of the radio in hand: its tabs, the two pages no button opens,
  // and whatever their buttons lead on to (the zone overview is a tab).
  std::vector<Place> Places() {
    std::vector<Place> places;
    auto add = [&](const Place& p) {
      if (std::find(places.begin(), places.end(), p) == places.end()) places.push_back(p);
    };
    for (UINT idd : TabPageIds(IsProductionType11(S().ProductionType()))) {
      add({idd, idd == IDD_ZONE_OVERVIEW ? 0 : -1});
    }
    add({IDD_CHANNEL_TABLE, 0});
    add({IDD_LTR_SYSTEM, 0});
    for (std::size_t i = 0; i < places.size(); ++i) {
      const Place from = places[i];
      if (from.button) continue;
      ShowPage(from);
      std::vector<int> buttons;
      for (QPushButton* b : Page().GetSafeHwnd()->findChildren<QPushButton*>()) {
        CWnd* w = CWnd::FromHandlePermanent(b);
        if (w && Takes(b) && !dynamic_cast<CRepeatButton*>(w)) buttons.push_back(w->GetDlgCtrlID());
      }
      for (int button : buttons) {
        ShowPage(from);
        Click(Page().GetDlgItem(button));
        Pump();
        for (const auto& shown : prompts.Prompts()) {
          if (shown.kind == CScriptedPrompts::Kind::Dialog) add({from.idd, from.index, button, shown.dialogId});
        }
        for (const auto& sent : host.sent) {
          const auto request = SubPageOfMessage(sent.message, sent.wParam, sent.lParam);
          if (request && request->idd != IDD_ZONE_OVERVIEW) add({request->idd, request->index});
        }
      }
      Restore(m_base);
    }
    return places;
  }

  // ---- cells ------------------------------------------------------------------------------------

  // The list a click opened on the window, when one did.
  static QListWidget* OpenedList(CWnd& window) {
    for (QListWidget* list : window.GetSafeHwnd()->findChildren<QListWidget*>()) {
      if (list->isVisible() && list->hasFocus()) return list;
    }
    return nullptr;
  }
  // The cell editor a key opened over a grid's cell, when one did.
  static CEdit* GridEditor(CWnd& window) {
    for (QLineEdit* e : window.GetSafeHwnd()->findChildren<QLineEdit*>()) {
      if (e->isVisible() && e->hasFocus()) return dynamic_cast<CEdit*>(CWnd::FromHandlePermanent(static_cast<QWidget*>(e)));
    }
    return nullptr;
  }
  static CMSFlexGrid& GridOf(CWnd& window, const Cell& cell) {
    return *static_cast<CMSFlexGrid*>(window.GetDlgItem(cell.id));
  }

  // The cells of the window that take input, as they take it: a list cell
  // or button that opens a list when clicked, a grid cell by what its first
  // key opens. Whatever the probing changed goes back with the data.
  std::vector<Cell> CellsOf(CWnd& window, const std::set<std::string>* only = nullptr) {
    std::vector<Cell> cells;
    for (QWidget* w : window.GetSafeHwnd()->findChildren<QWidget*>()) {
      CWnd* c = CWnd::FromHandlePermanent(w);
      if (!c || w->isWindow() || !Takes(w) || c->GetDlgCtrlID() <= 0) continue;
      if (only && !only->count(page_test::ControlKey(c->GetDlgCtrlID()))) continue;
      const int id = c->GetDlgCtrlID();
      if (qobject_cast<QComboBox*>(w)) {
        cells.push_back({id, Way::Combo, -1, -1, 0, 0, int(window.SendDlgItemMessage(id, CB_GETCOUNT))});
      } else if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isCheckable()) {
        cells.push_back({id, Way::Check});
      } else if (auto* n = dynamic_cast<CNumEdit*>(c)) {
        cells.push_back({id, Way::Number, -1, -1, n->IntDigits(), n->Decimals()});
      } else if (auto* e = qobject_cast<QLineEdit*>(w); e && !e->isReadOnly()) {
        cells.push_back({id, Way::Text});
      } else if (dynamic_cast<CColorLabel*>(c) || (qobject_cast<QPushButton*>(w) && !dynamic_cast<CRepeatButton*>(c))) {
        host.sent.clear();
        Click(c, QPoint(3, 3));
        Pump();
        if (QListWidget* list = OpenedList(window)) {
          cells.push_back({id, Way::List, -1, -1, 0, 0, list->count(), list->currentRow()});
          Key(Qt::Key_Escape);
        }
      } else if (auto* grid = dynamic_cast<CMSFlexGrid*>(c)) {
        for (long r = grid->GetFixedRows(); r < grid->GetRows(); ++r) {
          for (long col = grid->GetFixedCols(); col < grid->GetCols(); ++col) {
            Cell cell{id, Way::Step, r, col};
            grid_test::ClickCell(*grid, r, col);
            ui_test::Type("1");
            if (CEdit* editor = GridEditor(window)) {
              auto* filter = dynamic_cast<CFilterEdit*>(editor);
              if (filter && filter->GetFilterMode() == 7) cell.way = Way::Number, cell.digits = int(editor->GetLimitText());
              else cell.way = Way::Text;
              Key(Qt::Key_Escape);
            }
            cells.push_back(cell);
          }
        }
      }
    }
    return cells;
  }

  // Types the text into the cell as a person does and leaves it: an edit
  // given the focus, its text typed over, then Tab; a grid cell clicked, the
  // text typed (its first key opens the editor), then Enter.
  void TypeInto(CWnd& window, const Cell& cell, const std::string& text) {
    m_typed = text;
    if (cell.row >= 0) {
      grid_test::ClickCell(GridOf(window, cell), cell.row, cell.col);
      ui_test::Type(text.c_str());
      if (GridEditor(window)) Key(Qt::Key_Return);  // no key the cell takes opened none
    } else {
      dynamic_cast<CDialog&>(window).GotoDlgCtrl(window.GetDlgItem(cell.id));
      EXPECT_TRUE(PumpUntil([&] { return FocusedId() == cell.id; })) << cell.Name() << " takes no focus";
      Pump();
      Key(Qt::Key_A, Qt::ControlModifier);
      Key(Qt::Key_Delete);
      ui_test::Type(text.c_str());
      Key(Qt::Key_Tab);
    }
    Pump();
  }
  static std::string TextOf(CWnd& window, const Cell& cell) {
    return cell.row >= 0 ? GridOf(window, cell).GetTextMatrix(cell.row, cell.col) : window.GetDlgItemText(cell.id);
  }

  // One value of a cell: how it is given, and a name for the messages.
  struct Value {
    std::string name;
    std::function<void(CWnd&)> give;
    int marked = -1;  // the mark before the edit (else unmarked and marked by turns)
  };

  static std::string NumberText(long long units, int decimals) {
    std::string digits = std::to_string(units);
    if (decimals == 0) return digits;
    digits.insert(0, std::size_t(std::max(0, decimals + 1 - int(digits.size()))), '0');
    digits.insert(digits.size() - std::size_t(decimals), ".");
    return digits;
  }
  static long long Units(const std::string& text, int decimals) {
    return std::llround(std::atof(text.c_str()) * std::pow(10.0, decimals));
  }

  // Whether a number cell of a page takes the value: typed, it shows a value
  // and no message. The data are put back after each try.
  bool Accepts(const Cell& cell, long long units, long long* shownUnits = nullptr) {
    const std::string before = TextOf(Page(), cell);
    prompts.Clear();
    TypeInto(Page(), cell, NumberText(units, cell.decimals));
    const std::string after = TextOf(Page(), cell);
    const bool taken = prompts.MessageTexts().empty() && !after.empty() &&
                       (after != before || Units(before, cell.decimals) == units);
    if (taken && shownUnits) *shownUnits = Units(after, cell.decimals);
    if (after != before || g_bModified) {
      Restore(m_walk);
      ShowAgain();
    }
    return taken;
  }
  // The outmost value towards `limit` that the cell takes, from one it takes,
  // and what the cell shows then (a frequency: the band's edge).
  struct Bounds {
    long long low, high, shownLow, shownHigh;
  };
  std::pair<long long, long long> Bound(const Cell& cell, long long inside, long long limit) {
    long long shown = inside, at = inside;
    if (Accepts(cell, limit, &shown)) return {limit, shown};
    while (std::llabs(limit - inside) > 1) {
      const long long mid = inside + (limit - inside) / 2;
      if (Accepts(cell, mid, &at)) {
        inside = mid, shown = at;
      } else {
        limit = mid;
      }
    }
    return {inside, shown};
  }

  // The values the cell is given: every entry of a list (or a sample, see
  // kWholeList), both clicks of a check box, a number's least and greatest
  // accepted values and one between (a frequency also a point on a 6.25 kHz
  // step, off the 5 kHz one, and the band's top as shown), the texts, each
  // typed value once more as it stands; a stepped cell steps round once.
  std::vector<Value> ValuesOf(const Place& p, const Cell& cell, bool whole, const std::string& key) {
    std::vector<Value> values;
    auto typed = [&](const std::string& text) {
      values.push_back({"\"" + text + "\"", [this, cell, text](CWnd& w) { TypeInto(w, cell, text); }});
    };
    std::vector<int> entries;
    // A list's entries in turn from the one after the entry the cell shows: each chosen over another.
    for (int i = 1; i <= cell.entries; ++i) {
      const int k = (cell.shown + i) % cell.entries;
      if (whole || k == 0 || k == cell.entries / 2 || k == cell.entries - 1) entries.push_back(k);
    }
    switch (cell.way) {
      case Way::Combo:
        for (int k : entries) {
          values.push_back({"entry " + std::to_string(k), [cell, k](CWnd& w) {
                              CWnd* combo = w.GetDlgItem(cell.id);
                              combo->SendMessage(CB_SETCURSEL, WPARAM(k));
                              w.SendMessage(WM_COMMAND, MAKEWPARAM(unsigned(cell.id), CBN_SELCHANGE),
                                            reinterpret_cast<LPARAM>(combo->GetSafeHwnd()));
                            }});
        }
        return values;
      case Way::List:
        for (int k : entries) {
          values.push_back({"entry " + std::to_string(k), [cell, k](CWnd& w) {
                              Click(w.GetDlgItem(cell.id), QPoint(3, 3));
                              Pump();
                              QListWidget* list = OpenedList(w);
                              ASSERT_NE(list, nullptr) << "no list opens";
                              list->setCurrentRow(k);
                              Key(Qt::Key_Return);
                            }});
        }
        return values;
      case Way::Check:
        for (const char* name : {"a click", "another click"})
          values.push_back({name, [cell](CWnd& w) { Click(w.GetDlgItem(cell.id)); }});
        return values;
      case Way::Step:
        for (int step = 0; step < 8; ++step) {
          values.push_back({"step " + std::to_string(step), [cell](CWnd& w) {
                              grid_test::ClickCell(GridOf(w, cell), cell.row, cell.col);
                              Key(Qt::Key_Space);
                            }});
        }
        return values;
      case Way::Number: {
        if (p.button) break;  // no dialog has one
        // The bounds, found once for a row or field.
        auto bounds = m_bounds.find(key);
        if (bounds == m_bounds.end()) {
          const long long at = Units(TextOf(Page(), cell), cell.decimals);
          const long long most = static_cast<long long>(std::pow(10.0, cell.digits + cell.decimals)) - 1;
          if (!Accepts(cell, at)) break;
          const auto [low, shownLow] = Bound(cell, at, 0);
          const auto [high, shownHigh] = Bound(cell, at, most);
          bounds = m_bounds.emplace(key, Bounds{low, high, shownLow, shownHigh}).first;
        }
        const Bounds b = bounds->second;
        for (long long v : {b.low, b.high, b.low + (b.high - b.low) / 3}) typed(NumberText(v, cell.decimals));
        if (cell.decimals == 5) {
          const long long raster = (b.shownLow + (b.shownHigh - b.shownLow) / 3) / 1250 * 1250 + 625;
          if (raster < b.shownHigh) typed(NumberText(raster, 5));
          if (b.shownHigh != b.high) typed(NumberText(b.shownHigh, 5));
          if (std::get<0>(GetParam()).offRaster)
            for (const char* text : kTuneBasePoints) typed(text);
        }
        break;
      }
      case Way::Text:
        for (const char* text : kTextCandidates) typed(text);
        break;
    }
    // Retyped as it stands: first as the file has it, unmarked (what it changes
    // must mark the data); last after the other values, marked (an edit that
    // changes nothing keeps the mark).
    auto asItStands = [this, cell](int marked) {
      return Value{"as it stands", [this, cell](CWnd& w) { TypeInto(w, cell, page_test::Trimmed(TextOf(w, cell))); },
                   marked};
    };
    values.insert(values.begin(), asItStands(0));
    values.push_back(asItStands(1));
    return values;
  }

  // ---- the checks ------------------------------------------------------------------------------

  // Whether the edit of `cell` may change control `key` by design: the cell's
  // own cells; on a field page the controls of the same field and a zone
  // list's group list; on a grid page a Default commit's row, and the ties.
  bool Tied(const Place& p, const Cell& cell, const std::string& key, const page_test::Shown& before,
            const page_test::Shown& after) {
    if (key == cell.Name() || key.rfind(page_test::ControlKey(cell.id) + " ", 0) == 0) return true;
    const int other = std::atoi(key.c_str() + 8);
    if (auto* fields = p.button ? nullptr : dynamic_cast<CFieldPage*>(&Page())) {
      const Binding* a = FindBinding(fields->Bindings(), cell.id);
      const Binding* b = FindBinding(fields->Bindings(), other);
      if (a && b && (a->partner == other || (a->field.IsSet() && a->field.bits.byte == b->field.bits.byte &&
                                              a->field.bits.word == b->field.bits.word && a->field.get == b->field.get &&
                                              a->field.bits.mask == b->field.bits.mask)))
        return true;
    }
    auto* grid = p.button ? nullptr : dynamic_cast<grid::CGridPage*>(&Page());
    int column = 0, otherColumn = 0;
    const grid::Row* row = grid ? grid->RowOfCell(cell.id, &column) : nullptr;
    const grid::Row* otherRow = grid ? grid->RowOfCell(other, &otherColumn) : nullptr;
    if (row && column == 0 && otherRow == row) return true;
    if (grid && !otherRow) otherColumn = ColumnUnder(*grid, other);
    const auto plain = [](const page_test::Shown& s, const std::string& k) {
      const auto it = s.find(k);
      return it == s.end() ? std::string() : page_test::Plain(it->second);
    };
    const int first = row ? (grid->CellId(*row, 1) ? grid->CellId(*row, 1) : row->defaultId) : cell.id;
    for (const Tie& t : kTies) {
      if (t.idd != (p.button ? p.dialog : p.idd) || (t.id && t.id != first)) continue;
      if (t.reach == Reach::Page) return true;
      // The slot that held the function the cell took, or shares the one it took or gave up.
      const std::string took = plain(after, cell.Name()), gave = plain(before, cell.Name());
      if (t.reach == Reach::SharedFunction &&
          (plain(before, key) == took || plain(after, key) == took || plain(before, key) == gave))
        return true;
      // A Default commit gives every column the row's value.
      if (t.reach == Reach::Column && otherColumn >= 0 && (otherColumn == column || column == 0)) return true;
    }
    return false;
  }

  // The grid column a control outside the rows stands under (-1: none).
  static int ColumnUnder(grid::CGridPage& grid, int id) {
    CWnd* w = grid.Item(id);
    if (!w) return -1;
    const int x = w->GetSafeHwnd()->geometry().center().x();
    for (const grid::Row& row : grid.Rows()) {
      for (int c = 0; c <= grid.GetAxis().columns; ++c) {
        CWnd* cell = grid.CellWnd(row, c);
        if (cell && cell->GetSafeHwnd()->geometry().left() <= x && x <= cell->GetSafeHwnd()->geometry().right()) return c;
      }
    }
    return -1;
  }

  // What the place shows of the data.
  static page_test::Shown Shown(const Place& p, CWnd& w) {
    page_test::Shown shown = ShownIn(w);
    for (const Exempt& e : kNotData) {
      if (e.idd == p.idd && !p.button) shown.erase(page_test::ControlKey(e.id));
    }
    return shown;
  }

  int m_edits = 0;
  std::map<std::string, Bounds> m_bounds;  // a number's least and greatest, by ListKey
  std::string m_typed;                      // the text the last value typed
  std::set<std::string> m_cellNames;        // the place's cells, found or reached
  // Cells another value put in reach, each with the data it is walked from.
  std::vector<std::pair<Cell, std::string>> m_reached;
  std::string m_cellStart;  // the data the cell's walk starts from

  // One value given to the cell, on the place as it stands: the mark follows
  // what a save writes, no untied control changes; then the data are saved
  // and opened and the page shown again. `shown` is what the place showed
  // after the last value that was saved (checked against what it shows now),
  // and becomes what it shows after this one; false when nothing was saved.
  bool CheckValue(const Place& p, const Cell& cell, const Value& v, std::optional<page_test::Shown>& shown,
                  std::set<std::string>& probe) {
    SCOPED_TRACE(p.Name() + ", " + cell.Name() + ", " + v.name);
    const std::uint32_t marked = v.marked >= 0 ? std::uint32_t(v.marked) : std::uint32_t(m_edits++ & 1);
    page_test::Shown before, after;
    std::optional<std::vector<std::uint8_t>> packedBefore, packedAfter;
    if (!p.button && !Takes(Page().GetDlgItem(cell.id)->GetSafeHwnd())) {
      // An earlier value put the cell out of reach (its zone out of use): back to the cell's start.
      Restore(m_cellStart);
      EXPECT_TRUE(TheModel().SaveDataFile(m_walk));
      ShowAgain();
      shown.reset();
    }
    OnPlace(p, [&](CWnd& w) {
      // The value is given as the dealer comes to the cell: no cell holds the focus before.
      if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
      Pump();
      before = Shown(p, w);
      if (shown) {
        EXPECT_TRUE(before == *shown) << "saved and opened again, the page shows (after the edit / after the open):\n"
                                      << ShownDifferences(*shown, before);
      }
      g_bModified = marked;
      packedBefore = QuietPack();
      prompts.Clear();
      v.give(w);
      // An edit the focus moved into holds its whole text selected: what is typed replaces it.
      Pump();
      if (auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
        EXPECT_EQ(e->selectedText().toStdString(), e->text().toStdString())
            << "the focus moved on into " << page_test::ControlKey(CWnd::FromHandle(e)->GetDlgCtrlID());
      // Left as a command leaves it: the focused cell commits.
      if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
      Pump();
      packedAfter = QuietPack();
      after = Shown(p, w);
      // Off the raster, an Rx typed or an Enable (no text: the defaults' Rx, the band's lower edge)
      // leaves a Tx shown at the point the transmit side keeps of the band-checked Rx plus the split
      // (a Tx typed: of the band-checked Tx); each frequency typed or set is shown within a divider
      // step of its band-checked value.
      const int txId = TxOfColumn(p, cell.id);
      if (const auto tx = after.find(page_test::ControlKey(txId));
          std::get<0>(GetParam()).offRaster && tx != after.end() && !page_test::Plain(tx->second).empty()) {
        const CEditModel& m = TheModel();
        const auto near = [&](const std::string& shown, double f, int set) {
          EXPECT_LE(std::llabs(Units(shown, 5) - CChannelData::MHzToUnits(f)), m.freqRange.StepUnits(set))
              << "\"" << m_typed << "\" shown as " << shown;
        };
        double f = ParseMHz(m_typed);
        int set = m.freqRange.CheckFrequency(f, 4);
        if (txId != cell.id) {
          if (const auto rx = after.find(cell.Name()); !m_typed.empty() && rx != after.end())
            near(page_test::Plain(rx->second), f, set);
          f += m.message.GetDefaultSplit();
          set = m.freqRange.CheckFrequency(f, 4);
        }
        CChannelData side;
        side.modeByte = std::uint8_t(set & 3);
        const std::int32_t kept = CChannelData::MHzToUnits(side.KeptFrequency(f, false, m));
        EXPECT_EQ(page_test::Plain(tx->second), page_test::Trimmed(FrequencyEditText(kept)))
            << "the Tx after \"" << m_typed << "\"";
        near(page_test::Plain(tx->second), f, set);
      }
      // A text counts as typed where the cell then shows it.
      const auto own = after.find(cell.Name());
      if (own == after.end() || page_test::Plain(own->second) != m_typed) m_typed.clear();
      EXPECT_EQ(page_test::FrequenciesNoSaveKeeps(TheModel()), "");
      if (packedBefore && packedAfter && !MarksNothing(p.idd, cell.id)) {
        EXPECT_EQ(g_bModified, *packedBefore != *packedAfter ? 1u : marked)
            << "the data marked changed: " << (*packedBefore != *packedAfter ? "what a save writes changed"
                                                                               : "nothing a save writes changed");
      }
    }, true);
    shown.reset();
    // A cell the edit put in reach is walked under this value (a control in
    // reach that shows something new is probed for one: a code cell opens its
    // list once a type is chosen); a control that is no cell (a caption) may
    // go grey or come back with the cells it belongs to. Any other change
    // must be tied.
    using page_test::IsGrey, page_test::Plain;
    std::set<std::string> reach;  // controls the edit put in or out of reach, and nothing else
    bool cellsReached = false;    // among them a cell, or a control now in reach
    for (const auto& [key, now] : after) {
      const auto was = before.find(key);
      if (was == before.end() || (IsGrey(was->second) != IsGrey(now) && Plain(was->second) == Plain(now))) {
        reach.insert(key);
        cellsReached = cellsReached || m_cellNames.count(key) || !IsGrey(now);
      }
      if (!IsGrey(now) && (was == before.end() || was->second != now) && !m_cellNames.count(key)) probe.insert(key);
    }
    for (const auto& [key, now] : after) {
      const auto was = before.find(key);
      if (was == before.end() || was->second == now || Tied(p, cell, key, before, after)) continue;
      if (reach.count(key) && cellsReached) continue;
      ADD_FAILURE() << "the edit changed " << key << " from \"" << was->second << "\" to \"" << now << "\"";
    }
    if (before == after && packedBefore && packedAfter && *packedBefore == *packedAfter) return false;
    prompts.Clear();
    if (!TheModel().SaveDataFile(m_walk)) {
      EXPECT_FALSE(prompts.MessageTexts().empty()) << "the save refused without a message";
      Restore(m_walk);
      ShowAgain();
      return false;
    }
    Restore(m_walk);
    if (!p.button) ShowAgain();
    shown = after;
    return true;
  }

  // Every value of the cell, from the data it starts from; `shown` ends as
  // what the last value saved left on the page (reset when none was saved).
  // A cell a value puts in reach is kept to be walked from the data that value left.
  void WalkCell(const Place& p, const Cell& cell, bool whole, const std::string& key, int& walked,
                std::optional<page_test::Shown>& shown) {
    Restore(m_cellStart);
    ASSERT_TRUE(TheModel().SaveDataFile(m_walk));
    ShowAgain();
    std::string start;
    OnPlace(p, [&](CWnd& w) { start = TextOf(w, cell); }, false);
    shown.reset();
    // A text typed gives the same data whatever the cell held: the text the
    // place opened with, retyped first, is typed again over another value (a
    // number over the one a unit above: a count raised further moves the
    // channels repeaters name, one lowered drops groups; a text over the
    // first other text the cell took).
    std::vector<Value> values = ValuesOf(p, cell, whole, key);
    const std::string opened = page_test::Trimmed(start);
    const Value retype{"as the place opened", [this, cell, opened](CWnd& w) { TypeInto(w, cell, opened); }};
    std::optional<std::vector<std::uint8_t>> openedData;
    std::uint8_t revert[kZoneCount];
    bool retyped = opened.empty();
    if (!retyped && cell.way == Way::Number) {
      const std::string above = NumberText(Units(opened, cell.decimals) + 1, cell.decimals);
      values.insert(values.begin() + 1, {Value{"\"" + above + "\"", [this, cell, above](CWnd& w) { TypeInto(w, cell, above); }},
                                         retype});
      retyped = true;
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
      ++walked;
      m_typed.clear();
      std::set<std::string> probe;
      const bool saved = CheckValue(p, cell, values[i], shown, probe);
      const bool again = values[i].name == retype.name;
      if (i == 0 && !opened.empty() && m_typed == opened) {
        openedData = QuietPack();
        std::copy(std::begin(S().zoneRevertGroup), std::end(S().zoneRevertGroup), revert);
      }
      if (again && openedData && m_typed == opened) {
        // By design a count that changes leaves its zone no revert group, and
        // the records it frees hold its zone's new-group data: compared with
        // the revert groups as they were, the records of no zone left out.
        std::swap_ranges(std::begin(revert), std::end(revert), std::begin(S().zoneRevertGroup));
        std::optional<std::vector<std::uint8_t>> now = QuietPack();
        std::swap_ranges(std::begin(revert), std::end(revert), std::begin(S().zoneRevertGroup));
        for (auto* data : {&*openedData, now ? &*now : nullptr})
          if (data) std::fill(data->begin() + std::ptrdiff_t(GroupOffset(S().CountGroupsBeforeZone(kZoneCount))),
                              data->begin() + std::ptrdiff_t(GroupOffset(kGroupCount)), 0);
        EXPECT_TRUE(now == openedData) << p.Name() << ", " << cell.Name() << ": \"" << opened
                                       << "\" typed over another value gives other data than retyped";
      }
      if (openedData && !retyped && saved && !m_typed.empty() && m_typed != opened) {
        retyped = true;
        values.insert(values.begin() + std::ptrdiff_t(i) + 1, retype);
      }
      if (saved) FollowReached(p, probe);
      // A stepped cell stops where it started, or where it does not step.
      if (cell.way == Way::Step) {
        if (!saved) break;
        std::string now;
        OnPlace(p, [&](CWnd& w) { now = TextOf(w, cell); }, false);
        if (now == start) break;
      }
    }
    // The last value, read back too.
    if (shown) {
      OnPlace(p, [&](CWnd& w) {
        const page_test::Shown again = Shown(p, w);
        EXPECT_TRUE(again == *shown) << p.Name() << ", " << cell.Name()
                                     << ": saved and opened again, the page shows (after the edit / after the open):\n"
                                     << ShownDifferences(*shown, again);
      }, false);
    }
  }

  // The cells among `keys` the walk has not met on the place: kept with the
  // data as they stand (saved in m_walk), to be walked from them.
  void FollowReached(const Place& p, const std::set<std::string>& keys) {
    if (std::all_of(keys.begin(), keys.end(), [&](const std::string& k) { return m_cellNames.count(k); })) return;
    std::vector<Cell> found;
    OnPlace(p, [&](CWnd& w) { found = CellsOf(w, &keys); }, false);
    for (const Cell& c : found) {
      if (!keys.count(c.Name()) || !m_cellNames.insert(c.Name()).second) continue;
      const std::string from = m_dir.File("reached" + std::to_string(m_reached.size()) + ".X417");
      std::filesystem::copy_file(m_walk, from, std::filesystem::copy_options::overwrite_existing);
      m_reached.emplace_back(c, from);
    }
    Restore(m_walk);
    ShowPage(p);  // made anew: the probe's clicks leave nothing open
  }

  // No two controls of the window over each other, but one wholly inside
  // another (a tab's page, a box).
  void CheckNoOverlap(const Place& p, CWnd& window) {
    std::vector<QWidget*> shown;
    for (QWidget* w : window.GetSafeHwnd()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (w->isVisible() && !w->isWindow() && CWnd::FromHandlePermanent(w) && !w->geometry().isEmpty()) shown.push_back(w);
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
      for (std::size_t j = i + 1; j < shown.size(); ++j) {
        const QRect a = shown[i]->geometry(), b = shown[j]->geometry(), both = a.intersected(b);
        if (both.width() <= 1 || both.height() <= 1 || both == a || both == b) continue;
        ADD_FAILURE() << p.Name() << ": control " << CWnd::FromHandle(shown[i])->GetDlgCtrlID() << " \""
                      << CWnd::FromHandle(shown[i])->GetWindowText() << "\" lies over control "
                      << CWnd::FromHandle(shown[j])->GetDlgCtrlID() << " \""
                      << CWnd::FromHandle(shown[j])->GetWindowText() << "\"";
      }
    }
  }

  // A list walked whole once per row of a grid page, field of a field page or control of a dialog.
  std::string ListKey(const Place& p, const Cell& cell) {
    std::string key = std::to_string(p.button ? p.dialog : p.idd) + ":";
    int column = 0;
    if (auto* grid = p.button ? nullptr : dynamic_cast<grid::CGridPage*>(&Page())) {
      if (const grid::Row* row = grid->RowOfCell(cell.id, &column)) return key + "row " + std::to_string(row - grid->Rows().data());
    }
    if (auto* fields = p.button ? nullptr : dynamic_cast<CFieldPage*>(&Page())) {
      if (const Binding* b = FindBinding(fields->Bindings(), cell.id))
        return key + "field " + std::to_string(reinterpret_cast<std::uintptr_t>(b->field.bits.byte)) + "/" +
               std::to_string(b->field.bits.mask) + "/" + std::to_string(reinterpret_cast<std::uintptr_t>(b->field.get)) +
               "/" + std::to_string(reinterpret_cast<std::uintptr_t>(b->offered)) + "/" +
               std::to_string(reinterpret_cast<std::uintptr_t>(b->chooser));
    }
    return key + cell.Name();
  }

  print_test::TempDir m_dir;
  std::string m_base = m_dir.File("base.X417");
  std::string m_walk = m_dir.File("walk.X417");
};

TEST_P(PageContract, EveryCellOfEveryPageReadsBackFromTheSavedFile) {
  const auto& [kind, part] = GetParam();
  SCOPED_TRACE(kind.name);
  MakeRadio(kind);
  const std::vector<Place> places = Places();
  int cells = 0, reached = 0, values = 0;
  std::set<std::string> wholeLists;
  for (std::size_t k = std::size_t(part); k < places.size(); k += kParts) {
    const Place& p = places[k];
    Restore(m_base);
    ShowPage(p);
    // The walk starts from the data as the page opened them (a conventional zone's groups bound to their channels).
    m_cellStart = m_dir.File("place.X417");
    ASSERT_TRUE(TheModel().SaveDataFile(m_cellStart));
    std::vector<Cell> found;
    OnPlace(p, [&](CWnd& w) {
      CheckNoOverlap(p, w);
      found = CellsOf(w);
    }, false);
    m_cellNames.clear();
    m_reached.clear();
    for (const Cell& cell : found) m_cellNames.insert(cell.Name());
    // Made anew after the last value, the page shows what that value left.
    std::optional<page_test::Shown> shown;
    auto walk = [&](const Cell& cell) {
      const std::string key = ListKey(p, cell);
      const bool whole = cell.entries <= kWholeList || wholeLists.insert(key).second;
      WalkCell(p, cell, whole, key, values, shown);
      ++cells;
    };
    for (const Cell& cell : found) walk(cell);
    // Then each cell a value put in reach, from the data that value left.
    for (std::size_t r = 0; r < m_reached.size(); ++r, ++reached) {
      const auto [cell, from] = m_reached[r];  // a copy: the walk may reach more
      m_cellStart = from;
      walk(cell);
    }
    if (shown) {
      ShowPage(p);
      OnPlace(p, [&](CWnd& w) {
        const page_test::Shown again = Shown(p, w);
        EXPECT_TRUE(again == *shown) << p.Name() << ": made anew, the page shows (before / now):\n"
                                     << ShownDifferences(*shown, again);
      }, false);
    }
  }
  std::printf("%s, part %d: %zu places of %zu, %d cells (%d reached through another value), %d values\n", kind.name,
              part, (places.size() + std::size_t(kParts - 1 - part)) / kParts, places.size(), cells, reached, values);
}

INSTANTIATE_TEST_SUITE_P(EveryRadio, PageContract, ::testing::Combine(::testing::ValuesIn(kKinds), ::testing::Range(0, kParts)),
                         [](const ::testing::TestParamInfo<std::tuple<RadioKind, int>>& info) {
                           std::string name;
                           for (const char* c = std::get<0>(info.param).name; *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name + "Part" + std::to_string(std::get<1>(info.param) + 1);
                         });

}  // namespace
}  // namespace grid_test
