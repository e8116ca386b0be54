/*
 * Builds small projects and checks the whole way from sources to output: pictures, pack records,
 * expanded scenes, previews and the faults reported for bad sources. Each test writes its sources
 * into the fixture's folder, builds, and reads the assets or the written configuration back. Some
 * tests build repeatedly in the same folder, so that the cache and the output of an earlier build
 * are part of what is tested. Faults come back as a list of texts, which a good build leaves
 * empty.
 */
#include <chrono>

#include "pack/ContentFolder.h"
#include "pack/Preview.h"

namespace pack {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Packs = ContentFolder;

TEST_F(Packs, APictureBringsInWhatItsDrawingsNeedWithoutMixingUpNames) {
  // The class "coat" and the id "paint" are each defined twice, in different files and with
  // different colours. Each file has to keep its own meaning once all three are drawn into one
  // picture.
  write("cast/paint.svg", drawings(R"svg(
      <linearGradient id="paint"><stop stop-color="#f00"/></linearGradient>
      <style>.coat { fill: url(#paint) }</style>
      <rect id="brick" width="5" height="5" class="coat"/>)svg"));
  write("menu/parts/wall.svg", drawings(R"(
      <style>.coat { fill: #00f }</style>
      <g id="wall"><use href="#brick"/><rect x="5" width="5" height="5" class="coat"/></g>)"));
  write("menu/images/house.svg", picture(R"svg(
      <linearGradient id="paint"><stop stop-color="#0f0"/></linearGradient>
      <use href="#wall"/><rect x="10" width="5" height="5" fill="url('#paint')"/>)svg"));
  build();

  const Image house = image("menu/images/house.png");
  ASSERT_EQ(house.width(), 40);
  ASSERT_EQ(house.height(), 20);
  // At two pixels a unit, x = 5, 15 and 25 are units 2.5, 7.5 and 12.5: the brick with its red
  // gradient, the wall's own blue rect, and the house's rect with its green gradient.
  EXPECT_EQ(house.at(5, 5), kRed);
  EXPECT_EQ(house.at(15, 5), kBlue);
  EXPECT_EQ(house.at(25, 5), kGreen);
  // Row 12 is unit 6, just below shapes that are 5 units high, so the texel is transparent yet
  // still red.
  EXPECT_EQ(house.at(5, 12), (Texel{255, 0, 0, 0})) << "colour is bled past the edge";
}

TEST_F(Packs, RecordsListEachFileOfItsPackWithSizeAndDigest) {
  write("menu/sounds/a.mp3", "abc");
  write("menu/sounds/a.abc", "a score is source only");
  write("menu/images/sky.jpg.svg", picture(""));
  write("menu/title.scene", "<scene/>");
  // What lies under "games" goes to the game's pack and not to the menu's. Where both have a file
  // of the same name, the pack's own wins, which is why the two texts of own.mp3 differ.
  write("games/sounds/shared.mp3", "for every game");
  write("games/sounds/own.mp3", "for every game");
  write("game_a/sounds/own.mp3", "mine");
  write("pages/parents.html", "<p>");
  build();

  EXPECT_THAT(
      listFiles(output / "assets"),
      ElementsAre("game_a/sounds/own.mp3", "game_a/sounds/shared.mp3", "menu/images/sky.jpg",
                  "menu/sounds/a.mp3", "menu/title.scene", "parents.html"));
  EXPECT_EQ(asset("game_a/sounds/own.mp3"), "mine");
  // These two bytes open a JPEG file, so the name before ".svg" decides the format that the
  // picture is encoded in.
  EXPECT_TRUE(asset("menu/images/sky.jpg").starts_with("\xff\xd8"));

  const auto config = nlohmann::json::parse(readFile(output / "project.json"));
  EXPECT_EQ(config["width"], 1024);
  const auto& records = config["assets"]["menu"];
  // Three of the files listed above lie under "menu/". The parents' page sits outside the packs
  // and has no record here.
  ASSERT_EQ(records.size(), 3);
  EXPECT_EQ(records[0]["name"], "title.scene");
  // The 3 bytes are the "abc" written above. Names in a record leave out the pack's folder.
  EXPECT_EQ(records[2],
            R"({"name": "sounds/a.mp3", "bytes": 3, "md5": "kAFQmDzST7DWlj99KOF_cg"})"_json);
}

TEST_F(Packs, ARebuildFollowsEditsRemovesTheStaleAndTouchesNothingElse) {
  write("cast/dot.svg", drawings(R"(<rect id="dot" width="9" height="9" fill="#f00"/>)"));
  write("menu/dot.svg", picture(R"(<use href="#dot"/>)"));
  write("menu/dot.movie", R"(<movies><symbol name="s"><layer part="dot"/></symbol></movies>)");
  write("menu/old/gone.mp3", "sound");
  build();
  const auto embedded = output / "generated/EmbeddedConfig.cpp";
  const std::string first = readFile(embedded);

  const auto longAgo = fs::last_write_time(embedded) - std::chrono::hours(1);
  // Set an hour back so that any rewrite shows, even one that follows so quickly that the clock
  // would give the same time.
  fs::last_write_time(embedded, longAgo);
  // Without its cache the build must make everything afresh, and still come to the same bytes.
  fs::remove_all(root / "cache");
  build();
  EXPECT_EQ(fs::last_write_time(embedded), longAgo) << "the same bytes, with or without a cache";

  // Just the shared drawing is edited. The picture and the movie that use it stay as they were, so
  // both must be rebuilt because of what they refer to.
  write("cast/dot.svg", drawings(R"(<rect id="dot" width="9" height="9" fill="#00f"/>)"));
  fs::remove(content / "menu/old/gone.mp3");
  build();
  // Texel 8 lies inside the 9-unit square in both images: the square covers texels 0 to 17 in the
  // picture, and begins after the margin in the atlas.
  EXPECT_EQ(image("menu/dot.png").at(8, 8), kBlue);
  EXPECT_EQ(image("menu/dot/atlas0.png").at(8, 8), kBlue);
  EXPECT_FALSE(fs::exists(output / "assets/menu/old"));
  EXPECT_NE(readFile(embedded), first);
}

TEST_F(Packs, IncludesFillParametersAndSlotsAndRememberTheirLines) {
  // "who" and "vo" have defaults and "game" has none, so the scene must give it. The default of
  // "vo" is itself filled in, giving R&R_vo, and "who" reaches the inner fragment as "nobody!".
  // The scene's child passes through the slots of both fragments.
  write("fragments/outer.xml", R"(<fragment who="nobody" vo="${game}_vo">
    <include file="fragments/inner.xml" who="${who}!"><b game="${game}"/><slot/></include>
    <c sound="${vo}"/></fragment>)");
  write("fragments/inner.xml", R"(<fragment><a who="${who}"><slot/></a></fragment>)");
  write("menu/m.scene", R"(<scene>
    <include file="fragments/outer.xml" game="R&amp;R">
      <d/></include></scene>)");
  build();

  EXPECT_EQ(asset("menu/m.scene"), R"(<scene origin="menu/m.scene:1">
  <a who="nobody!" origin="fragments/inner.xml:1">
    <b game="R&amp;R" origin="fragments/outer.xml:2" />
    <d origin="menu/m.scene:3" />
  </a>
  <c sound="R&amp;R_vo" origin="fragments/outer.xml:3" />
</scene>
)");
}

TEST_F(Packs, AFaultNamesItsFileItsLineAndTheThing) {
  // These sources stay for all the cases. Since each case expects exactly one fault, the fragment
  // that includes itself and the one that lacks a value must cause none until a scene includes
  // them.
  write("cast/dot.svg", drawings(R"(<circle id="dot" r="5"/><circle id="vast" r="9000"/>)"));
  write("cast/c.movie", R"(<movies><symbol name="in"/>
      <symbol name="out"><layer symbol="in"/></symbol></movies>)");
  write("f.xml", R"(<fragment><a b="${b}"/></fragment>)");
  write("loop.xml", R"(<fragment><include file="./loop.xml"/></fragment>)");
  const auto movie = [](const std::string& body) {
    return "<movies><symbol name='s' frames='9'>\n" + body + "</symbol></movies>";
  };
  const auto scene = [](const std::string& body) { return "<scene>\n" + body + "</scene>"; };

  const struct {
    std::string source, text, fault;
  } cases[] = {
      {"menu/x.svg", picture("\n<use href='#dto'/>"), "menu/x.svg:2: unknown id \"dto\""},
      {"menu/x.svg", picture("\n<g style='fill:url(#no)'/>"), "x.svg:2: unknown id \"no\""},
      {"menu/x.svg", picture("<g id='a'/>\n<g id='a'/>"), "x.svg:2: id \"a\" is already used"},
      {"menu/x.svg", picture("\n<g x='1' x='2'/>"), "x.svg:2: attribute \"x\" is given twice"},
      {"menu/x.svg", picture("\n<g></h>"), "x.svg:2: Start-end tags mismatch"},
      {"menu/x.svg", "<svg width='5'/>", "x.svg:1: <svg> needs \"height\""},
      {"menu/parts/p.svg", drawings("\n<g id='dot'/>"),
       "p.svg:2: id \"dot\" is already used at cast/dot.svg:1"},
      {"menu/x.movie", movie("<layer part='dto'/>"), "menu/x.movie:2: unknown id \"dto\""},
      {"menu/x.movie", movie("<layer part='vast'/>"), "x.movie:2: part \"vast\": reaches more"},
      {"menu/x.movie", movie("<layer symbol='t'/>"), "x.movie:2: unknown symbol \"t\""},
      {"menu/x.movie", movie("<layer symbol='s'/>"), "x.movie:2: symbol \"s\" contains itself"},
      {"menu/x.movie", movie("<layer ease='Fast'/>"), "x.movie:2: unknown ease \"Fast\""},
      {"menu/x.movie", movie("<layer rotate='9'/>"), ":2: <layer> has no attribute \"rotate\""},
      {"menu/x.movie", movie("<layer x='1,5'/>"), "x.movie:2: x=\"1,5\" is not a number"},
      {"menu/x.movie", movie("<layer><key at='10'/></layer>"), "x.movie:2: frame 10 is past"},
      {"menu/x.movie", movie("<layer><key at='4'/><key at='4'/></layer>"), ":2: each key must"},
      {"menu/x.movie", "<movies><export symbol='out'/>\n<symbol name='in'/></movies>",
       "x.movie:2: symbol \"in\" hides the shared one that cast/c.movie:2 needs"},
      {"menu/x.scene", scene("<include file='../project.json'/>"), "x.scene:2: no fragment"},
      {"menu/x.scene", scene("<include file='loop.xml'/>"), "loop.xml:1: loop.xml includes itself"},
      {"menu/x.scene", scene("<include file='f.xml' c='1'/>"), ":2: f.xml has no parameter \"c\""},
      {"menu/x.scene", scene("<include file='f.xml' b='1'><a/></include>"),
       ":2: f.xml has no <slot>"},
      {"menu/x.scene", scene("<include file='f.xml'/>"),
       "f.xml:1: parameter \"b\" has no value in the include at menu/x.scene:2"},
  };
  for (const auto& [source, text, fault] : cases) {
    write(source, text);
    // Exactly one fault is allowed, so a mistake that set off further reports would fail here too.
    EXPECT_THAT(faults(), ElementsAre(HasSubstr(fault)));
    // Removed so that its fault does not turn up again in the next case.
    fs::remove(content / source);
  }
  // None of the builds above succeeded, so no configuration may have been written.
  EXPECT_FALSE(fs::exists(output / "project.json"));
}

TEST_F(Packs, APreviewShowsEachFrameOfANestedSymbol) {
  write("cast/dot.svg", drawings(R"(<rect id="dot" width="20" height="20" fill="currentColor"/>)"));
  write("menu/m.movie", R"(<movies>
      <symbol name="lamp" frames="3"><layer part="dot" color="#f00">
        <key at="1" color="#0f0"/><key at="2" color="#00f"/></layer></symbol>
      <symbol name="post" frames="2"><layer symbol="lamp" phase="2"/></symbol></movies>)");
  // Drawn straight from the source file, with no build before it. The lamp is red, green and blue
  // at frames 0, 1 and 2. With phase 2 the post shows frame 2 first and then wraps round to frame
  // 0: blue, then red.
  const Image sheet = drawPreview({.files = {content / "menu/m.movie"}, .only = {"post"}});

  std::vector<Texel> lamps;
  for (int x = 0; x < sheet.width(); ++x) {
    // Reads along one row near the bottom of the sheet. Texels of any other colour are skipped,
    // and a run of one colour counts once, so two neighbouring frames of the same colour would be
    // taken for one.
    const Texel texel = sheet.at(x, sheet.height() - 20);
    const bool isLamp = texel == kRed || texel == kGreen || texel == kBlue;
    if (isLamp && (lamps.empty() || lamps.back() != texel)) lamps.push_back(texel);
  }
  EXPECT_THAT(lamps, ElementsAre(kBlue, kRed));
}

}  // namespace
}  // namespace pack
