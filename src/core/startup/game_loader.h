#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace skidline {

/// Once active, starts the services, loads the player's data and opens the first scene: a race for a new
/// player, the meta scene for everyone else.
class GameLoader : public Component {
public:
    Template adsAnalyticController;  ///< The object that hosts the ad and analytics services.
    std::string _uri = "https://example.com/";

    void GetLoad();

private:
    void OnStart() override;
    void OnDisable() override;
};

}  // namespace skidline
