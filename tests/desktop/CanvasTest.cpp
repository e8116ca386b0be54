/*
 * Draws with SdlCanvas into a texture of 100 by 100 pixels and checks the colours that are read
 * back. Each test runs once per renderer name, software and opengl, and is skipped where the
 * wanted renderer is not to be had. The fixture builds the renderer, the target and the canvas in
 * that order and starts a frame, so a test can draw at once. The tests then probe single pixels or
 * sum up the whole frame, with small tolerances for rounding and blending.
 */
#include <numbers>
#include <optional>

#include <SDL.h>
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "desktop/Picture.h"
#include "desktop/SdlCanvas.h"
#include "desktop/Window.h"

namespace desktop {
namespace {

using engine::black;
using engine::Color;
using engine::Rect;
using engine::Transform;
using engine::white;

constexpr Color red = 0xff0000;
constexpr Color green = 0x00ff00;
constexpr Color blue = 0x0000ff;
constexpr Rect all{0, 0, 100, 100};

/// Runs on the renderer that the parameter names.
class CanvasTest : public testing::TestWithParam<std::string> {
 protected:
  // GTEST_SKIP returns from here and keeps the test body from running, so a test can count on a
  // canvas. TearDown still runs after a skip, and resetting the empty pointer then does nothing.
  void SetUp() override {
    if (GetParam() == "opengl") {
#ifdef __SANITIZE_ADDRESS__
      GTEST_SKIP() << "Mesa leaks";
#endif
      SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
      _window.emplace(Window::Mode::Resizable, engine::Size{100, 100});
    }
    _renderer = _window ? _window->renderer() : makeSoftwareRenderer();
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(_renderer.get(), &info);
    // SDL may hand out another renderer than the one asked for. Comparing only the start of the
    // name lets "opengles2" count as opengl too.
    if (!std::string(info.name).starts_with(GetParam())) GTEST_SKIP() << "no OpenGL here";

    _target = makeTexture(_renderer, 100, 100, TextureUse::Target, Opacity::Opaque);
    canvas = std::make_unique<SdlCanvas>(_renderer);
    clear();
  }

  void TearDown() override {
    canvas.reset();
  }
  void clear() {
    canvas->beginFrame({100, 100}, _target.get());
  }

  /// 20 by 20 design pixels, at two texels each: red, green above; blue, white below.
  Picture quarters() {
    Bitmap bitmap{.width = 40, .height = 40};
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 40; ++x) {
        // The colour constants have no alpha bits, so the top byte is set here to make the texels
        // opaque. Twenty texels at two per pixel put the borders between the colours at design
        // pixel 10.
        bitmap.texels.push_back(0xff000000 | (y < 20 ? (x < 20 ? red : green)  //
                                                     : (x < 20 ? blue : white)));
      }
    }
    return pictureOf(std::move(bitmap), 2);
  }

  Picture pictureOf(Bitmap bitmap, double texelsPerPixel) {
    const engine::Size size{bitmap.width / texelsPerPixel, bitmap.height / texelsPerPixel};
    return Picture(size, Upload(_renderer, std::move(bitmap), texelsPerPixel).finish());
  }

  Color at(double x, double y) {
    return canvas->readPixels().row(static_cast<int>(y))[static_cast<int>(x)] & white;
  }

  // Compares channel by channel, because a difference of one in red would look huge in the packed
  // number. Each channel may be off by up to 4 of 255.
  testing::AssertionResult shows(double x, double y, Color expected) {
    const Color found = at(x, y);
    for (const int shift : {0, 8, 16}) {
      if (std::abs(int(found >> shift & 0xff) - int(expected >> shift & 0xff)) > 4) {
        return testing::AssertionFailure() << fmt::format("{:06x} at {}, {}", found, x, y);
      }
    }
    return testing::AssertionSuccess();
  }

 private:
  // Members are destroyed from the last to the first, so the target goes before the renderer, and
  // the renderer before the window that it may belong to.
  std::optional<Window> _window;
  Renderer _renderer;
  TextureHandle _target;

 protected:
  std::unique_ptr<SdlCanvas> canvas;
};

