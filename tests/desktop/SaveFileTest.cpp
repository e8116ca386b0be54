/*
 * Checks that a save file keeps a whole record through refused writes and sudden kills, and that
 * its copies get names of their own. What would harm the test process itself, such as a file size
 * limit, another user or a kill, happens in a child process, while the parent inspects the folder
 * they share.
 */
#include <csignal>
#include <thread>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "desktop/AtomicSaveFile.h"
#include "desktop/Files.h"
#include "playthrough/fixture/TemporaryFolder.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

struct SaveFileTest : testing::Test {
  playthrough::TemporaryFolder temporary;
  // None of these levels exists yet, so the save file has to make them itself.
  fs::path folder = temporary.path() / "not/yet/there";
  AtomicSaveFile file{folder};

  std::string contents() { return std::get<std::string>(file.read()); }
  auto fileCount() { return std::distance(fs::directory_iterator(folder), {}); }

  /// In a process of its own, after `hinder`, neither a write nor a copy succeeds or does harm.
  void expectRefusals(const std::function<void()>& hinder) {
    // The exit code is 0 only if both calls return false. Limits and user changes made by `hinder`
    // end with the child.
    EXPECT_EXIT((hinder(), _exit(file.write(std::string(100, 'n')) || file.keepCopy())),
                testing::ExitedWithCode(0), "");
    EXPECT_EQ(contents(), "the old record");
    // A count of one shows that neither a copy nor a half-written file stayed behind.
    EXPECT_EQ(fileCount(), 1);
  }
};

TEST_F(SaveFileTest, KeepsEachCopyUnderANameOfItsOwn) {
  EXPECT_TRUE(std::holds_alternative<engine::SaveFile::Missing>(file.read()));
  // Having nothing to copy counts as success and uses up no number, as the first real copy is
  // still kept-1.
  EXPECT_TRUE(file.keepCopy());
  for (const char* record : {"first", "second"}) {
    ASSERT_TRUE(file.write(record));
    ASSERT_TRUE(file.keepCopy());
  }
  ASSERT_TRUE(file.write("third"));

  EXPECT_EQ(contents(), "third");
  EXPECT_EQ(readFile(folder / "save.json.kept-1"), "first");
  EXPECT_EQ(readFile(folder / "save.json.kept-2"), "second");
  EXPECT_EQ(fileCount(), 3);
}

TEST_F(SaveFileTest, WhatCannotBeReadIsNotMissing) {
  fs::create_directories(file.path());
  EXPECT_TRUE(std::holds_alternative<engine::SaveFile::Unreadable>(file.read()));
  EXPECT_FALSE(file.keepCopy());
}

TEST_F(SaveFileTest, AFullDiskLeavesTheRecordAsItWas) {
  ASSERT_TRUE(file.write("the old record"));
  expectRefusals([] {
    // The signal would kill the process by default; ignored, it leaves the write to fail with an
    // error.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit fourBytes{4, 4};
    setrlimit(RLIMIT_FSIZE, &fourBytes);
  });
}

TEST_F(SaveFileTest, AReadOnlyFolderLeavesTheRecordAsItWas) {
  ASSERT_TRUE(file.write("the old record"));
  fs::permissions(folder, fs::perms(0555));
  expectRefusals([] {
    constexpr uid_t nobody = 65534;  // Permissions do not hold for root.
    if (geteuid() == 0 && setuid(nobody) != 0) _exit(2);
  });
  fs::permissions(folder, fs::perms::owner_all);
}

TEST_F(SaveFileTest, AProcessKilledWhileSavingLeavesAWholeRecord) {
  const std::string one(200'000, '1');
  const std::string other(100'000, '2');
  ASSERT_TRUE(file.write(one));

  for (int round = 0; round < 1000; ++round) {
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    // Only the child enters this loop, and it leaves it only by a failed save or the kill.
    while (saver == 0) {
      if (!file.write(other) || !file.write(one)) _exit(1);
    }
    // Delays from 0 to 5850 microseconds spread the kills over different moments of a save.
    std::this_thread::sleep_for(std::chrono::microseconds(150 * (round % 40)));
    kill(saver, SIGKILL);
    int status = 0;
    waitpid(saver, &status, 0);

    ASSERT_TRUE(WIFSIGNALED(status)) << "a save failed after an earlier kill";
    ASSERT_TRUE(contents() == one || contents() == other);
  }
  // Besides the record, at most one leftover may remain, however many saves were cut off.
  EXPECT_LE(fileCount(), 2);
}

}  // namespace
}  // namespace desktop
