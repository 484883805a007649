#pragma once

#include "filters/FilterContext.h"
#include "raster/Bitmap32.h"

namespace ornell::filters {

// The mix of colour A at opacity a (0..255) with pixel C at opacity c, as two translucent
// layers over each other: with a = c = 254 close to the average of the two colours, alpha
// 253.
Color32 OrangeMix(Color32 A, int a, Color32 C, int c);

// Photo looks finished with a frame mask or a built-in texture, pattern and texture filters,
// and the artistic filters. Each changes the picture P in place (a missing mask or texture
// skips its step); the filter table in FilterCatalogue.cpp names them and gives the fixed
// arguments.
void Kelvin(Bitmap32& P);
void Nashville(Bitmap32& P);
void SunshineBeach(Bitmap32& P);
// Draws its grain from the context's generator.
void OldPhoto(Bitmap32& P, FilterContext& context);
void Rainbow(Bitmap32& P);
// Faded colours with `tint` excluded, stronger toward the corners.
void Polaroid(Bitmap32& P, Color32 tint);
void PolkaDot(Bitmap32& P);
// Bands of random colours `size` pixels wide (kept within 50..200), across the rows when
// `horizontal`, else down the columns; drawn from the context's generator.
void RandomColourBands(Bitmap32& P, FilterContext& context, int size, bool horizontal);
void ApplyCanvas(Bitmap32& P);
void ColorEmboss(Bitmap32& P);
// A grey pencil sketch with strokes of `radius`.
void MonoSketch(Bitmap32& P, int radius);
// Draws its grain from the context's generator.
void ColorSketch(Bitmap32& P, FilterContext& context);
void Pencil(Bitmap32& P);
void NightFilm(Bitmap32& P);
void Cartoon(Bitmap32& P);

} // namespace ornell::filters
