// Every sheet of the Print menu through the main dialog, on A4 and US Letter,
// portrait and landscape, as the print dialog offers them: what each sheet draws (its texts
// and rules, as the printer context logs them) lies inside the printable area,
// no text runs into another or onto a box's rule, a sheet laid out as fixed
// pages keeps its page count, and the words read back from the PDF come apart
// where they should.
#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include <algorithm>
#include <set>
#include <utility>

#include "model/global_fields.h"
#include "model/zone_model.h"
#include "shell/print_sheets.h"
#include "test_main_dlg_support.h"
#include "ui/test_print_layout.h"
#include "ui/test_print_support.h"

namespace main_dlg_test {
namespace {

using print_test::PdfWord;

CChannelStore& S() { return TheModel().store; }

// Zone 1 Conventional with groups enough for a second page, zone 2 PassPort
// with talk groups, zone 3 LTR (printed with the conventional layout); the
// group values with the widest texts, under the captions given (PassPort's
// have a TPAC column).
void UseEveryZoneLayout(int ltrCaptions) {
  gf::kLtrCaptions.Set(TheModel(), 0, std::uint32_t(ltrCaptions));
  ASSERT_FALSE(ApplyGroupCount(TheModel(), 0, 100).refused);
  S().SetSystemDefaults(2, kSystemLtr);
  ASSERT_FALSE(ApplyGroupCount(TheModel(), 2, 3).refused);
  // More talk groups than the page offers, as a file may hold.
  S().SetSystemDefaults(1, kSystemPassPort);
  S().zoneFlags[1] = kZoneInUse;
  S().groupCount[1] = 30;
  S().UpdateGroupTotals();
  for (int g = 0; g < 133; ++g) {
    CGroupRecord& r = S().groups[g];
    r.channelWord = std::uint16_t(0xF000 | (g % 250));  // every switch of the word
    r.byte0 = 0xFC;                                      // switches, "A", "LH"
    r.byte2 = 0x7B;                                      // "DCS Invert" both ways, Flat AF
    r.byte3 = 0x38;
    r.idWord = 65535;
    std::copy_n("WWWWWWWW", 8, r.name);
  }
}

TEST_F(MainDlgTest, EverySheetLiesWholeOnThePaperWithNoTextOverAnotherOrOnARule) {
  for (const auto [productionType, ltrCaptions] : {std::pair{0, 0}, {11, 0}, {11, 1}}) {
    TheModel().store.modelWord = static_cast<std::uint32_t>(productionType) << 8;
    Start();
    UseEveryZoneLayout(ltrCaptions);
    // Every command of the Print menu, and the channel sheet's.
    std::vector<UINT> commands = {ID_PRINT_CHANNELS};
    for (int i = 0; i < dlg->GetMainMenu().GetMenuItemCount(); ++i) {
      std::string title;
      dlg->GetMainMenu().GetMenuString(static_cast<UINT>(i), title, MF_BYPOSITION);
      if (title != "&Print") continue;
      CMenu* print = dlg->GetMainMenu().GetSubMenu(i);
      for (int k = 0; k < print->GetMenuItemCount(); ++k) commands.push_back(print->GetMenuItemID(k));
    }
    const std::pair<QPageSize::PageSizeId, QPageLayout::Orientation> papers[] = {
        {QPageSize::A4, QPageLayout::Portrait},
        {QPageSize::Letter, QPageLayout::Portrait},
        {QPageSize::A4, QPageLayout::Landscape},
        {QPageSize::Letter, QPageLayout::Landscape}};
    for (const auto& [paper, orientation] : papers) {
      for (const UINT command : commands) {
        const int sheet = SheetOfCommand(command);
        if (sheet < 0 || (!IsSheetRegistered(sheet) && !IsSheetRegistered(sheet, kPartGlobal1))) continue;
        SCOPED_TRACE("production type " + std::to_string(productionType) + (ltrCaptions ? ", LTR captions" : "") + ", paper " +
                     QPageSize::name(paper).toStdString() +
                     (orientation == QPageLayout::Landscape ? " landscape" : "") +
                     ", sheet " + std::to_string(sheet));
        print_test::TempDir tmp;
        const std::string pdf = tmp.File("sheet.pdf");
        auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setPageSize(QPageSize(paper));
        printer->setPageOrientation(orientation);
        printer->setOutputFileName(QString::fromStdString(pdf));
        prompts.AnswerPrinter(printer);
        std::vector<DrawnItem> drawn;
        CPrinterDC::SetDrawingLog(&drawn);
        Command(command);
        CPrinterDC::SetDrawingLog(nullptr);
        ui_test::Pump();

        ASSERT_FALSE(drawn.empty());
        EXPECT_EQ(print_test::PdfPageCount(pdf), drawn.back().page);
        // The Global sheet is two pages, every other one but the Zone and
        // channel sheets (tables as long as the data) one page, on every paper.
        if (sheet != kSheetZone && sheet != kSheetChannelTable) {
          EXPECT_EQ(drawn.back().page, sheet == kSheetGlobal ? 2 : 1);
        }
        // A hair: a hundredth of an inch.
        for (const std::string& fault : print_test::LayoutFaults(drawn, printer->width(), printer->height(),
                                                     printer->resolution() / 100)) {
          ADD_FAILURE() << fault;
        }
        // Each "Input Digit" number centred over its own box of the first encode row, left to right.
        for (int digit = 1, lastBox = -1; sheet == kSheetFiveToneList && digit <= 5; ++digit) {
          const auto text = std::find_if(drawn.begin(), drawn.end(),
                                         [&](const DrawnItem& d) { return d.text == std::to_string(digit); });
          ASSERT_NE(text, drawn.end()) << digit;
          const int centre = (text->box.left + text->box.right) / 2;
          const DrawnItem* box = nullptr;
          for (const DrawnItem& d : drawn) {
            if (d.rule && d.box.top >= text->box.bottom && d.box.left <= centre && centre < d.box.right &&
                (!box || d.box.top < box->box.top)) box = &d;
          }
          ASSERT_NE(box, nullptr) << digit;
          EXPECT_NEAR(centre, (box->box.left + box->box.right) / 2, printer->resolution() / 100) << digit;
          EXPECT_GT(box->box.left, std::exchange(lastBox, box->box.left)) << digit;
        }
        const std::vector<PdfWord> words = print_test::PdfWords(pdf);
        if (sheet == kSheetZone && !ltrCaptions) {
          // Both tables with every column (the zone sheet test counts the
          // header on every page and each group once).
          std::multiset<std::string> texts;
          for (const DrawnItem& d : drawn) texts.insert(d.text);
          for (const char* heading :
               {"Groups", "Alias", "TX Freq.", "RX Freq.", "N/W", "Subaudible signal(RX)", "Subaudible signal(TX)",
                "Type", "Code", "Monitor", "TX Inhibit", "Timeout Timer", "Busy Lockout", "Compander", "Scan Memory",
                "Call Alert", "ANI", "ANI Monitor", "Encryption", "(by user)", "(Fixed)", "Talk Around",
                "2nd TX Power", "Flat AF", "Paging", "TPAC", "Group", "Enable/Disable", "Talk", "ID", "Scan",
                "Disable", "TX", "TOT"}) {
            EXPECT_TRUE(texts.count(heading)) << heading;
          }
          EXPECT_EQ(texts.count("LH"), 103u);
          EXPECT_NE(print_test::FindWord(words, "TPAC"), nullptr);
          EXPECT_NE(print_test::FindWord(words, "TOT"), nullptr);
        }
      }
    }
    dlg.reset();
  }
}

}  // namespace
}  // namespace main_dlg_test
