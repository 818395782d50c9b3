// Who takes a radio's alignment from whom. Its tuning tables (and, for a send,
// its identity) live in three places: the radio, the image's tail (what a data
// file keeps and the memory editor shows) and the model (what the pages show and
// a pack writes). Each kind of read and send moves them one way only, as its row
// here says; the read, the send and their commit ask this table and nothing else.
#pragma once

#include "link/transfer_ui.h"

enum class TransferKind {
  kWordRead,
  kBlockPushRead,
  kEditorRead,  // the memory editor's read, in word mode and block push
  kModeMRead,   // "-m", word mode
  kWordSend,
  kModeMSend,  // "-m", word mode
  kBlockPushSend,
  kEditorSend,  // the memory editor's send, in word mode and block push
};

struct TransferRule {
  TransferKind kind;
  // A read: the model takes the tables of the tail. A send: before it packs,
  // the model takes the radio's tables (unless its adjustment block carries
  // FF FF 59 63 at bytes 123..126) and its identity.
  bool modelTakesRadio;
  // A send packs the model into the image it sends; a refused check ends it.
  bool packsModel;
  // Once the transfer is complete, the tail holds the adjustment data as they
  // came from the radio (a block-push radio's last block, a word-mode radio's
  // three blocks) ...
  bool tailTakesRadio;
  // ... but for its tuning part, which is the model's tables.
  bool tailTakesModelTables;
};

// One row per kind. Whatever the row, the model's identity comes from the
// tail after a read, and a "-s" stamp puts the serial number it wrote into the
// model and the tail as well as the radio.
inline constexpr TransferRule kTransferRules[] = {
    // kind, modelTakesRadio, packsModel, tailTakesRadio, tailTakesModelTables
    {TransferKind::kWordRead, false, false, true, true},
    {TransferKind::kBlockPushRead, true, false, true, false},
    {TransferKind::kEditorRead, true, false, true, false},
    {TransferKind::kModeMRead, true, false, true, false},
    {TransferKind::kWordSend, true, true, true, true},
    {TransferKind::kModeMSend, false, true, false, false},
    {TransferKind::kBlockPushSend, false, true, false, false},
    {TransferKind::kEditorSend, false, false, false, false},
};

// The kind of a read (send false) or send with these settings. The memory
// editor's transfers come first: its send writes the image as the editor left
// it, in any mode.
constexpr TransferKind TransferKindOf(const TransferSettings& settings, bool send) {
  if (settings.romEditorTransfer) return send ? TransferKind::kEditorSend : TransferKind::kEditorRead;
  if (settings.blockPushMode) return send ? TransferKind::kBlockPushSend : TransferKind::kBlockPushRead;
  if (settings.modeM) return send ? TransferKind::kModeMSend : TransferKind::kModeMRead;
  return send ? TransferKind::kWordSend : TransferKind::kWordRead;
}

constexpr const TransferRule& TransferRuleOf(const TransferSettings& settings, bool send) {
  const TransferKind kind = TransferKindOf(settings, send);
  for (const TransferRule& rule : kTransferRules)
    if (rule.kind == kind) return rule;
  return kTransferRules[0];
}
