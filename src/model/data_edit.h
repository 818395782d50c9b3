// Whether an edit changed what a save writes, and the modified flag that follows.
//
// The data are marked changed (g_bModified) when the bytes a data file saved
// now would hold change, and not when an edit leaves them as they were. The
// bytes are packed quietly from a scratch copy of the records: no message is
// shown, a check that would refuse the save lets the pack go on (the bytes are
// those the records would give once it passes), and neither the records (a
// pack normalises some of them) nor the image are touched.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/edit_model.h"

// The image part and the tail a data file saved now would hold, its checks
// passed over.
std::vector<std::uint8_t> SavedBytes(const CEditModel& model);

// Whether the records are what the image and its tail give: unpacked from them
// anew, they would have a save write the same bytes. False once an edit of the
// records (a page) changed what a save writes since the image last took them.
bool RecordsAsTheImageGivesThem(const CEditModel& model);

// What a save would write at one moment, and the modified flag then.
class CDataMark {
 public:
  explicit CDataMark(const CEditModel& model = TheModel());

  // What a save writes now differs from what it wrote then.
  bool Changed() const;
  // After an edit: the data are marked changed when it changed them; else the
  // flag stays as it is.
  void Mark() const;
  // After a visit of an edit cell, whose keys may have marked the data as they
  // were typed: the flag it had at the start (taken at the visit's first key,
  // so that a mark made before it stays), unless the visit changed what a
  // save writes (text deleted and typed back changed nothing). A flag cleared
  // meanwhile (a save) stays clear.
  void GiveBack() const;

 private:
  const CEditModel* m_model;
  std::vector<std::uint8_t> m_bytes;
  bool m_wasModified;
};

// The visit of one edit cell, from its focus to its leave: the mark taken at
// the visit's first key (a mark made before it is not the visit's), given back
// at the leave when the whole visit changed nothing a save writes (text
// deleted and typed back, a value refused).
class CEditVisit {
 public:
  // Cell `id` takes the focus.
  void Enter(int id) {
    m_id = id;
    m_start.reset();
  }
  // A key in cell `id`, before it stores anything.
  void Key(int id, const CEditModel& model = TheModel()) {
    if (id == m_id && !m_start) m_start.emplace(model);
  }
  int Id() const { return m_id; }
  // Whether a key was typed in cell `id` since it took the focus.
  bool Keyed(int id) const { return id == m_id && m_start.has_value(); }
  // Cell `id` is left, after its commit: the flag given back; the visit ends.
  void Leave(int id) {
    if (Keyed(id)) m_start->GiveBack();
    m_id = 0;
    m_start.reset();
  }

 private:
  int m_id = 0;
  std::optional<CDataMark> m_start;
};

// One edit of the data, as a scope: the data are marked changed at its end
// when it changed what a save writes.
class CDataEdit {
 public:
  explicit CDataEdit(const CEditModel& model = TheModel()) : m_mark(model) {}
  CDataEdit(const CDataEdit&) = delete;
  CDataEdit& operator=(const CDataEdit&) = delete;
  ~CDataEdit() { m_mark.Mark(); }

 private:
  CDataMark m_mark;
};
