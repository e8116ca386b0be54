// Copies of the game that run at once on one data folder, as two logins or a double click make
// them. Each copy is a process of its own, and every badge that any of them wins must be stored.
#include <array>
#include <cstdio>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include "desktop/AtomicSaveFile.h"
#include "drive/Driver.h"
#include "playthrough/fixture/TemporaryFolder.h"
#include "tumblewick/Controller.h"
#include "tumblewick/GameManager.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using tumblewick::DifficultyLevel;
using tumblewick::Games;

tumblewick::GamesScore storedIn(const fs::path& folder) {
  const auto contents = AtomicSaveFile(folder).read();
  const Json records = Json::parse(std::get<std::string>(contents));
  return tumblewick::GamesScore::fromRecord(records.at("WheeloRallyArcade")).value();
}

/// Makes processes that can wait at a gate, so that they all set off in the same moment.
class Starter {
 public:
  Starter() {
    if (pipe(_gate.data()) != 0) throw std::runtime_error("no pipe");
  }

  /// The child runs `work` and ends with the code that it gives.
  void fork(const std::function<int()>& work) {
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("no fork");
    if (child == 0) {
      close(_gate[1]);
      try {
        _exit(work());
      } catch (const std::exception&) {
        _exit(3);  // Not on into the tests that follow.
      }
    }
    _children.push_back(child);
  }

  /// In a child: until the gate opens.
  void pass() const {
    char ignored = 0;
    if (read(_gate[0], &ignored, 1) < 0) _exit(2);
  }

  /// Opens the gate, and gives how many children failed.
  int openAndWait() {
    close(_gate[0]);
    close(_gate[1]);
    int failures = 0;
    for (const pid_t child : _children) {
      int status = 0;
      waitpid(child, &status, 0);
      if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failures;
    }
    return failures;
  }

 private:
  std::array<int, 2> _gate{};
  std::vector<pid_t> _children;
};

/// Lays open how a game stores its badge.
struct Winner : tumblewick::GameManager {
  using GameManager::awardBadge;
};

TEST(CopiesTest, ManySavingAtOnceLoseNoBadge) {
  constexpr int copies = 12;
  constexpr int badgesEach = 10;
  const playthrough::TemporaryFolder folder;

  Starter starter;
  for (int copy = 0; copy < copies; ++copy) {
    starter.fork([&] {
      drive::DriverOptions options;
      options.dataFolder = folder.path();
      drive::Driver driver(options);
      driver.step(3);  // The badge record has been read.
      starter.pass();
      for (int badge = 0; badge < badgesEach; ++badge) {
        const auto level = static_cast<DifficultyLevel>(badge % 3);
        if (!Winner::awardBadge(Games::VidadavUdirad, level).hasSucceeded()) return 1;
        driver.step();
      }
      return 0;
    });
  }
  ASSERT_EQ(starter.openAndWait(), 0);

  const tumblewick::GameScore airport = storedIn(folder.path()).vidadavUdiradScore;
  EXPECT_EQ(airport.nbBadges, copies * badgesEach);
  EXPECT_EQ(airport.nbBadgesEasy, copies * 4);
  EXPECT_EQ(airport.nbBadgesMedium, copies * 3);
  EXPECT_EQ(airport.nbBadgesHard, copies * 3);
}

/// A wheelo-drive process, spoken to through its standard input and output.
class DriveProcess {
 public:
  explicit DriveProcess(const fs::path& dataFolder) {
    std::array<int, 2> commands{};
    std::array<int, 2> answers{};
    if (pipe(commands.data()) != 0 || pipe(answers.data()) != 0) throw std::runtime_error("pipe");
    _pid = ::fork();
    if (_pid == 0) {
      dup2(commands[0], STDIN_FILENO);
      dup2(answers[1], STDOUT_FILENO);
      for (const int end : {commands[0], commands[1], answers[0], answers[1]}) close(end);
      execl(WHEELO_DRIVER, "wheelo-drive", "--data-dir", dataFolder.c_str(), nullptr);
      _exit(127);
    }
    close(commands[0]);
    close(answers[1]);
    _in = fdopen(commands[1], "w");
    _out = fdopen(answers[0], "r");
  }
  ~DriveProcess() {
    fclose(_in);
    fclose(_out);
    int status = 0;
    waitpid(_pid, &status, 0);
  }
  DriveProcess(const DriveProcess&) = delete;
  DriveProcess& operator=(const DriveProcess&) = delete;

