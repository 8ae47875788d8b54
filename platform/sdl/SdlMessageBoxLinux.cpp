// The system's message box on Linux.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/Platform.h"
#include "platform/sdl/SdlMessageBox.h"

namespace platform {

namespace {

volatile sig_atomic_t endAsked = 0;  // the signal that came while the box was up, or 0

void AskToEnd(int sig) { endAsked = sig; }

// True when the game window was closed while the box was up; the quit stays
// queued for the message loop.
bool QuitQueued() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
  SDL_PumpEvents();
  return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT) > 0;
}

}  // namespace

// SDL's box on X11 runs its own loop, deaf to signals and to our windows. It
// runs here in a child process of its own group, so that the whole of it
// (SDL shows the box from a child of its own) can be ended from here.
void ShowMessageBox(Uint32 flags, const std::string& text, SDL_Window* parent) {
  struct sigaction mine {}, oldTerm{}, oldInt{};
  mine.sa_handler = AskToEnd;
  sigemptyset(&mine.sa_mask);
  endAsked = 0;
  sigaction(SIGTERM, &mine, &oldTerm);
  sigaction(SIGINT, &mine, &oldInt);

  const pid_t box = fork();
  if (box == 0) {
    setpgid(0, 0);
    signal(SIGTERM, SIG_DFL);
    signal(SIGINT, SIG_DFL);
    SDL_ShowSimpleMessageBox(flags, ApplicationTitle, text.c_str(), parent);
    _exit(0);
  }
  if (box < 0) {
    SDL_ShowSimpleMessageBox(flags, ApplicationTitle, text.c_str(), parent);
  } else {
    setpgid(box, box);  // either side may get there first
    bool closed = false;
    while (!endAsked && !closed) {
      const pid_t done = waitpid(box, nullptr, WNOHANG);
      if (done == box || (done < 0 && errno != EINTR)) break;
      closed = QuitQueued();
      if (!closed) SDL_Delay(20);
    }
    if (endAsked || closed) {
      kill(-box, SIGTERM);
      while (waitpid(box, nullptr, 0) < 0 && errno == EINTR) {
      }
    }
  }

  sigaction(SIGTERM, &oldTerm, nullptr);
  sigaction(SIGINT, &oldInt, nullptr);
  // The signal goes on to whoever handled it before: SDL queues a quit, and
  // without SDL it ends the program.
  if (endAsked) raise(endAsked);
}

}  // namespace platform
