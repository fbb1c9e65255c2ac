/*
 * Builds a test drive: the driven car starts at z -150, with a parked car, a ramp and a wall
 * further along z.
 */
#include "content/test_scenes/test_scenes.h"
#include "content/test_scenes/test_yard.h"
#include "content/vehicles/catalog.h"
#include "content/vehicles/chassis.h"

namespace skidline {

void BuildProvingGround() {
    AddYard();
    AddRamp({0, 0, -60});
    AddWall({0, 2, 100});
    Instantiate(CarTemplate("Mule"), {14, kRideHeight, -110}, AngleAxis(70, kUp));
    AddChaseCamera(AddDrivenCar({0, kRideHeight, -150}));
}

}  // namespace skidline
