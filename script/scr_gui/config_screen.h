#pragma once

class Image;

// The configuration screen of the title: the system settings, the sound settings and the hero's name, each
// a dialog. It borrows the title picture, whose cells its buttons show.
void ConfigScreen(Image* title_picture);
