#pragma once

#include <functional>
#include <vector>

#include "tools/sample_data/canvas.h"

// Shapes as signed distances (negative inside, in pixels) within a bounding box, filled with an edge of
// about one pixel, or a wider one for soft light and shadow.

struct Point {
  float x = 0, y = 0;
};

struct Shape {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // bounds
  std::function<float(float x, float y)> distance;
};

Shape Circle(float cx, float cy, float radius);
Shape Ellipse(float cx, float cy, float rx, float ry);
Shape RoundRect(float x0, float y0, float x1, float y1, float radius);
Shape Rect(float x0, float y0, float x1, float y1);
// A line from a to b, radius wide on each side, with round ends.
Shape Capsule(Point a, Point b, float radius);
Shape Polygon(std::vector<Point> points);
// The outline of a shape, width wide, centred on its edge.
Shape Ring(Shape shape, float width);
Shape Union(Shape a, Shape b);
Shape Subtract(Shape a, Shape b);
Shape Intersect(Shape a, Shape b);

// Paints the shape over the canvas; softness is the width of the edge in pixels.
void Fill(Canvas& canvas, const Shape& shape, const Paint& paint, float softness = 1);
void Fill(Canvas& canvas, const Shape& shape, Rgba colour, float softness = 1);
// Adds light in the shape's place (lanterns, stars, windows).
void Light(Canvas& canvas, const Shape& shape, Rgba colour, float softness = 1);
// A round glow that falls off from the centre to nothing at radius.
void Glow(Canvas& canvas, float cx, float cy, float radius, Rgba colour);

// Deterministic noise for textures: a hash in 0..1 of integer coordinates, and smooth value noise.
float Hash01(int x, int y, int seed);
float ValueNoise(float x, float y, int seed);
