// Game scenes that lack something, and actions that run without a game.
#include <regex>

#include "airport/AirportTest.h"

namespace airport {
namespace {

using testing::Contains;
using testing::HasSubstr;

// A template that wholeScene completes: STATES, MATERIALS, NEVER and @ stand for longer text. The
// script's last step sets ranToEnd, which shows that no action before it held up the group, and
// NEVER marks sub-actions that must not run even though their conditions ask for the opposite.
constexpr const char* smallestGame = R"xml(
<scene onStarted="begin">
  <layer name="rules">
    <object class="@VidadavUdiradManager" moskoInfo="mosko" pipsyInfo="pipsy" trouInfo="hole"
            trouPhysInfo="body" gameAreaInfo="area" hopkinInfo="hopkin" flecheInfo="arrow"/>
    <object name="area" spawned="false" x="2560" y="560" width="4716" height="320"/>
    <object name="hole" class="@Trou" spawned="false" movie="movies/all_assets" symbol="hole"/>
    <object name="body" class="ez.Actor" spawned="false" width="9" height="9" physicsEnabled="true"/>
    <object name="mosko" class="@Mosko" spawned="false" btnPickDropInfo="button">STATES</object>
    <object name="button" class="@PickupDropButton" spawned="false"/>
    <object name="pipsy" class="@Pipsy" spawned="false"/>
    <object name="hopkin" spawned="false"/>
    <object name="arrow" spawned="false"><state name="flecheMc"/></object>
    MATERIALS
  </layer>
  <layer name="bg">
    <object name="tower_flip_2" class="ez.Actor" scale="3"/>
    <object name="plain_flip"/>
  </layer>
  <layer name="moving_ui"/>
  <layer name="foreground"><object name="bush" x="100" anchorX="20"/></layer>
  <layer name="ui"/>
  <script>
    <group name="begin">
      <tumblewick.actions.global.TriggerGameEvent/>
      <@actions.InitiateMoskoMovement/>
      <@actions.PickupDropItem/>
      <@actions.SetPipsyModalMateriaux/>
      <@actions.SetFeedbackMateriau/>
      <@actions.SelectWheelo/>
      <@actions.CreateRappelTimer/>
      <@actions.SpawnHopkin/>
      <@actions.GetSpawnedAirportWheelo/>
      <@actions.IfMoskoMateriauTypeIs isTrue="false">NEVER</@actions.IfMoskoMateriauTypeIs>
      <@actions.IfIsRightItem isTrue="false">NEVER</@actions.IfIsRightItem>
      <ez.property.SetProperty property="ranToEnd" value="1"/>
    </group>
  </script>
</scene>)xml";

// Replaces every match. The pattern is a regular expression and a $ in the replacement has a
// special meaning, so neither is plain text.
std::string replaced(const std::string& text, const std::string& pattern, const std::string& by) {
  return std::regex_replace(text, std::regex(pattern), by);
}

std::string wholeScene() {
  std::string states;
  // Three facings with five endings each make 15 states, from profil to dos_pickup.
  for (const std::string facing : {"profil", "face", "dos"}) {
    for (const char* doing : {"", "_anim", "_high", "_high_anim", "_pickup"}) {
      states += "<state name=\"" + facing + doing + "\"/>";
    }
  }
  std::string materials;
  // Gives five materials, one named items_mc_left and four that share the name items_mc_right.
  for (const std::string side : {"left", "right", "right", "right", "right"}) {
    materials +=
        "<object name=\"items_mc_" + side +
        R"(" class="@Materiau" spawned="false" movie="movies/all_assets" symbol="materials"/>)";
  }
  auto scene = replaced(replaced(smallestGame, "STATES", states), "MATERIALS", materials);
  scene = replaced(scene, "NEVER", R"(<ez.property.SetProperty property="ranNever" value="1"/>)");
  // Must come last, because the materials put in above bring further @ signs with them.
  return replaced(scene, "@", "tumblewick.vidadavUdirad.");
}

class AirportContract : public AirportTest {
 protected:
  /// Runs the scene's script and drives a little; gives the problems that were reported.
  std::vector<std::string> play(const std::string& xml) {
    // Declared before the catcher, whose function writes into it, so that it outlives the catcher.
    std::vector<std::string> problems;
    // In place before the launch, so that problems found while the scene loads are caught too.
    const engine::ProblemCatcher catcher([&](const auto& problem) { problems.push_back(problem); });
    launch({.scene = dataFolder().write("vidadavUdirad.scene", xml)});
    // The pointer stays down during the second that follows, which makes the vehicle drive.
    driver().down({900, 600});
    stepSeconds(1);
    // Also holds for the scenes with something missing: a reported problem must not keep the
    // script from its last step.
    EXPECT_EQ(engine::toText(driver().get("ranToEnd")), "1");
    EXPECT_NE(engine::toText(driver().get("ranNever")), "1");
    return problems;
  }
};

TEST_F(AirportContract, AWholeSceneIsLaidOutAndIsEasyWithoutALevel) {
  EXPECT_THAT(play(wholeScene()), testing::IsEmpty());
  // Neither the scene nor the test chooses a level.
  EXPECT_EQ(VidadavUdiradManager::difficulty, tumblewick::DifficultyLevel::Easy);
  EXPECT_EQ(driver().find("bush").value().x, 960);
  // The tower starts at a scale of 3 and must end up mirrored at -1, while plain_flip, which has
  // no class, keeps 1.
  EXPECT_EQ(driver().find("tower_flip_2").value().scaleX, -1);
  EXPECT_EQ(driver().find("plain_flip").value().scaleX, 1);
}

TEST_F(AirportContract, WhatIsMissingIsNamedAndNothingCrashes) {
  struct Breach {
    const char *pattern, *by, *named;
  };
  // Each row has a pattern to look for, the text to put in its place and a part of the problem
  // expected. An empty replacement removes the match. The last pattern fits the manager alone, as
  // the other objects begin with their name, and it runs over the line break inside that tag.
  constexpr std::array<Breach, 12> breaches{{
      {"moving_ui", "other", "moving_ui"},
      {"trouInfo=\"hole\"", "", "trouInfo"},
      {"hopkinInfo=\"hopkin\"", "", "hopkinInfo"},
      {"btnPickDropInfo=\"button\"", "", "btnPickDropInfo"},
      {"moskoInfo=\"mosko\"", "moskoInfo=\"pipsy\"", "\"pipsy\" is not of the class"},
      {"symbol=\"hole\"", "symbol=\"profil\"", "\"empty\""},
      {"symbol=\"materials\"", "symbol=\"profil\"", "the label \"m"},
      {"<state name=\"dos_high\"/>", "", "dos_high"},
      {"items_mc_left", "elsewhere", "items_mc_left"},
      {"flecheMc", "other", "flecheMc"},
      {"physicsEnabled=\"true\"", "", "trouPhysInfo"},
      {"<object class=[^>]*>", "<object class=\"tumblewick.vidadavUdirad.Mosko\"/>", "Manager"},
  }};
  // Each round breaks one thing in a fresh whole scene. A pattern that matched nothing would leave
  // the scene whole, and the round would fail for want of a problem.
  for (const Breach& breach : breaches) {
    // Names the row in a failure, including one from the checks inside play.
    SCOPED_TRACE(breach.pattern);
    // One problem with the expected text is enough, since a single gap may cause several reports.
    EXPECT_THAT(play(replaced(wholeScene(), breach.pattern, breach.by)),
                Contains(HasSubstr(breach.named)));
  }
}

}  // namespace
}  // namespace airport
