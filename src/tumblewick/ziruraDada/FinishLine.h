// The road's last tile. It carries a second picture on a layer above the vehicle's, so that the
// vehicle can pass under the banner.
#pragma once

#include "tumblewick/ziruraDada/Bg.h"

namespace tumblewick::ziruraDada {

class FinishLine : public Bg {
 public:
  static void describe(engine::Class<FinishLine>& type);

  static constexpr const char* topLayerName = "finishLineTop";

  engine::ObjectInfoPtr finishLineTopRef;

 protected:
  void onStart() override;
  void onUpdate(double dt) override;

 private:
  void createTopImage();

  engine::SpritePtr _finishTop;
};

}  // namespace tumblewick::ziruraDada
