#pragma once

#include "dialogs/DrawObject.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace ornell {

// Drawing objects as text, as copy puts them on the clipboard: a first line that names the
// format, then one line per object, its kind and then its properties as key=value.
QString writeDrawObjects(const std::vector<DrawObject>& objects);

// The objects of text written by writeDrawObjects. Text from anywhere else, or any part of it
// this does not understand (an unknown kind or key, a missing or out-of-range value, a
// picture that is not a small PNG, too many objects or points), gives no object at all.
std::vector<DrawObject> readDrawObjects(const QString& text);

// The limits of what text is read: longer text, more objects, more points in an object, a
// picture object with a larger picture or pictures with more pixels in all is refused.
inline constexpr qsizetype kMaxDrawObjectText = qsizetype{32} << 20;
inline constexpr std::size_t kMaxDrawObjects = 1000;
inline constexpr std::size_t kMaxDrawObjectPoints = 10000;
inline constexpr int kMaxDrawObjectPictureSide = 4096;
inline constexpr std::int64_t kMaxDrawObjectPicturePixels = std::int64_t{1} << 24;

} // namespace ornell
