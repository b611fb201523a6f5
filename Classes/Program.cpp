#include "Classes/Program.h"

#include "Classes/battle/AppDelegate.h"

namespace vortland {

Application& startApplication(App) {
    static AppDelegate application;
    return application;
}

} // namespace vortland
