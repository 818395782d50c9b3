// However the program comes to hold its data (a start with or without its
// default file, the MODEL choice, a file opened, a radio read, Adjustment
// Recover, the memory editor's load, OK in a 5-Tone dialog), a file saved from
// it loads back as saved: save A, open A, save B gives B equal to A byte for
// byte, and every page and dialog a dealer reaches shows after the open what it
// showed before the save. After a read, every cell that depends only on blocks
// the radio sent shows what opening the radio's own data as a file shows.
//
// And a radio read and sent back keeps every byte the dealer did not edit: its
// alignment, its serial number and the bytes no record holds included.
#include "test_main_dlg_support.h"

#include <QPushButton>

#include <array>
#include <map>
#include <numeric>
#include <functional>
#include <span>
#include <sstream>

#include "link/adjust_recover.h"
#include "link/block_push.h"
#include "link/clone_protocol.h"
#include "link/read_radio.h"
#include "link/rom_editor_model.h"
#include "link/send_radio.h"
#include "model/data_edit.h"
#include "model/default_image.h"
#include "model/global_fields.h"
#include "model/group_model.h"
#include "model/zone_model.h"
#include "pages/page_snapshot.h"
#include "radio/link_doubles.h"
#include "radio/sim_block_push.h"
#include "radio/sim_transfer.h"
#include "radio/simulated_radio.h"
#include "res/page_conv_groups.h"
#include "res/page_five_tone.h"
#include "res/page_zone_overview.h"
#include "shell/file_commands.h"
#include "ui/cells/buttons.h"
#include "ui/table_control_test_support.h"

namespace main_dlg_test {
namespace {

constexpr int kCom = 2;  // the simulated radio answers as COM3

// The default memory map, and the block-push one (EEPROM end 127).
const TransferSettings kWordMap{.comIndex = kCom};
const TransferSettings kBlockPushMap{.comIndex = kCom, .blockCount = 58, .flashStart = 0x1DC00, .memMap1 = 60,
                                     .memMap4 = 6, .memMap5 = 2, .memMap6 = 11, .memMap7 = 56, .memMap8 = 63,
                                     .blockPushMode = true};
// The same with EEPROM end 63: image block 56 (groups 248 and 249) never comes.
const TransferSettings kSmallBlockPushMap = [] {
  TransferSettings map = kBlockPushMap;
  map.eepromSizeCode = 0, map.blockCount = 57;
  return map;
}();
// A map with a mode or the memory editor's transfer.
TransferSettings With(TransferSettings map, bool TransferSettings::*flag) {
  map.*flag = true;
  return map;
}

Bytes DefaultFile(bool uhf) {
  Bytes file;
  EXPECT_TRUE(BuildDefaultDataFile(uhf, file));
  return file;
}

// The bytes that differ by offset, with the two values.
std::string BytesThatDiffer(const Bytes& a, const Bytes& b) {
  std::ostringstream out;
  if (a.size() != b.size()) out << a.size() << " bytes against " << b.size() << "\n";
  int shown = 0;
  for (std::size_t i = 0; i < std::min(a.size(), b.size()) && shown < 40; ++i) {
    if (a[i] != b[i]) {
      out << "byte " << i << ": " << int(a[i]) << " then " << int(b[i]) << "\n";
      ++shown;
    }
  }
  return out.str();
}

// The read, send and recovery of the program, run against a simulated radio
// holding the data of a file (with the link's test pacing).
class CSimulatedRadioLink : public IRadioLinkCommands {
 public:
  CSimulatedRadioLink(const fs::path& folder, const Bytes& file, const TransferSettings& map)
      : file(file), settings(map) {
    m_radio = std::make_unique<radiosim::SimulatedRadio>(radiosim::SimulatedRadio::Options{
        .mode = settings.blockPushMode ? radiosim::Mode::kBlockPush : radiosim::Mode::kWordMode});
    if (settings.blockPushMode)
      m_push = std::make_unique<radiosim::BlockPushRadio>(
          *m_radio, radiosim::BlockPushOptions{settings.blockCount, settings.eepromSizeCode});
    m_radio->LinkAsCom(folder, kCom);
    m_radio->SetImage(Memory(file));
    m_port.SetDeviceFolder(folder);
    m_port.SetOpener(radiosim::SettledOpener());  // no time-out races the radio's thread
    m_port.SetPacing(&m_pacing);
  }
  // A file's data as the radio holds them: a block-push radio's last block is
  // its adjustment block (the tail's first).
  Bytes Memory(Bytes data) const {
    const std::size_t last = std::size_t(settings.blockCount - 1) * kBlockSize;
    if (m_push) std::copy_n(data.begin() + img::kAdjustmentBlock, kBlockSize, data.begin() + last);
    return data;
  }
  bool ReadFromRadio(CWnd*) override {
    m_radio->ClearLog();
    const int result = Run([&](TransferUi& ui) { return ::ReadFromRadio(m_port, ui, settings, TheModel()); });
    // The blocks of the file that came: the word area, and every block asked for or pushed.
    for (int b = 0; b <= settings.eepromSizeCode && !m_push; ++b) received.set(std::size_t(b));
    for (int b : m_push ? m_push->Pushed() : BlocksIn(CMD_READ_BLOCK))
      received.set(b == settings.blockCount - 1 && m_push ? img::kAdjustmentBlock / kBlockSize : std::size_t(b));
    return result == kTransferDone;
  }
  void AdjustmentRecover(CWnd*) override {
    Run([&](TransferUi& ui) { return RecoverAdjustment(m_port, ui, settings, TheModel(), {}); });
  }
  void SendToRadio(CWnd*) override {
    Run([&](TransferUi& ui) { return ::SendToRadio(m_port, ui, settings, TheModel()); });
  }
  void Alignment(CWnd*) override {}
  void OpenRomEditor(CWnd*) override {}

