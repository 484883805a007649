#pragma once

#include "raster/Bitmap32.h"
#include "raster/Random.h"

#include <functional>
#include <string>
#include <vector>

namespace ornell::cli {

struct OperationContext {
    Random& random;
};

// One engine operation of `ornell op`: it takes the input picture and its arguments (already
// counted) and gives the output picture.
struct Operation {
    std::string name;
    std::string arguments; // how the arguments are written, for --list and usage errors
    std::string summary;
    int minArguments = 0;
    int maxArguments = 0;
    std::function<Bitmap32(Bitmap32 picture, const std::vector<std::string>& args,
                           OperationContext& context)>
        run;
};

using OperationTable = std::vector<Operation>;

// Each family of operations adds its entries.
void AddBasicOperations(OperationTable& table);
void AddToneOperations(OperationTable& table);
void AddColourOperations(OperationTable& table);
void AddBlendOperations(OperationTable& table);
void AddBlurOperations(OperationTable& table);
void AddArtisticOperations(OperationTable& table);
void AddOverlayOperations(OperationTable& table);

// All operations, in the order the families add them.
const OperationTable& Operations();

} // namespace ornell::cli
