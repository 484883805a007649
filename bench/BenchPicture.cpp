/*
 * Builds the 4000 x 3000 benchmark picture once, on first call.
 */
#include "BenchPicture.h"

#include "PhotoLike.h"

namespace ornell::bench {

const Bitmap32& TwelveMegapixels() {
    static const Bitmap32 picture = test::MakePhotoLike(4000, 3000, 7);
    return picture;
}

} // namespace ornell::bench
