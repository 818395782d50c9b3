/*
 * Carries out the group pages' edits on a CEditModel. The grid scrolls over a zone's contiguous
 * run of group records. Groups of a Conventional zone are bound to channels and kept in step with
 * them. The enable and sub-audible type rules, signalling function commits, Default-column commits
 * and LTR ID entry are also here. Each operation first checks its group or zone through Group,
 * ZoneOfGroup or IsZone and copies what it may touch. It then writes through the grp::, grp::def::
 * and cf:: field accessors and returns whether the copy now differs. Default-column commits write
 * DefaultGroupRecord, spread the function bits to every group of the zone with
 * SpreadDefaultSignaling, and let a ZoneSnapshot taken beforehand decide the result.
 */
#include "model/group_model.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "model/channel_fields.h"
#include "model/channel_model.h"
#include "model/conversions.h"
#include "model/edit_model.h"
#include "model/group_fields.h"
#include "model/zone_fields.h"
#include "model/zone_model.h"

namespace {

// Written as "no code" into the decode and encode codes and as "no group" into a zone's revert
// group.
constexpr std::uint8_t kNone = 255;

// A zone index usable with the store's per-zone arrays: 0 up to kZoneCount - 1.
bool IsZone(int z) { return z >= 0 && z < kZoneCount; }

// The Default record and the zone's groups as they were, to tell whether a
// Default-column commit changed anything.
class ZoneSnapshot {
 public:
  // The run is fixed here from ZoneGroups' clamped bounds, so Changed compares exactly the records
  // copied, even if the zone's count is edited meanwhile.
  ZoneSnapshot(const CChannelStore& s, int z) : m_default(s.DefaultGroupRecord), m_run(ZoneGroups(s, z)) {
    for (int g = m_run.first; g < m_run.End(); ++g) m_groups.push_back(s.groups[g]);
  }
  // True as soon as the Default record or any group of the copied run differs; for an empty run
  // only the Default record is compared.
  bool Changed(const CChannelStore& s) const {
    if (!(s.DefaultGroupRecord == m_default)) return true;
    for (int g = m_run.first; g < m_run.End(); ++g)
      if (!(s.groups[g] == m_groups[std::size_t(g - m_run.first)])) return true;
    return false;
  }

 private:
  CDefaultGroupRecord m_default;
  ZoneGroupRun m_run;
  std::vector<CGroupRecord> m_groups;
};

// Every group of zone z, the count read again after each one.
template <typename Fn>
void ForEachZoneGroup(CChannelStore& s, int z, Fn fn) {
  if (!IsZone(z)) return;
  const int first = s.CountGroupsBeforeZone(z);
  // The bound is evaluated on every pass and also stops at kGroupCount, so a zone whose first is
  // 248 with count 5 visits only 248 and 249.
  for (int g = first; g < first + s.groupCount[z] && g < kGroupCount; ++g) fn(g);
}

// The function bits of every group of zone z from the Default's: bit 4 and, on
// production type 11, bit 6 of byte 1, on other types bit 7 of byte 3.
void SpreadDefaultSignaling(CEditModel& m, int z) {
  // Both bits are read once from the Default record before any group is written. On other types
  // the low bit is bit 0 of the Default's two-bit code, so code 3 gives 1 and code 2 gives 0.
  const bool type11 = IsType11(m);
  const std::uint32_t low = type11 ? grp::def::kSignalingLow.Get(m) : (grp::def::kSignalingCode.Get(m) & 1);
  const std::uint32_t high = type11 ? grp::def::kSignalingHigh11.Get(m) : grp::def::kSignalingHighOther.Get(m);
  ForEachZoneGroup(m.store, z, [&](int g) {
    grp::kSignalingLow.Set(m, g, low);
    (type11 ? grp::kSignalingHigh11 : grp::kSignalingHighOther).Set(m, g, high);
  });
}

}  // namespace

