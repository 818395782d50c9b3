/*
 * Moves the option, DTMF, key-assignment, flag, message and identity sections between the model
 * and fixed bytes of the memory image. Each section has a Reset that sets fresh-start defaults and
 * an UnpackFromImage that reads its bytes. Some sections also have a pack step that writes the
 * bytes back, keeping the bits of shared bytes 202 and 208 that belong to other fields.
 * CKeyAssignSection::CheckAndPack may stop a pack through the host before writing anything,
 * returning 0. CMessageSection's unpack reads the global section's band flag, so it matches the
 * new image only when the global section is unpacked first.
 */
#include "model/sections.h"

#include <cstring>

#include "model/conversions.h"
#include "model/edit_model.h"

// ---- Group index -----------------------------------------------------------------

int GlobalGroupIndex(const std::uint8_t* zoneGroupCounts, int zoneNumber, int groupNumber) {
  // The global index adds the counts of the zones before this one. Example: zone 3, group 2, with
  // counts 5 and 4 for zones 1 and 2, gives 2 + 5 + 4 = 11. Group 255, or a zone number of 0 or
  // less, gives 255.
  if (groupNumber == 255 || zoneNumber <= 0) return 255;
  int index = groupNumber;
  // Zone numbers are 1-based, so zone 1 adds nothing. The sum stops at the 32nd count however
  // large zoneNumber is.
  for (int z = 0; z <= zoneNumber - 2 && z < kZoneCount; ++z) index += zoneGroupCounts[z];
  return index;
}

// ---- CMiscOptionSection -------------------------------------------------------------

void CMiscOptionSection::Reset() {
  // Only these four fields get defaults; the home zone, the home group and the other flags keep
  // what they held.
  flag182Bit4 = 1;
  byte184 = 10;
  byte187 = 10;
  mode208 = 0;
}

void CMiscOptionSection::UnpackFromImage(const std::uint8_t* image) {
  const std::uint8_t zone = image[141];
  // 255 means no home zone, stored as 0. Otherwise the low five bits give the zone index plus one:
  // 0x23 gives 4.
  homeZoneNumber = zone == 255 ? 0 : (zone & 0x1Fu) + 1;
  // The counts come from the image being unpacked: the store still holds the
  // previous model's counts at this point of the unpack.
  homeGroupIndex = std::uint32_t(GlobalGroupIndex(image + 44, int(homeZoneNumber), image[140]));
  flag182Bit5 = (image[182] >> 5) & 1;
  flag182Bit4 = (image[182] >> 4) & 1;
  byte184 = image[184];
  byte187 = image[187];
  // These are bits 3 and 4 of byte 208; its bits 0..2 are the key section's option bits.
  mode208 = (image[208] >> 3) & 3;
}

// ---- CDtmfSettings --------------------------------------------------------------------

void CDtmfSettings::Reset() {
  pauseByte = 0xAD;
  pagingByte = 0x42;
  std::memset(aniCode, 0, sizeof aniCode);
  std::memset(aniCodePttOff, 0, sizeof aniCodePttOff);
  std::memset(dialMemory, 0, sizeof dialMemory);
  for (int r = 0; r < kDialCount; ++r) {
    // Each tag starts as "DIAL" followed by blanks, then its character 7 becomes '1' + r (r = 2
    // gives "DIAL   3"), or '0' for the individual dial zero.
    std::memcpy(dialTag[r], "DIAL    ", kDialBytes + 1);
    dialTag[r][7] = char(r == kIndividualDialZero ? '0' : '1' + r);
    // 0x0FFF leaves bit 13 clear, so AnyPagingDecoding is false after a reset.
    pagingCode[r] = 0x0FFF;
  }
}

// The DTMF bytes start at 384: the pause and paging bytes, then the two ANI codes. For each dial r
// come its memory at 402, its tag at 482 and its big-endian paging code at 562 + 2r.
void CDtmfSettings::UnpackFromImage(const std::uint8_t* image) {
  pauseByte = image[384];
  pagingByte = image[385];
  std::memcpy(aniCode, image + 386, kDialBytes);
  std::memcpy(aniCodePttOff, image + 394, kDialBytes);
  for (int r = 0; r < kDialCount; ++r) {
    std::memcpy(dialMemory[r], image + 402 + kDialBytes * r, kDialBytes);
    // The tag is copied as stored, trailing blanks included, then terminated.
    GetText(image + 482 + kDialBytes * r, dialTag[r], kDialBytes);
    pagingCode[r] = GetBE16(image + 562 + 2 * r);
  }
}

int CDtmfSettings::PackToImage(std::uint8_t* image) {
  // Answer Back always goes out off and Auto Reset on.
  pagingByte = std::uint8_t((pagingByte & 0x3F) | 0x40);
  // pagingByte was rewritten in the member, so the model keeps the forced bits after the pack, not
  // only the image.
  image[384] = pauseByte;
  image[385] = pagingByte;
  std::memcpy(image + 386, aniCode, kDialBytes);
  std::memcpy(image + 394, aniCodePttOff, kDialBytes);
  for (int r = 0; r < kDialCount; ++r) {
    std::memcpy(image + 402 + kDialBytes * r, dialMemory[r], kDialBytes);
    // SetText pads a shorter tag with blanks, so unpacking it again returns those blanks.
    SetText(image + 482 + kDialBytes * r, dialTag[r], kDialBytes);
    SetBE16(image + 562 + 2 * r, pagingCode[r]);
  }
  return 1;
}

