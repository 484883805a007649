#pragma once

namespace ornell {

// Makes every shape kind (text, rectangle, soft rectangle, ellipse, line, arrow, path) known
// to readObjectText. Runs by itself at start-up wherever shapes are linked in; calling it
// again changes nothing.
void registerShapeKinds();

} // namespace ornell
