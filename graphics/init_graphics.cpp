/*
 * Runs the graphics start-up steps in their required order.
 */
#include "graphics/init_graphics.h"

#include "graphics/blend_tables16.h"
#include "graphics/mmx_switch.h"

void InitGraphics() {
  DetectMmx();
  InitBlendTables();
}
