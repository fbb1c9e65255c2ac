#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace skidline {

class GamemodeInitialze;
class Spline;

/// A track's set-up for the game-mode levels that name it.
struct GameModeInRace {
    std::string gameModeName;
    Ref<GamemodeInitialze> scenePrefab;
};

/// The layout of a track scene: its grid, its lines and its mode set-ups.
///
/// On a circuit the start line is at point 0 of every line and the grid stands before the last point; on an
/// open track the grid stands between points 0 and 1.
class SceneConfig : public Component {
public:
    /// The front of each column of the grid. At least one, without a moved or turned parent.
    std::vector<Ref<SceneObject>> spawnPivots;
    std::vector<Ref<Spline>> aiPaths;  ///< The computer cars' racing lines, by pivot.
    Ref<Spline> playerAIPath;
    /// Measures every car's progress. Its nodes are the respawn poses, so it runs at the height of a car's
    /// origin.
    Ref<Spline> carsPositionSpline;
    std::vector<Ref<SceneObject>> chekpointSpawnPoints;
    bool isLevelCircled = false;

    // Each slot stands this far behind the one before it, along the world's axes.
    float positionBetweenZ = 10;
    float positionBetweenX = 0;
    float positionBetweenY = 0;

    std::vector<GameModeInRace> gameModesInRace;
};

}  // namespace skidline