TEST_P(CanvasTest, APictureLiesWhereItsTransformPutsIt) {
  const auto place = [](double scaleX, double scaleY, double degrees) {
    return Transform::place({50, 50}, {scaleX, scaleY}, degrees, {10, 10});
  };
  const std::pair<const char*, Transform> cases[] = {
      {"plain", place(2, 2, 0)},
      {"mirrored", place(-2, 3, 0)},
      {"upside down", place(2, -2, 0)},
      {"half a turn", place(2, 2, 180)},
      {"a quarter turn", place(3, 2, 90)},
      {"turned and mirrored", place(-3, 2, 30)},
      {"skewed", {2, 0, 1, 2, 20, 30}},
      {"skewed and mirrored", {-2, 0.5, 1, 2, 60, 25}},
      {"beyond the edges", place(9, 9, 10)},
  };
  const Picture picture = quarters();
  for (const auto& [name, transform] : cases) {
    SCOPED_TRACE(name);
    clear();
    canvas->drawTexture(picture, {0, 0, 20, 20}, {0, 0, 20, 20}, transform, {});
    // The probes go through the same transform as the picture, so no case needs positions of its
    // own. They lie 4 design pixels from the colour borders, clear of blended edges, and near
    // enough to the middle to stay in the frame when a ninefold scale pushes the picture's corners
    // out of it.
    const std::pair<engine::Point, Color> probes[] = {
        {{6, 6}, red}, {{14, 6}, green}, {{6, 14}, blue}, {{14, 14}, white}};
    for (const auto& [point, color] : probes) {
      const auto pixel = transform.apply(point);
      EXPECT_TRUE(shows(pixel.x, pixel.y, color));
    }
  }
}

TEST_P(CanvasTest, TilesThatTouchLeaveNoSeamAndDoNotOverlap) {
  const Picture picture = quarters();
  // A tile 7 wide becomes 7.91 pixels wide, so its edges fall within pixels: the first ends at
  // 7.54. Half-transparent white on black gives 0x80; a pixel drawn by two tiles would be about
  // 0xbf, and one that both left out would stay black.
  const auto transform = Transform::place({-0.37, 0}, {1.13, 1});
  for (double x = 0; x < 100; x += 7) {
    canvas->drawTexture(picture, {12, 12, 7, 7}, {x, 0, 7, 10}, transform, {.alpha = 0.5});
    canvas->fillRect({x, 10, 7, 10}, transform, {.alpha = 0.5});
  }
  for (int x = 0; x < 100; ++x) {
    EXPECT_TRUE(shows(x, 5, 0x808080));
    EXPECT_TRUE(shows(x, 15, 0x808080));
  }
}

TEST_P(CanvasTest, ALargePictureWithGapsShowsAllItsInkOnce) {
  // An L of two bars on a transparent backdrop; its corner lies where four cells of ink meet.
  constexpr int side = 400;
  const auto isInk = [](int x, int y) {
    return (x >= 20 && x < 64 && y < 64) || (x >= 20 && y >= 64 && y < 80);
  };
  Bitmap bitmap{.width = side, .height = side};
  for (int y = 0; y < side; ++y) {
    // Texels outside the ink are white with zero alpha, so they would stand out against the black
    // frame if they were drawn as opaque.
    for (int x = 0; x < side; ++x) bitmap.texels.push_back(isInk(x, y) ? 0xffffffff : white);
  }
  const Picture backdrop = pictureOf(std::move(bitmap), 1);
  const Picture other = quarters();
  const Rect whole{0, 0, side, side};

  canvas->drawTexture(other, {0, 0, 20, 20}, {0, 0, 10, 10}, {}, {});
  // Small pictures are drawn before and after the large one, and the probes at the end check that
  // both still show.
  canvas->drawTexture(backdrop, whole, {3.4, 0.4, side, side}, {}, {.alpha = 0.5});
  canvas->drawTexture(other, {0, 0, 20, 20}, {0, 90, 10, 10}, {}, {});

  const Bitmap frame = canvas->readPixels();
  for (int y = 0; y < 90; ++y) {
    for (int x = 10; x < 100; ++x) {
      // The offset of 3.4 comes out as 3 whole pixels and 0.4 as none, hence x - 3 and plain y.
      // Ink at half alpha gives 128; ink drawn twice would give about 191. The loops leave out the
      // first ten columns and last ten rows, where the small pictures are.
      ASSERT_NEAR(frame.row(y)[x] & 0xff, isInk(x - 3, y) ? 128 : 0, 2) << x << ", " << y;
    }
  }
  EXPECT_TRUE(shows(2, 2, red));
  EXPECT_TRUE(shows(2, 92, red));
}

