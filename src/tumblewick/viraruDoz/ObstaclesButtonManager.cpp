/*
 * Fills one bar with two kinds of content. addTile slides info cards in one at a time and
 * removeTile lets them go again, while resetButtons replaces whatever is there with a row of
 * answer buttons in random order. Both get their pictures from createButton and keep the sprites
 * in _activeButtons, from left to right.
 */
#include "tumblewick/viraruDoz/ObstaclesButtonManager.h"

#include <algorithm>
#include <span>

#include "engine/core/Random.h"
#include "tumblewick/TimerCreator.h"
#include "tumblewick/viraruDoz/ForestObstacleButton.h"
#include "tumblewick/viraruDoz/ViraruDozManager.h"

namespace tumblewick::viraruDoz {
namespace {

using engine::Ease;

constexpr std::array easyButtons{1, 3, 4};
constexpr std::array mediumButtons{1, 2, 3, 4};
constexpr std::array hardButtons{1, 2, 3, 4, 5};
// Looked up by the ordinal of the difficulty level, so the rows must stay in the order of that
// enum. Spans allow rows of different length.
constexpr std::array<std::span<const int>, 3> buttonsPerDifficultyLevel{easyButtons, mediumButtons,
                                                                        hardButtons};

/// A card starts this many pixels beyond the scene's edge, where no screen shows it.
constexpr double sceneOffset = 170;
constexpr double slideInSeconds = 0.5;
constexpr double makeRoomSeconds = 0.3;
constexpr double cardLeavingSeconds = 1;
constexpr double fadeSeconds = 0.5;

}  // namespace

void ObstaclesButtonManager::describe(engine::Class<ObstaclesButtonManager>& type) {
  type.path("tumblewick.viraruDoz.ObstaclesButtonManager",
            "The bar of cards and answers, as wide as one of them. It comes before the manager.")
      .extends<engine::SceneObject>();
  type.property("buttonsInfo", &ObstaclesButtonManager::buttonsInfo,
                "The button templates of obstacle 1, 2 and so on.", engine::Names::Object);
}

void ObstaclesButtonManager::onStart() {
  SceneObject::onStart();
  instance = shared(this);
  // Puts the bar's origin at the middle of its template: x 100 and width 200 give 200.
  _sp->setPosition({info->x + info->width / 2, info->y});
  entity()->add(_sp);

  const auto game = ViraruDozManager::instance;
  _manager = game;
  // The branch below depends on the phase, so the manager has to be started before it is asked.
  if (game) game->entity()->startNow();
  if (game && game->get_gamePhase() == ViraruDozPhase::Creation) {
    // resetButtons must come first: it disposes the bar's children, and with them the timer that
    // set_visible starts.
    resetButtons();
    set_visible(false);
  } else {
    prepareSequenceDisplay();
  }
  clearHistory();
}

void ObstaclesButtonManager::prepareSequenceDisplay() {
  _activeButtons.clear();
  entity()->disposeChildren();
}

std::shared_ptr<ForestObstacleButton> ObstaclesButtonManager::createButton(int obstacleNo) {
  const auto scene = entity()->findUp<engine::SceneSprite>();
  if (!scene) return nullptr;
  // Obstacles count from 1 and templates from 0. Number 0 wraps round to the largest size_t, so
  // the single comparison below rejects it along with numbers that are too high.
  const auto index = static_cast<std::size_t>(obstacleNo) - 1;
  const auto pattern = index < buttonsInfo.size()
                           ? scene->objectAs<ForestObstacleButton>(buttonsInfo[index])
                           : nullptr;
  if (!pattern) {
    engine::reportProblem(info->origin + ": buttonsInfo names no button for obstacle " +
                          std::to_string(obstacleNo));
    return nullptr;
  }
  const auto button = scene->createObject(pattern->info);
  entity()->addChild(button);
  return button->get<ForestObstacleButton>();
}

void ObstaclesButtonManager::addTile(int tileNo) {
  const auto card = createButton(tileNo);
  if (!card) return;
  const auto sprite = card->entity()->get<engine::Sprite>();
  const double sceneWidth = entity()->findUp<engine::SceneSprite>()->naturalSize().width;
  emitMessage(card->onShowButtonWhileSetup, card->entity());

  const double half = card->info->width / 2;
  const auto earlier = static_cast<double>(_activeButtons.size());
  sprite->setPosition({sceneWidth / 2 + sceneOffset + half, 0});
  // With cards 200 wide, half is 100. The first card goes to -100. The second goes to 100, and
  // then both move by -100, to -200 and 0. The third goes to 200, which ends in -300, -100 and
  // 100. The row thus grows evenly to both sides, with the latest card on the right.
  sprite->x.animateTo(earlier == 0 ? -half : earlier * half, slideInSeconds, Ease::QuadIn);
  _activeButtons.push_back(sprite);

  if (earlier == 0) return;
  TimerCreator::runAfter(*this, "displayButtons", slideInSeconds, [this, half] {
    for (const auto& each : _activeButtons) each->x.animateBy(-half, makeRoomSeconds, Ease::QuadIn);
  });
}

// Cards go in the order in which they came, because addTile appends at the back. The sprite leaves
// the list at once, but its entity stays for the script to animate. One second later the bar is
// hidden and refilled, if no card is left by then.
void ObstaclesButtonManager::removeTile() {
  if (_activeButtons.empty()) return;
  const auto card = _activeButtons.front()->entity();
  _activeButtons.pop_front();
  if (const auto button = card->get<ForestObstacleButton>()) {
    emitMessage(button->onHideButtonWhileTravelling, card);
  }
  TimerCreator::runAfter(*this, "hideButton", cardLeavingSeconds, [this] {
    if (!_activeButtons.empty()) return;
    set_visible(false);
    // Also drops the timer that set_visible has just started, so the row isn't built a second
    // time.
    resetButtons();
  });
}

// Showing fades the bar in from alpha 0, while hiding takes effect at once and rebuilds the row
// half a second later. The new buttons read the history as they start, so what has been picked
// meanwhile turns up as off.
bool ObstaclesButtonManager::set_visible(bool isVisible) {
  _sp->visible = isVisible;
  if (isVisible) {
    _sp->alpha.set(0);
    _sp->alpha.animateTo(1, fadeSeconds, Ease::QuadIn);
  } else {
    TimerCreator::runAfter(*this, "buttonsAlpha", fadeSeconds, [this] {
      _sp->visible = false;
      resetButtons();
    });
  }
  return isVisible;
}

void ObstaclesButtonManager::resetButtons() {
  prepareSequenceDisplay();  // The bar's timers are its children, and go too.
  const auto game = _manager.lock();
  // Drawn only while there is no order yet, so every answer keeps its place when the row is
  // rebuilt.
  if (game && _randomButtonsOrder.empty()) _randomButtonsOrder = getRandomList(*game);

  double x = -static_cast<double>(_randomButtonsOrder.size()) * info->width / 2;
  for (const int obstacleNo : _randomButtonsOrder) {
    if (const auto button = createButton(obstacleNo)) {
      _activeButtons.push_back(button->entity()->get<engine::Sprite>());
      _activeButtons.back()->setPosition({x, 0});
    }
    // Advances even if a button could not be made, which leaves a gap and keeps the others in
    // place. Three buttons of width 200 lie at -300, -100 and 100.
    x += info->width;
  }
}

std::vector<int> ObstaclesButtonManager::getRandomList(const ViraruDozManager& game) {
  const auto level = ViraruDozManager::difficulty.value_or(DifficultyLevel::Easy);
  const auto offered = buttonsPerDifficultyLevel.at(engine::ordinal(level));
  const std::vector<int>& course = game.get_obstaclesSequence().obstacles;
  std::vector<int> numbers(offered.begin(), offered.end());
  // Above Easy, this mode offers just the obstacles of the course instead of the level's fixed
  // set.
  if (game.isForOrvane && level != DifficultyLevel::Easy) numbers = course;
  if (numbers.empty()) return {};

  // The row never begins with the first answer: pressing from left to right must not win.
  auto first = numbers.end();
  if (course.size() > 1) {
    // The 1 + skips the course's first entry: for a course of 3, 1, 4 the row begins with 1 or 4.
    first = std::ranges::find(numbers, course[1 + engine::random::index(course.size() - 1)]);
  }
  // Falls back to the last number if the course has fewer than two entries or the pick isn't on
  // offer. The list isn't empty here, so stepping back from the end is valid.
  if (first == numbers.end()) --first;

  std::vector<int> order{*first};
  // The number has been copied into the order before this, as erasing invalidates the iterator.
  numbers.erase(first);
  while (!numbers.empty()) order.push_back(engine::random::take(numbers));
  return order;
}

}  // namespace tumblewick::viraruDoz
