/*
 * Checks how the counts of won badges are kept in the controller's memory and as JSON in a fake
 * save file, and what happens when the two disagree. A test puts bytes and failure switches into
 * the file, starts a controller, awards badges through win(), and then compares the file, the
 * counts in memory or the properties given to the scene. The file belongs to the host and so
 * outlives shutDown(), which lets a second controller start from what the first one stored.
 */
#include <functional>
#include <limits>

#include "shell/ShellTest.h"

namespace tumblewick {
namespace {

using support::Json;

class Badges : public ShellTest {
 protected:
  Badges() {
    // The group "show" hands the race's counters to the scene under this prefix, so a test has to
    // run it before it reads race_nbBadges.
    addScene("menu", R"(<script><group name="show">
        <tumblewick.actions.SaveGameScoreToScene game="ZiruraDada" prefix="race_"/>
      </group></script>)");
  }

  /// Three easy badges in each game.
  static Json earlierRecord() {
    const Json part{
        {"nbBadges", 3}, {"nbBadgesEasy", 3}, {"nbBadgesMedium", 0}, {"nbBadgesHard", 0}};
    // The parts carry no "class" entry, unlike the record that a first run writes, so tests built
    // on this also cover records without one.
    return {{"RNRaceScore", part}, {"viraruDozScore", part}, {"vidadavUdiradScore", part}};
  }
  static std::string fileOf(const Json& record) {
    return Json{{"WheeloRallyArcade", record}}.dump();
  }
  // Throws, and so fails the test, when nothing has been stored or the bytes are no JSON.
  Json stored() const { return Json::parse(file.bytes.value()).at("WheeloRallyArcade"); }

  // Raises both nbBadges and nbBadgesHard of the game by one. The promise tells whether the new
  // counts reached the file, not whether they were counted.
  static engine::Promise win(Games game = Games::ZiruraDada) {
    return StubManager::awardBadge(game, DifficultyLevel::Hard);
  }
  static const GameScore& race() { return controller().gamesScore.RNRaceScore; }