  Json ask(const std::string& command) {
    std::fputs((command + '\n').c_str(), _in);
    std::fflush(_in);
    char* line = nullptr;
    std::size_t size = 0;
    const bool hasAnswered = getline(&line, &size, _out) > 0;
    const std::string answer = hasAnswered ? line : "";
    std::free(line);
    if (!hasAnswered) throw std::runtime_error("wheelo-drive gave no answer to " + command);
    Json parsed = Json::parse(answer);
    for (const std::string message : parsed["messages"]) messages.push_back(message);
    return parsed;
  }

  /// Those of every answer, oldest first, until the caller clears them.
  std::vector<std::string> messages;

 private:
  pid_t _pid = -1;
  FILE* _in = nullptr;
  FILE* _out = nullptr;
};

/// A player of the race who sees only what the driver answers: the scenes, the messages that
/// call for an arrow, and the boxes of what can be pressed.
class RemoteRacer {
 public:
  explicit RemoteRacer(DriveProcess& drive) : _drive(drive) {}

  /// Gives how many of them won a badge.
  int race(int times) {
    constexpr int framesATurn = 6;
    constexpr int turnsASecond = 60 / framesATurn;
    constexpr int longestRaceSeconds = 180;
    constexpr std::string_view call = "await";
    int badges = 0;
    for (int turn = 0, races = 0; races < times && turn < times * longestRaceSeconds * turnsASecond;
         ++turn) {
      const Json answer = _drive.ask("step " + std::to_string(framesATurn));
      for (const std::string& message : std::exchange(_drive.messages, {})) {
        if (message.starts_with(call)) _awaited = "arrow" + message.substr(call.size());
      }
      const std::string top = answer["scenes"].empty() ? "" : answer["scenes"].back();
      if (top == "ziruraDada") {
        _hasRaced = true;
        if (!_awaited.empty() && tap(_awaited)) _awaited.clear();
      } else if (top.starts_with("successModal") || top == "failModal") {
        if (_hasRaced) {
          ++races;
          badges += top == "successModal" ? 1 : 0;
          _hasRaced = false;
        }
        tap("again");
      } else {
        tap(buttonOn(top));
      }
    }
    return badges;
  }

 private:
  static std::string buttonOn(std::string_view scene) {
    constexpr std::array<std::pair<std::string_view, std::string_view>, 6> ways{{
        {"MenuScene", "raceCard"},
        {"ziruraDadaLoader", "play"},
        {"wheeloSelection", "Minka"},
        {"difficultySelection", "Easy"},
        {"helpModal1", "play"},
        {"nextModal", "again"},
    }};
    for (const auto& [on, button] : ways) {
      if (on == scene) return std::string(button);
    }
    return {};
  }

  /// Taps the frontmost that can be pressed, in the middle of its box.
  bool tap(const std::string& name) {
    if (name.empty()) return false;
    const Json objects = _drive.ask("tree")["objects"];
    for (auto object = objects.rbegin(); object != objects.rend(); ++object) {
      if ((*object)["name"] != name || !(*object)["pressable"]) continue;
      const Json& box = (*object)["box"];
      const auto along = [&](int start, int length) {
        return std::to_string(box[start].get<double>() + box[length].get<double>() / 2);
      };
      const std::string middle = along(0, 2) + ' ' + along(1, 3);
      _drive.ask("down " + middle);
      _drive.ask("step 1");
      _drive.ask("up " + middle);
      return true;
    }
    return false;
  }

  DriveProcess& _drive;
  std::string _awaited;
  bool _hasRaced = false;
};

TEST(CopiesTest, DriversWinningRacesAtOnceLoseNoBadge) {
  struct Trial {
    int copies;
    int racesEach;
  };
  for (const Trial trial : {Trial{2, 10}, Trial{12, 3}}) {
    SCOPED_TRACE(std::to_string(trial.copies) + " copies");
    const playthrough::TemporaryFolder folder;
    Starter starter;
    for (int copy = 0; copy < trial.copies; ++copy) {
      starter.fork([&] {
        starter.pass();
        DriveProcess drive(folder.path());
        return RemoteRacer(drive).race(trial.racesEach) == trial.racesEach ? 0 : 1;
      });
    }
    ASSERT_EQ(starter.openAndWait(), 0) << "a copy did not win every race";
    EXPECT_EQ(storedIn(folder.path()).RNRaceScore.nbBadges, trial.copies * trial.racesEach);
  }
}

}  // namespace
}  // namespace desktop
