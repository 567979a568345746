#pragma once

#include <memory>

#include "platform/alerts.h"
#include "platform/analytics.h"
#include "platform/device.h"
#include "platform/gameservice.h"
#include "platform/links.h"
#include "platform/saves.h"
#include "platform/settings.h"

namespace peakhaven {

// The services of the machine the game runs on, each behind its own small interface.
struct Platform {
    Saves& saves;
    Settings settings;
    DeviceInfo device;
    Links& links;
    Alerts alerts;
    Analytics analytics;
    GameService gameService;
};

}  // namespace peakhaven
