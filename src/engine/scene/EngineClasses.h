// The classes that the engine itself offers to scene files.
#pragma once

namespace engine {

class ClassRegistry;

void registerEngineClasses(ClassRegistry& registry);

}  // namespace engine
