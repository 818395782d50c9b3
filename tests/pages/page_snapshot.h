// What a window shows a person, control by control, for tests that compare a
// page or dialog before and after the data went somewhere and came back.
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QWidget>

#include <map>
#include <string>

#include "model/edit_model.h"
#include "ui/table_control/flex_grid.h"
#include "ui/wnd/wnd_layer.h"

namespace page_test {

// Each visible control with an id, by "control <id>": its text (without the
// blanks that pad or align it), a check box's check, the entry a list shows
// and " (grey)" when it takes no input; each cell of a grid control by
// "control <id> cell <row>,<column>".
using Shown = std::map<std::string, std::string>;

// A text without the blanks that pad or align it.
inline std::string Trimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  text.erase(0, text.find_first_not_of(' '));
  return text;
}

inline std::string ControlKey(int id) { return "control " + std::to_string(id); }

inline Shown ShownIn(CWnd& window) {
  Shown shown;
  QWidget* root = window.GetSafeHwnd();
  if (!root) return shown;
  for (QWidget* w : root->findChildren<QWidget*>()) {
    CWnd* control = CWnd::FromHandlePermanent(w);
    if (!control || w->isWindow() || !w->isVisibleTo(root) || control->GetDlgCtrlID() <= 0) continue;
    std::string text = Trimmed(control->GetWindowText());
    if (auto* button = qobject_cast<QAbstractButton*>(w); button && button->isCheckable()) {
      text += button->isChecked() ? " [x]" : " [ ]";
    }
    if (auto* combo = qobject_cast<QComboBox*>(w)) text += " = " + combo->currentText().toStdString();
    if (!w->isEnabled()) text += " (grey)";
    const std::string key = ControlKey(control->GetDlgCtrlID());
    shown[key] = text;
    if (auto* grid = dynamic_cast<CMSFlexGrid*>(control)) {
      for (long r = 0; r < grid->GetRows(); ++r) {
        for (long c = 0; c < grid->GetCols(); ++c) {
          shown[key + " cell " + std::to_string(r) + "," + std::to_string(c)] = grid->GetTextMatrix(r, c);
        }
      }
    }
  }
  return shown;
}

// What a control shows but its grey state, and that state.
inline bool IsGrey(const std::string& shown) { return shown.ends_with(" (grey)"); }
inline std::string Plain(const std::string& shown) { return shown.substr(0, shown.size() - (IsGrey(shown) ? 7 : 0)); }

// The controls whose texts differ, "key: "before" / "after"", a line each.
inline std::string ShownDifferences(const Shown& before, const Shown& after) {
  std::string lines;
  auto text = [](const Shown& s, const std::string& key) {
    const auto it = s.find(key);
    return it == s.end() ? std::string("(not shown)") : "\"" + it->second + "\"";
  };
  std::map<std::string, int> keys;
  for (const auto& [key, value] : before) keys[key];
  for (const auto& [key, value] : after) keys[key];
  for (const auto& [key, unused] : keys) {
    if (text(before, key) != text(after, key)) lines += "  " + key + ": " + text(before, key) + " / " + text(after, key) + "\n";
  }
  return lines;
}

// A frequency section whose dividers keep another raster than the entry's:
// step set 3, every offset word one unit up.
inline void PutOffRaster(std::uint8_t* image) {
  image[256] = std::uint8_t(image[256] | 0xC0);
  for (std::size_t w = 325; w < 333; w += 2) SetBE16(image + w, std::uint16_t(GetBE16(image + w) + 1));
}

// The frequencies the model holds that a save would not keep, a line each
// (empty when a save keeps every one): each channel's, in use or not (a
// channel put in use shows its defaults), against the point its divider keeps.
inline std::string FrequenciesNoSaveKeeps(const CEditModel& m) {
  std::string lines;
  int more = -3;  // three named, the rest counted
  for (int c = 0; c < kChannelCount; ++c) {
    const CChannelData& ch = m.store.channels[c];
    for (const bool rx : {true, false}) {
      const std::int32_t units = rx ? ch.rxFreq : ch.txFreq;
      const std::int32_t kept = CChannelData::MHzToUnits(ch.KeptFrequency(units * 0.00001, rx, m));
      if (kept != units && ++more <= 0)
        lines += "  channel " + std::to_string(c + 1) + (rx ? " Rx " : " Tx ") + std::to_string(units) + " kept as " +
                 std::to_string(kept) + "\n";
    }
  }
  return more > 0 ? lines + "  and " + std::to_string(more) + " more\n" : lines;
}

}  // namespace page_test