  Bytes Radio() const { return m_radio->Image(); }
  void SetRadio(const Bytes& memory) { m_radio->SetImage(memory), m_radio->ClearLog(); }
  // The radio's adjustment data as a file's tail holds them: a word-mode
  // radio's three adjustment blocks, a block-push radio's last block.
  Bytes Adjustment(const Bytes& memory) const {
    const std::size_t from = m_push ? std::size_t(settings.blockCount - 1) * kBlockSize : img::kAdjustmentBlock;
    return Bytes(memory.begin() + long(from), memory.begin() + long(from + (m_push ? kBlockSize : kTailSize)));
  }
  // A block-push radio has no memory past its count.
  bool Holds(std::size_t i) const { return !m_push || i < std::size_t(settings.blockCount) * kBlockSize; }
  // The file byte that radio byte i holds: a block-push radio's last block is the tail's first.
  std::size_t FileByte(std::size_t i) const {
    const std::size_t last = std::size_t(settings.blockCount - 1) * kBlockSize;
    return m_push && i >= last && i < last + kBlockSize ? img::kAdjustmentBlock + i - last : i;
  }

  const Bytes file;           // what the radio holds, as a file
  ImageBlocks received;       // the blocks of the file a read brought
  TransferSettings settings;  // the memory map and modes of the transfers

 private:
  int Run(const std::function<int(TransferUi&)>& transfer) {
    radiosim::RecordingTransferUi ui;
    const int result = transfer(ui);
    m_port.ClosePort();
    EXPECT_EQ(result, kTransferDone) << ::testing::PrintToString(ui.boxes);
    return result;
  }
  // The image blocks the radio's frames of a command named.
  std::vector<int> BlocksIn(std::uint8_t command) const {
    std::vector<int> blocks;
    for (const auto& f : m_radio->Frames())
      if (f.command == command && !f.data.empty()) blocks.push_back(f.data[0] + (m_push ? 0 : kWireBlockOffset));
    return blocks;
  }

  std::unique_ptr<radiosim::SimulatedRadio> m_radio;
  std::unique_ptr<radiosim::BlockPushRadio> m_push;
  radiosim::TestPacing m_pacing;
  CComPort m_port;
};

// The main dialog, noting the sub-page the last page-switch message asked for.
class CWatchedMainDlg : public CMainDlg {
 public:
  using CMainDlg::CMainDlg;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (const auto request = SubPageOfMessage(message, wParam, lParam)) asked = *request;
    return CMainDlg::WindowProc(message, wParam, lParam);
  }
  std::optional<SubPageRequest> asked;
};

class RoundTrip;

// One way the data arrive, and the file label the main window shows then.
struct Arrival {
  const char* name;
  const char* label;
  std::function<void(RoundTrip&)> arrive;
};

// Test names and failures name the way.
void PrintTo(const Arrival& arrival, std::ostream* out) { *out << arrival.name; }

class RoundTrip : public MainDlgTest {
 public:
  // What the ways of arrival drive.
  using MainDlgTest::ChooseModel;
  using MainDlgTest::Command;
  using MainDlgTest::dir;
  using MainDlgTest::prompts;
  CMainDlg& Start(std::vector<std::string> words = {}) { return MainDlgTest::Start<CWatchedMainDlg>(std::move(words)); }

  void TearDown() override {
    SetRadioLinkCommands(nullptr);
    link.reset();
    MainDlgTest::TearDown();
  }

  // Both default files, as the build writes them.
  void WriteDefaultFiles() {
    WriteBytes(dir / "Data/DEFAULTUP.X417", DefaultFile(true));
    WriteBytes(dir / "Data/DEFAULTVP.X417", DefaultFile(false));
  }

  void OpenFile(const fs::path& path) {
    prompts.AnswerFile(path.string());
    Command(ID_FILE_OPEN_X);
  }
  void SaveAs(const fs::path& path) {
    prompts.AnswerFile(path.string());
    Command(ID_FILE_SAVE_X);
  }

  // A start on a dealer's VHF file outside Data/: the radio's own serial and
  // ESN, and the system type given (0x40 LTR, 0x00 PassPort).
  void StartOnDealersFile(std::uint8_t systemType) {
    Bytes file = DefaultFile(false);
    file[img::kSystemType] = std::uint8_t((file[img::kSystemType] & ~0x40) | systemType);
    const std::uint8_t serial[4] = {0x0C, 0x01, 0x23, 0x45};
    std::copy(std::begin(serial), std::end(serial), file.begin() + img::kAdjustmentBlock + 380);
    WriteBytes(dir / "dealer.X417", file);
    Start({"dealer.X417"});
    EXPECT_EQ(dlg->GetDlgItemText(IDC_SERIAL_EDIT), "0N012345");
  }

  // The same for a VHF model, which the list does not offer: what its handler runs.
  void ChooseVhfModel() {
    TheModel().ChangeModel(kVhfHardware, dir.string());
    dlg->BuildTabs();
  }

  // OK in the 5-Tone page's dialog behind `button`.
  void OkInFiveToneDialog(int button) {
    Command(ID_PAGE_FIVE_TONE);
    prompts.AnswerDialog([](CDialog& d) {
      return ui_test::RunModal(d, [&] {
        d.GotoDlgCtrl(d.GetDlgItem(IDOK));
        EXPECT_TRUE(ui_test::PumpUntil([&] { return CWnd::GetFocus() == d.GetDlgItem(IDOK); }));
        ui_test::Key(Qt::Key_Return);
      });
    });
    ui_test::Click(dlg->GetCurrentPage()->GetDlgItem(button));
  }

  void UseSimulatedRadio(const Bytes& file, const TransferSettings& map = kWordMap) {
    link = std::make_unique<CSimulatedRadioLink>(dir, file, map);
    SetRadioLinkCommands(link.get());
  }
  // A read, from a start on the default file.
  void Read(const Bytes& file, const TransferSettings& map) {
    WriteDefaultFiles();
    Start();
    UseSimulatedRadio(file, map);
    Command(ID_RADIO_READ);
  }

  // A page as a dealer reaches it: its tab, on the Zone tab the sub-page a
  // button asked for; and the buttons of the page that open a dialog.
  struct Place {
    PageSlot slot;
    SubPageRequest at;
    std::vector<int> dialogs;
    std::string Name() const {
      return "page " + std::to_string(at.idd) + (at.index >= 0 ? " zone " + std::to_string(at.index) : "");
    }
  };
  CDialog* Show(const Place& p) {
    if (p.slot != PageSlot::Zone || dlg->TabSet()[std::size_t(dlg->GetTabCtrl().GetCurSel())] != p.slot)
      dlg->SelectPage(p.slot);
    if (p.slot == PageSlot::Zone) dlg->ShowZoneSubPage(p.at.idd, p.at.index, true);
    ui_test::Pump();
    return dlg->GetCurrentPage();
  }

