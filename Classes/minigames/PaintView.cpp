#include "minigames/PaintView.h"

eng::Scene* PaintView::createScene()
{
    return sceneWith(PaintView::create());
}
