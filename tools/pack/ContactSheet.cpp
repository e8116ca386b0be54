/*
 * Places cells in rows first, then builds the sheet in three layers: an SVG backing with labels
 * and background boxes, the finished bitmaps, and an SVG overlay of pivot crosses. Both SVG layers
 * are rendered at the size of the whole page, so all three share one set of coordinates.
 */
#include "pack/ContactSheet.h"

#include <algorithm>

#include <fmt/core.h>

#include "pack/Rasteriser.h"
#include "pack/XmlFile.h"

namespace pack {
namespace {

// In pixels of the sheet.
constexpr int kRowWidth = 2000;
constexpr int kGap = 12;
constexpr int kLabelHeight = 20;
constexpr int kLabelBaseline = 14;
constexpr int kLetterWidth = 8;

// The room that each cell takes, label included.
std::vector<TexelRect> flow(const std::vector<SheetCell>& cells) {
  std::vector<TexelRect> places;
  int x = kGap, y = kGap, bottom = 0;
  for (const SheetCell& cell : cells) {
    const int width =
        std::max(cell.image.width(), static_cast<int>(cell.label.size()) * kLetterWidth);
    // The first test lets a cell wider than the row stand alone instead of leaving an empty row
    // before it. With a label of 10 letters over an image 50 wide, a cell takes 80 pixels, so the
    // first lies at x 12 and the next at 104.
    if (x > kGap && (cell.startsRow || x + width > kRowWidth)) {
      x = kGap;
      y = bottom + kGap;
    }
    places.push_back({x, y, width, kLabelHeight + cell.image.height()});
    x += width + kGap;
    bottom = std::max(bottom, places.back().bottom());
  }
  return places;
}

bool holdsPivot(TexelRect area) {
  return area.x <= 0 && area.y <= 0 && area.right() >= 0 && area.bottom() >= 0;
}

std::string escaped(const std::string& text) {
  pugi::xml_document document;
  document.append_child(pugi::node_pcdata).set_value(text.c_str());
  return toText(document);
}

}  // namespace

Image drawContactSheet(const std::vector<SheetCell>& cells, const std::string& background) {
  const auto places = flow(cells);
  TexelRect page;
  std::string backing;
  std::string marks;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const SheetCell& cell = cells[i];
    const int left = places[i].x;
    const int top = places[i].y + kLabelHeight;
    page.width = std::max(page.width, places[i].right() + kGap);
    page.height = std::max(page.height, places[i].bottom() + kGap);
    backing += fmt::format(R"(<text x="{}" y="{}" font-family="Andika" font-size="14">{}</text>)",
                           left, places[i].y + kLabelBaseline, escaped(cell.label));
    backing += fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="{}"/>)", left, top,
                           cell.image.width(), cell.image.height(), escaped(background));
    if (cell.area && holdsPivot(*cell.area)) {
      // The pivot is the origin of `area`, so a picture placed at 12 whose area starts at -30 has
      // its cross at 42.
      marks += fmt::format(R"(<path d="M{} {}m-5 0h10m-5-5v10" stroke="#f0f"/>)",
                           left - cell.area->x, top - cell.area->y);
    }
  }

  const auto render = [&](const std::string& markup) {
    return Artwork{markup, "contact sheet"}.render(page, 1);
  };
  Image sheet = render(R"(<rect width="100%" height="100%" fill="#fff"/>)" + backing);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    sheet.paint(cells[i].image, places[i].x, places[i].y + kLabelHeight);
  }
  // The crosses come last because the opaque parts of the pictures would cover them.
  if (!marks.empty()) sheet.paint(render(marks), 0, 0);
  return sheet;
}

}  // namespace pack