  // What a dealer sees from the main dialog: every tab's page, every page a
  // push button of a page switches to (by page and zone) and every dialog a
  // button opens, shown and cancelled; keys "page <id>[ zone <z>][ button
  // <id>]: control ...". The first walk finds the pages by their buttons, and
  // after each button the page, made anew where it went, shows what it showed
  // first; later walks show the pages it found.
  page_test::Shown ShownEverywhere() {
    page_test::Shown all;
    auto take = [&](const std::string& name, CWnd& w) {
      for (const auto& [key, text] : page_test::ShownIn(w)) all[name + ": " + key] = text;
    };
    auto openDialog = [&](CDialog& page, const Place& p, int button) {
      prompts.AnswerDialog([&](CDialog& d) {
        return ui_test::RunModal(d, [&] {
          take(p.Name() + " button " + std::to_string(button), d);
          ui_test::Click(d.GetDlgItem(IDCANCEL));
        });
      });
      ui_test::Click(page.GetDlgItem(button));
      ui_test::Pump();
    };
    for (const Place& p : places) {
      if (CDialog* page = Show(p)) {
        take(p.Name(), *page);
        for (int button : p.dialogs) openDialog(*page, p, button);
      }
    }
    if (!places.empty()) return all;

    auto& asked = static_cast<CWatchedMainDlg&>(*dlg).asked;
    std::function<void(Place)> walk = [&](Place p) {
      CDialog* page = dlg->GetCurrentPage();
      ASSERT_NE(page, nullptr) << p.Name();
      const std::size_t at = places.size();
      places.push_back(p);
      const page_test::Shown first = page_test::ShownIn(*page);
      take(p.Name(), *page);
      std::vector<int> buttons;
      for (QPushButton* b : page->GetSafeHwnd()->findChildren<QPushButton*>()) {
        CWnd* w = CWnd::FromHandlePermanent(b);
        if (w && w->GetDlgCtrlID() > 0 && b->isVisibleTo(page->GetSafeHwnd()) && b->isEnabled() &&
            !dynamic_cast<CRepeatButton*>(w))
          buttons.push_back(w->GetDlgCtrlID());
      }
      for (int button : buttons) {
        const std::size_t prompted = prompts.Prompts().size();
        asked.reset();
        ui_test::Click(page->GetDlgItem(button));
        ui_test::Pump();
        const bool dialog =
            prompts.Prompts().size() > prompted && prompts.Prompts().back().kind == CScriptedPrompts::Kind::Dialog;
        if (dialog) {
          places[at].dialogs.push_back(button);
          openDialog(*page, p, button);
        }
        // A page asked for with the overview's own first zone is the overview already walked.
        if (asked && asked->index != kKeepFirstZone && std::none_of(places.begin(), places.end(), [&](const Place& q) {
              return q.at.idd == asked->idd && q.at.index == asked->index;
            }))
          walk({PageSlot::Zone, *asked, {}});
        if (dialog || dlg->GetCurrentPage() != page || page_test::ShownIn(*page) != first) page = Show(p);
        ASSERT_NE(page, nullptr) << p.Name();
        const page_test::Shown again = page_test::ShownIn(*page);
        EXPECT_TRUE(again == first) << p.Name() << " button " << button << " left the page showing (before / after):\n"
                                    << page_test::ShownDifferences(first, again);
      }
    };
    for (std::size_t i = 0; i < dlg->TabSet().size(); ++i) {
      const PageSlot slot = dlg->TabSet()[i];
      const Place p{slot, {TabPageIds(dlg->IsModel11())[i], slot == PageSlot::Zone ? 0 : kKeepFirstZone}, {}};
      if (Show(p)) walk(p);
    }
    return all;
  }

  // After a read: every cell that shows the same whether the blocks the radio
  // did not send hold its own data or a fresh start's (the bytes the read puts
  // there) shows what the radio's own data, opened as a file, show.
  void ExpectTheReadShowsTheRadio(const page_test::Shown& read) {
    Bytes partial = link->file;
    const Bytes fresh =
        DefaultFile(!link->received[0] || (partial[img::kHardware] & 0xE0) == kUhfBandFlag);
    for (std::size_t b = 0; b < link->received.size(); ++b) {
      if (!link->received[b]) std::copy_n(fresh.begin() + b * kBlockSize, kBlockSize, partial.begin() + b * kBlockSize);
    }
    WriteBytes(dir / "radio.X417", link->file);
    WriteBytes(dir / "partial.X417", partial);
    OpenFile(dir / "radio.X417");
    const page_test::Shown radio = ShownEverywhere();
    OpenFile(dir / "partial.X417");
    const page_test::Shown withFreshStart = ShownEverywhere();
    int compared = 0;
    for (const auto& [key, text] : radio) {
      const auto other = withFreshStart.find(key);
      if (other == withFreshStart.end() || other->second != text) continue;
      ++compared;
      const auto shown = read.find(key);
      EXPECT_TRUE(shown != read.end() && shown->second == text)
          << key << ": the radio's file shows \"" << text << "\", the read "
          << (shown == read.end() ? "nothing" : "\"" + shown->second + "\"");
    }
    EXPECT_GT(compared, 0);
  }

