// The project configuration that the build places inside the program: config/project.json with the
// file records of every pack added under "assets". The content build writes the definition.
#pragma once

#include <string_view>

/// The configuration as JSON text.
std::string_view embeddedProjectConfig();
