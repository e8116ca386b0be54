// A building material (French "matériau") lying on the runway. The scene's own are templates, which
// give the places; the manager lays clones of them. While the empty bulldozer is within reach, a
// material asks it for the pick-up button.
//
// The types are numbered from 1, and 0 stands for none.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "tumblewick/vidadavUdirad/AirportObject.h"

namespace tumblewick::vidadavUdirad {

class Mosko;

/// The weight class of a type.
enum class MateriauxType { Light, Medium, Heavy };
constexpr auto namesOf(MateriauxType) {
  return engine::names("Light", "Medium", "Heavy");
}

/// An entry of the list of materials to find.
struct MateriauToFind {
  int type = 0;
  bool done = false;  ///< It has been dropped into the hole.
};

class Materiau : public AirportObject {
 public:
  static void describe(engine::Class<Materiau>& type);

  /// The ordinal of each type's weight class, from type 1 on.
  static constexpr std::array materiauxType{1, 2, 0, 0, 2, 0, 2, 1, 2, 0, 2, 1, 1, 2, 2};
  /// How far to either side it reaches, in pixels.
  static constexpr double moskoMinRange = 150;

  /// Only for the number of a type, not for 0.
  static constexpr MateriauxType getMateriauTypeByNumber(int no) {
    return static_cast<MateriauxType>(materiauxType.at(static_cast<std::size_t>(no - 1)));
  }
  /// Where every clip of the materials' pictures shows that type.
  static std::string labelOf(int type) { return "m" + std::to_string(type); }
  /// Shows the type in a layer whose content is such a clip. Does nothing without one.
  static void showInLayer(const std::shared_ptr<engine::MovieSprite>& clip,
                          std::string_view layerName, int type);

  std::string onSuccessPickup;

  /// Asks the bulldozer for the button, or withdraws the request; each only once in a row.
  void showPickButton();
  void hidePickButton();

  bool get_isToFind() const { return _isToFind; }
  bool set_isToFind(bool val) { return _isToFind = val; }
  int get_type() const { return _activeType; }
  /// Also shows that type.
  int set_type(int val);

 protected:
  void onStart() override;
  void onGameEvents(GameEvent event) override;
  void onUpdate(double dt) override;

 private:
  std::weak_ptr<Mosko> _moskoRef;
  bool _isPickupShown = false;
  bool _isActive = true;
  bool _isToFind = false;
  int _activeType = 0;
};

}  // namespace tumblewick::vidadavUdirad
