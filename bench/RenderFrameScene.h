#pragma once
// The scene of the drawing benchmarks: a 768×1024 frame of 300 rotated, scaled, half-transparent sprites from
// four images over a full-screen background, and 20 labels. Other benchmarks draw it in their own run as the
// baseline their figures are ratios to.
#include "platform/base/AutoreleasePool.h"
#include "platform/engine/Director.h"
#include "platform/engine/GLView.h"
#include "platform/engine/Label.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sprite.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"

#include <string>
#include <vector>

namespace benchscene {

using namespace eng;

inline RefPtr<Texture2D> makeTexture(int size, uint8_t r, uint8_t g, uint8_t b)
{
    std::vector<uint8_t> px(std::size_t(size) * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            uint8_t* p = &px[(std::size_t(y) * size + x) * 4];
            const bool edge = x < 4 || y < 4 || x >= size - 4 || y >= size - 4;
            p[0] = edge ? 0 : r, p[1] = edge ? 0 : g, p[2] = edge ? 0 : b;
            p[3] = uint8_t(128 + (x + y) % 128);
        }
    RefPtr<Texture2D> t(new Texture2D());
    t->release();
    t->initWithData(px.data(), size, size);
    return t;
}

// Resets the director and builds the scene (not running).
inline Scene* buildScene()
{
    Director* director = Director::getInstance();
    director->reset();
    GLView* view = GLView::create("bench");
    view->setDesignResolutionSize(768, 1024, ResolutionPolicy::EXACT_FIT);
    director->setOpenGLView(view);

    static std::vector<RefPtr<Texture2D>> textures = {makeTexture(128, 230, 80, 60), makeTexture(128, 60, 200, 90),
                                                      makeTexture(96, 70, 90, 230), makeTexture(64, 240, 220, 80)};
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(250, 245, 230, 255)));
    for (int i = 0; i < 300; ++i) {
        Sprite* s = Sprite::createWithTexture(textures[std::size_t(i % 4)]);
        s->setPosition(Vec2(float((i * 37) % 768), float((i * 53) % 1024)));
        s->setRotation(float(i * 7 % 360));
        s->setScale(0.75f + float(i % 5) * 0.1f);
        s->setOpacity(uint8_t(128 + i % 128));
        scene->addChild(s);
    }
    for (int i = 0; i < 20; ++i) {
        Label* label = Label::createWithSystemFont(std::to_string(i * 5) + "%", "Arial Rounded MT Bold", 15 + i % 3 * 8);
        label->setColor(Color3B::BLACK);
        label->setPosition(Vec2(float(40 + (i % 5) * 150), float(100 + (i / 5) * 220)));
        scene->addChild(label, 1);
    }
    return scene;
}

// Draws the scene into the renderer's frame.
inline void drawFrame(Scene* scene)
{
    Renderer& r = *Renderer::getInstance();
    r.beginFrame(Color4F(0, 0, 0, 1));
    scene->visit(r, AffineTransform::IDENTITY);
    r.endFrame();
}

} // namespace benchscene