  std::unique_ptr<CSimulatedRadioLink> link;
  std::vector<Place> places;  // found by the first walk
};

class RoundTripTest : public RoundTrip, public ::testing::WithParamInterface<Arrival> {};

TEST_P(RoundTripTest, ASavedFileLoadsBackAsSavedAndShowsAsBefore) {
  GetParam().arrive(*this);
  ui_test::Pump();
  ASSERT_TRUE(dlg && dlg->IsWindowVisible());
  EXPECT_EQ(dlg->GetFileLabel(), GetParam().label);
  // The window shows the identity of the data in hand.
  EXPECT_EQ(dlg->GetDlgItemText(IDC_SERIAL_EDIT), TheModel().identity.SerialText());
  EXPECT_EQ(dlg->GetDlgItemText(IDC_ESN_EDIT), std::to_string(TheModel().identity.Esn()));

  prompts.Clear();
  const page_test::Shown before = ShownEverywhere();
  // Every frequency the pages left in the model is one the save keeps.
  EXPECT_EQ(page_test::FrequenciesNoSaveKeeps(TheModel()), "");
  SaveAs(dir / "A.X417");
  OpenFile(dir / "A.X417");
  ASSERT_EQ(dlg->GetFileLabel(), "File:A.X417");
  const page_test::Shown after = ShownEverywhere();
  SaveAs(dir / "B.X417");
  EXPECT_TRUE(prompts.MessageTexts().empty()) << ::testing::PrintToString(prompts.MessageTexts());

  const Bytes a = ReadBytes(dir / "A.X417");
  const Bytes b = ReadBytes(dir / "B.X417");
  EXPECT_EQ(a.size(), kDataFileSize);
  EXPECT_TRUE(a == b) << BytesThatDiffer(a, b);
  EXPECT_TRUE(before == after) << page_test::ShownDifferences(before, after);

  if (link && link->received.any()) ExpectTheReadShowsTheRadio(before);
}

// A radio's data as a file, unlike a fresh start's wherever a read brings
// them: zones 1 to 5 in the formats given with three groups each in use (the
// fifth as many as given; a
// conventional zone's on their channels, as its page leaves them), the LTR
// zones' repeaters, channels 1 to 55 at frequencies of its own; its own
// alignment (tuning tables, the adjustment words with their checksum and the
// rest of its adjustment data), serial number, seed channel and Sel Call entry,
// and bytes of its own where no record keeps any. `own` makes the tables and the
// serial number another radio's.
constexpr int C = kSystemConventional, L = kSystemLtr, P = kSystemPassPort;
Bytes RadioFile(bool uhf, bool ltrCaptions, std::array<int, 5> formats, int lastZoneGroups = 3, int alignment = 3) {
  auto m = std::make_unique<CEditModel>();
  m->UseBuiltInDefaults(uhf);
  auto own = [](std::uint8_t* bytes, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) bytes[i] = std::uint8_t(i * 7 + 0x35);
  };
  // The adjustment words 3..14 (but for two option bytes) and the tables in the
  // first 128 bytes of the tail, a block-push radio's last block.
  own(m->image.data(), 6, 9), own(m->image.data(), 10, 11), own(m->image.data(), 12, 30);
  m->store.UnpackTuning(m->image.data(), m->tail.data(), 0);
  CTuningData& tables = m->store.tuning;
  tables.base = std::uint8_t(0x0E + alignment);
  for (int k = 0; k < 7; ++k)
    for (std::uint8_t& row : tables.rows[k]) row = std::uint8_t(row + alignment);
  m->store.seedChannels[5].channelWord[1] = 0x4321;
  std::memcpy(m->store.selCalls[7].alias, "DEALER  ", 8);
  gf::kLtrCaptions.Set(*m, 0, ltrCaptions ? 1 : 0);
  m->image[img::kSystemType] = std::uint8_t(m->global.systemType);
  for (int z = 0; z < 5; ++z) {
    const int groups = z == 4 ? lastZoneGroups : 3;
    m->store.SetSystemDefaults(z, formats[z]);
    EXPECT_FALSE(ApplyGroupCount(*m, z, groups).refused);
    for (int g = 3 * z; g < 3 * z + groups; ++g) SetGroupEnabled(*m, g, true);
    BindZoneChannels(*m, z);
  }
  for (int z = 0; z < 5; ++z)
    for (int r = 0; r < 3 && formats[z] == L; ++r) m->store.zoneRepeaters[z][r] = std::uint16_t(40 + 3 * z + r);
  for (int n = 0; n < 55; ++n) {
    CChannelData& c = m->store.channels[n];
    c.rxFreq = (uhf ? 45000000 : 15000000) + 1250 * (n + 3);
    c.txFreq = c.rxFreq + 500000;
    c.programmed |= 1;
  }
  EXPECT_TRUE(m->PackImage(m->image.data()));
  m->store.PackTuning(m->image.data(), m->tail.data());
  Bytes file(m->image.begin(), m->image.begin() + kFileImagePart);
  file.insert(file.end(), m->tail.begin(), m->tail.end());
  // Where no record keeps anything: past the frequency table, in the 5-Tone
  // block, the spare bytes of the channel blocks (block 100's are kept by the
  // store), the rest of the adjustment data.
  std::uint8_t* f = file.data();
  own(f, 22276, 23680), own(f, 24020, 24072), own(f, 24188, 24444), own(f, 24508, kFileImagePart);
  for (std::size_t b = 57; b < 107; ++b)
    if (b != 100) own(f, b * kBlockSize + 125, (b + 1) * kBlockSize);
  own(f, img::kAdjustmentBlock + 263, img::kAdjustmentBlock + 380);
  const std::uint8_t serial[4] = {0x0C, 0x01, 0x23, std::uint8_t(0x42 + alignment)};
  std::copy(std::begin(serial), std::end(serial), file.begin() + img::kAdjustmentBlock + 380);
  radiosim::SetAdjustmentChecksum(file);
  return file;
}

// A radio whose hardware word was lost: the recovery repairs it from the UHF default file.
Bytes RadioWithoutHardwareWord() {
  Bytes memory = DefaultFile(true);
  memory[img::kHardware] = memory[img::kHardware + 1] = 0xFF;
  SetBE16(&memory[img::kAdjustmentBlock], 4800);
  return memory;
}

