/*
 * Checks what movies are built into: a JSON library of symbols, keys and images, and the atlas
 * pages that hold the drawn parts. The library tests write sources into a throwaway project, build
 * it and compare the resulting JSON and texels. The atlas test skips the build and gives sizes
 * straight to the layout, checking each pair of parts for a gap.
 */
#include <random>

#include "pack/Atlas.h"
#include "pack/ContentFolder.h"

namespace pack {
namespace {

using Libraries = ContentFolder;

TEST_F(Libraries, KeysAreCompleteAndSharedSymbolsComeAlong) {
  write("cast/dot.svg", drawings(R"(<circle id="dot" r="5"/>)"));
  write("cast/c.movie", R"(<movies><symbol name="unused"/><symbol name="inner"/>
      <symbol name="outer"><layer symbol="inner"/></symbol></movies>)");
  write("menu/m.movie", R"(<movies><export symbol="outer"/>
      <symbol name="hop" frames="40">
        <layer name="body" part="dot" y="-40" ease="QuadOut">
          <key at="10" scale="2" scaleY="3"/>
          <key at="20" symbol="inner" phase="4" y="0" ease="Linear"/>
          <key at="40" part="" visible="false" phase="0" scale="1"/>
        </layer>
        <label name="top" at="20"/><sound name="sounds/jump" at="0"/>
      </symbol></movies>)");
  build();

  // The key at 0 is made from the layer's own attributes. After that, values carry over from key
  // to key: scale 2 with scaleY 3 at frame 10 is still there at 20 as scaleX 2, scaleY 3. Values
  // back at their defaults are left out, so frame 40 keeps just its visibility.
  const auto symbols = json("menu/m/library.json")["symbols"];
  EXPECT_TRUE(symbols.contains("outer") && symbols.contains("inner"));
  EXPECT_FALSE(symbols.contains("unused"));
  EXPECT_EQ(symbols["hop"], R"({
      "frames": 40,
      "labels": [{"name": "top", "at": 20}],
      "sounds": [{"name": "sounds/jump", "at": 0}],
      "layers": [{"name": "body", "keys": [
        {"at": 0, "image": "dot", "y": -40, "ease": "Hold"},
        {"at": 10, "image": "dot", "y": -40, "scaleX": 2, "scaleY": 3, "ease": "QuadOut"},
        {"at": 20, "symbol": "inner", "phase": 4, "scaleX": 2, "scaleY": 3},
        {"at": 40, "visible": false}]}]})"_json);
}

TEST_F(Libraries, APartIsTrimmedAroundItsPivotInItsColourAndDetail) {
  write("menu/parts/p.svg",
        drawings(R"(<rect id="bar" x="-700" y="31" width="30" height="10" fill="currentColor"/>)"));
  write("menu/m.movie", R"(<movies pages="2"><symbol name="s">
      <layer part="bar" color="#f00"/><layer part="bar" color="#00f" detail="2"/>
      </symbol></movies>)");
  build();

  const auto library = json("menu/m/library.json");
  // Goes from a layer's first key to the image it names, then looks that name up in the shared
  // table of images.
  const auto imageOf = [&](int layer) {
    return library["images"][library["symbols"]["s"]["layers"][layer]["keys"][0]["image"]];
  };
  EXPECT_EQ(library["atlases"], R"(["atlas0", "atlas1"])"_json);
  // The 30 by 10 bar gains a margin of 1 on each side: 32 by 12, starting at -701, 30. With detail
  // 2 it is 60 by 20 plus the same margin, 62 by 22, which is half a unit in the box: -700.5,
  // 30.5.
  EXPECT_EQ(imageOf(0), R"({"atlas": 1, "rect": [0, 0, 32, 12], "box": [-701, 30, 32, 12]})"_json);
  EXPECT_EQ(imageOf(1),
            R"({"atlas": 0, "rect": [0, 0, 62, 22], "box": [-700.5, 30.5, 31, 11]})"_json);

  const Image page = image("menu/m/atlas1.png");
  // The page has two texels for each step of the rect, so 32 by 12 becomes 64 by 24, and the bar
  // covers texels 2 to 61 across and 2 to 21 down.
  ASSERT_EQ(page.width(), 64);
  ASSERT_EQ(page.height(), 24);
  // The margin is transparent but keeps the bar's red, so that smoothing at the edge blends in no
  // other colour.
  EXPECT_EQ(page.at(1, 1), (Texel{255, 0, 0, 0}));
  EXPECT_EQ(page.at(2, 2), kRed);
  EXPECT_EQ(page.at(61, 21), kRed);
  EXPECT_EQ(image("menu/m/atlas0.png").at(2, 2), kBlue);
}

TEST(Atlas, PartsLieApartOnPagesNoLargerThanNeeded) {
  // A fixed seed gives the same sizes on each run, so a failure can be repeated.
  std::mt19937 random(1);
  // Even sides from 2 to 600.
  const auto side = [&] { return 2 + 2 * static_cast<int>(random() % 300); };
  std::vector<AtlasLayout::Size> parts{{2800, 100}, {2048, 2048}};
  for (int i = 0; i < 200; ++i) parts.push_back({side(), side()});
  const AtlasLayout layout = layOutAtlas(parts, 1);

  for (std::size_t i = 0; i < parts.size(); ++i) {
    const auto a = layout.places[i];
    const auto page = layout.pages.at(a.page);
    EXPECT_TRUE(a.x % 2 == 0 && a.y % 2 == 0);
    EXPECT_LE(a.x + parts[i].width, page.width);
    EXPECT_LE(a.y + parts[i].height, page.height);
    // The page that holds the first part may be as wide as that part, 2800; other pages must keep
    // to the usual limit.
    EXPECT_LE(page.width, a.page == layout.places[0].page ? 2800 : kLargestPageSide);
    EXPECT_LE(page.height, kLargestPageSide);
    for (std::size_t j = 0; j < i; ++j) {
      const auto b = layout.places[j];
      // The comparison is strict, so parts that merely touch fail. With even places and sizes the
      // gap is at least 2: a part at 0 that is 10 wide lets its neighbour begin at 12.
      EXPECT_TRUE(a.page != b.page || a.x + parts[i].width < b.x || b.x + parts[j].width < a.x ||
                  a.y + parts[i].height < b.y || b.y + parts[j].height < a.y)
          << i << " touches " << j;
    }
  }
}

}  // namespace
}  // namespace pack
