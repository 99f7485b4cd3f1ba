#pragma once

namespace host {
class Font;
}

// The font every message window prints in until it is given one of its own: "ＭＳ ゴシック" 16 pixels high.
extern host::Font* g_DefaultFont;
