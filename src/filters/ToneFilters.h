#pragma once

#include "raster/Bitmap32.h"

namespace ornell::filters {

// The looks built from tone operations, constant-colour blends, radial vignettes and blurred
// glow layers. Each changes the picture P in place; the filter table in FilterCatalogue.cpp
// names them and says how each is run.

// A photograph printed with a border of `borderWidth` pixels on every side.
void Gotham(Bitmap32& P, int borderWidth, Color32 borderColour);
// Red and green contrast, with or without a radial vignette.
void Lomo(Bitmap32& P, bool vignette);
void Toaster(Bitmap32& P);
void Brannan(Bitmap32& P);
void XProll(Bitmap32& P);
void SoftLove(Bitmap32& P);
void HardLove(Bitmap32& P);
void HappyTone(Bitmap32& P);
void SoftElegance(Bitmap32& P);
void HdrNormal(Bitmap32& P);
void HdrHeavy(Bitmap32& P);
void MissingMile(Bitmap32& P);
void InFrontLight(Bitmap32& P);
void CloserBlackWhite(Bitmap32& P);
void Foliage(Bitmap32& P);
void Coffee(Bitmap32& P);
void FrostBite(Bitmap32& P);
void GhostGlow(Bitmap32& P);
void ColorfulGlow(Bitmap32& P);
void AureaGlow(Bitmap32& P);
void ApplyImageLook(Bitmap32& P);
void Earlbird(Bitmap32& P);

} // namespace ornell::filters
