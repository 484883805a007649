#include "BenchPicture.h"

#include "PhotoLike.h"

namespace ornell::bench {

const TBitmap32& TwelveMegapixels() {
    static const TBitmap32 picture = test::MakePhotoLike(4000, 3000, 7);
    return picture;
}

} // namespace ornell::bench
