#include "link/read_radio.h"

#include <algorithm>
#include <bitset>
#include <cstring>
#include <numeric>

#include "link/block_push.h"
#include "link/clone_protocol.h"
#include "model/conversions.h"
#include "model/references.h"

namespace {

constexpr int kFirstAdjustmentBlock = 254;
constexpr int kLastAdjustmentBlock = 256;
constexpr int kMaxBlockCount = 256;  // the image holds 257 blocks, the last an adjustment block
constexpr int kTotalOtherModels = 192;
constexpr std::uint32_t kDefaultFlashStart = 0x38000;
constexpr const char* kReceiveBlock = "Receive block %i / %i";

// The radio's password, image bytes 34..41, as a text up to its first zero byte.
std::string RadioPassword(const std::uint8_t* image) {
  const char* p = reinterpret_cast<const char*>(image + img::kPassword);
  return std::string(p, strnlen(p, 8));
}

class WordModeRead {
 public:
  WordModeRead(CComPort& port, TransferUi& ui, const TransferSettings& settings, CEditModel& model)
      : m_s{port, ui, settings}, m_model(model), m_scratch(model, ScratchImage::kErased) {}

  int Run() {
    const TransferSettings& cfg = m_s.settings;
    const int n = cfg.eepromSizeCode;
    if (int st = m_s.ReadWordPhase(m_scratch.image.data(), 64 * (n + 1), m_errors); st != kTransferDone) return st;
    for (int b = 0; b <= n; ++b) m_scratch.received.set(std::size_t(b));
    if (int st = IdentityChecks(); st != kTransferDone) return st;
    if (int st = BlockPhase(n); st != kTransferDone) return st;
    if (int st = AdjustmentPhase(); st != kTransferDone) return st;

    m_s.BlockLine(kReceiveBlock, kLastAdjustmentBlock, kLastAdjustmentBlock);
    m_s.ui.SetProgressPos(kLastAdjustmentBlock + 1);
    m_s.Sleep(2000);
    m_s.ui.MessageBeep();
    m_model.UnpackImage(m_model.image.data());
    g_bModified = 0;
    return kTransferDone;
  }

 private:
  int IdentityChecks() {
    const TransferSettings& cfg = m_s.settings;
    const std::uint8_t* image = m_scratch.image.data();
    m_total = cfg.blockCount;
    if (!IsProductionType11(image[img::kProductionType])) {
      m_total = kTotalOtherModels;
      m_s.ui.SetProgressRange(0, m_total);
    }
    if (!cfg.modeM && image[img::kProductionType] != 11) return m_s.FailBox("Production type mismatch!");
    if (!cfg.modeM && !IsKnownHardware(image[img::kHardware])) return m_s.FailBox("Hardware configuration mismatched!");
    // Nothing ever sets the program's own radio-password buffer: any password
    // that is not empty must be typed.
    if (image[img::kPassword] != 0) {
      const std::string expected = RadioPassword(image);
      const auto typed = m_s.ui.AskRadioPassword();
      if (!typed || std::string(typed->c_str()) != expected) return m_s.FailBox("Password mismatched!");
    }
    return kTransferDone;
  }

  int BlockPhase(int n) {
    const TransferSettings& cfg = m_s.settings;
    std::uint8_t* image = m_scratch.image.data();
    m_s.BlockLine(kReceiveBlock, n + 1, m_total);
    m_s.ui.SetProgressPos(n + 1);
    std::uint8_t data[kBlockSize];
    // The word area ends at block n; the first wire block is image block 2.
    const int count = std::min(cfg.blockCount, kMaxBlockCount);
    for (int b = std::max(n + 1, kWireBlockOffset); b < count; ++b) {
      if (!ReadRequestsBlock(cfg, image, b)) {
        if (m_s.ui.CheckUserAbort()) return kTransferAborted;
        m_s.BlockLine(kReceiveBlock, b + 1, m_total);
        m_s.ui.SetProgressPos(b + 1);
        m_s.Sleep(2);
        continue;
      }
      if (int st = m_s.ReadBlock(b, data, b + 1, m_total, m_errors); st != kTransferDone) return st;
      // The last block of the count is asked for but not kept.
      if (b <= cfg.memMap4 || b <= cfg.blockCount - 2) {
        std::memcpy(image + std::size_t(b) * kBlockSize, data, kBlockSize);
        m_scratch.received.set(std::size_t(b));
      }
    }
    return kTransferDone;
  }

