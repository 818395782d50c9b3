/*
 * Turns page entries into channel records and channel records into page text. EnterRxFrequency
 * parses the text, band-checks it, sets the receive step set, the kept frequency, its flags and
 * tuning, then hands the checked value plus the default split to StoreTx for the transmit side;
 * EnterTxFrequency runs StoreTx alone on a programmed channel. Each entry copies the record first
 * and reports a change by comparing against that copy. ClearChannel returns a channel to its
 * defaults and drops the references to it, and the split functions check, round and store the
 * model's default split.
 */
#include "model/channel_model.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "model/channel_fields.h"
#include "model/edit_model.h"
#include "model/home_channel.h"
#include "model/references.h"

namespace {

// Bits 12-14 (and 15) of the receive divider word that the pages set.
constexpr std::uint16_t kRxStatusBits = 0x7000;
// Bits 12..15: EnableChannel clears all four and then sets 12..14, so bit 15 always ends cleared
// there.
constexpr std::uint16_t kRxStatusMask = 0xF000;
// A keystroke outside plus or minus this many MHz is refused; leaving the field clamps to it.
constexpr double kSplitLimit = 99.9;

std::string Printed(const char* format, double value) {
  char text[48];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

bool IsVhf(const CEditModel& m) { return m.global.bandFlag != kUhfBandFlag; }

// Sets or clears one bit of the frequency flag byte (tuning[1]), leaving its other bits as they
// were.
void SetFlag(CChannelData& ch, std::uint8_t bit, bool on) {
  std::uint8_t& flags = ch.FrequencyFlags();
  flags = on ? std::uint8_t(flags | bit) : std::uint8_t(flags & ~bit);
}

// The transmit side of both entries: band check, step code, the point the
// record keeps, the VHF raster flag, tuning and the stored value.
void StoreTx(const CEditModel& model, CChannelData& ch, double tx) {
  // The step code must reach the mode byte before KeptFrequency, which packs a copy of the record
  // at its TxStepSet.
  const int code = model.freqRange.CheckFrequency(tx, 4);
  ch.modeByte = WithBits(ch.modeByte, CChannelData::kTxStepMask, unsigned(code & 3));
  tx = ch.KeptFrequency(tx, false, model);
  if (IsVhf(model)) SetFlag(ch, CChannelData::kFlagNear80139, CFreqRangeSection::IsNear80139Multiple(tx));
  ch.SetTuningForFrequency(tx, model.store.tuning);
  // Stored last, from the kept point, so the record holds what a save writes.
  ch.txFreq = CChannelData::MHzToUnits(tx);
}

}  // namespace

std::string FrequencyEditText(std::int32_t units) { return Printed("%10.5f", units * 0.00001); }
std::string FrequencyCellText(std::int32_t units) { return Printed("%9.5f", units * 0.00001); }

// Skips leading blanks, then takes digits and the first point only, stopping at any other
// character: "151.5x" gives 151.5, while "-5" or "." gives 0.0, which the band check raises to the
// band's lower edge.
double ParseMHz(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  std::string number;
  bool point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      number += c;
    } else if (c == '.' && !point) {
      point = true;
      number += c;
    } else {
      break;
    }
  }
  if (number.find_first_of("0123456789") == std::string::npos) return 0.0;
  // At most a few hundred digits: far beyond any band, clamped by the check.
  const double v = std::strtod(number.c_str(), nullptr);
  return std::isfinite(v) ? v : 0.0;
}

FrequencyEntry EnterRxFrequency(CEditModel& model, int c, const std::string& text, BlankRx blank) {
  FrequencyEntry e;
  CChannelData* ch = model.store.Channel(c);
  if (!ch) return e;
  // Blank text only clears the channel with BlankRx::Clear; otherwise the record is untouched and
  // the outcome stays at its default.
  if (IsBlankFrequencyText(text)) {
    if (blank == BlankRx::Clear) {
      e.outcome = FrequencyEntry::Outcome::Cleared;
      e.changed = ClearChannel(model, c);
      e.rxText = e.txText = kBlankFrequencyText;
    }
    return e;
  }
  const CChannelData before = *ch;
  double f = ParseMHz(text);
  ch->programmed |= 1;
  ch->rxWord |= kRxStatusBits;
  const int code = model.freqRange.CheckFrequency(f, 4);
  // Set before KeptFrequency, which reads RxStepSet from the record.
  ch->modeByte = WithBits(ch->modeByte, CChannelData::kRxStepMask, unsigned(code & 3));
  // The transmit side takes the checked value, not the point the receive side
  // keeps of it (its offset may move that off the transmit raster).
  const double checked = f;
  f = ch->KeptFrequency(f, true, model);
  SetFlag(*ch, CChannelData::kFlagNearWholeMHz, CFreqRangeSection::IsNearWholeMHz(f));
  SetFlag(*ch, CChannelData::kFlagNear921600, CFreqRangeSection::IsNear921600Multiple(f));
  ch->InterpolateTuning(f, model.store.tuning);
  StoreTx(model, *ch, checked + model.message.GetDefaultSplit());
  ch->rxFreq = CChannelData::MHzToUnits(f);
  e.outcome = FrequencyEntry::Outcome::Stored;
  // Compares every field, so a change to tuning bytes or status bits alone also counts.
  e.changed = !(*ch == before);
  e.rxText = FrequencyEditText(ch->rxFreq);
  e.txText = FrequencyEditText(ch->txFreq);
  return e;
}