  support::FakeSaveFile& file = host.saveFile;
};

TEST_F(Badges, AFirstRunStoresZerosAndABadgeSurvivesARestart) {
  launch("menu");
  EXPECT_EQ(stored()["class"], "tumblewick.GamesScore");
  EXPECT_EQ(stored()["viraruDozScore"], Json::parse(R"({"class": "tumblewick.ViraruDozScore",
      "nbBadges": 0, "nbBadgesEasy": 0, "nbBadgesMedium": 0, "nbBadgesHard": 0})"));

  EXPECT_TRUE(win().hasSucceeded());
  shutDown();
  launch("menu");
  run("show");

  EXPECT_EQ(sceneValue("race_nbBadges"), engine::BagValue(1.0));
  EXPECT_EQ(sceneValue("race_nbBadgesHard"), engine::BagValue(1.0));
  EXPECT_EQ(sceneValue("race_nbBadgesEasy"), engine::BagValue(0.0));
  EXPECT_EQ(file.copies, Texts{});
}

TEST_F(Badges, ARecordThatCannotBeUsedIsKeptBeforeAFreshOneReplacesIt) {
  Json noRace = earlierRecord();
  noRace.erase("RNRaceScore");
  Json shortAirport = earlierRecord();
  shortAirport["vidadavUdiradScore"].erase("nbBadgesHard");

  // In turn: text that breaks off, a number in place of the record, no race part, and an airport
  // part that lacks a counter.
  for (const auto& bytes : Texts{"{\"Wheelo", fileOf(7), fileOf(noRace), fileOf(shortAirport)}) {
    SCOPED_TRACE(bytes);
    file.bytes = bytes;
    file.copies.clear();
    launch("menu");
    // The copy has to hold the old bytes unchanged. The zeros are expected in the file straight
    // after launch, before a badge is won.
    EXPECT_EQ(file.copies, Texts{bytes});
    EXPECT_EQ(stored(), GamesScore().toRecord());
    shutDown();
  }
}

TEST_F(Badges, WhatCannotBeKeptIsNotOverwritten) {
  file.bytes = fileOf("from a later version");
  file.canCopy = false;
  launch("menu");

  // Without a copy of the odd record the save has to fail, yet the badge still counts in memory: 0
  // + 1 = 1.
  EXPECT_TRUE(win().hasFailed());
  EXPECT_EQ(race().nbBadges, 1);
  EXPECT_EQ(file.bytes, fileOf("from a later version"));
}

TEST_F(Badges, OneFailedReadAtLaunchLosesNothing) {
  for (const bool isFirstThatFails : {true, false}) {
    file.bytes = fileOf(earlierRecord());
    file.canRead = !isFirstThatFails;
    // The controller is added directly, not through launch(), so that the switch can flip between
    // its creation and the frames that follow. Reading fails first and then works in one round,
    // and the other way about in the next.
    root()->emplace<Controller>(std::vector<GameModule>());
    file.canRead = isFirstThatFails;
    step(3);

    EXPECT_EQ(race().nbBadges, 3);
    EXPECT_EQ(file.bytes, fileOf(earlierRecord()));
    shutDown();
  }
}

TEST_F(Badges, AFileThatComesBackIntoReachIsAddedToNotReplaced) {
  file.bytes = fileOf(earlierRecord());
  file.canRead = file.canCopy = false;
  launch("menu");
  EXPECT_TRUE(win().hasFailed());

  file.canRead = file.canCopy = true;
  win();
  win();

  // The 3 stored badges and the 3 won, of which the first could not be saved, make 6. The
  // airport's 3 would be gone if the file had been replaced.
  EXPECT_EQ(stored()["RNRaceScore"]["nbBadges"], 6);
  EXPECT_EQ(stored()["vidadavUdiradScore"]["nbBadges"], 3);
}

TEST_F(Badges, ABadgeWonWhileAReadIsUnderWayIsCountedOnce) {
  file.bytes = fileOf(earlierRecord());
  root()->emplace<Controller>(std::vector<GameModule>());
  // Won before the first frame, so the stored 3 are not in memory yet. With the second win the sum
  // is 5 in memory and in the file; counting a badge again when the read ends would give more.
  win();
  step();
  win();
  step(2);

  EXPECT_EQ(race().nbBadges, 5);
  EXPECT_EQ(stored()["RNRaceScore"]["nbBadges"], 5);
}

TEST_F(Badges, OnAFullDiskTheyLastForTheRunAndGoWithTheNextSave) {
  file.bytes = fileOf(earlierRecord());
  file.canWrite = false;
  launch("menu");
  EXPECT_TRUE(win().hasFailed());
  EXPECT_EQ(race().nbBadges, 4);
  EXPECT_EQ(file.bytes, fileOf(earlierRecord()));

  file.canWrite = true;
  win();
  // The second save carries the badge that the first could not write: 3 + 2 = 5.
  EXPECT_EQ(stored()["RNRaceScore"]["nbBadges"], 5);
}

TEST_F(Badges, ThoseThatASecondCopyOfTheGameStoresMeanwhileAreKept) {
  file.bytes = fileOf(earlierRecord());
  launch("menu");

  Json other = earlierRecord();
  other["RNRaceScore"]["nbBadges"] = 5;
  other["viraruDozScore"]["nbBadges"] = 4;
  file.bytes = fileOf(other);
  file.canWrite = false;
  win();
  file.canWrite = true;
  win();

  // The other copy's 5 is the base for the two badges won here, 5 + 2 = 7, and its forest badge
  // stays although this run won none there.
  EXPECT_EQ(stored()["RNRaceScore"]["nbBadges"], 7);
  EXPECT_EQ(stored()["viraruDozScore"]["nbBadges"], 4);

  // A record that has shrunk takes nothing away.
  file.bytes = fileOf(earlierRecord());
  // The file says 3 again while this run knows of 7, so the larger count is the base: 7 + 1 = 8,
  // not 4.
  win();
  EXPECT_EQ(stored()["RNRaceScore"]["nbBadges"], 8);
}

TEST_F(Badges, ACounterThatIsNoWholeCountIsKeptBeforeTheRecordIsOverwritten) {
  constexpr int most = std::numeric_limits<std::int32_t>::max();
  const std::pair<Json, int> cases[] = {
      {"5", 0}, {true, 0}, {nullptr, 0}, {Json::array({5}), 0}, {2.5, 2}, {-3, 0}, {1e10, most},
  };
  // Fractions are cut off (2.5 gives 2), negative numbers and other kinds of value give 0, and
  // 1e10 is held at the largest 32-bit count.
  for (const auto& [odd, shown] : cases) {
    SCOPED_TRACE(odd.dump());
    Json record = earlierRecord();
    for (const auto& counter : badgeCounters) {
      record["RNRaceScore"][std::string(counter.name)] = odd;
    }
    file.bytes = fileOf(record);
    file.copies.clear();
    launch("menu");
    run("show");
    EXPECT_EQ(sceneValue("race_nbBadgesEasy"), engine::BagValue(static_cast<double>(shown)));

    win();
    win();
    // Two wins, but one copy: the odd record is set aside once, and the second save finds a record
    // that can be overwritten.
    EXPECT_EQ(file.copies, Texts{fileOf(record)});
    EXPECT_EQ(stored()["RNRaceScore"]["nbBadgesEasy"], shown);
    EXPECT_EQ(stored()["vidadavUdiradScore"]["nbBadges"], 3);
    shutDown();
  }
}

// A save writes back only the parts and counters that it knows, so whatever else a record holds
// would be lost with it. What the game itself may have written, with a part or a counter missing,
// is rewritten as it is.
TEST_F(Badges, ARecordThatASaveWouldNotWriteBackWholeIsKeptFirst) {
  struct Case {
    const char* what;
    std::function<void(Json&)> change;
    // True unless a case says otherwise, so only the three harmless changes at the end of the list
    // spell it out.
    bool isKept = true;
  };
  const Case cases[] = {
      {"a forest part of text", [](Json& record) { record["viraruDozScore"] = "x"; }},
      {"a forest part of null", [](Json& record) { record["viraruDozScore"] = nullptr; }},
      {"a forest part of a list",
       [](Json& record) {
         record["viraruDozScore"] = {1, 2};
       }},
      {"an unknown counter", [](Json& record) { record["RNRaceScore"]["nbBadgesExpert"] = 2; }},
      {"an unknown part", [](Json& record) { record["lastPlayed"] = "today"; }},
      {"another class", [](Json& record) { record["RNRaceScore"]["class"] = "tumblewick.Other"; }},
      {"another class of the whole", [](Json& record) { record["class"] = "tumblewick.Other"; }},
      {"no forest part", [](Json& record) { record.erase("viraruDozScore"); }, false},
      {"a counter missing", [](Json& record) { record["RNRaceScore"].erase("nbBadgesEasy"); },
       false},
      {"the classes", [](Json& record) { record = GamesScore().toRecord(); }, false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    Json record = earlierRecord();
    each.change(record);
    file.bytes = fileOf(record);
    file.copies.clear();
    launch("menu");

    win();
    EXPECT_EQ(file.copies, each.isKept ? Texts{fileOf(record)} : Texts{});
    // The expected count comes from the changed record, so a case may replace the whole record and
    // still be checked.
    EXPECT_EQ(stored()["RNRaceScore"]["nbBadgesHard"],
              record["RNRaceScore"].value("nbBadgesHard", 0) + 1);
    shutDown();
  }
}

TEST_F(Badges, MissingPartsAndOddCountersStillTakeABadge) {
  constexpr int most = std::numeric_limits<std::int32_t>::max();
  Json record = earlierRecord();
  record.erase("viraruDozScore");
  record["RNRaceScore"] = {{"nbBadges", most}};
  record["vidadavUdiradScore"]["nbBadgesHard"] = "many";
  file.bytes = fileOf(record);
  launch("menu");
  for (const GameInfo& info : allGames) win(info.game);

  const GamesScore& score = controller().gamesScore;
  // The total is already at its largest value and stays there instead of overflowing. Easy and
  // medium were missing and stay so, while hard goes from missing to 1.
  EXPECT_EQ(score.of(Games::ZiruraDada), (GameScore{most, {}, {}, 1}));
  EXPECT_EQ(score.of(Games::ViraruDoz), (GameScore{1, 0, 0, 1}));
  // The text "many" counts as 0, so hard becomes 1, and the total goes from 3 to 4.
  EXPECT_EQ(score.of(Games::VidadavUdirad), (GameScore{4, 3, 0, 1}));
  run("show");
  // A missing counter reaches the scene as absent, not as 0.
  EXPECT_TRUE(engine::isAbsent(sceneValue("race_nbBadgesEasy")));
}

}  // namespace
}  // namespace tumblewick
