/*
 * Builds the table of all operations once, on first use, by letting each family append its entries
 * in a fixed order. Later calls return that same table.
 */
#include "cli/Operations.h"

namespace ornell::cli {

const OperationTable& Operations() {
    static const OperationTable table = [] {
        OperationTable t;
        AddBasicOperations(t);
        AddToneOperations(t);
        AddColourOperations(t);
        AddBlendOperations(t);
        AddBlurOperations(t);
        AddArtisticOperations(t);
        AddOverlayOperations(t);
        return t;
    }();
    return table;
}

} // namespace ornell::cli
