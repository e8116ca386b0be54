/*
 * Checks that records survive in a save file and that unreadable content is not lost. A new
 * Storage for each call makes the values pass through the file.
 */
#include "engine/host/Storage.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

TEST(Storage, KeepsRecordsSideBySide) {
  support::FakeSaveFile file;
  EXPECT_EQ(Storage(file).get("a", "fallback").result(), "fallback");
  Storage(file).set("a", 1);
  Storage(file).set("b", 2);
  EXPECT_EQ(Storage(file).get("a", nullptr).result(), 1);
}

TEST(Storage, NeverOverwritesWhatItCannotUnderstandWithoutKeepingACopy) {
  // Well-formed but nested 100,000 deep, enough to exhaust the stack of a parser that calls itself
  // for each level.
  const std::string abyss = "{\"a\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
  for (const std::string& bytes : {std::string("{\"a\":"), std::string("[]"), abyss}) {
    support::FakeSaveFile file;
    file.bytes = bytes;
    file.canCopy = false;
    Storage storage(file);
    EXPECT_TRUE(storage.get("a", nullptr).hasFailed());
    // With no copy possible, set has to fail and leave the bytes alone; once copying works, it
    // succeeds after keeping exactly one copy.
    EXPECT_TRUE(storage.set("a", 1).hasFailed());
    EXPECT_TRUE(file.bytes == bytes);

    file.canCopy = true;
    EXPECT_TRUE(storage.set("a", 1).hasSucceeded());
    EXPECT_TRUE(file.copies == std::vector{bytes});
  }
}

}  // namespace
}  // namespace engine
