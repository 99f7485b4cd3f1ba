/*
 * Holds the shared display state and copies the finished work image into the background sprite's
 * own picture.
 */
#include "script/scr_gui/presentation.h"

#include "graphics/image.h"
#include "graphics/layer.h"
#include "graphics/sprite.h"

Layer* g_LayerRoot = nullptr;
Layer* g_LayerGroups[kLayerGroupCount] = {};
Sprite* g_BackgroundSprite = nullptr;
Image* g_WorkImage = nullptr;
ButtonFrameWindow* g_MessageBox = nullptr;
int32_t g_Transition = 0;
SkipModeWords g_SkipMode;
int32_t g_TextShown = 0;

void CopyIntoBackground() {
  g_BackgroundSprite->GetImage()->Blit(0, 0, g_WorkImage, nullptr, nullptr, nullptr);
  g_BackgroundSprite->blit.flags = 0;
  g_BackgroundSprite->SetChanged(DrawNode::kContentChanged);
}

void ShowPlainBackground(uint32_t colour) {
  // The work image itself is filled, so layers composed later go over this colour.
  g_WorkImage->FillRect(nullptr, colour, 255);
  CopyIntoBackground();
}
