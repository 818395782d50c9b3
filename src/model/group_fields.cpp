/*
 * Implements the group-page helpers the header declares: the Tag text, the CTCSS and DCS code
 * lists, and the cell and print texts for tone codes, the named channel and paging. ToneCodeList
 * chooses no list, CTCSS or DCS from the sub-audible type, and both tone-text paths go through it.
 * The named-channel readers look up the channel the group's word names and read 0 or empty text
 * when it names none.
 */
#include "model/group_fields.h"

#include <array>

#include "model/channel_model.h"
#include "model/conversions.h"
#include "model/group_model.h"
#include "model/tag_text.h"

namespace {

// Builds N choices whose code equals their index and whose text is the table's entry there; for
// example, choice 3 gets texts[3] and code 3.
template <std::size_t N>
struct CodeChoices {
  std::array<Choice, N> choices{};
  explicit CodeChoices(const CTextTable& texts) {
    for (std::size_t i = 0; i < N; ++i) choices[i] = {texts[static_cast<long long>(i)], std::uint32_t(i)};
  }
};

}  // namespace

namespace grp {

std::string TagText(CEditModel& model, int g) {
  const CGroupRecord* r = model.store.Group(g);
  return r ? ::TagText(r->name) : std::string();
}

void SetTagText(CEditModel& model, int g, const std::string& text) {
  if (CGroupRecord* r = model.store.Group(g)) ::SetTagText(r->name, text);
}

const ChoiceList& CtcssCodeList() {
  // Both statics are built on the first call; codes is static, so the array the list is made from
  // lasts as long as the list.
  static const CodeChoices<kCtcssCount> codes(g_ctcssTexts);
  static const ChoiceList list{codes.choices, 0};
  return list;
}

const ChoiceList& DcsCodeList() {
  static const CodeChoices<kDcsCount> codes(g_dcsTexts);
  static const ChoiceList list{codes.choices, 0};
  return list;
}

const ChoiceList& SecondTxPowerList(const CEditModel& model) {
  return IsType11(model) ? kSecondTxPowerList11 : kSecondTxPowerListOther;
}

std::string_view ScanMemoryText(std::uint32_t code) {
  static constexpr std::string_view kTexts[] = {"Enable", "Disable", "User", "Dealer"};
  // Any code of 4 or more reads as "Disable"; code 7, for example, gives kTexts[1].
  return code < 4 ? kTexts[code] : kTexts[1];
}

std::string ToneCodeText(std::uint32_t type, std::uint32_t code) {
  const ChoiceList* list = ToneCodeList(type);
  return list ? std::string(list->PageText(code)) : "  Off";
}

namespace {
std::string CodePrintText(std::uint32_t type, std::uint32_t code) {
  const ChoiceList* list = ToneCodeList(type);
  // Find is checked first, so a code past the table prints nothing here instead of the page text
  // ToneCodeText would show.
  return list && list->Find(code) >= 0 ? std::string(list->PageText(code)) : std::string();
}
}  // namespace

std::string ToneCodeText(CEditModel& model, int g, bool rx) {
  const std::uint32_t type = (rx ? kRxToneType : kTxToneType).Get(model, g);
  if (GroupKeeps(model, g, GroupPart::Codes)) return ToneCodeText(type, (rx ? kDecodeCode : kEncodeCode).Get(model, g));
  // Bytes 4..5 hold the ID word (byte 4 its high byte): the code the side's
  // byte gives, and nothing where it gives none.
  const std::uint32_t id = kTalkGroupId.Get(model, g);
  // With id 0x1234, the decode side prints code 0x34 and the encode side code 0x12; type 0 shows
  // ToneCodeText's "  Off" text.
  return type == 0 ? ToneCodeText(0, 0) : CodePrintText(type, rx ? id & 0xFF : id >> 8);
}

std::uint32_t NamedChannelSpacing(CEditModel& model, int g) {
  const int ch = GroupChannel(model.store, g);
  return ch < 0 ? 0 : cf::SpacingCode(model.store.channels[ch]);
}

std::string NamedChannelRxText(CEditModel& model, int g) {
  const int ch = GroupChannel(model.store, g);
  return ch < 0 ? std::string() : FrequencyCellText(model.store.channels[ch].rxFreq);
}

std::string NamedChannelTxText(CEditModel& model, int g) {
  const int ch = GroupChannel(model.store, g);
  return ch < 0 ? std::string() : FrequencyCellText(model.store.channels[ch].txFreq);
}

std::string RxCodePrintText(CEditModel& model, int g) {
  return CodePrintText(kRxToneType.Get(model, g), kDecodeCode.Get(model, g));
}

std::string TxCodePrintText(CEditModel& model, int g) {
  return CodePrintText(kTxToneType.Get(model, g), kEncodeCode.Get(model, g));
}

std::string PagingPrintText(CEditModel& model, int g) {
  switch (SignalingFunction(model, g)) {
    case 0:
      return {};
    case 1:
      return std::string(kPagingDigitList.PrintText(kSignalingNo.Get(model, g)));
    case 2:
      // "O" appears only where this group's own list offers code 2; otherwise the group prints as
      // signalling.
      return SignalingFunctionList(model, g).Find(2) >= 0 ? "O" : "S";
    default:
      return "S";
  }
}

const ChoiceList* ToneCodeList(std::uint32_t type) {
  if (type == 0) return nullptr;
  // Types 2, 3 and any larger value all open the DCS list.
  return type == 1 ? &CtcssCodeList() : &DcsCodeList();
}

}  // namespace grp
