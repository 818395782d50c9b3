/*
 * Model side of the LTR system, LTR advanced and interconnect pages. Most decisions come from the
 * zone format in zoneFormat and from whether the zone is in use. Group counts are checked per
 * keystroke and checked again on commit. LTR IDs and Default values go through the ZoneDefault
 * rows, and Reaches limits which zones a write touches. Results return as structs that the caller
 * shows.
 */
#include "model/trunk_ltr.h"

#include <cstdio>

#include "model/dial_string.h"

namespace {

bool IsZone(int z) { return z >= 0 && z < kZoneCount; }
// The format occupies the masked bits from bit 2 upward; the shift yields the zf::kLtr,
// zf::kConventional or zf::kPassPort code.
std::uint32_t FormatOf(const CEditModel& m, int z) { return (m.store.zoneFormat[z] & kZoneFormatMask) >> 2; }

}  // namespace

// ---- LTR system page ----------------------------------------------------------------------

GroupCountCheck CheckLtrGroupCount(const CEditModel& model, int z, const std::string& text) {
  GroupCountCheck c;
  // An invalid zone reports fits with no message.
  if (!IsZone(z)) return c;
  // Signed: the free records less the request plus the zone's own may be negative.
  c.fits = GroupCountFits(model.store, z, ParseDecimal(text));
  if (!c.fits) {
    c.message = kTooManyGroups;
    // Lets the edit fall back to the zone's current count text.
    c.restoreText = std::to_string(model.store.groupCount[z]);
  }
  return c;
}

GroupCountResult CommitLtrGroupCount(CEditModel& model, int z, const std::string& text) {
  const long requested = ParseDecimal(text);
  // The count is checked again because a commit can follow text that was never accepted by the
  // keystroke check; a refusal reports the current count.
  if (!IsZone(z) || !GroupCountFits(model.store, z, requested)) {
    GroupCountResult r;
    r.refused = true;
    r.count = IsZone(z) ? model.store.groupCount[z] : 0;
    return r;
  }
  return CommitGroupCount(model, z, requested, kLtrGroupCountRules);
}

GroupCountResult SetLtrZoneInUse(CEditModel& model, int z, bool inUse) {
  if (!IsZone(z)) return {};
  if (inUse) return SetZoneInUse(model, z, true, kLtrGroupCountRules);
  std::uint8_t& flags = model.store.zoneFlags[z];
  const std::uint8_t before = flags;
  // The in-use bit is cleared before the count drops to 0, and ApplyGroupCount may set it back, so
  // the bit is tested again afterwards.
  flags &= std::uint8_t(~kZoneInUse);
  GroupCountResult r = ApplyGroupCount(model, z, 0, kLtrGroupCountRules);
  // The only zone with groups keeps one and stays in use, and keeps its references.
  if (!(flags & kZoneInUse)) {
    // References are released only when the zone really ends out of use, and each resulting
    // message marks the result changed.
    for (std::string& m : ReleaseZoneReferences(model, z, ReferenceWording::System)) {
      r.messages.push_back(std::move(m));
      r.changed = true;
    }
  }
  // Also counts a change of the flag byte that ApplyGroupCount did not report.
  r.changed = r.changed || flags != before;
  return r;
}

bool LtrSystemCellEnabled(const CEditModel& model, int z, bool trunkingRow) {
  if (!model.store.IsZoneInUse(z)) return false;
  // Non-trunking rows take input in any in-use zone, and trunking rows only in a zone that is not
  // Conventional.
  return !trunkingRow || FormatOf(model, z) != zf::kConventional;
}

bool HomeRepeaterCellEnabled(const CEditModel& model, int z) {
  return model.store.IsLtrSystemType() && LtrSystemCellEnabled(model, z, true);
}

std::string RevertGroupText(const CEditModel& model, int z, std::uint32_t value) {
  if (value == 255) return "None";
  const int first = IsZone(z) ? model.store.CountGroupsBeforeZone(z) : 0;
  char text[16];
  // For example, with 5 groups before zone z and value 2, the text is "Grp  8"; for z = -1 the
  // same value gives "Grp  3".
  std::snprintf(text, sizeof text, "Grp %2d", first + int(value) + 1);
  return text;
}

GroupPage GroupPageOf(const CEditModel& model, int z, bool passPortCaptions) {
  if (!IsZone(z)) return GroupPage::Conventional;
  const std::uint32_t format = FormatOf(model, z);
  if (format == zf::kLtr) return GroupPage::Ltr;
  // A PassPort zone without the PassPort captions falls through to the conventional page.
  if (format == zf::kPassPort && passPortCaptions) return GroupPage::TalkGroups;
  return GroupPage::Conventional;
}

// ---- LTR advanced features ------------------------------------------------------------------

bool LtrAdvancedCellEnabled(const CEditModel& model, const ZoneDefault& row, int z) {
  if (!model.store.IsZoneInUse(z) || FormatOf(model, z) == zf::kConventional) return false;
  // AllZones rows accept LTR and PassPort zones; LtrZones rows accept only LTR.
  return row.reach == Reach::AllZones || FormatOf(model, z) == zf::kLtr;
}

// ---- LTR IDs -----------------------------------------------------------------------------

LtrIdEntry EnterLtrId(CEditModel& model, const ZoneDefault& row, int z, const std::string& text) {
  LtrIdEntry e;
  if (!IsZone(z)) return e;
  const std::optional<std::uint8_t> id = ParseLtrId(text);
  if (id && Reaches(model, row, z)) {
    // Changed is measured against the stored byte before the write.
    e.changed = row.zones.Get(model, z) != *id;
    row.zones.Set(model, z, *id);
    e.stored = true;
    e.text = text;
    return e;
  }
  // The message appears only where the row reaches the zone, and the edit text returns to the
  // stored ID.
  if (Reaches(model, row, z)) e.message = kLtrIdMessage;
  e.text = LtrIdText(row.zones.Get(model, z));
  return e;
}

LtrIdEntry EnterDefaultLtrId(CEditModel& model, const ZoneDefault& row, const std::string& text) {
  LtrIdEntry e;
  const std::optional<std::uint8_t> id = ParseLtrId(text);
  if (!id) {
    e.message = kLtrIdMessage;
    e.text = LtrIdText(row.value.Get(model));
    return e;
  }
  // Writes the Default value and every zone the row reaches; changed is set even when the code is
  // unchanged.
  CommitZoneDefault(model, row, *id);
  e.stored = true;
  e.changed = true;
  e.text = text;
  return e;
}

// ---- interconnect -------------------------------------------------------------------------

InterconnectCells InterconnectLayout(const CEditModel& model, int z) {
  InterconnectCells c;
  if (!IsZone(z)) return c;
  const std::uint32_t format = FormatOf(model, z);
  c.ltrId = format == zf::kLtr;
  // Taken from the store rather than the format, unlike the other two cells.
  c.connectDial = model.store.HasConnectDial(z);
  c.onlyRx = format == zf::kConventional;
  return c;
}

void EnterDefaultDisconnectDial(CEditModel& model, const std::string& text) {
  // Text without a digit code commits 0.
  CommitZoneDefault(model, interconnect::kDisconnectDial, tf::DisconnectDialCode(text));
}

std::string DefaultDisconnectDialText(const CEditModel& model) {
  return std::string(1, DialCharOfCode(int(interconnect::kDisconnectDial.value.Get(model))));
}
