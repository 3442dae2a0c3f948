/*
 * Flies a character past standing and hanging pillars, scores the ones it reaches and starts the
 * level again on a hit or a fall to y 0. init() builds the whole course up front and leaves it
 * still; the first touch calls startFlight(), which schedules update(). From then on the hidden
 * anchor sets the pace: update() places the character, the hit box, the score panel and the layer
 * itself from the anchor's x, while flap() drives the height. The hit test and the scoring find
 * pillars by tag, from kFirstPillarTag up to nextPillarTag.
 */
#include "minigames/FlappyFruit_Level3.h"

#include "frame/GameState.h"
#include "frame/ScreenKeys.h"
#include "frame/SceneToolkit.h"
#include "frame/ScreenExit.h"
#include "frame/ScreenScene.h"
#include "platform/audio/SimpleAudioEngine.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/EventListenerKeyboard.h"
#include "platform/engine/EventListenerTouchOneByOne.h"
#include "platform/engine/Label.h"
#include "platform/engine/MoveTo.h"
#include "platform/engine/ParticleSystemQuad.h"
#include "platform/engine/RotateTo.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteBatchNode.h"
#include "platform/engine/Touch.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/store/UserDefault.h"

namespace {

void playOnce(const char* file)
{
    eng::SimpleAudioEngine::getInstance()->playEffect(file);
}

eng::Sprite* tileOf(eng::SpriteBatchNode* batch)
{
    return eng::Sprite::createWithTexture(batch->getTexture());
}

} // namespace

eng::Scene* FlappyFruit_Level3::createScene()
{
    return sceneWith<FlappyFruit_Level3>();
}

bool FlappyFruit_Level3::init()
{
    if (!eng::Layer::init())
        return false;
    // Create_Wall() numbers the pillars from this value and leaves it one past the last tag, so it
    // has to be set before the first pillar is made.
    nextPillarTag = kFirstPillarTag;

    anchor = createSprite(this, "Icon.png", 384, 512, 5);
    anchor->setVisible(false);
    closeButton = createSprite(this, "ViewClose.png", -500, -500, 50);
    state = 1;

    // This hidden sprite only lends its bounding box to the hit test. The 0.7 scale shrinks that
    // box, and update() carries it along with the character.
    collisionBox = createSprite(this, "Flappy_Bird_1.png", anchor->getPositionX() - 200, 512, 6);
    collisionBox->setScale(0.7f);
    collisionBox->setVisible(false);

    character = eng::SkeletonAnimation::createWithJsonFile("TobbleFly.json", "TobbleFly.atlas", 0.5f);
    if (!character)
        return false;
    character->setScaleX(-1);
    character->setScaleY(1);
    character->setPosition(184, 512);
    addChild(character, 5);
    character->setAnimation(1, "animation", true);

    startOverlay = createSprite(this, "blackpart.png", 384, 512, 10);
    const eng::Size overlay = startOverlay->getContentSize();
    createSprite(startOverlay, "Help_lvl3.png", overlay.width / 2, overlay.height / 2, 0);

    backgroundLayer = eng::Layer::create();
    addChild(backgroundLayer, 0);
    backgroundBatch = eng::SpriteBatchNode::create("Level3_Background.png", 200);
    groundBatch = eng::SpriteBatchNode::create("Front_Grass.png", 200);
    if (!backgroundBatch || !groundBatch)
        return false;
    backgroundLayer->addChild(backgroundBatch);
    addChild(groundBatch, 0);

    moon = createSprite(this, "Flappy_Moon.png", -500, -500, 0);
    moon->setScale(0.75f);

    pillarBatch = eng::SpriteBatchNode::create("Flappy_Block_1.png", 200);
    if (!pillarBatch)
        return false;
    addChild(pillarBatch, 0);

    scorePanel = createSprite(this, "ScorePanel.png", 384, 135, 5);
    scorePanel->setVisible(false);
    const eng::Size panel = scorePanel->getContentSize();
    const auto addLabel = [&](const std::string& text, float x) {
        eng::Label* label = eng::Label::createWithSystemFont(text, "Debussy", 45);
        if (label) {
            label->setPosition(x, panel.height / 2);
            scorePanel->addChild(label);
        }
        return label;
    };
    addLabel("Score :: ", panel.width / 6.5f);
    highScoreLabel = addLabel(getFormatedString("%d", eng::UserDefault::getInstance()->getIntegerForKey(kHighScoreKey)),
                              panel.width / 2.9f);
    scoreLabel = addLabel("0 ", panel.width / 1.1f);
    score = 0;

    setupScroller();
    Create_Wall();
    closeButton->setPosition(anchor->getPositionX() + 300, anchor->getPositionY() + 450);

    auto* touches = eng::EventListenerTouchOneByOne::create();
    touches->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
    touches->onTouchMoved = [this](eng::Touch* t, eng::Event* e) { onTouchMoved(t, e); };
    touches->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
    scheduleOnce([this](float) { EnabledKeyBack(); }, 1.0f, "EnabledKeyBack");

    if (isIphone5)
        closeButton->setScaleY(0.85f);
    return true;
}

