/*
 * Decides whether an edit changed what a save would write by packing a scratch copy of the model's
 * records through a host that shows nothing and refuses no check, then comparing the resulting
 * bytes. SavedBytes does the packing; RecordsAsTheImageGivesThem and CDataMark compare its
 * results. The scratch models are function statics that every call overwrites.
 */
#include "model/data_edit.h"

#include <algorithm>

namespace {

// Shows nothing and passes over the checks; the memory map the block counters
// read is the live model's.
class QuietHost : public IModelHost {
 public:
  const IModelHost* live = nullptr;
  // Returning false lets the pack continue past any check that would refuse a save.
  bool RefusePack(const std::string&) override { return false; }
  int GetMemMap3() const override { return live ? live->GetMemMap3() : 0; }
};

// Every record the pack reads or writes, and the image.
void CopyRecords(const CEditModel& model, CEditModel& scratch) {
  scratch.global = model.global;
  scratch.message = model.message;
  scratch.freqRange = model.freqRange;
  scratch.misc = model.misc;
  scratch.dtmf = model.dtmf;
  scratch.keys = model.keys;
  scratch.flags = model.flags;
  scratch.identity = model.identity;
  scratch.store = model.store;
  scratch.fiveToneSystem = model.fiveToneSystem;
  scratch.fiveToneEncode = model.fiveToneEncode;
  scratch.fiveToneDecode = model.fiveToneDecode;
  scratch.fiveToneTable = model.fiveToneTable;
  scratch.dfa = model.dfa;
  scratch.image = model.image;
}

// The copy the pack runs on.
CEditModel& Scratch(const CEditModel& model) {
  // One shared scratch model: each call copies the records anew and points the quiet host at the
  // current model.
  static CEditModel scratch;
  static QuietHost host;
  host.live = &model.Host();
  scratch.SetHost(&host);
  CopyRecords(model, scratch);
  return scratch;
}

}  // namespace

std::vector<std::uint8_t> SavedBytes(const CEditModel& model) {
  CEditModel& scratch = Scratch(model);
  scratch.PackImage(scratch.image.data());  // no check stops it
  std::vector<std::uint8_t> bytes(kDataFileSize);
  std::copy_n(scratch.image.begin(), kFileImagePart, bytes.begin());
  // The tail comes from the model itself, because CopyRecords does not copy it.
  std::copy(model.tail.begin(), model.tail.end(), bytes.begin() + kFileImagePart);
  return bytes;
}

bool RecordsAsTheImageGivesThem(const CEditModel& model) {
  static CEditModel unpacked;
  unpacked.SetHost(&model.Host());
  CopyRecords(model, unpacked);
  unpacked.tail = model.tail;
  unpacked.UnpackImage(unpacked.image.data());
  unpacked.UnpackImageTail(unpacked.image.data(), unpacked.tail.data(), 1);
  return SavedBytes(unpacked) == SavedBytes(model);
}

CDataMark::CDataMark(const CEditModel& model)
    : m_model(&model), m_bytes(SavedBytes(model)), m_wasModified(g_bModified != 0) {}

bool CDataMark::Changed() const { return SavedBytes(*m_model) != m_bytes; }

void CDataMark::Mark() const {
  if (Changed()) g_bModified = 1;
}

void CDataMark::GiveBack() const {
  // Only clears or keeps the flag; a flag cleared meanwhile, such as by a save, stays clear.
  if (g_bModified) g_bModified = (m_wasModified || Changed()) ? 1 : 0;
}