const Arrival kArrivals[] = {
    {"StartOnTheDefaultFile", "File:DEFAULTUP.X417", [](RoundTrip& t) {
       t.WriteDefaultFiles();
       t.Start();
     }},
    {"StartWithNoDataFolder", "", [](RoundTrip& t) {
       fs::remove_all(t.dir / "Data");
       t.Start();
     }},
    {"StartOnAFileThatCannotBeRead", "", [](RoundTrip& t) {
       t.WriteDefaultFiles();
       Bytes cut = DefaultFile(false);
       cut.resize(100);
       WriteBytes(t.dir / "cut.X417", cut);
       t.Start({"cut.X417"});
     }},
    {"ModelChoiceUhf", "File:DEFAULTUP.X417", [](RoundTrip& t) {
       t.WriteDefaultFiles();
       t.Start({"Data/DEFAULTVP.X417"});
       t.ChooseModel();
     }},
    {"ModelChoiceUhfWithoutItsFile", "File:DEFAULTVP.X417", [](RoundTrip& t) {
       t.WriteDefaultFiles();
       t.Start({"Data/DEFAULTVP.X417"});
       fs::remove(t.dir / "Data/DEFAULTUP.X417");
       t.ChooseModel();
     }},
    // The MODEL choice keeps the system type of the data before it, PassPort
    // as well as LTR, with the band's default file, without it and without Data/.
    {"ModelChoiceFromPassPortData", "File:DEFAULTUP.X417", [](RoundTrip& t) {
       t.WriteDefaultFiles();
       t.StartOnDealersFile(0x00);
       t.ChooseModel();
     }},
    {"ModelChoiceFromPassPortDataWithoutItsFile", "File:dealer.X417", [](RoundTrip& t) {
       t.WriteDefaultFiles();
       fs::remove(t.dir / "Data/DEFAULTUP.X417");
       t.StartOnDealersFile(0x00);
       t.ChooseModel();
     }},
    {"ModelChoiceFromPassPortDataWithNoDataFolder", "File:dealer.X417", [](RoundTrip& t) {
       fs::remove_all(t.dir / "Data");
       t.StartOnDealersFile(0x00);
       t.ChooseModel();
     }},
    {"ModelChoiceFromLtrDataWithNoDataFolder", "File:dealer.X417", [](RoundTrip& t) {
       fs::remove_all(t.dir / "Data");
       t.StartOnDealersFile(0x40);
       t.ChooseModel();
     }},
    {"ModelChoiceVhf", "File:DEFAULTVP.X417", [](RoundTrip& t) {
       t.WriteDefaultFiles();
       t.Start();
       t.ChooseVhfModel();
     }},
    {"ModelChoiceVhfWithoutItsFile", "File:DEFAULTUP.X417", [](RoundTrip& t) {
       t.WriteDefaultFiles();
       t.Start();
       fs::remove(t.dir / "Data/DEFAULTVP.X417");
       t.ChooseVhfModel();
     }},
    {"OpenTheUhfDefaultFile", "File:DEFAULTUP.X417", [](RoundTrip& t) {
       t.WriteDefaultFiles();
       t.Start({"Data/DEFAULTVP.X417"});
       t.OpenFile(t.dir / "Data/DEFAULTUP.X417");
     }},
    {"OpenTheVhfDefaultFile", "File:DEFAULTVP.X417", [](RoundTrip& t) {
       t.WriteDefaultFiles();
       t.Start();
       t.OpenFile(t.dir / "Data/DEFAULTVP.X417");
     }},
    {"OpenAProductionType10File", "File:type10.X417", [](RoundTrip& t) {
       t.WriteDefaultFiles();
       Bytes file = DefaultFile(true);
       file[img::kProductionType] = 10;
       WriteBytes(t.dir / "Data/type10.X417", file);
       t.Start();
       t.OpenFile(t.dir / "Data/type10.X417");
     }},
    // A damaged channel 107: programmed, its receive divider 0, its tune word 0x2E00.
    {"OpenAFileWithADamagedChannel", "File:damaged.X417", [](RoundTrip& t) {
       t.WriteDefaultFiles();
       Bytes file = DefaultFile(false);
       file[10010] = file[10011] = 0, file[10016] = 0x2E;
       WriteBytes(t.dir / "Data/damaged.X417", file);
       t.Start();
       t.OpenFile(t.dir / "Data/damaged.X417");
     }},
    // A frequency section whose dividers keep another raster than the entry's.
    {"OpenAFileOffTheRaster", "File:raster.X417", [](RoundTrip& t) {
       t.WriteDefaultFiles();
       Bytes file = DefaultFile(true);
       page_test::PutOffRaster(file.data());
       WriteBytes(t.dir / "Data/raster.X417", file);
       t.Start();
       t.OpenFile(t.dir / "Data/raster.X417");
     }},
    // Reads: a radio under the LTR captions, whose last channel and group
    // blocks end what is read; the same with its last group block lost (1), so
    // that the header blocks from 2 on stay away too; a block-push radio under
    // the PassPort captions, whose blocks past its count never come; the
    // memory editor's read, whose tail keeps the radio's tables.
    {"WordReadOfTheBlocksInUse", "",
     [](RoundTrip& t) { t.Read(RadioFile(true, true, {L, P, C, L, P}), kWordMap); }},
    {"WordReadWithoutTheHeaderBlocks", "", [](RoundTrip& t) {
       Bytes radio = RadioFile(true, true, {L, P, C, L, P});
       radio[253] = 1;
       t.Read(radio, kWordMap);
     }},
    {"BlockPushRead", "", [](RoundTrip& t) { t.Read(RadioFile(false, false, {P, C, P, C, P}), kBlockPushMap); }},
    {"MemoryEditorRead", "", [](RoundTrip& t) {
       t.Read(RadioFile(true, false, {C, P, C, P, C}), With(kWordMap, &TransferSettings::romEditorTransfer));
     }},
    {"AdjustmentRecover", "File:DEFAULTUP.X417", [](RoundTrip& t) {
       t.WriteDefaultFiles();
       t.Start({"Data/DEFAULTVP.X417"});
       t.UseSimulatedRadio(RadioWithoutHardwareWord());
       t.Command(ID_RADIO_RECOVER);
     }},
    {"MemoryEditorLoad", "File:DEFAULTVP.X417", [](RoundTrip& t) {
       t.WriteDefaultFiles();
       std::ofstream(t.dir / "KM907.CFG") << std::string(10, '\0');
       t.Start();
       InstallLinkDialogs();
       t.Command(ID_ROM_EDITOR);
       CDialog* editor = FindRomEditor();
       ASSERT_NE(editor, nullptr);
       t.prompts.AnswerFile((t.dir / "Data/DEFAULTVP.X417").string());
       editor->SendMessage(WM_COMMAND, IDC_ROM_FILE_LOAD, 0);
       editor->SendMessage(WM_COMMAND, IDCANCEL, 0);
     }},
    // The 5-Tone dialogs pack their records into the image on OK; from the
    // built-in defaults, whose 5-Tone block no file brought.
    {"OkInTheCommonSystemDialog", "", [](RoundTrip& t) {
       fs::remove_all(t.dir / "Data");
       t.Start();
       t.OkInFiveToneDialog(IDC_FT_COMMON_SYSTEM);
     }},
    {"OkInTheEncodeDecodeDialog", "", [](RoundTrip& t) {
       fs::remove_all(t.dir / "Data");
       t.Start();
       t.OkInFiveToneDialog(IDC_FT_ENCODE_DECODE);
     }},
};