const std::uint8_t* CDtmfSettings::DialMemory(int r) const {
  // An r out of range gives null, which DialMemoryLength turns into 0.
  return (r >= 0 && r < kDialCount) ? dialMemory[r] : nullptr;
}

int CDtmfSettings::DialMemoryLength(int r) const {
  const std::uint8_t* s = DialMemory(r);
  return s ? DialLength(s) : 0;
}

bool CDtmfSettings::AnyPagingDecoding() const {
  // Bit 13 of any dial's paging code is enough.
  for (std::uint16_t w : pagingCode)
    if (w & 0x2000) return true;
  return false;
}

// ---- CKeyAssignSection ----------------------------------------------------------------

void CKeyAssignSection::Reset() {
  // Code 0 marks an empty slot, which RebuildPresenceMap skips.
  static const std::uint8_t kDefaults[kSlotCount] = {0, 1, 11, 10, 0, 13, 12, 0, 0, 0, 0, 0, 0};
  std::memcpy(keyFunctionCodes, kDefaults, kSlotCount);
  std::memset(optionCodes, 0, sizeof optionCodes);
  optionBits[0] = 1;
  optionBits[1] = 0;
  optionBits[2] = 0;
  // The cached map must follow every change of the codes, or IsFunctionAssigned answers from stale
  // data.
  RebuildPresenceMap();
}

void CKeyAssignSection::UnpackFromImage(const std::uint8_t* image) {
  // Each pair of slots sits in the image with its bytes swapped: slot k comes from byte 188 + k +
  // 1, and slot k + 1 from byte 188 + k. For example, slots 0 and 1 come from bytes 189 and 188.
  for (int k = 0; k < kPageSlotCount; k += 2) {
    keyFunctionCodes[k] = image[188 + k + 1];
    keyFunctionCodes[k + 1] = image[188 + k];
  }
  keyFunctionCodes[12] = image[201];
  // Option codes are nibbles: the high and low halves of byte 203 give codes 0 and 1, and the high
  // nibble of byte 202 gives code 2.
  optionCodes[0] = image[203] >> 4;
  optionCodes[1] = image[203] & 0x0F;
  optionCodes[2] = image[202] >> 4;
  for (int b = 0; b < 3; ++b) optionBits[b] = (image[208] >> b) & 1;
  RebuildPresenceMap();
}

int CKeyAssignSection::CheckAndPack(std::uint8_t* image) {
  // With production type 11, an assigned Phone Interconnect needs a non-empty Individual Dial #0.
  // Either the host refuses and nothing is written, or it lets the pack go on.
  if (IsProductionType11(Model().store.ProductionType()) && HasFunction(kPhoneInterconnect) &&
      Model().dtmf.DialMemoryLength(CDtmfSettings::kIndividualDialZero) == 0) {
    if (Host().RefusePack("Please set up the Individual Dial memory #0 or disable the Phone Interconnect function."))
      return 0;
  }
  for (int k = 0; k < kPageSlotCount; k += 2) {
    image[188 + k + 1] = keyFunctionCodes[k];
    image[188 + k] = keyFunctionCodes[k + 1];
  }
  image[201] = keyFunctionCodes[12];
  // Byte 202 keeps its low nibble and byte 208 keeps its bits 3..7, which other fields own.
  image[202] = std::uint8_t((image[202] & 0x0F) | ((optionCodes[2] & 0x0F) << 4));
  image[203] = std::uint8_t(((optionCodes[0] & 0x0F) << 4) | (optionCodes[1] & 0x0F));
  image[208] = std::uint8_t((image[208] & 0xF8) | (optionBits[0] & 1) | ((optionBits[1] & 1) << 1) |
                            ((optionBits[2] & 1) << 2));
  return 1;
}

bool CKeyAssignSection::HasFunction(int code) const {
  for (std::uint8_t c : keyFunctionCodes)
    if (c == code) return true;
  return false;
}

bool CKeyAssignSection::IsFunctionAssigned(int code) const {
  // This reads the cached map, not the slots, so it is false for code 0 and for codes of
  // kCodeCount or more.
  return code > 0 && code < kCodeCount && m_keyFunctionAssigned[code] != 0;
}

void CKeyAssignSection::UpdatePresence(int code) {
  // Recomputes one code's entry from all the slots, so a code still held by another slot stays
  // marked when one slot drops it.
  if (code > 0 && code < kCodeCount) m_keyFunctionAssigned[code] = HasFunction(code) ? 1 : 0;
}

void CKeyAssignSection::RebuildPresenceMap() {
  // Clearing first drops any code that no slot holds any longer.
  std::memset(m_keyFunctionAssigned, 0, sizeof m_keyFunctionAssigned);
  for (std::uint8_t c : keyFunctionCodes)
    if (c != 0) m_keyFunctionAssigned[c] = 1;
}

