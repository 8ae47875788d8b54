#!/usr/bin/env python3
"""Checks which way the includes go, file by file, and prints which folder
includes which.

- The game is layered, bottom up:

      platform/ -> lang/ -> ui/, gfx/, sound/ -> data/ -> play/ -> screens/
                -> tape/ -> app/, editor/

  A file includes headers of its own folder and of the layers below it only:
  nothing of a layer above, nor of another folder of its own layer.
- The backends (platform/sdl/, platform/headless/) fill in the platform's
  interface and show ui/ forms: they stand on platform/ and ui/ only. The game
  never names one, except the entry function (app/main.cpp), which picks the
  SDL one.
- The programs and checks beside the game (tools/, tests/, bench/, fuzz/) may
  include any of our headers, the headless backend's too; the SDL backend's
  only where they measure or drive it (bench/, and tests that include SDL).
- Only the SDL backend (platform/sdl/), the bare SDL program the start-up is
  measured against, and the tests that drive the backend include SDL, SDL_ttf,
  FreeType or fontconfig.

Prints the folder graph, then each file that breaks a rule, and exits 1 when
one does.

    check_includes.py REPO_ROOT
"""
import collections
import pathlib
import re
import sys

SYSTEM_LIBRARIES = re.compile(r"^(SDL2?/|SDL[_.]|SDL\.h|ft2build\.h|freetype/|fontconfig/)")
LOCAL = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
SYSTEM = re.compile(r"^\s*#\s*include\s*<([^>]+)>", re.M)

# The game's layers, bottom up.
LAYERS = [
    ["platform"],
    ["lang"],
    ["ui", "gfx", "sound"],
    ["data"],
    ["play"],
    ["screens"],
    ["tape"],
    ["app", "editor"],
]
BACKENDS = ["platform/sdl", "platform/headless"]
BACKEND_BASE = ["platform", "ui"]
BESIDE = ["tools", "tests", "bench", "fuzz"]

# Besides the backend itself, these may name the SDL backend: the entry
# function, which picks it, the benchmarks, which measure it, and the tests of
# the backend.
SDL_BACKEND_USERS = ("app/main.cpp", "bench/", "tests/platform/", "tests/support/sdl/")
# Folders whose files may include SDL itself: the backend and the bare SDL
# program the game's start-up is measured against. A test may too when it
# drives the SDL backend (it includes one of the backend's headers).
SDL_FOLDERS = ("platform/sdl/", "bench/bare_window/")


def layer_of(folder):
    for rank, layer in enumerate(LAYERS):
        if folder in layer:
            return rank
    return None


def folder_of(path):
    """The folder a file or header belongs to: its top folder, or its backend."""
    for backend in BACKENDS:
        if path.startswith(backend + "/"):
            return backend
    return path.split("/", 1)[0]


def source_files(root):
    tops = [folder for layer in LAYERS for folder in layer] + BESIDE
    for top in tops:
        for file in sorted((root / top).rglob("*")):
            if file.suffix in (".cpp", ".h"):
                yield file.relative_to(root).as_posix(), file.read_text(encoding="utf-8", errors="replace")


def include_problem(path, header, names_sdl):
    """Why `path` may not include our `header`, or None when it may."""
    source, target = folder_of(path), folder_of(header)
    if source == target:
        return None
    if target == "platform/sdl":
        if path.startswith(SDL_BACKEND_USERS) or names_sdl:
            return None
        return "only the SDL backend knows it (and main(), which picks it)"
    if source in BACKENDS:
        if target in BACKEND_BASE:
            return None
        return f"{source}/ stands on {', '.join(f + '/' for f in BACKEND_BASE)} only"
    if source in BESIDE:
        return None
    if target == "platform/headless":
        return "the game never names a backend"
    rank, below = layer_of(source), layer_of(target)
    if rank is None or below is None:
        return None
    if below < rank:
        return None
    where = "a folder of its own layer" if below == rank else "a layer above"
    folders = [folder + "/" for layer in LAYERS[:rank] for folder in layer]
    if not folders:
        return f"{where}: {source}/ stands on nothing of ours"
    return f"{where}: {source}/ stands on {', '.join(folders)} only"


def check(root):
    """The folder graph ({folder: {folders it includes}}) and the problems found."""
    graph = collections.defaultdict(set)
    found = []
    for path, text in source_files(root):
        local = LOCAL.findall(text)
        graph[folder_of(path)]  # a folder that includes no other is in the graph too
        drives_backend = path.startswith("tests/") and any(h.startswith("platform/sdl/") for h in local)
        for header in SYSTEM.findall(text) + local:
            if SYSTEM_LIBRARIES.match(header) and not path.startswith(SDL_FOLDERS) and not drives_backend:
                found.append(f"{path}: includes <{header}>; only platform/sdl/ may")
        for header in local:
            if "/" not in header:
                continue
            if folder_of(header) != folder_of(path):
                graph[folder_of(path)].add(folder_of(header))
            why = include_problem(path, header, drives_backend and "SDL" in text)
            if why:
                found.append(f'{path}: includes "{header}"; {why}')
    return graph, found


def graph_lines(graph):
    order = [folder for layer in LAYERS for folder in layer] + BACKENDS + BESIDE
    rank = {folder: i for i, folder in enumerate(order)}
    for folder in sorted(graph, key=lambda f: rank.get(f, len(order))):
        targets = sorted(graph[folder], key=lambda f: rank.get(f, len(order)))
        yield f"{folder + '/':20} -> {' '.join(t + '/' for t in targets) or '(nothing of ours)'}"


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    if not (root / "platform" / "sdl").is_dir():
        print("no platform/sdl/ under", root)
        return 1
    graph, found = check(root)
    print("Which folder includes which (the layers bottom up, then the programs beside them):")
    for line in graph_lines(graph):
        print("  " + line)
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