INSTANTIATE_TEST_SUITE_P(EveryWayDataArrive, RoundTripTest, ::testing::ValuesIn(kArrivals),
                         [](const ::testing::TestParamInfo<Arrival>& info) { return std::string(info.param.name); });

// ---- a radio read and sent back ----------------------------------------------------------------

// The bytes of the corrected words a word-mode send writes to a radio of
// production type 11, and its marker: {byte, bits kept, bits set}; the ESN's
// from the radio's ESN words.
std::vector<std::array<unsigned, 3>> Corrections(const CRadioIdentity& id) {
  const unsigned e1 = id.esnWord1, e2 = id.esnWord2;
  return {{42, 0xFF, 0x08},  {182, 0x7F, 0},    {185, 0xFC, 0x04}, {186, 0x38, 0},    {202, 0x0F, 0},
          {203, 0, 0},       {205, 0x7D, 0x20}, {208, 0xF9, 0},    {209, 0xEF, 0x08}, {213, 0xF1, 0x09},
          {224, 0, 0xFF},    {225, 0, 0xFF},    {227, 0, 0xFE},    {228, 0, 0xFF},    {229, 0, 0xFF},
          {230, 0, 0x33},    {231, 0, 0xFE},    {232, 0xFF, 0x0F}, {233, 0xE0, 0x05}, {246, 0x20, 0},
          {240, 0, ((e1 & 0x1F) << 3) + ((e2 >> 8) & 7)},      {241, 0xF8, (e1 >> 5) & 3},
          {243, 0, e2 & 0xFF},                                  {251, 0xFF, 0xC0}, {254, 0, 0x5A}, {255, 0, 0xA5}};
}

// Zone record bytes a radio may hold that the model holds as the pages show
// them, {byte, held, kept}: the TX time-outs (zone 1's byte 1, any format);
// with the PassPort system type, the first PassPort zone's registered, OSM and
// lookback levels (39, 41, 47) and its RSSI duration and lookback times (42, 48).
constexpr std::array<std::uint8_t, 3> kShownAs[] = {{1, 0x80, 0x86}, {39, 5, 4},  {41, 150, 147},
                                                    {47, 255, 0},    {42, 7, 3},  {48, 255, 3}};

// One way a radio is read and written back: its memory map and mode, and its data.
struct RadioTrip {
  const char* name;
  TransferSettings map;
  bool uhf, ltrCaptions;
  std::array<int, 5> formats;
  int lastZoneGroups = 3;
  // Header bytes the radio holds otherwise than its data give them: {byte, bits kept, bits set}.
  std::vector<std::array<unsigned, 3>> damaged = {};
  // The pass with an open between sends to a second radio, whose tables and
  // serial number are its own (1), and whose adjustment block carries FF FF 59 63 (2).
  int secondRadio = 0;
};
void PrintTo(const RadioTrip& trip, std::ostream* out) { *out << trip.name; }
const RadioTrip kTrips[] = {
    {"WordModeUhf", kWordMap, true, true, {L, P, C, L, P}, 3, {}, 1},
    {"WordModeWithItsLastGroupBlockLost", kWordMap, true, false, {C, P, C, P, C}, 3, {{253, 0, 1}}},
    {"WordModeWithItsLastChannelBlockLost", kWordMap, true, true, {C, L, C, P, L}, 3, {{252, 0, 0}}},
    {"WordModeWithBit7OfByte42Clear", kWordMap, false, false, {P, C, P, C, C}, 3, {{42, 0x7F, 0}}},
    {"WordModeVhfStampingTheSerial", With(kWordMap, &TransferSettings::modeS), false, false, {P, C, P, C, P}, 3, {}, 2},
    {"WordModeM", With(kWordMap, &TransferSettings::modeM), true, false, {C, P, C, P, C}},
    {"BlockPush", kBlockPushMap, false, false, {P, C, P, C, P}},
    {"BlockPushWithBlocksThatNeverCome", kSmallBlockPushMap, true, true, {L, P, C, L, C}, 238},
    {"MemoryEditorWordMode", With(kWordMap, &TransferSettings::romEditorTransfer), true, false, {C, P, C, P, C}},
    {"MemoryEditorStampingTheSerial", With(With(kWordMap, &TransferSettings::romEditorTransfer), &TransferSettings::modeS),
     false, true, {C, L, P, C, P}},
    {"MemoryEditorBlockPush", With(kBlockPushMap, &TransferSettings::romEditorTransfer), true, true, {C, L, C, P, C}},
};

class RadioTripTest : public RoundTrip, public ::testing::WithParamInterface<RadioTrip> {};

