/*
 * Builds the PassPort features page's dialog template once and returns that instance. A top line
 * holds empty texts under the zone number and alias ids. Below it, four group boxes of kBoxWidth
 * sit in two columns: system features with the home lookback controls, RSSI features, roaming
 * timers and options. A Close button follows them. The controls added after Close pass through
 * Hidden, so they stay in the template without being visible or in the tab order.
 */
#include "res/page_passport_features.h"

#include <vector>

#include "res/template_common.h"
#include "ui/wnd/dlg_template.h"

using namespace res_detail;
using namespace passport_ids;

namespace {

constexpr DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
constexpr int kLeft = 4;     // the left column's group boxes
constexpr int kRight = 188;  // the right column's
constexpr int kBoxWidth = 180;

// Check boxes are 10 units tall. With the 8-unit inset, the default width of 160 ends at 172,
// inside the 184 edge of the left box.
void Check(std::vector<DlgItemTemplate>& items, const char* caption, int id, int x, int y, int width = 160) {
  items.push_back(dlg::AutoCheckBox(caption, id, x, y, width, 10));
}

// A label and its drop-down list on one line.
void Labelled(std::vector<DlgItemTemplate>& items, const char* caption, int labelId, int listId, int x, int y,
              int listX) {
  // The label's width follows from listX: it runs from x up to 2 units before the list. For
  // example, x = 24 and listX = 112 give a width of 112 - 24 - 2 = 86.
  items.push_back(dlg::LText(caption, labelId, x, y + 2, listX - x - 2, 8));
  items.push_back(dlg::ComboBox(listId, listX, y, 64, 120, kList));
}

void Timer(std::vector<DlgItemTemplate>& items, const char* caption, int id, int y) {
  // Timer rows sit in the left column: a 104-unit label, then a 50-unit edit at kLeft + 114.
  items.push_back(dlg::LText(caption, IDC_STATIC, kLeft + 8, y + 2, 104, 8));
  items.push_back(dlg::EditText(id, kLeft + 114, y, 50, 12, ES_AUTOHSCROLL));
}

// A control the page keeps and never shows.
DlgItemTemplate Hidden(DlgItemTemplate item) {
  // Clearing WS_TABSTOP together with WS_VISIBLE takes the control out of the tab order as well as
  // off the screen.
  item.style &= ~(WS_VISIBLE | WS_TABSTOP);
  return item;
}

}  // namespace

const DialogTemplate& PassPortFeaturePageTemplate() {
  static const DialogTemplate t = [] {
    using namespace dlg;
    DialogTemplate d = PageTemplate(IDD_PASSPORT_FEATURES);
    auto& items = d.items;
    items.push_back(LText("Zone # ", IDC_STATIC, kLeft, 4, 26, 9));
    // These empty texts hold the places of the zone number and alias under their ids.
    items.push_back(LText("", kZoneNumber, kLeft + 26, 4, 14, 9));
    items.push_back(LText("", kZoneAlias, kLeft + 42, 4, 60, 9));

    const int x = kLeft + 8;
    items.push_back(Bold(GroupBox("System Features", IDC_STATIC, kLeft, 16, kBoxWidth, 150)));
    Check(items, "Disable Roam", kDisableRoam, x, 28);
    Check(items, "Enable ATB Ring back", kAtbRingBack, x, 41);
    Check(items, "Enable PP Group Scan", kPpGroupScan, x, 54);
    Check(items, "Interconnect Companding", kInterconnectCompanding, x, 67);
    Check(items, "Disable Priority of Primary ID", kDisablePrimaryPriority, x, 80);
    Check(items, "Home lookback", kHomeLookback, x, 96);
    // The lookback controls are indented 12 units more than the check boxes above them, which sets
    // them under Home lookback.
    Labelled(items, "Lookback time", kLookbackTimeLabel, kLookbackTime, x + 12, 110, kLeft + 108);
    // The check box ends where its level list begins.
    Check(items, "RSSI for home lookback", kLookbackRssiOn, x + 12, 127, kLeft + 108 - (x + 12));
    // The list shares the Lookback time list's x, kLeft + 108. It sits 1 unit above the check box.
    items.push_back(ComboBox(kLookbackRssi, kLeft + 108, 126, 64, 120, kList));

    const int rx = kRight + 8;
    items.push_back(Bold(GroupBox("RSSI features", IDC_STATIC, kRight, 16, kBoxWidth, 150)));
    Check(items, "RSSI threshold", kRssiThreshold, rx, 28);
    // The three dependent check boxes are indented 12 units under RSSI threshold.
    Check(items, "RSSI disable during receive", kRssiDuringReceive, rx + 12, 41);
    Check(items, "RSSI disable in Threshold area", kRssiThresholdArea, rx + 12, 54);
    Check(items, "RSSI auto enable in Threshold area", kRssiAutoEnable, rx + 12, 67);
    // The three labelled lists align their lists at kRight + 108, mirroring the left column's
    // kLeft + 108.
    Labelled(items, "Duration time", kDurationLabel, kDuration, rx + 12, 86, kRight + 108);
    Labelled(items, "RSSI for Registered on", kRegisteredLabel, kRegisteredRssi, rx + 12, 103, kRight + 108);
    Labelled(items, "RSSI for decoding OSM", kOsmLabel, kOsmRssi, rx + 12, 120, kRight + 108);

    items.push_back(Bold(GroupBox("Roaming Timers", IDC_STATIC, kLeft, 170, kBoxWidth, 76)));
    Timer(items, "Roam Start Delay", kRoamStartDelay, 184);
    Timer(items, "Roam Site Search Speed", kRoamSearchSpeed, 198);
    Timer(items, "Registration Resume Time", kRegResumeTime, 212);
    Timer(items, "Roam Power up Delay", kRoamPowerUpDelay, 226);

    items.push_back(Bold(GroupBox("Option", IDC_STATIC, kRight, 170, kBoxWidth, 76)));
    Check(items, "Inverted Rx Data", kRxDataInverted, rx, 184);
    Check(items, "Inverted Tx Data", kTxDataInverted, rx, 198);
    Check(items, "Enable UHF Band 5b", kBand5b, rx, 212);
    Check(items, "Enable Prefer Last Registered channel", kPreferLastChannel, rx, 226);

    // Close is right-aligned with the right group box: 188 + 180 - 50 = 318.
    items.push_back(PushButton("Close", kClose, kRight + kBoxWidth - 50, 254, 50, 14));

    // The hidden check boxes share one spot, since none is shown; they keep their ids in the
    // template.
    items.push_back(Hidden(AutoCheckBox("Fixed DCC", kFixedDcc, x, 140, 100, 10)));
    items.push_back(Hidden(AutoCheckBox("Assume single site per frequency", kSingleSite, x, 140, 100, 10)));
    items.push_back(Hidden(AutoCheckBox("Strongest site search", kStrongestSite, x, 140, 100, 10)));
    // Read-only edits for the three reference ids, hidden like the check boxes above.
    for (int id : {kLookbackRssiRef, kRegisteredRssiRef, kOsmRssiRef}) {
      items.push_back(Hidden(EditText(id, kRight + 8, 140, 30, 12, ES_READONLY)));
    }
    return d;
  }();
  return t;
}

void RegisterPassPortFeaturePageTemplate() { RegisterTemplatesOnce<&PassPortFeaturePageTemplate>(); }