// ---- the grid ---------------------------------------------------------------------------

ZoneGroupRun ZoneGroups(const CChannelStore& store, int z) {
  // An invalid zone yields the empty run that starts at kGroupCount, so Holds is false for every
  // group.
  ZoneGroupRun run;
  if (!IsZone(z)) {
    run.first = kGroupCount;
    return run;
  }
  // Both ends are clamped so that End never passes kGroupCount: first 245 with count 10 gives
  // count 5 and End 250.
  run.first = std::min(store.CountGroupsBeforeZone(z), kGroupCount);
  run.count = std::clamp(int(store.groupCount[z]), 0, kGroupCount - run.first);
  return run;
}

int FirstVisibleMin(const CChannelStore& store, int z) { return ZoneGroups(store, z).first; }

int FirstVisibleMax(const CChannelStore& store, int z) {
  // Example: first 10 and count 20 give End 30, so the maximum is 24. With count 3, End 13 - 6 = 7
  // falls below first, so the maximum is 10.
  const ZoneGroupRun run = ZoneGroups(store, z);
  return std::max(run.first, std::min(run.End() - kGroupColumns, kLastFirstVisibleGroup));
}

int ColumnGroup(int firstVisible, int column) {
  // Column 1 shows firstVisible itself: firstVisible 244 puts 249 in column 6, while 246 makes
  // column 6 group 251 and so -1.
  if (column < 1 || column > kGroupColumns) return -1;
  const int g = firstVisible + column - 1;
  return g >= 0 && g < kGroupCount ? g : -1;
}

std::string GroupCaption(int g) {
  if (g < 0 || g >= kGroupCount) return {};
  char text[16];
  // The group number is right-aligned in three places, so g 4 gives "GRP.   5".
  std::snprintf(text, sizeof text, "GRP. %3d", g + 1);
  return text;
}

std::string GroupPageFormatText(const CChannelStore& store, int z, bool ltrPage) {
  // The conventional pages show "Conventional" whatever the zone's format; only the LTR pages look
  // at the zone.
  if (!ltrPage) return "Conventional";
  return store.IsZoneLtr(z) ? "LTR" : "Conv";
}

bool IsConventionalZone(const CChannelStore& store, int z) {
  return IsZone(z) && !store.IsZoneLtr(z) && !store.IsZonePassPort(z);
}

// ---- the channels of a Conventional zone ------------------------------------------------

bool BindZoneChannels(CEditModel& model, int z) {
  // Other zones return false at once without touching any word.
  if (!IsConventionalZone(model.store, z)) return false;
  bool changed = false;
  ForEachZoneGroup(model.store, z, [&](int g) {
    // The old value is compared before the Set below overwrites it. Once a change is seen, the ||
    // skips the Get, but every group is still written.
    changed = changed || grp::kChannel.Get(model, g) != std::uint32_t(g);
    grp::kChannel.Set(model, g, std::uint32_t(g));
  });
  return changed;
}

int GroupChannel(const CChannelStore& store, int g) {
  const CGroupRecord* r = store.Group(g);
  if (!r) return -1;
  // ChannelRef keeps ten bits (0..1023), so 1023 and every index at or above kChannelCount come
  // back as -1.
  const int ch = r->ChannelRef();
  return ch < kChannelCount ? ch : -1;
}

bool SyncChannelInUse(CEditModel& model, int z, int g) {
  // Only groups of the zone's own run are touched; the channel written is the one with the group's
  // own index.
  if (!IsConventionalZone(model.store, z) || !ZoneGroups(model.store, z).Holds(g)) return false;
  // Example: an enabled group whose word names 1023 clears channel g's in-use bit.
  const std::uint32_t inUse = GroupEnabled(model, g) && GroupChannel(model.store, g) >= 0 ? 1 : 0;
  const bool changed = cf::kInUse.Get(model, g) != inUse;
  cf::kInUse.Set(model, g, inUse);
  return changed;
}