void FlappyFruit_Level3::setupScroller()
{
    for (int i = 1; i <= 50; ++i) {
        eng::Sprite* tile = tileOf(groundBatch);
        // Each tile is placed from the one before it, with the array used from index 1. The 2
        // units of overlap keep gaps from showing between ground tiles.
        const float x = i == 1 ? 384 : groundTiles[i - 1]->getPositionX() + groundTiles[i - 1]->getContentSize().width - 2;
        tile->setPosition(x, 75);
        groundBatch->addChild(tile);
        groundTiles[i] = tile;
    }
    for (int j = 1; j <= 100; ++j) {
        eng::Sprite* tile = tileOf(backgroundBatch);
        const float x =
            j == 1 ? 384 : backgroundTiles[j - 1]->getPositionX() + backgroundTiles[j - 1]->getContentSize().width;
        tile->setPosition(x, 512);
        // Every second tile is mirrored, so two neighbours meet at the same edge of the picture
        // and the join does not stand out.
        tile->setFlippedX(j % 2 == 0);
        backgroundBatch->addChild(tile);
        backgroundTiles[j] = tile;
    }
    particles = AddParticle(this, "all_puzzles_fullscreen.plist", eng::Vec2(384, 512), false, false, 0);
}

// Odd pillars stand on y 1 by their lower edge. Even ones hang by their upper edge from 1024 plus
// a random amount, so a larger amount shows less of the pillar. The first x, 768, lies well ahead
// of the character at 184, and each step is 450 plus a random amount.
void FlappyFruit_Level3::Create_Wall()
{
    float x = 768;
    for (int i = 1; i <= kPillarCount; ++i) {
        eng::Sprite* pillar = tileOf(pillarBatch);
        if (i % 2 == 1) {
            pillar->setAnchorPoint(eng::Vec2(0.5f, 0));
            pillar->setPosition(x, 1);
        } else {
            pillar->setAnchorPoint(eng::Vec2(0.5f, 1));
            pillar->setFlippedY(true);
            pillar->setPosition(x, float(1024 + eng::Random::below(101)));
        }
        pillarBatch->addChild(pillar, 0, nextPillarTag++);
        x += float(450 + eng::Random::below(51));
    }
}

