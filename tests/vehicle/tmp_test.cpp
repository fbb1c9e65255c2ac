/*
 * Prints figures to be read by eye and asserts nothing: the time to get all car and part
 * prototypes, each car's triangle and renderer counts, and then the damage from 30 wall crashes,
 * over two masses, three speeds and five angles.
 */
#include "content/vehicles/catalog.h"
#include "driver/car_yard.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "vehicle/damage/raycast_car_side.h"
#include "vehicle/damage/arcade_damage_system.h"
namespace skidline::test {
TEST(Tmp, A) {
  { Stage s; auto t=std::chrono::steady_clock::now();
  for (auto& n: CarNames()) CarTemplate(n).Prototype();
  for (auto& n: PartNames()) PartTemplate(n).Prototype();
  // Dividing by 1e6 gives milliseconds where the clock ticks in nanoseconds, as in libstdc++.
  fmt::print("ms {}\n",(std::chrono::steady_clock::now()-t).count()/1e6);
  for (auto& n: CarNames()) {int k=0,r=0; for (auto*m: CarTemplate(n).Prototype().GetAllInChildren<MeshRenderer>(Include::Inactive)) {k+=m->mesh->TriangleCount();r++;} fmt::print("{} {} {}\n",n,k,r);} }
  for (float mass: {1000.f,4000.f}) for (float sp: {15.f,30.f,45.f}) { for (float a: {0.f,30.f,55.f,70.f,82.f}) {
   CarYard y; y.AddWall({0,2,4},{200,4,2}); auto& c=y.Park("Comet",{},a); c.Object().Require<RigidBody>().mass=mass; y.Wait(.4f);
   // Subscribed after the settling time, so d counts the crash alone.
   int d=0; c.Object().Require<Brev_ADS::ArcadeDamageSystem>().onDeformationApplied.Subscribe([&]{d++;});
   c.rigidBody->velocity=c.Object().Forward()*sp; y.Wait(1.2f);
   fmt::print("| a{} d{} ",a,d); for (auto* s: c.Object().GetAllInChildren<RaycastCarSide>()) fmt::print("{:3.0f} ",s->health);
  } fmt::print(" m{} v{}\n",mass,sp);}
}}