GroupChannelTexts ChannelTextsOfGroup(const CEditModel& model, int g) {
  GroupChannelTexts t;
  const int ch = GroupChannel(model.store, g);
  // A disabled group or one naming no channel record leaves the defaults: "None" and empty texts.
  if (ch < 0 || !GroupEnabled(model, g)) return t;
  const CChannelData& c = model.store.channels[ch];
  char number[16];
  // The shown channel number is 1-based and padded to three places.
  std::snprintf(number, sizeof number, "%3d", ch + 1);
  t.channel = number;
  t.rx = FrequencyCellText(c.rxFreq);
  t.tx = FrequencyCellText(c.txFreq);
  t.space = std::string(cf::kSpacingList.PageText(cf::SpacingCode(c)));
  return t;
}

// ---- what a group keeps -----------------------------------------------------------------

bool GroupKeeps(const CEditModel& model, int g, GroupPart part) {
  const CChannelStore& s = model.store;
  // An index that names no record keeps nothing, including Record.
  if (!s.Group(g)) return false;
  // Bytes 4..5 of a group in no zone follow the system type, as its pack does.
  if (part == GroupPart::Codes) return !s.GroupUsesIdLayout(g);
  // Record is kept by any existing group. OwnChannel follows the zone the group lies in, so a
  // group in no zone does not keep it.
  return part == GroupPart::Record || ZoneGroupsKeep(model, s.ZoneOfGroup(g), part);
}

// Codes holds for any valid zone that is not PassPort; OwnChannel holds only for a Conventional
// zone; Record holds for any z, even an invalid one.
bool ZoneGroupsKeep(const CEditModel& model, int z, GroupPart part) {
  switch (part) {
    case GroupPart::Codes:
      return IsZone(z) && !model.store.IsZonePassPort(z);
    case GroupPart::OwnChannel:
      return IsConventionalZone(model.store, z);
    case GroupPart::Record:
      break;
  }
  return true;
}

const ChoiceList& BusyLockOutList(bool keepsCodes) {
  return keepsCodes ? grp::kBusyLockOutList : grp::kLtrBusyLockOutList;
}

// ---- basic views ------------------------------------------------------------------------

bool GroupEnabled(const CEditModel& model, int g) {
  const CGroupRecord* r = model.store.Group(g);
  return r && r->InUse();
}

bool SetGroupEnabled(CEditModel& model, int g, bool enabled) {
  CChannelStore& s = model.store;
  const int z = s.ZoneOfGroup(g);
  // A group in no zone returns false before anything is read or written; otherwise g indexes both
  // the group and the channel array.
  if (z < 0) return false;
  // Copies of everything the commit may write, so the result reflects the stored bytes rather than
  // the request.
  const CGroupRecord group = s.groups[g];
  const CChannelData channel = s.channels[g];
  const std::uint8_t revert = s.zoneRevertGroup[z], reference = s.zoneGroupSelection[z];

  grp::kInUse.Set(model, g, enabled ? 1 : 0);
  if (IsConventionalZone(s, z)) cf::kInUse.Set(model, g, enabled ? 1 : 0);
  // The revert group is reset on every commit, so re-sending the current state still reports a
  // change when the revert group was set.
  s.zoneRevertGroup[z] = kNone;
  // The reference is compared as the zone-relative number it holds.
  if (!enabled && reference != 0 && reference + s.CountGroupsBeforeZone(z) == g) s.zoneGroupSelection[z] = 0;

  return !(s.groups[g] == group) || !(s.channels[g] == channel) || s.zoneRevertGroup[z] != revert ||
         s.zoneGroupSelection[z] != reference;
}

