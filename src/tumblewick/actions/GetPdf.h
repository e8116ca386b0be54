// Opens the accessibility page, which tells parents how each game is played, in their browser.
#pragma once

#include "engine/scene/Action.h"

namespace tumblewick {

class GetPdf : public engine::Action {
 public:
  static void describe(engine::Class<GetPdf>& type);

 protected:
  void onRun(const engine::EntityPtr& input) override;
};

}  // namespace tumblewick
