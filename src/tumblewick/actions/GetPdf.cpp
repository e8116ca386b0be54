/*
 * Opens a page with a fixed name, to which ".html" is added on each run, through the current
 * system's page object; the input plays no part.
 */
#include "tumblewick/actions/GetPdf.h"

#include <string>

#include "engine/System.h"
#include "engine/host/Host.h"

namespace tumblewick {

namespace {

constexpr const char* pathToPdf = "wr3_AODA_g1_en";

}  // namespace

void GetPdf::describe(engine::Class<GetPdf>& type) {
  type.path("tumblewick.actions.GetPdf", "Opens the accessibility page in the browser.")
      .extends<engine::Action>();
}

void GetPdf::onRun(const engine::EntityPtr& /*input*/) {
  engine::System::current().page().open(std::string(pathToPdf) + ".html");
}

}  // namespace tumblewick
