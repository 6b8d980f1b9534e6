// The batch the page's JavaScript applies: its exact words, names defined once for the
// life of the encoder, and a decoder that refuses malformed batches.
#include "app/ui/edit_batch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/ui/dom_model.h"
#include "tests/ui/edit_recorder.h"

namespace velmora {
namespace {

std::vector<std::uint32_t> words(const BatchEncoder& batch) {
  return {batch.words().begin(), batch.words().end()};
}

TEST(EditBatch, WordsAndBytesOfABatch) {
  BatchEncoder batch;
  batch.createElement(2, Namespace::svg, "circle");
  batch.setAttribute(2, "r", "4");
  batch.createText(3, "Hé");
  batch.appendChild(1, 2);
  const std::vector<std::uint32_t> first{
      1, 0, 0, 6,     // DEFINE_NAME 0 = bytes 0…5 "circle"
      2, 2, 0, 1,     // CREATE_ELEMENT node 2, name 0, SVG
      1, 1, 6, 1,     // DEFINE_NAME 1 = "r"
      4, 2, 1, 7, 1,  // SET_ATTRIBUTE node 2, name 1, "4"
      3, 3, 8, 3,     // CREATE_TEXT node 3, "Hé" (3 bytes of UTF-8)
      9, 1, 2,        // APPEND_CHILD parent 1, child 2
  };
  EXPECT_EQ(words(batch), first);
  EXPECT_EQ(batch.bytes(), "circler4Hé");

  batch.clear();
  batch.setAttribute(2, "r", "5");
  batch.setHandlers(2, eventBit(EventKind::pointerDown) | eventBit(EventKind::keyUp));
  batch.insertBefore(1, 3, 2);
  batch.remove(3);
  const std::vector<std::uint32_t> second{
      4, 2, 1, 0, 1,     // SET_ATTRIBUTE: the name "r" is still 1
      12, 2, 0b100001,   // SET_HANDLERS: pointerdown and keyup
      10, 1, 3, 2,       // INSERT_BEFORE parent 1, child 3, before 2
      11, 3,             // REMOVE node 3
  };
  EXPECT_EQ(words(batch), second);
}

TEST(EditBatch, TheDecoderReplaysWhatTheEncoderWrote) {
  BatchEncoder batch;
  batch.createElement(2, Namespace::html, "div");
  batch.setStyle(2, "gap", "8px");
  batch.appendChild(1, 2);
  BatchDecoder decoder;
  EditRecorder recorder;
  ASSERT_TRUE(decoder.apply(batch.words(), batch.bytes(), recorder));
  EXPECT_EQ(recorder.text(), "create 2 div\nstyle 2 gap:8px\nappend 1 2");
}

TEST(EditBatch, MalformedBatchesAreRefused) {
  const std::vector<std::pair<const char*, std::vector<std::uint32_t>>> cases{
      {"an unknown opcode", {99, 2}},
      {"a missing operand", {11}},
      {"a text past the buffer", {3, 2, 0, 50}},
      {"a name never defined", {2, 2, 7, 0}},
      {"a name defined out of order", {1, 5, 0, 1}},
      {"a namespace that does not exist", {1, 0, 0, 1, 2, 2, 0, 7}},
  };
  for (const auto& [problem, words] : cases) {
    BatchDecoder decoder;
    EditRecorder recorder;
    EXPECT_FALSE(decoder.apply(words, "abc", recorder)) << problem;
  }
}

}  // namespace
}  // namespace velmora