FrequencyEntry EnterTxFrequency(CEditModel& model, int c, const std::string& text) {
  FrequencyEntry e;
  CChannelData* ch = model.store.Channel(c);
  if (!ch) return e;
  // An unused channel takes no transmit frequency and keeps showing blank.
  if (!ch->IsProgrammed()) {
    e.txText = kBlankFrequencyText;
    return e;
  }
  const CChannelData before = *ch;
  StoreTx(model, *ch, ParseMHz(text));
  e.outcome = FrequencyEntry::Outcome::Stored;
  e.changed = !(*ch == before);
  e.txText = FrequencyEditText(ch->txFreq);
  return e;
}

ChannelColumnTexts ChannelTableTexts(const CEditModel& model, int c) {
  ChannelColumnTexts t;
  const CChannelData* ch = model.store.Channel(c);
  if (!ch) return t;
  t.inUse = ch->IsProgrammed();
  t.enable = std::string(cf::kEnableList.PageText(t.inUse ? 0 : 1));
  t.rx = t.inUse ? FrequencyEditText(ch->rxFreq) : kBlankFrequencyText;
  t.tx = t.inUse ? FrequencyEditText(ch->txFreq) : kBlankFrequencyText;
  t.space = std::string(cf::kSpacingList.PageText(cf::SpacingCode(*ch)));
  return t;
}

ChannelEnable EnableChannel(CEditModel& model, int c) {
  ChannelEnable r;
  CChannelData* ch = model.store.Channel(c);
  if (!ch) return r;
  const CChannelData before = *ch;
  ch->rxWord = std::uint16_t((ch->rxWord & ~kRxStatusMask) | kRxStatusBits);
  r.newlyEnabled = !ch->IsProgrammed();
  ch->programmed |= 1;
  // A channel newly put in use gets spacing bits 00 (not Wide), while one already in use keeps its
  // spacing.
  if (r.newlyEnabled) ch->modeByte &= std::uint8_t(~CChannelData::kSpacingMask);
  r.changed = !(*ch == before);
  return r;
}

bool ClearChannel(CEditModel& model, int c) {
  CChannelData* ch = model.store.Channel(c);
  if (!ch) return false;
  const CChannelData before = *ch;
  // Out of use, the channel holds what a saved file keeps of it (an open gives
  // the channel defaults), so that it shows the same before and after a save.
  ch->SetDefaults(model);
  // A high byte of 0xFF is the empty test, as in kEmptyRxWord.
  ch->rxWord = std::uint16_t(ch->rxWord | 0xFF00);
  // Counted before the references are cleared, so a channel whose record is unchanged still
  // reports a change if anything pointed at it.
  const bool referenced = ChannelReferenceCount(model, c) > 0;
  model.store.ClearChannelReferences(c);
  return referenced || !(*ch == before);
}

SplitEntry SplitKeystroke(CEditModel& model, const std::string& text) {
  SplitEntry r;
  // Text with no number parses as 0 and is accepted; a refused value leaves the stored split as it
  // was and returns its text, while an accepted one returns no text.
  const double v = std::strtod(text.c_str(), nullptr);
  const double stored = model.message.GetDefaultSplit();
  if (!std::isfinite(v) || v < -kSplitLimit || v > kSplitLimit) {
    r.refused = true;
    r.text = Printed("%3.1f", stored);
    return r;
  }
  r.changed = v != stored;
  model.message.SetDefaultSplit(v);
  return r;
}

SplitEntry LeaveSplit(CEditModel& model, const std::string& text) {
  SplitEntry r;
  double v = std::strtod(text.c_str(), nullptr);
  // NaN becomes 0, and an infinity falls into the clamps below.
  if (std::isnan(v)) v = 0.0;
  if (v < -kSplitLimit) {
    v = -kSplitLimit;
  } else if (v > kSplitLimit) {
    v = kSplitLimit;
  } else {
    // Toward zero to 0.1 MHz (divided, not multiplied by 0.1: 2.3 stays the double 2.3).
    v = std::trunc(v * 10.0) / 10.0;
  }
  r.changed = v != model.message.GetDefaultSplit();
  model.message.SetDefaultSplit(v);
  r.text = SplitText(model);
  return r;
}

std::string SplitText(const CEditModel& model) { return Printed("%5.1f", model.message.GetDefaultSplit()); }

std::vector<ChannelSheetLine> ChannelSheetLines(const CEditModel& model) {
  std::vector<ChannelSheetLine> lines;
  for (int c = 0; c < kChannelCount; ++c) {
    const CChannelData& ch = model.store.channels[c];
    // Only programmed channels get a line; numbering keeps the channel's index.
    if (!ch.IsProgrammed()) continue;
    char number[16];
    // Zero-padded to three digits: index 0 prints "001", index 249 prints "250".
    std::snprintf(number, sizeof number, "%.3d", c + 1);
    lines.push_back({number, FrequencyEditText(ch.rxFreq), FrequencyEditText(ch.txFreq),
                     std::string(cf::kSpacingList.PrintText(cf::SpacingCode(ch)))});
  }
  return lines;
}