bool SetRxToneType(CEditModel& model, int g, std::uint32_t type) {
  CGroupRecord* r = model.store.Group(g);
  if (!r) return false;
  const CGroupRecord before = *r;
  // Only the low three bits are kept as the type.
  type &= 7;
  const std::uint32_t old = grp::kRxToneType.Get(model, g);
  grp::kRxToneType.Set(model, g, type);
  if (type == 0) {
    grp::kDecodeCode.Set(model, g, kNone);
  } else {
    grp::kDecodeCode.Set(model, g, 0);
    // The transmit side is filled in only on a first receive type and an empty encode side. Rx 0
    // to 2 with encode 255 sets tx type 2 and encode 0; rx 1 to 2 leaves tx alone.
    if (old == 0 && grp::kEncodeCode.Get(model, g) == kNone) {
      grp::kTxToneType.Set(model, g, type);
      grp::kEncodeCode.Set(model, g, 0);
    }
  }
  // The whole record is compared, so any field moved by the rule counts as a change.
  return !(*r == before);
}

bool SetTxToneType(CEditModel& model, int g, std::uint32_t type) {
  CGroupRecord* r = model.store.Group(g);
  if (!r) return false;
  const CGroupRecord before = *r;
  type &= 7;
  grp::kTxToneType.Set(model, g, type);
  // A type of 0 leaves no encode code, any other type starts at code 0.
  grp::kEncodeCode.Set(model, g, type != 0 ? 0 : kNone);
  return !(*r == before);
}

bool ToneCodeEditable(const CEditModel& model, int g, bool rx) {
  if (!GroupEnabled(model, g)) return false;
  return (rx ? grp::kRxToneType : grp::kTxToneType).Get(model, g) != 0;
}

bool CompanderEditable(const CEditModel& model, int g) {
  if (!GroupEnabled(model, g)) return false;
  const int ch = GroupChannel(model.store, g);
  // The spacing bits are read from the named channel's record; with no channel, compander stays
  // editable.
  return ch < 0 || cf::kSpacing.Get(model, ch) == 0;
}

// ---- advanced views: signalling ---------------------------------------------------------

bool IsType11(const CEditModel& model) { return IsProductionType11(model.store.ProductionType()); }
// Option-board codes are compared directly; no other value satisfies either test.
bool OptionModuleFitted(const CEditModel& model) { return model.global.optionBoardCode() == 4; }
bool OptionBoardCode3(const CEditModel& model) { return model.global.optionBoardCode() == 3; }

std::uint32_t SignalingFunction(const CEditModel& model, int g) {
  const std::uint32_t high = (IsType11(model) ? grp::kSignalingHigh11 : grp::kSignalingHighOther).Get(model, g);
  // Yields 0..3. High 1 with low 0 gives 2, and high 1 with low 1 gives 3.
  return 2 * high + grp::kSignalingLow.Get(model, g);
}

std::uint32_t DefaultSignalingFunction(const CEditModel& model) {
  // Type 11 combines byte 2 bit 0 with byte 1 bit 4. Other types add twice byte 4 bit 1 to the
  // whole two-bit code of byte 1 bits 5-6.
  if (IsType11(model)) return 2u * grp::def::kSignalingHigh11.Get(model) + grp::def::kSignalingLow.Get(model);
  return 2u * grp::def::kSignalingHighOther.Get(model) + grp::def::kSignalingCode.Get(model);
}

namespace {
std::uint32_t EncryptionOf(const CEditModel& model, int g) {
  // kDefaultColumnGroup reads the Default record's encryption, any other g that group's.
  return g == kDefaultColumnGroup ? grp::def::kEncryption.Get(model) : grp::kEncryption.Get(model, g);
}
// "Option" is offered, and stored, only on a type 11 radio with the module and no encryption.
bool OptionOffered(const CEditModel& model, int g) {
  return IsType11(model) && OptionModuleFitted(model) && EncryptionOf(model, g) == 0;
}
std::uint32_t FunctionOf(const CEditModel& model, int g) {
  // Lets the signalling views treat the Default column and a group alike by the same 0..3 function
  // value.
  return g == kDefaultColumnGroup ? DefaultSignalingFunction(model) : SignalingFunction(model, g);
}
}  // namespace

