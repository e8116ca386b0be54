/*
 * Ties a Box2D body to the sprite of its entity. The body is built disabled from the object's
 * shape, takes its place from the sprite when it is added, and from then on each update writes its
 * position and angle back to the sprite. Removal destroys the Box2D body and leaves a null
 * pointer, which the setters check for. Box2D works in metres around the shape's middle, while
 * sprites use pixels around their anchor, so places are converted on the way in and out.
 */
#include "engine/physics/Body.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <utility>

#include "engine/display/Sprite.h"
#include "engine/physics/Outline.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Simulation.h"
#include "engine/scene/SceneInfo.h"

namespace engine {
namespace {

/// By `PhysicsType`.
constexpr std::array bodyTypes{b2_dynamicBody, b2_staticBody, b2_kinematicBody};

Outline outlineOf(const ObjectInfo& object) {
  if (object.shape == Shape::Polygon) return object.points;
  return {{0, 0}, {object.width, 0}, {object.width, object.height}, {0, object.height}};
}

Point meanOf(const Outline& corners) {
  Point mean;
  for (const Point corner : corners)
    mean = mean + corner * (1.0 / static_cast<double>(corners.size()));
  return mean;
}

void addCircle(b2Body& body, const ObjectInfo& object, double pixelsPerMetre) {
  // The smaller scaled side decides, so a 40 by 30 object gets a circle 30 across. Scales may be
  // negative when an object is mirrored, hence the absolute values.
  const double diameter =
      std::min(std::abs(object.width * object.scaleX), std::abs(object.height * object.scaleY));
  b2CircleShape circle;
  circle.m_radius = static_cast<float>(diameter / 2 / pixelsPerMetre);
  if (circle.m_radius > b2_linearSlop) body.CreateFixture(&circle, 0);
}

void addPolygons(b2Body& body, Outline outline, const Simulation& simulation) {
  for (const Outline& piece : convexPieces(std::move(outline))) {
    std::vector<b2Vec2> corners;
    for (const Point corner : piece) corners.push_back(toVector(simulation.toMetres(corner)));
    b2PolygonShape polygon;
    polygon.Set(corners.data(), static_cast<int32>(corners.size()));
    body.CreateFixture(&polygon, 0);
  }
}

float notNegative(double number) {
  // With the zero first, a number that is not a number also comes out as 0.
  return static_cast<float>(std::max(0.0, number));
}

}  // namespace

Body::Body(std::shared_ptr<Simulation> simulation, const EntityPtr& worldEntity,
           const ObjectInfo& object)
    : _simulation(std::move(simulation)), _worldEntity(worldEntity) {
  b2BodyDef definition;
  definition.type = b2_dynamicBody;
  definition.enabled = false;
  definition.userData.pointer = std::bit_cast<std::uintptr_t>(this);
  _body = _simulation->world.CreateBody(&definition);

  // The body's origin is the middle of its shape: around a far-off anchor, Box2D's sum for the
  // inertia of a small shape rounds to nothing, and it aborts.
  Outline outline = outlineOf(object);
  // Moves the mean of the corners to the origin and then scales. A 40 by 20 rectangle at scale 2
  // has its mean at (20, 10), so its corner (40, 20) stays at (40, 20) and an anchor at (0, 0)
  // goes to (-40, -20).
  const auto toBody = Transform::place({}, {object.scaleX, object.scaleY}, 0, meanOf(outline));
  for (Point& corner : outline) corner = toBody.apply(corner);
  _anchor = _simulation->toMetres(toBody.apply({object.anchorX, object.anchorY}));

  if (object.shape == Shape::Circle) {
    addCircle(*_body, object, _simulation->pixelsPerMetre);
  } else {
    addPolygons(*_body, std::move(outline), *_simulation);
  }
  // The fixtures were created with density 0; this gives them the default settings and works out
  // the mass, so it has to follow their creation.
  setFixtures({});
  place(_simulation->toMetres({object.x, object.y}), toRadians(object.rotation));
}

Body::~Body() {
  if (_body != nullptr) _simulation->world.DestroyBody(_body);
}

void Body::setType(PhysicsType type) {
  if (_body == nullptr) return;
  // The deferred work may destroy this body, so a local pointer keeps the simulation alive until
  // it has run.
  const auto keep = _simulation;
  _body->SetType(bodyTypes.at(ordinal(type)));
  keep->runDeferred();
}

void Body::setFixedRotation(bool isFixed) {
  if (_body != nullptr) _body->SetFixedRotation(isFixed);
}

void Body::setGravityScale(double scale) {
  if (_body != nullptr) _body->SetGravityScale(static_cast<float>(scale));
}

void Body::setFixtures(const FixtureSettings& settings) {
  _fixtures = settings;
  if (_body == nullptr) return;
  for (b2Fixture* fixture = _body->GetFixtureList(); fixture != nullptr;
       fixture = fixture->GetNext()) {
    fixture->SetDensity(notNegative(settings.density));
    fixture->SetFriction(notNegative(settings.friction));
    fixture->SetRestitution(notNegative(settings.restitution));
    fixture->SetSensor(settings.sensor);
    // Has Box2D decide again which contacts this fixture may have, including those that already
    // exist.
    fixture->Refilter();
  }
  // Setting a density does not change the mass by itself, so it is summed up once after the loop.
  _body->ResetMassData();
}

Point Body::position() const {
  return _body != nullptr ? toPoint(_body->GetWorldPoint(toVector(_anchor))) : Point();
}

void Body::moveTo(Point metres) {
  if (_body != nullptr) place(metres, _body->GetAngle());
}

void Body::place(Point metres, double radians) {
  const auto angle = static_cast<float>(radians);
  // Chosen so that the anchor, once turned, lands on the given point. For an anchor at (-2, 0), a
  // quarter turn and the point (5, 5), the turned anchor is (0, -2) and the origin becomes (5, 7).
  const b2Vec2 origin = toVector(metres) - b2Mul(b2Rot(angle), toVector(_anchor));
  if (!origin.IsValid()) return;
  _body->SetTransform(origin, angle);
  // Setting the transform does not wake a sleeping body, which would otherwise stay where it was
  // put, even in mid-air.
  _body->SetAwake(true);
}

Transform Body::parentToWorld() const {
  const auto world = _worldEntity.lock();
  Transform transform;
  for (auto at = entity()->parent(); at && at != world; at = at->parent()) {
    // Goes outwards from the parent, so each further sprite is applied after the nearer ones. The
    // entity's own sprite and the world entity's are left out.
    if (const auto sprite = at->get<Sprite>()) transform = sprite->toParent() * transform;
  }
  return transform;
}

void Body::onAdded() {
  if (const auto sprite = entity()->get<Sprite>()) {
    place(_simulation->toMetres(parentToWorld().apply(sprite->position())),
          toRadians(sprite->rotation.get()));
  }
  _body->SetEnabled(true);
}

void Body::onUpdate(double /*dt*/) {
  const auto sprite = entity()->get<Sprite>();
  const auto worldToParent = parentToWorld().inverse();
  // There is no inverse when, for instance, a sprite above is scaled to zero; the sprite then
  // keeps its old place.
  if (!sprite || !worldToParent) return;
  // Read first: a listener of the sprite's values may dispose this body.
  const double degrees = toDegrees(_body->GetAngle());
  sprite->setPosition(worldToParent->apply(_simulation->toPixels(position())));
  sprite->rotation.set(degrees);
}

void Body::onRemoved() {
  // The pointer is cleared before Box2D starts destroying, so whatever is called back meanwhile
  // finds this body already without one, and the destructor does not destroy it twice.
  _simulation->world.DestroyBody(std::exchange(_body, nullptr));
  _simulation->runDeferred();
}

}  // namespace engine
