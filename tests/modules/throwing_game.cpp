// A game module whose entry fails, as one with a fault in its start does.

#include "platform/content/game_module.h"

void Mirel::Platform::MirelPublishTypes(Assembly& assembly) {
    assembly.AddType("GameTool").AddMethod("Run", [](Assembly&) { throw DataError("the board has no cells"); });
}
