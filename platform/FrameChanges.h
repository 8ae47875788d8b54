#pragma once
// What changed between the picture on the screen and the next one, so that only
// that much is sent to the screen again.
#include <vector>

#include "platform/Canvas.h"

namespace platform {

// The rectangles of `now` that differ from `kept`, looking only `within`, top to
// bottom, and `kept` made equal to `now`. Changed rows close to each other share
// a rectangle. A picture of another size is one change over the whole of it.
std::vector<Rect> TakeChanges(const Canvas& now, Canvas& kept, Rect within);

}  // namespace platform