const ChoiceList& SignalingFunctionList(const CEditModel& model, int g) {
  return OptionOffered(model, g) ? grp::kSignalingFunctionListOption : grp::kSignalingFunctionList;
}

bool CommitSignalingFunction(CEditModel& model, int g, std::uint32_t code) {
  CGroupRecord* r = model.store.Group(g);
  if (!r) return false;
  const CGroupRecord before = *r;
  // Bit 4 plus four times byte-1 bit 6 tells apart every stored function pattern. Option (low 0,
  // high 1) is the pattern 4.
  auto pattern = [&] { return grp::kSignalingLow.Get(model, g) + 4 * grp::kSignalingHigh11.Get(model, g); };
  const std::uint32_t old = pattern();
  if (IsType11(model)) {
    if (code >= 2) {
      grp::kAni.Set(model, g, 0);
      // Code 2 is stored as Option only when Option is offered for this group; otherwise codes 2
      // and 3 both store Signaling (low 1, high 1).
      const bool option = code == 2 && OptionOffered(model, g);
      grp::kSignalingLow.Set(model, g, option ? 0 : 1);
      grp::kSignalingHigh11.Set(model, g, 1);
    } else {
      // Codes 0 and 1 store the code itself in the low bit and clear the high bit.
      grp::kSignalingLow.Set(model, g, code);
      grp::kSignalingHigh11.Set(model, g, 0);
    }
  } else {
    grp::kSignalingLow.Set(model, g, code >= 2 ? 1 : code);
    grp::kSignalingHighOther.Set(model, g, code >= 2 ? 1 : 0);
  }
  const std::uint32_t now = pattern();
  // Signaling No. is reset only when the stored pattern moved. On type 11, code 2 with Option
  // offered gives pattern 4 and Signaling No. 1. On other types only the low bit can move the
  // pattern.
  if (now != old) grp::kSignalingNo.Set(model, g, now == 4 ? 1 : 0);
  return !(*r == before);
}

bool CommitDefaultSignalingFunction(CEditModel& model, int z, std::uint32_t code) {
  // Taken before any write, so group ANI clears and the spread below count toward the result.
  const ZoneSnapshot before(model.store, z);
  if (IsType11(model)) {
    if (code >= 2) {
      // Only the zone's groups lose their ANI; the Default record's ANI bit is left as it is.
      ForEachZoneGroup(model.store, z, [&](int g) { grp::kAni.Set(model, g, 0); });
      // Whether Option is offered is judged by the Default record's own encryption.
      grp::def::kSignalingLow.Set(model, 0, code == 2 && OptionOffered(model, kDefaultColumnGroup) ? 0 : 1);
      grp::def::kSignalingHigh11.Set(model, 0, 1);
    } else {
      grp::def::kSignalingLow.Set(model, 0, code);
      grp::def::kSignalingHigh11.Set(model, 0, 0);
    }
  } else {
    grp::def::kSignalingCode.Set(model, 0, code >= 2 ? 1 : code);
    grp::def::kSignalingHighOther.Set(model, 0, code >= 2 ? 1 : 0);
  }
  // Copies the function bits just stored into every group of the zone; no group's Signaling No. is
  // touched.
  SpreadDefaultSignaling(model, z);
  return before.Changed(model.store);
}

bool CommitLtrSignalingFunction(CEditModel& model, int g, std::uint32_t code) {
  CGroupRecord* r = model.store.Group(g);
  if (!r) return false;
  const CGroupRecord before = *r;
  // Any non-zero code becomes 1 and sets both bits together; 0 clears both.
  const std::uint32_t s = code != 0 ? 1 : 0;
  grp::kSignalingLow.Set(model, g, s);
  (IsType11(model) ? grp::kSignalingHigh11 : grp::kSignalingHighOther).Set(model, g, s);
  return !(*r == before);
}

