/*
 * Keeps one table of every field that names a channel, group or zone record by its index, and
 * rewrites those fields when records move, are lost or are released. Each ReferenceList pairs a
 * Field accessor with a count of entities. ForEach walks every entity of every list, and Follow
 * uses it to apply a RecordMap, so one shift of a store carries each reference along with its
 * record. The group and zone releases clear the matching references and return notice texts rather
 * than showing them. The channel scans build bitsets of the named channels, either from the model
 * or straight from an image's bytes.
 */
#include "model/references.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

#include "model/edit_model.h"
#include "model/global_fields.h"
#include "model/group_fields.h"
#include "model/trunk_fields.h"

namespace {

constexpr std::uint32_t kNoChannelRef = kNoChannel;
// Groups and zones share 255 for none. Follow skips any value of 250 or more as naming no record.
constexpr std::uint32_t kNoGroup = 255;
constexpr std::uint32_t kNoZone = 255;

// The home group the header's bytes 140 and 141 give, kept beside the options decoded from them.
constexpr Field kDecodedHomeGroup{[](CEditModel& m, int) { return m.misc.homeGroupIndex; },
                                  [](CEditModel& m, int, std::uint32_t g) { m.misc.homeGroupIndex = g; }};

// The home zone the header's byte 141 gives, as its number (0 none).
constexpr Field kDecodedHomeZone{
    [](CEditModel& m, int) { return m.misc.homeZoneNumber == 0 ? kNoZone : m.misc.homeZoneNumber - 1; },
    [](CEditModel& m, int, std::uint32_t z) { m.misc.homeZoneNumber = z < std::uint32_t(kZoneCount) ? z + 1 : 0; }};

// Entity k of the first list is group record k, so that reference moves with its group. The
// repeater list has one entity for each slot of every zone.
constexpr ReferenceList kChannelReferences[] = {
    {grp::kChannel, kGroupCount, RefHolder::Group},
    {tf::kRepeaterChannel, kZoneCount * tf::kRepeaterSlots, RefHolder::Fixed},
};

// Only the emergency and home lists carry a notice. Each has a zone field, and FollowGroups
// reports a lost group only if it lay in that zone. The group switch list covers its sixteen
// positions as entities 0..15.
constexpr ReferenceList kGroupReferences[] = {
    {gf::kEmergencyGroup, 1, RefHolder::Fixed, "Delete Emergency Group %d", gf::kEmergencyZone},
    {gf::kHomeGroup, 1, RefHolder::Fixed, "Delete Home Group %d", gf::kHomeZone},
    {gf::kDataGroup, 1, RefHolder::Fixed},
    {gf::kShortCutGroup[0], 1, RefHolder::Fixed},
    {gf::kShortCutGroup[1], 1, RefHolder::Fixed},
    {gf::kShortCutGroup[2], 1, RefHolder::Fixed},
    {gf::kShortCutGroup[3], 1, RefHolder::Fixed},
    {gf::kGroupSwitchGroup, 16, RefHolder::Fixed},
    {kDecodedHomeGroup, 1, RefHolder::Fixed},
};

// These notices take two arguments, the wording and the zone's number, so ReleaseZone formats them
// apart from the group notices.
constexpr ReferenceList kZoneReferences[] = {
    {gf::kEmergencyZone, 1, RefHolder::Fixed, "Delete Emergency %s %d"},
    {gf::kHomeZone, 1, RefHolder::Fixed, "Delete Home %s %d"},
    {gf::kDataZone, 1, RefHolder::Fixed},
    {gf::kShortCutZone[0], 1, RefHolder::Fixed},
    {gf::kShortCutZone[1], 1, RefHolder::Fixed},
    {gf::kShortCutZone[2], 1, RefHolder::Fixed},
    {gf::kShortCutZone[3], 1, RefHolder::Fixed},
    {gf::kGroupSwitchZone, 1, RefHolder::Fixed},
    {kDecodedHomeZone, 1, RefHolder::Fixed},
};

// Calls f(list, k, index named) for every reference of the lists.
template <class F>
void ForEach(std::span<const ReferenceList> lists, const CEditModel& model, F f) {
  for (const ReferenceList& list : lists)
    for (int k = 0; k < list.count; ++k) f(list, k, list.field.Get(model, k));
}

// Rewrites every reference of the lists that names a record of the map; gone
// ones become `none`. `gone(list, k, index)` is told of each such reference first.
template <class F>
void Follow(std::span<const ReferenceList> lists, CEditModel& model, const RecordMap& map, std::uint32_t none,
            F gone) {
  ForEach(lists, model, [&](const ReferenceList& list, int k, std::uint32_t index) {
    // An index of 250 or more names no record, and a record that stays needs no write, so neither
    // is touched.
    if (index >= std::uint32_t(kGroupCount) || map.Stays(int(index))) return;
    // The callback runs before the write, so it still sees the reference naming the lost record.
    if (map.Gone(int(index))) gone(list, k, index);
    list.field.Set(model, k, map.Gone(int(index)) ? none : std::uint32_t(map.to[index]));
  });
}

// Formats a group notice with the 1-based number: for g = 4, "Delete Home Group %d" gives "Delete
// Home Group 5". A longer result is cut to the 63 characters the buffer holds.
std::string Notice(const char* format, std::uint32_t g) {
  char text[64];
  std::snprintf(text, sizeof text, format, int(g) + 1);
  return text;
}

}  // namespace

std::span<const ReferenceList> ChannelReferences() { return kChannelReferences; }
std::span<const ReferenceList> GroupReferences() { return kGroupReferences; }
std::span<const ReferenceList> ZoneReferences() { return kZoneReferences; }

