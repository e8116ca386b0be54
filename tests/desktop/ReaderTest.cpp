/*
 * Writes pictures, text and damaged bytes into a temporary folder and checks what a background
 * reader makes of them. The load() helpers hide the waiting: they ask the reader, let its workers
 * finish and deliver until the callback has filled a result. The stage scale decides how large
 * pictures are decoded, and the head start shared with the reader can supply one decoded earlier.
 */
#include <gtest/gtest.h>

#include "desktop/BackgroundReader.h"
#include "pack/Image.h"
#include "playthrough/fixture/TemporaryFolder.h"

namespace desktop {
namespace {

using engine::AssetKind;
using engine::LoadedAsset;

// Members are built from top to bottom, so the folder and the head start exist before the reader
// that takes them, and the reader is destroyed first.
struct ReaderTest : testing::Test {
  playthrough::TemporaryFolder assets;
  std::shared_ptr<HeadStart> headStart = std::make_shared<HeadStart>();
  BackgroundReader reader{assets.path(), makeSoftwareRenderer(), headStart};

  /// 64 by 32 texels, of which the left 31 columns are opaque red and the rest transparent black.
  static pack::Image flag() {
    pack::Image image(64, 32);
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 31; ++x) image.at(x, y) = {255, 0, 0, 255};
    }
    return image;
  }

  LoadedAsset load(const engine::AssetRequest& request) {
    std::optional<LoadedAsset> result;
    // The callback may fill a local by reference because the loop below ends only once it has run;
    // a request without an answer would loop for ever.
    reader.read(request, [&](LoadedAsset asset) { result = std::move(asset); });
    reader.waitForWorkers();
    while (!result) reader.deliver();
    return *result;
  }

  LoadedAsset load(const std::string& file, const std::string& bytes, AssetKind kind) {
    assets.write("pack/" + file, bytes);
    return load({"pack", file, bytes.size(), kind});
  }
};

TEST_F(ReaderTest, APictureIsHalvedUntilTheStageGrows) {
  for (const auto& [file, bytes] :
       {std::pair{"a.png", flag().toPng()}, {"a.jpg", flag().toJpeg()}}) {
    SCOPED_TRACE(file);
    reader.setStageScale(1);
    const auto texture = std::get<engine::TexturePtr>(load(file, bytes, AssetKind::Picture));
    const auto& picture = static_cast<const Picture&>(*texture);
    EXPECT_EQ(picture.size(), (engine::Size{32, 16}));
    EXPECT_EQ(picture.texels().width, 32);

    reader.setStageScale(2);
    reader.deliver();
    // Loading another file takes the reader through a further round of work and delivery, by which
    // the larger texels must have arrived.
    load("later.json", "{}", AssetKind::Data);
    EXPECT_EQ(picture.size(), (engine::Size{32, 16}));
    EXPECT_EQ(picture.texels().width, 64);
  }
}

TEST_F(ReaderTest, AHeadStartIsUsedOnlyWhereItGuessedTheScale) {
  const std::string png = flag().toPng();
  const auto config = engine::ProjectConfig::parse(R"({"width": 100, "height": 100,
      "scenes": {"title": ["pack"]},
      "assets": {"pack": [{"name": "a.png", "bytes": 1, "md5": ""}]}})");
  const auto path = assets.write("pack/a.png", png);

  headStart->begin(assets.path(), config, "title", {100, 100});
  // A stage of 100 by 100 for a project of that size means scale 1, so the picture was halved to
  // 32; taking it uses it up.
  EXPECT_EQ(headStart->take(path, 2).value().width, 32);
  EXPECT_FALSE(headStart->take(path, 2));

  headStart->begin(assets.path(), config, "title", {100, 100});
  reader.setStageScale(2);
  const auto texture =
      std::get<engine::TexturePtr>(load({"pack", "a.png", png.size(), AssetKind::Picture}));
  EXPECT_EQ(static_cast<const Picture&>(*texture).texels().width, 64);
}

TEST_F(ReaderTest, HalvingDoesNotDarkenAnEdge) {
  const Bitmap halved = PictureFile(assets.write("a.png", flag().toPng())).decode(2);
  // Texel 15 merges columns 30 (red) and 31 (clear). Alpha halves to 0x80 while red stays 0xff,
  // where a plain mean of the channels would halve red too.
  EXPECT_EQ(halved.row(3)[15], 0x80ff0000);
}

TEST_F(ReaderTest, ADamagedFileFails) {
  const auto fails = [](const LoadedAsset& asset) {
    return std::holds_alternative<engine::AssetFailure>(asset);
  };
  const auto cutShort = [](const std::string& bytes) { return bytes.substr(0, bytes.size() - 30); };
  const std::string nonsense(3000, 'x');

  EXPECT_TRUE(fails(load("a.png", cutShort(flag().toPng()), AssetKind::Picture)));
  EXPECT_TRUE(fails(load("a.jpg", cutShort(flag().toJpeg()), AssetKind::Picture)));
  EXPECT_TRUE(fails(load("b.png", nonsense, AssetKind::Picture)));
  EXPECT_TRUE(fails(load("b.jpg", nonsense, AssetKind::Picture)));
  EXPECT_TRUE(fails(load("b.mp3", nonsense, AssetKind::Sound)));
  EXPECT_TRUE(fails(load("b.ttf", nonsense, AssetKind::Font)));
  // The line before wrote b.ttf, and data need not parse, so only the count of 3001 against 3000
  // bytes can fail it.
  EXPECT_TRUE(fails(load({"pack", "b.ttf", nonsense.size() + 1, AssetKind::Data})));
  EXPECT_TRUE(fails(load({"pack", "missing.json", 2, AssetKind::Data})));

  // Of the right size, and readable, but not what was built; the digest is that of "{}".
  assets.write("pack/c.json", "[]");
  EXPECT_TRUE(fails(load({"pack", "c.json", 2, AssetKind::Data, "mZFLkyvTelC5g8XnyQrpOw"})));
  assets.write("pack/c.json", "{}");
  EXPECT_FALSE(fails(load({"pack", "c.json", 2, AssetKind::Data, "mZFLkyvTelC5g8XnyQrpOw"})));
}

TEST_F(ReaderTest, ACancelledRequestIsNeverAnswered) {
  reader.read({"pack", "missing.json"}, [](const LoadedAsset&) { ADD_FAILURE(); });
  reader.cancelAll();
  // This load waits and delivers, which gives the cancelled request its chance to answer wrongly.
  EXPECT_EQ(std::get<std::string>(load("later.json", "{}", AssetKind::Data)), "{}");
}

}  // namespace
}  // namespace desktop
