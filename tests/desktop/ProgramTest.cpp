/*
 * Runs the built programs with bad arguments and checks their exit codes and error lines, then
 * tests LocalPage directly. The page stands in for a web host: it hands out variables, opens help
 * pages and writes screen views to a log.
 */
#include <cstdlib>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include "desktop/Files.h"
#include "desktop/Options.h"
#include "playthrough/fixture/TemporaryFolder.h"

namespace desktop {
namespace {

using testing::HasSubstr;

TEST(ProgramTest, BadInputGivesOneClearLineAndAFailure) {
  const playthrough::TemporaryFolder folder;
  const auto errors = folder.path() / "errors";
  const std::pair<std::string, std::string> cases[] = {
      {"--louder", "--louder"},
      {"--help --louder", "--louder"},
      {"--version --louder", "--louder"},
      {"--host-var game", "NAME=VALUE"},
      {"--assets /no/such/folder", "no assets folder at /no/such/folder"},
      // An empty name would otherwise stand for the player's own folder.
      {"--data-dir ''", "--data-dir"},
  };
  for (const char* program : {WHEELO_PROGRAM, WHEELO_DRIVER}) {
    for (const auto& [arguments, complaint] : cases) {
      // The arguments stay unquoted so that the shell splits them and turns '' into an empty
      // argument. Input comes from /dev/null, so a program that wrongly accepts them does not wait
      // for commands.
      const std::string command =
          "'" + std::string(program) + "' " + arguments + " </dev/null 2>" + errors.string();
      const int status = std::system(command.c_str());
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << program << ' ' << arguments;
      EXPECT_THAT(readFile(errors), HasSubstr(complaint));
      EXPECT_EQ(std::ranges::count(readFile(errors), '\n'), 1) << program << ' ' << arguments;
    }
  }
}

TEST(ProgramTest, ItDoesNotRunUnseenWithoutADisplay) {
  if (std::filesystem::exists("/dev/dri")) GTEST_SKIP() << "it could take over the console";
  // The call replaces the child process that EXPECT_EXIT starts, not the test itself. The array
  // holds one null pointer, an empty environment, so no variable can point the program to a
  // display.
  EXPECT_EXIT(execle(WHEELO_PROGRAM, "wheelo-rally", nullptr, std::array<char*, 1>{}.data()),
              testing::ExitedWithCode(1), "^wheelo-rally: no display[^\n]*\n$");
}

TEST(PageTest, GivesTheVariablesOfTheCommandLine) {
  const std::array line{"wheelo-rally", "--host-var", "game=1", "--host-var",
                        "sum=1=1",      "--host-var", "game=2"};
  LocalPage page({.variables = parseGameOptions(line.size(), line.data()).value().variables});
  // The later "game" replaces the earlier one, and only the first equals sign splits, so "sum=1=1"
  // gives the value "1=1".
  EXPECT_EQ(page.call("getKitVars", {}).dump(), R"({"game":"2","sum":"1=1"})");
  EXPECT_TRUE(page.call("other", {}).is_null());
  EXPECT_FALSE(page.supportsAnalytics());
}

TEST(PageTest, OpensOnlyPagesBesideTheAssetsAndAppendsToTheLog) {
  const playthrough::TemporaryFolder folder;
  const auto help = folder.write("assets/help.html", "");
  const auto log = folder.write("log", "earlier\n");
  std::vector<std::filesystem::path> shown;
  LocalPage page({.assets = help.parent_path(), .analyticsLog = log, .show = [&](const auto& file) {
                    shown.push_back(file);
                  }});

  // Only the first address names a page in the assets folder. The others lead out of it, give an
  // absolute path, name a web page or are empty, and must not be shown.
  for (const char* address : {"help.html", "../log", log.c_str(), "https://example.org", ""}) {
    page.open(address);
  }
  page.sendScreenView("WR-1", "race");

  EXPECT_THAT(shown, testing::ElementsAre(help));
  EXPECT_EQ(readFile(log), "earlier\n{\"id\":\"WR-1\",\"screen\":\"race\"}\n");
}

}  // namespace
}  // namespace desktop