void FlappyFruit_Level3::EnabledKeyBack()
{
    if (keyListener_)
        return;
    keyListener_ = eng::EventListenerKeyboard::create();
    keyListener_->onKeyReleased = [this](eng::EventKeyboard::KeyCode key, eng::Event* e) { onKeyReleased(key, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keyListener_, this);
}

bool FlappyFruit_Level3::onTouchBegan(eng::Touch* touch, eng::Event*)
{
    // The layer itself scrolls, so the touch has to be brought into its space to match the close
    // button's box, which travels with the anchor.
    touchPoint = convertToNodeSpace(touch->getLocation());
    if (closeButton->getBoundingBox().containsPoint(touchPoint)) {
        if (popScreen(this))
            TapSound();
        return false;
    }
    if (state == 1)
        startFlight();
    // The first touch both starts the flight and flaps. At y 1000 or above a touch is still
    // claimed but gives no lift, and the fall under way goes on; a flap at 990 can still climb to
    // 1120.
    if (character->getPositionY() < 1000)
        flap();
    return true;
}

void FlappyFruit_Level3::onTouchMoved(eng::Touch* touch, eng::Event*)
{
    touchPoint = convertToNodeSpace(touch->getLocation());
}

void FlappyFruit_Level3::onTouchEnded(eng::Touch* touch, eng::Event*)
{
    touchPoint = convertToNodeSpace(touch->getLocation());
    eng::log("X==%f ,%f", touchPoint.x, touchPoint.y);
}

void FlappyFruit_Level3::onKeyReleased(eng::EventKeyboard::KeyCode key, eng::Event*)
{
    if (stopForBackKey(this, key))
        popScreen(this);
}

void FlappyFruit_Level3::startFlight()
{
    TapSound();
    startOverlay->setPosition(45564, 54564);
    startOverlay->setVisible(false);
    scheduleUpdate();
    state = 2;
}

void FlappyFruit_Level3::flap()
{
    TapSound();
    // Ends the earlier climb, fall and tilt, which would otherwise work against the new ones. A
    // flap at y 512 rises to 642 in 0.2 s, then sinks to 0 in 1.3 s. The moves keep the current x
    // because update() sets x itself.
    character->stopAllActions();
    const float x = character->getPositionX();
    character->runAction(eng::Sequence::create(eng::MoveTo::create(0.2f, eng::Vec2(x, character->getPositionY() + 130)),
                                               eng::MoveTo::create(1.3f, eng::Vec2(x, 0)), nullptr));
    character->runAction(eng::Sequence::create(eng::RotateTo::create(0, 0), eng::RotateTo::create(1.3f, 50), nullptr));

    // Background tile 1 never shows a turn: its do-nothing rotation is only the flap sound's cool-down.
    eng::Sprite* coolDown = backgroundTiles[1];
    if (coolDown->getNumberOfRunningActions() == 0) {
        coolDown->runAction(eng::RotateTo::create(0.95f, 0));
        playOnce("Bird (1).mp3");
    }
}

void FlappyFruit_Level3::update(float)
{
    // The background moves right inside a layer that moves left, so it passes more slowly than the
    // ground and the pillars and looks farther away.
    backgroundLayer->setPositionX(backgroundLayer->getPositionX() + 5);
    // One reading of the anchor serves the whole frame and keeps everything in step. At a.x 484
    // the character stands at 284 and the layer at -100, so the character still appears 184 from
    // the left.
    const eng::Vec2 a = anchor->getPosition();
    anchor->runAction(eng::MoveTo::create(0.3f, eng::Vec2(a.x + 7, 512)));
    character->setPositionX(a.x - 200);
    collisionBox->setPosition(character->getPositionX() + 35, character->getPositionY() + 120);
    closeButton->setPosition(a.x + 300, a.y + 450);
    moon->setPosition(a.x + 300, a.y + 300);
    if (particles)
        particles->setPosition(a);
    scorePanel->setPositionX(a.x);
    setPosition(384 - a.x, 0);

    if (hitsPillar()) {
        // Returning here keeps a hit from also scoring, and from calling crash() a second time
        // when the character is at y 0.
        crash();
        return;
    }
    scorePillar();
    if (character->getPositionY() == 0)
        crash();
}

bool FlappyFruit_Level3::hitsPillar() const
{
    // The hit box is measured in the layer's space and the pillars in the batch's. The two can be
    // compared directly only while the batch stays unmoved and unscaled in the layer.
    const eng::Rect box = collisionBox->getBoundingBox();
    for (int tag = kFirstPillarTag; tag < nextPillarTag; ++tag) {
        const eng::Node* pillar = pillarBatch->getChildByTag(tag);
        if (pillar && pillar->getBoundingBox().intersectsRect(box))
            return true;
    }
    return false;
}

void FlappyFruit_Level3::scorePillar()
{
    for (int tag = kFirstPillarTag; tag < nextPillarTag; ++tag) {
        const eng::Node* pillar = pillarBatch->getChildByTag(tag);
        if (!pillar)
            continue;
        // A pillar scores when its x is more than 0 and at most 7 units ahead: one at 768 counts
        // with the character at 763 (5 ahead), but not at 760 (8) or at 768 (0).
        const float ahead = pillar->getPositionX() - character->getPositionX();
        if (ahead > 0 && ahead <= 7) {
            ++score;
            if (scoreLabel)
                scoreLabel->setString(getFormatedString("%d", score));
            playOnce("Point.mp3");
            eng::UserDefault* store = eng::UserDefault::getInstance();
            if (store->getIntegerForKey(kHighScoreKey) < score) {
                // A new best is written and flushed as soon as it is reached, so it does not
                // depend on how the flight ends.
                store->setIntegerForKey(kHighScoreKey, score);
                store->flush();
                if (highScoreLabel)
                    highScoreLabel->setString(getFormatedString("%d", store->getIntegerForKey(kHighScoreKey)));
            }
            return;
        }
    }
}

void FlappyFruit_Level3::crash()
{
    if (!canLeave(this))
        return;
    playOnce("Level fail  (1).mp3");
    // Updates stop before the restart, so no later frame of this flight can score or crash again
    // while the scene is being replaced.
    unscheduleUpdate();
    restartScreen(this, &createScene);
}
