#pragma once

#include "raster/Bitmap32.h"

namespace ornell::filters {

// The looks that come from the built-in curve presets, alone or chained with each other and
// with a few saturation and blend steps. Each changes the picture P in place; the filter
// table in FilterCatalogue.cpp names them and says how each is run.
void BrokenCamera(Bitmap32& P);
void RetroFeelingBurned(Bitmap32& P);
void RetroFeelingDodged(Bitmap32& P);
void OverallMoodHappyness(Bitmap32& P);
void OverallMoodSadness(Bitmap32& P);
void ContrastFilter1(Bitmap32& P);
void WaterExposure(Bitmap32& P);
void ArgentaFilter1(Bitmap32& P);
void ArgentaFilter2(Bitmap32& P);
void SeaTuneup(Bitmap32& P);
void SmartSepia(Bitmap32& P);
void SmartBlackWhite1(Bitmap32& P);
void SmartBlackWhite2(Bitmap32& P);
void SmartBlackWhite3(Bitmap32& P);
void ContrastDesat1(Bitmap32& P);
void ContrastDesat2(Bitmap32& P);
void ContrastDesat3(Bitmap32& P);
void Lod(Bitmap32& P);
void FashionMag3(Bitmap32& P);
void OldSchool1(Bitmap32& P);
void OldSchool2(Bitmap32& P);
void OldSchool3(Bitmap32& P);
void Psycho1(Bitmap32& P);
void Psycho2(Bitmap32& P);
void Psycho3(Bitmap32& P);
void ExtremeVintage1(Bitmap32& P);
void ExtremeVintage2(Bitmap32& P);
void ExtremeVintage3(Bitmap32& P);
void Argenta3(Bitmap32& P);
void SkyEnhancer(Bitmap32& P);
void CrossProcessing(Bitmap32& P);
void Inkwell(Bitmap32& P);
void SemiVintageRed(Bitmap32& P);
void InFection(Bitmap32& P);
void Luma(Bitmap32& P);
void Magic(Bitmap32& P);
void Stream(Bitmap32& P);
void SmartCold(Bitmap32& P);

} // namespace ornell::filters
