#pragma once

class Image;
class Sprite;

// The extra menu of the title: the CG album and the scene replay. It borrows the title picture and the
// title's background sprite, which it hides while either screen runs.
void ExtraMenuScreen(Image* title_picture, Sprite* title_background);