bool CommitDefaultLtrSignalingFunction(CEditModel& model, int z, std::uint32_t code) {
  const ZoneSnapshot before(model.store, z);
  const std::uint32_t s = code != 0 ? 1 : 0;
  if (IsType11(model)) {
    grp::def::kSignalingLow.Set(model, 0, s);
    grp::def::kSignalingHigh11.Set(model, 0, s);
  } else {
    // The whole two-bit code is written here, so s of 1 stores code 1 and clears bit 6.
    grp::def::kSignalingCode.Set(model, 0, s);  // "Signaling" is the code 1 in bits 5-6
    grp::def::kSignalingHighOther.Set(model, 0, s);
  }
  SpreadDefaultSignaling(model, z);
  return before.Changed(model.store);
}

const ChoiceList& SignalingNoList(const CEditModel& model, int g) {
  // Function 1 offers paging locations; 0, 2 and 3 offer the signalling systems.
  return FunctionOf(model, g) == 1 ? grp::kPagingLocationList : grp::kSignalingSystemList;
}

std::string SignalingNoText(const CEditModel& model, int g) {
  const std::uint32_t v = FunctionOf(model, g);
  const std::uint32_t n =
      g == kDefaultColumnGroup ? grp::def::kSignalingNo.Get(model) : grp::kSignalingNo.Get(model, g);
  // Number 0 under function 0 or 3 reads "Disable" instead of the list's entry 0.
  if ((v == 0 || v == 3) && n == 0) return "Disable";
  return std::string(SignalingNoList(model, g).PageText(n));
}

bool AniEditable(const CEditModel& model, int g) {
  // Other types always allow ANI. Type 11 needs an existing group whose byte-1 bit 6 is clear.
  return !IsType11(model) || (model.store.Group(g) && !grp::kSignalingHigh11.Get(model, g));
}

bool EncryptionEditable(const CEditModel& model, int g) {
  if (!IsType11(model)) return true;
  // Type 11 refuses encryption under function 2 (Option) and whenever the option board code is 3.
  return FunctionOf(model, g) != 2 && !OptionBoardCode3(model);
}

bool SignalingNoEditable(const CEditModel& model, int g) {
  const std::uint32_t v = FunctionOf(model, g);
  // Type 11 allows Signaling No. only for functions 1 and 2; other types allow it for any function
  // but 3.
  return IsType11(model) ? v == 1 || v == 2 : v != 3;
}

// ---- LTR IDs ----------------------------------------------------------------------------

LtrIdEntry EnterGroupLtrId(CEditModel& model, int g, bool tx, const std::string& text) {
  LtrIdEntry e;
  // An index naming no record returns the default entry with nothing stored.
  if (!model.store.Group(g)) return e;
  const BitField& id = tx ? grp::kTxId : grp::kRxId;
  // A parsed ID is stored and the typed text kept. A refused text leaves the stored ID, sets the
  // message, and gives back the text of the stored value.
  if (const std::optional<std::uint8_t> parsed = ParseLtrId(text)) {
    e.stored = true;
    e.changed = id.Get(model, g) != *parsed;
    id.Set(model, g, *parsed);
    e.text = text;
  } else {
    e.message = kLtrIdMessage;
    e.text = LtrIdText(id.Get(model, g));
  }
  return e;
}

LtrIdCopy CopyTxIdToRxId(CEditModel& model, int g) {
  LtrIdCopy c;
  if (!model.store.Group(g)) return c;
  const std::uint32_t tx = grp::kTxId.Get(model, g);
  // Compared before the write, so copying an equal value reports no change.
  c.changed = grp::kRxId.Get(model, g) != tx;
  grp::kRxId.Set(model, g, tx);
  c.rxText = LtrIdText(tx);
  return c;
}