RecordMap::RecordMap() {
  for (int i = 0; i < kGroupCount; ++i) to[std::size_t(i)] = i;
}

// Example: from 10 to 12 with count 5. Places 15 and 16 are written over but lie outside the
// moving run, so their records map to gone. Records 10..14 map to 12..16. Places 10 and 11 keep no
// record and receive none.
RecordMap RecordMap::Shift(int from, int to, int count) {
  RecordMap map;
  // Bad arguments, or a move onto itself, give the identity map, so following it changes nothing.
  if (from < 0 || to < 0 || count <= 0 || from == to) return map;
  // Clipping keeps both runs inside the store: from 245 to 240 with count 10 gives 5.
  count = std::min({count, kGroupCount - from, kGroupCount - to});
  for (int k = 0; k < count; ++k) {
    // The place written over loses its record unless that record moves on too.
    if (to + k < from || to + k >= from + count) map.to[std::size_t(to + k)] = kGone;
  }
  for (int k = 0; k < count; ++k) map.to[std::size_t(from + k)] = to + k;
  return map;
}

// Channel references carry no notice, so a lost channel is dropped silently.
void FollowChannels(CEditModel& model, const RecordMap& channels) {
  Follow(kChannelReferences, model, channels, kNoChannelRef, [](const ReferenceList&, int, std::uint32_t) {});
}

std::vector<std::string> FollowGroups(CEditModel& model, const RecordMap& groups) {
  std::vector<std::string> notices;
  // A notice is added only when the store puts the lost group g in the zone that the list's zone
  // field names; e.g. a lost home group 4 in the home zone gives "Delete Home Group 5".
  Follow(kGroupReferences, model, groups, kNoGroup, [&](const ReferenceList& list, int, std::uint32_t g) {
    if (list.notice && model.store.ZoneOfGroup(int(g)) == int(list.zone.Get(model))) {
      notices.push_back(Notice(list.notice, g));
    }
  });
  return notices;
}

std::bitset<kChannelCount> NamedChannels(const CEditModel& model, const RecordMap& groups) {
  std::bitset<kChannelCount> named;
  // Groups past the sum of all zones' counts are not in use, so their channel words are ignored.
  const int total = model.store.CountGroupsBeforeZone(kZoneCount);
  ForEach(kChannelReferences, model, [&](const ReferenceList& list, int k, std::uint32_t c) {
    if (c >= std::uint32_t(kChannelCount)) return;
    // Group-held words count only for groups in use that the map keeps. Repeater words count
    // whenever they name a record, whatever the system type.
    if (list.holder == RefHolder::Group && (k >= total || groups.Gone(k))) return;
    named.set(c);
  });
  return named;
}

std::bitset<kChannelCount> ChannelsNamedIn(const std::uint8_t* image) {
  std::bitset<kChannelCount> named;
  auto name = [&](const std::uint8_t* word) {
    // Only the index bits are kept, so flag bits beside them do not change the channel number.
    const unsigned c = GetBE16(word) & kChannelRefMask;
    if (c < unsigned(kChannelCount)) named.set(c);
  };
  const auto counts = GroupCountsOf(image);
  // The summed counts are clipped to 250, so large counts cannot take the loop past the group
  // records.
  const int total = std::min(std::accumulate(counts.begin(), counts.end(), 0), kGroupCount);
  for (int g = 0; g < total; ++g) name(image + GroupOffset(g) + img::kGroupChannelWord);
  // Repeater words are read only when byte 249 has the LTR bit. Each zone record holds 20
  // big-endian words from its byte 16, filling bytes 16..55 of its 64.
  if (image[img::kSystemType] & img::kLtrSystemType)
    for (int z = 0; z < kZoneCount; ++z)
      for (int k = 0; k < kRepeatersPerZone; ++k) name(image + ZoneOffset(z) + img::kZoneRepeaterWords + 2 * k);
  return named;
}

int ChannelReferenceCount(const CEditModel& model, int c) {
  int n = 0;
  // Every entity of each list is counted, including group records past the in-use total, and
  // repeats add up: two groups naming c give 2.
  ForEach(kChannelReferences, model, [&](const ReferenceList&, int, std::uint32_t named) { n += int(named) == c; });
  return n;
}

std::vector<std::string> ReleaseGroup(CEditModel& model, int g) {
  std::vector<std::string> notices;
  // A g out of range changes nothing and returns no notice.
  if (g < 0 || g >= kGroupCount) return notices;
  for (const ReferenceList& list : kGroupReferences) {
    // Only the emergency and home group lists are released here. The data, short-cut, group switch
    // and decoded home group references keep g.
    if (!list.notice) continue;
    for (int k = 0; k < list.count; ++k) {
      if (list.field.Get(model, k) != std::uint32_t(g)) continue;
      // Unlike in FollowGroups, the notice here does not depend on the zone.
      notices.push_back(Notice(list.notice, std::uint32_t(g)));
      list.field.Set(model, k, kNoGroup);
    }
  }
  return notices;
}

std::vector<std::string> ReleaseZone(CEditModel& model, int z, const char* wording) {
  std::vector<std::string> notices;
  ForEach(kZoneReferences, model, [&](const ReferenceList& list, int k, std::uint32_t named) {
    if (named != std::uint32_t(z)) return;
    if (list.notice) {
      char text[64];
      // Example: the home list with wording "Zone" and z = 2 gives "Delete Home Zone 3".
      // References without a notice are cleared too, and the decoded home zone's setter turns 255
      // into number 0.
      std::snprintf(text, sizeof text, list.notice, wording, z + 1);
      notices.push_back(text);
    }
    list.field.Set(model, k, kNoZone);
  });
  return notices;
}