  int AdjustmentPhase() {
    const TransferSettings& cfg = m_s.settings;
    std::uint8_t* image = m_scratch.image.data();
    std::uint8_t* tail = m_scratch.tail.data();
    m_s.ui.SetProgressRange(0, kLastAdjustmentBlock);
    for (int b = kFirstAdjustmentBlock; b <= kLastAdjustmentBlock; ++b) {
      std::uint8_t* block = tail + std::size_t(b - kFirstAdjustmentBlock) * kBlockSize;
      if (int st = m_s.ReadBlock(b, block, b, kLastAdjustmentBlock, m_errors); st != kTransferDone) return st;
      std::memcpy(image + std::size_t(b) * kBlockSize, block, kBlockSize);
      m_scratch.received.set(std::size_t(b));
    }
    // The read is complete: only now do image, tail and model change. The tail
    // keeps the radio's serial number.
    m_scratch.CommitRead(m_model, cfg);
    return kTransferDone;
  }

  TransferSession m_s;
  CEditModel& m_model;
  ScratchImage m_scratch;  // the radio's memory as it arrives
  int m_errors = 0;        // one failure counter for the whole read
  int m_total = 0;         // shown only
};

// The block of the last group record the radio's group counts put in use.
int LastCountedGroupBlock(const std::uint8_t* image) {
  const auto counts = GroupCountsOf(image);
  const int total = std::accumulate(counts.begin(), counts.end(), 0);
  return int(GroupOffset(total - 1) / kBlockSize);
}

// The block of the last channel record a group in use or a repeater names.
int LastNamedChannelBlock(const std::uint8_t* image) {
  const std::bitset<kChannelCount> named = ChannelsNamedIn(image);
  for (int c = kChannelCount - 1; c >= 0; --c)
    if (named[std::size_t(c)]) return int(ChannelOffset(c) / kBlockSize);  // five channels a block
  return 0;
}

}  // namespace

bool ReadRequestsBlock(const TransferSettings& settings, const std::uint8_t* image, int b) {
  if (settings.flashStart != kDefaultFlashStart || settings.romEditorTransfer || settings.modeM) return true;
  // A VHF radio's frequency-table blocks too: the send writes them, and what
  // they hold past the table is the radio's own.
  const bool vhf = (image[img::kHardware] & 0xE0) == 0;
  // Every block the radio's own records put in use, also where a counter
  // says less (a last group or channel block lost, bit 7 of byte 42 clear):
  // the send writes them all back from what the read brought. The header and
  // the group records up to the last group block or the last group its group
  // counts put in use; the channels up to the last channel block or the last
  // channel a group in use or a repeater names (the groups come first); the
  // seed channels, tuning points and first Sel Call entries (107..131).
  const int lastGroupBlock = std::max(int(image[253]), LastCountedGroupBlock(image));
  const int lastChannelBlock = std::max(int(image[252]), LastNamedChannelBlock(image));
  return b <= lastGroupBlock || (b >= 57 && b <= lastChannelBlock) || (b >= 185 && b <= 191) ||
         b == settings.memMap7 || (b >= 107 && b <= 131) || (vhf && b >= 132 && b <= 175);
}

int ReadFromRadio(CComPort& port, TransferUi& ui, const TransferSettings& settings, CEditModel& model,
                  const BlockPushRead& blockPush) {
  TransferSession session{port, ui, settings};
  if (!session.OpenPort()) return kTransferFailed;
  ui.SetProgressRange(0, settings.blockCount);
  if (settings.blockPushMode)
    return blockPush ? blockPush(port, ui, settings, model) : ReadFromRadioBlockPush(port, ui, settings, model);
  WordModeRead read(port, ui, settings, model);
  return read.Run();
}
