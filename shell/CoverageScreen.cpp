#include "shell/CoverageScreen.h"

namespace plenora::CoverageScreen {

namespace {

Show &registered()
{
    static Show screen;
    return screen;
}

} // namespace

void registerScreen(Show screen) { registered() = std::move(screen); }

bool isRegistered() { return static_cast<bool>(registered()); }

bool show(QWidget *owner)
{
    // A copy: the screen may register another one while it is open.
    const Show screen = registered();
    if (!screen)
        return false;
    screen(owner);
    return true;
}

} // namespace plenora::CoverageScreen