TEST_P(CanvasTest, ACircleCoversItsAreaWithASoftEdge) {
  canvas->fillCircle({0, 0}, 10, Transform::place({50.3, 50}, {4, -2}, 25), {});
  double area = 0;
  int softPixels = 0;
  for (const Texel texel : canvas->readPixels().texels) {
    // Each pixel counts by its brightness, so the sum is the covered area even with a soft edge.
    // Radius 10 scaled by 4 and 2 is an ellipse with half axes 40 and 20, or about 2513 pixels.
    area += (texel & 0xff) / 255.0;
    softPixels += (texel & 0xff) > 20 && (texel & 0xff) < 235 ? 1 : 0;
  }
  EXPECT_NEAR(area, std::numbers::pi * 40 * 20, 5);
  EXPECT_GT(softPixels, 100);
}

TEST_P(CanvasTest, AClipEndsWithItsPopAndAnEmptyOneHidesAll) {
  canvas->pushClip({0, 0, 50, 100});
  canvas->pushClip({10, 10, 0, 0});
  canvas->fillRect(all, {}, {red});
  canvas->popClip();
  // The source lies in the white quarter, so the tint alone gives the colour. By now only the
  // outer clip is left, which cuts the 100 wide picture off at x = 50.
  canvas->drawTexture(quarters(), {12, 12, 6, 6}, {0, 0, 100, 50}, {}, {green});
  canvas->popClip();
  canvas->fillRect({90, 90, 10, 10}, {}, {blue});

  EXPECT_TRUE(shows(49, 10, green));
  EXPECT_TRUE(shows(50, 10, black));
  EXPECT_TRUE(shows(10, 70, black));
  EXPECT_TRUE(shows(95, 95, blue));
}

TEST_P(CanvasTest, AMaskLetsTheBackgroundShowAroundAndThroughWhatItMasks) {
  canvas->fillRect(all, {}, {blue});
  canvas->pushClip({0, 0, 100, 70});
  canvas->beginMasked();
  canvas->fillRect({0, 0, 40, 100}, {}, {red});
  canvas->fillRect({40, 0, 20, 100}, {}, {.color = green, .alpha = 0.5});
  // What was drawn since beginMasked is the content; shapes drawn from here on only say where it
  // shows, and endMasked puts the two together. The circle and the bar overlap at 50, 50, which
  // must not make the content there any stronger: half green over blue stays 0x00807f.
  canvas->beginMask();
  canvas->fillCircle({50, 50}, 30, {}, {});
  canvas->fillRect({45, 0, 10, 60}, {}, {});
  canvas->endMasked();
  canvas->popClip();

  EXPECT_TRUE(shows(30, 50, red));
  EXPECT_TRUE(shows(50, 50, 0x00807f)) << "in both shapes";
  EXPECT_TRUE(shows(50, 5, 0x00807f));
  EXPECT_TRUE(shows(70, 50, blue)) << "nothing was drawn here";
  // The point is 27 pixels from the circle's centre both ways, about 38 in all, so it is beyond
  // the radius of 30 although the red content reaches it.
  EXPECT_TRUE(shows(23, 23, blue)) << "outside the mask";
  EXPECT_TRUE(shows(50, 75, blue)) << "outside the clip";
}

TEST_P(CanvasTest, AMaskOnABlankFrameLeavesTheRestBlack) {
  canvas->beginMasked();
  canvas->fillRect(all, {}, {red});
  canvas->beginMask();
  canvas->fillCircle({50, 50}, 30, {}, {});
  // The right edge at 10.5 covers half of pixel 10, so red comes out there at half strength,
  // 0x800000.
  canvas->fillRect({0, 0, 10.5, 10}, {.b = 1e-6}, {});
  canvas->endMasked();
  canvas->fillRect({90, 90, 10, 10}, {}, {blue});

  EXPECT_TRUE(shows(50, 50, red));
  EXPECT_TRUE(shows(10, 5, 0x800000)) << "half inside the mask";
  EXPECT_TRUE(shows(23, 23, 0x000000)) << "beside the mask";
  EXPECT_TRUE(shows(50, 99, 0x000000)) << "below the mask";
  EXPECT_TRUE(shows(95, 95, blue)) << "drawn afterwards";
}

// The parameter doubles as the suffix of the test name, where gtest takes only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Renderers, CanvasTest, testing::Values("software", "opengl"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace desktop
