#!/usr/bin/env python3
"""Checks which way the includes go, file by file:

- only the SDL backend (platform/sdl/) and its tests include SDL, SDL_ttf,
  FreeType or fontconfig;
- the catalogues' lookup (lang/) and the platform's interface and pure pixels
  (platform/) include nothing above them;
  the dialog toolkit (ui/) stands on the platform only, tapes (tape/) on both;
- the game and the tools never name a backend, except the entry function, which
  picks one, and code that runs without a window, which may use the headless one.

Prints each file that breaks a rule and exits 1.

    check_includes.py REPO_ROOT
"""
import pathlib
import re
import sys

SYSTEM_LIBRARIES = re.compile(r"^(SDL2?/|SDL[_.]|SDL\.h|ft2build\.h|freetype/|fontconfig/)")
LOCAL = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
SYSTEM = re.compile(r"^\s*#\s*include\s*<([^>]+)>", re.M)

# Folder (longest match wins) -> the folders its own includes may name.
ALLOWED = {
    "lang": ["lang/"],
    "platform": ["platform/"],
    "ui": ["platform/", "ui/"],
    "tape": ["platform/", "ui/", "tape/"],
    "platform/headless": ["platform/", "ui/"],
    "platform/sdl": ["platform/", "ui/"],
}
# Everything else (the game, tools, tests, benchmarks, fuzzers) may include any
# of our headers but the SDL backend's; these choose the backend (the
# benchmarks measure the real one).
BACKEND_CHOOSERS = ("app/main.cpp", "tools/launcher/main.cpp", "bench/")
# Folders whose files may include SDL itself: the backend and the bare SDL
# program the game's start-up is measured against. A test may too when it
# drives the SDL backend (it includes one of the backend's headers).
SDL_FOLDERS = ("platform/sdl/", "bench/bare_window/")
SOURCE_FOLDERS = ["app", "data", "gfx", "play", "screens", "sound", "lang", "platform", "ui", "tape",
                  "tools", "tests", "bench", "fuzz"]


def rule_folder(path):
    best = None
    for folder in ALLOWED:
        if path.startswith(folder + "/") and (best is None or len(folder) > len(best)):
            best = folder
    return best


def problems(root):
    found = []
    for top in SOURCE_FOLDERS:
        for file in sorted((root / top).rglob("*")):
            if file.suffix not in (".cpp", ".h"):
                continue
            path = file.relative_to(root).as_posix()
            text = file.read_text(encoding="utf-8", errors="replace")
            drives_backend = path.startswith("tests/") and any(h.startswith("platform/sdl/") for h in LOCAL.findall(text))
            for header in SYSTEM.findall(text) + LOCAL.findall(text):
                if SYSTEM_LIBRARIES.match(header) and not path.startswith(SDL_FOLDERS) and not drives_backend:
                    found.append(f"{path}: includes <{header}>; only platform/sdl/ may")
            folder = rule_folder(path)
            for header in LOCAL.findall(text):
                if "/" not in header:
                    continue
                if folder is not None:
                    allowed = ALLOWED[folder]
                    if not any(header.startswith(a) for a in allowed):
                        found.append(f'{path}: includes "{header}"; {folder}/ stands on {", ".join(allowed)} only')
                    elif header.startswith("platform/sdl/") and folder != "platform/sdl":
                        found.append(f'{path}: includes "{header}"; only the SDL backend knows it')
                    elif header.startswith("platform/headless/") and folder not in ("platform/headless",):
                        found.append(f'{path}: includes "{header}"; only the headless backend knows it')
                elif header.startswith("platform/sdl/") and not path.startswith(BACKEND_CHOOSERS) \
                        and not path.startswith(SDL_FOLDERS + ("tests/platform/", "tests/support/sdl/")) \
                        and not (path.startswith("tests/") and drives_backend and "SDL" in text):
                    found.append(f'{path}: includes "{header}"; the game and the tools do not name the SDL backend')
    return found


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    found = problems(root)
    for line in found:
        print(line)
    if not (root / "platform" / "sdl").is_dir():
        print("no platform/sdl/ under", root)
        return 1
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
