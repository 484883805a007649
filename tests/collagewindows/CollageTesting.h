#pragma once

#include <functional>
#include <string>

class QWidget;

namespace ornell::test {

// A photograph-like JPEG of width x height written to `path`.
void WritePhotoJpeg(const std::string& path, int width, int height, unsigned seed = 1);

// Runs the event loop until `done` answers true or `milliseconds` have passed; answers
// `done` at the end.
bool WaitUntil(const std::function<bool()>& done, int milliseconds = 20000);

} // namespace ornell::test