// ---- CFlagSection and CMessageSection ----------------------------------------------------

void CFlagSection::Reset() { flag207Bit7 = 1; }

// Bit 7 of byte 207.
void CFlagSection::UnpackFromImage(const std::uint8_t* image) { flag207Bit7 = image[207] >> 7; }

void CMessageSection::Reset() {
  flag186Bit3 = 1;
  flag209Bit4 = 0;
  otherBytes[0] = 1;
  otherBytes[1] = 0;
  otherBytes[2] = 10;
  std::memcpy(messageText, "SELFTEST", sizeof messageText);
}

void CMessageSection::UnpackFromImage(const std::uint8_t* image) {
  // No image byte holds the default split: it is the band's, as a model reset
  // for the band holds it, whatever the data before were.
  defaultSplit = BandDefaultSplit(Model().global.bandFlag);
  flag182Bit6 = (image[182] >> 6) & 1;
  flag186Bit3 = (image[186] >> 3) & 1;
  flag205Bit1 = (image[205] >> 1) & 1;
  flag209Bit4 = (image[209] >> 4) & 1;
  // The eight message characters at byte 768 are copied and terminated.
  GetText(image + 768, messageText, 8);
}

// ---- CRadioIdentity ---------------------------------------------------------------------

void CRadioIdentity::DecodeSerial(const std::uint8_t* bytes, char* out) {
  // The first nibble is a dial character code and the second a letter from 'B' (0 gives 'B', 15
  // gives 'Q'). The other six nibbles become hex digits, making eight characters in all.
  out[0] = DialCharOfCode(bytes[0] >> 4);
  out[1] = char('B' + (bytes[0] & 0x0F));
  for (int i = 1; i < 4; ++i) {
    out[2 * i] = NibbleToHexChar(bytes[i] >> 4);
    out[2 * i + 1] = NibbleToHexChar(bytes[i] & 0x0F);
  }
  out[8] = '\0';
}

bool CRadioIdentity::EncodeSerial(const char* text, std::uint8_t* bytes) {
  // Accepts exactly eight characters, and writes `bytes` only when every one is valid, so a
  // refused text leaves them unchanged.
  if (!text) return false;
  int nibble[8];
  for (int i = 0; i < 8; ++i) {
    const char c = text[i];
    if (c == '\0') return false;
    if (i == 0)
      nibble[i] = c >= 'a' && c <= 'z' ? -1 : DialCodeOfChar(c);  // upper case only
    else if (i == 1)
      nibble[i] = (c >= 'B' && c <= 'Q') ? c - 'B' : -1;
    else
      nibble[i] = ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')) ? HexCharToValue(c) : -1;
    // The encode stops at a first character that is lower case or has a negative dial code, a
    // second outside 'B'..'Q', or a later one that is not 0..9 or upper-case A..F.
    if (nibble[i] < 0) return false;
  }
  // A ninth character refuses the text.
  if (text[8] != '\0') return false;
  // Nibbles pair up high first: third and fourth characters '1' and 'A' give byte 0x1A.
  for (int i = 0; i < 4; ++i) bytes[i] = std::uint8_t((nibble[2 * i] << 4) | nibble[2 * i + 1]);
  return true;
}

bool CRadioIdentity::SetSerialText(const std::string& text) {
  std::uint8_t bytes[4];
  // The encode only checks the text; the characters themselves are stored, and the bytes are built
  // again at pack time.
  if (!EncodeSerial(text.c_str(), bytes)) return false;
  std::memcpy(serial, text.c_str(), sizeof serial);
  return true;
}

void CRadioIdentity::UnpackFromImage(const std::uint8_t* image, const std::uint8_t* tail) {
  // Byte 1 then byte 0 are read as hex: 0x23 at byte 0 and 0x01 at byte 1 give "01.23".
  version[0] = NibbleToHexChar(image[1] >> 4);
  version[1] = NibbleToHexChar(image[1] & 0x0F);
  version[2] = '.';
  version[3] = NibbleToHexChar(image[0] >> 4);
  version[4] = NibbleToHexChar(image[0] & 0x0F);
  version[5] = '\0';

  // The serial lies in the adjustment tail, not in the main image.
  const std::uint8_t* s = tail + kSerialOffset;
  DecodeSerial(s, serial);
  // The ESN words read serial bytes as decimal digit pairs: s[1] = 0x42 gives 42, and s[2] = 0x12
  // with s[3] = 0x34 gives 1234.
  esnWord1 = std::uint32_t((s[1] >> 4) * 10 + (s[1] & 0x0F));
  esnWord2 = std::uint32_t((s[2] >> 4) * 1000 + (s[2] & 0x0F) * 100 + (s[3] >> 4) * 10 + (s[3] & 0x0F));
}

void CRadioIdentity::PackToImage(std::uint8_t* image, std::uint8_t* area) {
  std::uint8_t bytes[4];
  // A serial text that does not encode leaves the area's four bytes as they were.
  if (EncodeSerial(serial, bytes)) std::memcpy(area + kSerialOffset, bytes, 4);
}
