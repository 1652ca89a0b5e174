// Program start for every program file: the Qt application, the desktop host, the program's
// context made by its library, and the event loop until the program ends.
#pragma once

#include <functional>
#include <memory>

#include "platform/ui/program.h"

namespace qtui {

using ProgramFactory = std::function<std::unique_ptr<ui::Program>(const ui::ProgramOptions&)>;

// With TRAVENOR_SCREENSHOT set to a PNG path, the shown windows are written there shortly after
// the start-up and the program ends: how scripts and checks look at a program without a display.
// Nothing waits for a user meanwhile: boxes are pictured and answered with their default button,
// and a program that ends by itself leaves the picture of its last window.
inline constexpr const char* kScreenshotVariable = "TRAVENOR_SCREENSHOT";
// Set by a program in screenshot mode for the programs it starts: such a program writes its
// pictures beside its parent's, with its own name added ("shot-XVK_NAVIND.png"), instead of
// over them.
inline constexpr const char* kScreenshotParentVariable = "TRAVENOR_SCREENSHOT_PARENT";

// The installation folder is the folder of the program file, or TRAVENOR_INSTALL when set.
// Returns the process exit code.
int run(const char* program_name, const ProgramFactory& make, bool small_screen = false);

} // namespace qtui
