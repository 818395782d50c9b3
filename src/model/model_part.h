// Base of the edit-model sections that reach other records of the model.
#pragma once

class CEditModel;
class IModelHost;

class CModelPart {
 public:
  explicit CModelPart(CEditModel& model) : m_model(model) {}
  CModelPart(const CModelPart&) = delete;

 protected:
  // A part's values go into the same part of another model (a scratch copy);
  // the model a part belongs to stays its own.
  CModelPart& operator=(const CModelPart&) { return *this; }
  CEditModel& Model() const { return m_model; }
  IModelHost& Host() const;

 private:
  CEditModel& m_model;
};
