#pragma once
// Whether the program may start threads of its own: a browser page's program
// has one (and a failed start there leaves a future that waits for ever).
namespace platform {
#ifdef __EMSCRIPTEN__
inline constexpr bool CanStartThreads = false;
#else
inline constexpr bool CanStartThreads = true;
#endif
}  // namespace platform