// A radio that holds bytes of its own everywhere is read and sent back with no
// edit and no save before the send, with a save and an open between (sending
// to a second radio where the trip has one), after one edit on each kind of
// page and, from the memory editor, after a page edit and a byte typed in its
// programming and one in its adjustment data, sent from the editor before it
// saves, or after a byte typed in its programming, closed and sent and saved
// from the main window. A read leaves the radio's adjustment data in the tail
// (but for the tables of a word-mode read, which are the model's) and no group
// whose record did not come in use. After the send the radio holds what it held
// but where the file saved after the edit differs from the one saved before
// (a word-mode send writes no adjustment block), the bytes a save works out and
// those each send writes (named below), and the tail holds what the radio
// holds in its adjustment data, but what the editor typed where the send does
// not write it; the editor still shows what was typed; every file saved opens
// and saves again to the same bytes.
TEST_P(RadioTripTest, ARadioReadAndSentBackKeepsEveryByteNobodyEdited) {
  const RadioTrip& trip = GetParam();
  const TransferSettings& map = trip.map;
  const bool words = !map.blockPushMode;
  const auto zone = [&](std::size_t at) {  // where byte `at` of kShownAs lies, or 0 where it is not planted
    const long p = std::find(trip.formats.begin(), trip.formats.end(), P) - trip.formats.begin();
    return at == 1 ? img::kZoneRecords + at : trip.ltrCaptions ? 0 : img::kZoneRecords + 64 * std::size_t(p) + at;
  };
  auto radioData = [&](int own) {
    Bytes data = RadioFile(trip.uhf, trip.ltrCaptions, trip.formats, trip.lastZoneGroups, own);
    if (words) data[img::kProductionType] = 11;  // a word-mode radio's own
    for (auto [at, keep, set] : trip.damaged) data[at] = std::uint8_t((data[at] & keep) | set);
    for (auto [at, held, kept] : kShownAs)
      if (zone(at)) data[zone(at)] = held;
    return data;
  };
  const Bytes data = radioData(3);
  WriteDefaultFiles();
  Start();
  UseSimulatedRadio(data, map);
  const Bytes radio = link->Memory(data);
  // The second radio: its own tables, with the programming they give; or,
  // carrying FF FF 59 63, tables of its own beside programming the model's give.
  Bytes second = link->Memory(radioData(trip.secondRadio == 1 ? 5 : 3));
  const Bytes secondsOwn = radioData(5);
  std::copy(secondsOwn.begin() + img::kAdjustmentBlock, secondsOwn.end(), second.begin() + img::kAdjustmentBlock);
  if (trip.secondRadio == 2) std::ranges::copy(Bytes{0xFF, 0xFF, 0x59, 0x63}, second.begin() + img::kAdjustmentBlock + 123);
  std::ofstream table(kDfaFileName);  // the frequency table a VHF send takes: the radio's own
  for (int k = 0; k < kDfaEntryCount; ++k) table << std::hex << GetBE32(&data[img::kDfaTable + 4 * std::size_t(k)]) << "\n";
  table.close();

  const int conventional = int(std::find(trip.formats.begin(), trip.formats.end(), C) - trip.formats.begin());
  auto type = [](CDialog& page, int id, const char* text) {
    page.GotoDlgCtrl(page.GetDlgItem(id));
    ui_test::Key(Qt::Key_A, Qt::ControlModifier);
    ui_test::Type(text);
    ui_test::Key(Qt::Key_Tab);
  };
  // No edit, a save and an open, then one edit on each kind of page: a field page, a zone page, a group page, a table.
  const std::function<void(CDialog&)> edits[] = {
      nullptr, nullptr,
      [](CDialog& page) {
        CWnd* list = page.GetDlgItem(IDC_G1_CONTRAST);
        list->SendMessage(CB_SETCURSEL, WPARAM((list->SendMessage(CB_GETCURSEL) + 1) % list->SendMessage(CB_GETCOUNT)));
        page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_G1_CONTRAST, CBN_SELCHANGE), LPARAM(list->GetSafeHwnd()));
      },
      [&](CDialog& page) { type(page, zone_ids::kAlias[0], "DEALER"); },
      [&](CDialog& page) { type(page, conv_basic_ids::kRxFreq[1], trip.uhf ? "451.0125" : "151.0125"); },
      [](CDialog& page) {
        grid_test::ClickCell(*static_cast<CMSFlexGrid*>(page.GetDlgItem(IDC_FT_TONE_GRID)), 4, 5);
        ui_test::Type("2345");
        ui_test::Key(Qt::Key_Return);
      },
  };
  const UINT pages[] = {0, 0, ID_PAGE_GLOBAL1, ID_PAGE_ZONE, ID_PAGE_ZONE, ID_PAGE_FIVE_TONE};
  constexpr std::size_t kEditorPass = std::size(edits), kClosedEditorPass = kEditorPass + 1;
  // Typed in the memory editor: the first letter of zone 1's system name and a tuning byte of the adjustment data.
  const std::pair<int, int> typed[] = {{6, 8}, {words ? 254 : map.blockCount - 1, 100}};
  auto caret = [](int byte) { return byte / 16 * kDumpLineLength + kDumpFirstDigitColumn + 3 * (byte % 16); };
  for (std::size_t e = 0; e < (map.romEditorTransfer ? kClosedEditorPass + 1 : kEditorPass); ++e) {
    SCOPED_TRACE("edit " + std::to_string(e));
    link->SetRadio(radio);
    Command(ID_RADIO_READ);
    for (int g = 0; g < kGroupCount; ++g) {
      if (link->received[std::size_t(GroupOffset(g) / kBlockSize)]) continue;
      EXPECT_FALSE(TheModel().store.groups[g].InUse()) << g;
      EXPECT_TRUE(TheModel().image[582 + std::size_t(g / 8)] & (1 << (g % 8))) << g;  // the bitmap the editor shows
    }
    SaveAs(dir / "before.X417");
    const Bytes before = ReadBytes(dir / "before.X417");
    const Bytes adjustment = link->Adjustment(radio);
    // A word-mode read's tail holds the model's tables.
    const long tables = words && !map.romEditorTransfer && !map.modeM ? 263 : 0;
    EXPECT_TRUE(std::equal(adjustment.begin() + tables, adjustment.end(), before.begin() + kFileImagePart + tables));
    auto saved = std::make_unique<CEditModel>();
    ASSERT_EQ(saved->LoadDataFile((dir / "before.X417").string(), dir.string()), 1);
    ASSERT_TRUE(saved->PackImage(saved->image.data()));  // as the save packed the model's
    EXPECT_TRUE(std::ranges::equal(saved->store.groups, TheModel().store.groups));
    EXPECT_TRUE(std::ranges::equal(saved->store.channels, TheModel().store.channels));
    if (e == 0) Command(ID_RADIO_READ);  // nothing between the read and the send
    const bool toSecond = e == 1 && trip.secondRadio;
    if (e == 1) OpenFile(dir / "before.X417");
    if (toSecond) link->SetRadio(second);
    const Bytes& held = toSecond ? second : radio;
    const std::size_t page = e == kEditorPass ? 3 : e < kEditorPass ? e : 0;  // the editor opens after a zone page edit
    if (edits[page]) {
      Command(pages[page]);
      if (page == 4) dlg->ShowZoneSubPage(IDD_CONV_GROUP_BASIC, conventional, true);
      ui_test::Pump();
      edits[page](*dlg->GetCurrentPage());
      ui_test::Pump();
    }
    std::optional<CRomEditorModel> editor;
    const std::size_t typing = e == kEditorPass ? 2 : e == kClosedEditorPass ? 1 : 0;
    if (typing) {
      editor.emplace(TheModel(), RomEditorMap{map.eepromSizeCode, map.blockCount, map.flashStart, map.memMap1,
                                              map.memMap6, map.blockPushMode});
      for (auto [block, byte] : std::span(typed).first(typing)) {
        editor->ShowBlock(block);
        editor->OnChar('A', caret(byte)), editor->OnChar('5', caret(byte) + 1);
      }
      if (e == kClosedEditorPass) editor.reset(), link->settings.romEditorTransfer = false;
      Command(ID_RADIO_SEND);  // before any save: the image as the editor shows it, or the model packed
      link->settings.romEditorTransfer = map.romEditorTransfer;
    }
    if (editor) {
      ASSERT_TRUE(editor->SaveFile((dir / "after.X417").string()));
    } else if (e == 0) {
      WriteBytes(dir / "after.X417", SavedBytes(TheModel()));  // what a save would write; the send packs
    } else {
      SaveAs(dir / "after.X417");
    }
    const Bytes after = ReadBytes(dir / "after.X417");
    EXPECT_EQ(before != after, e > 1);
    for (auto [block, byte] : std::span(typed).first(typing))
      EXPECT_EQ(after[link->FileByte(std::size_t(block) * kBlockSize + std::size_t(byte))], 0xA5) << block;
    auto reopened = std::make_unique<CEditModel>();
    reopened->SetHost(&TheModel().Host());
    ASSERT_EQ(reopened->LoadDataFile((dir / "after.X417").string(), dir.string()), 1);
    EXPECT_TRUE(SavedBytes(*reopened) == after) << "after, opened and saved again:\n"
                                                << BytesThatDiffer(after, SavedBytes(*reopened));
    if (!typing) Command(ID_RADIO_SEND);
    const Bytes now = link->Radio();
    Bytes wanted = held;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
      const std::size_t f = link->FileByte(i);
      if (link->Holds(i) && after[f] != before[f] && !(words && i >= img::kAdjustmentBlock)) wanted[i] = after[f];
    }
    // Bytes a save works out from the data: the block counters and what the radio held otherwise, the bitmap
    // bits of groups whose record did not come, the first byte of each PassPort level pair; and the bytes the
    // model holds as shown. The editor's send of data nobody edited or saved sends them as the radio held them.
    for (std::size_t at : {252, 253}) wanted[at] = after[at];
    for (auto [at, keep, set] : trip.damaged) wanted[at] = after[at];
    for (auto [at, shown, kept] : kShownAs)
      if (zone(at)) wanted[zone(at)] = kept;
    for (std::size_t at : {38, 40, 46})
      if (zone(at)) wanted[zone(at)] = after[zone(at)];
    for (int g = 0; g < kGroupCount; ++g) {
      const std::uint8_t bit = std::uint8_t(1 << (g % 8));
      for (std::size_t at : {150, 582, 614})
        if (!link->received[std::size_t(GroupOffset(g) / kBlockSize)])
          at += std::size_t(g / 8), wanted[at] = std::uint8_t((wanted[at] & ~bit) | (after[at] & bit));
    }
    if (map.romEditorTransfer && e == 0) wanted = held;
    // Bytes each send writes: a word-mode send's corrected words and marker, and in "-s" mode the serial
    // number stamped; a block-push send's checksum.
    if (words) {
      for (auto [at, keep, set] : Corrections(TheModel().identity))
        wanted[at] = std::uint8_t((wanted[at] & keep) | set);
      if (map.modeS) std::copy_n(now.begin() + 32892, 4, wanted.begin() + 32892);
    } else {
      StoreBlockPushChecksum(wanted.data(), map.flashStart);
    }
    EXPECT_TRUE(now == wanted) << "the radio holds (wanted / held):\n" << BytesThatDiffer(wanted, now);
    for (auto [block, byte] : std::span(typed).first(editor ? typing : 0)) {
      editor->ShowBlock(block);
      EXPECT_EQ(editor->Text().substr(std::size_t(caret(byte)), 2), "A5") << block;
    }
    SaveAs(dir / "sent.X417");
    const Bytes sent = ReadBytes(dir / "sent.X417");
    // The tail: the radio's adjustment data, but what was typed where the send writes none, and, from a radio
    // carrying FF FF 59 63, the model's tables.
    Bytes tail = link->Adjustment(now);
    for (std::size_t k = 0; k < tail.size() && words; ++k)
      if (after[kFileImagePart + k] != before[kFileImagePart + k] || (toSecond && trip.secondRadio == 2 && k < 263))
        tail[k] = after[kFileImagePart + k];
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), sent.begin() + kFileImagePart)) << "the tail after the send";
    OpenFile(dir / "sent.X417");
    SaveAs(dir / "again.X417");
    EXPECT_TRUE(sent == ReadBytes(dir / "again.X417"));
  }
  EXPECT_TRUE(prompts.MessageTexts().empty()) << ::testing::PrintToString(prompts.MessageTexts());
}

INSTANTIATE_TEST_SUITE_P(EveryWayARadioIsRead, RadioTripTest, ::testing::ValuesIn(kTrips),
                         [](const ::testing::TestParamInfo<RadioTrip>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace main_dlg_test
