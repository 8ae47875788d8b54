#!/usr/bin/env python3
"""Checks that scripts/setup.sh names every Debian package the build, the tests
and the tools use, the way a fresh machine would miss one: the module of every
import in our Python code, the commands the scripts call, the font files and
libFuzzer's library must each come from a listed package or from one that a
listed package depends on directly.

The player's group (TARVIK_PLAY_PACKAGES, all that ./play.sh installs) must
cover building and playing alone, and hold nothing else: each of its packages
has to provide something the build or the game uses.

    check_packages.py REPO_ROOT
"""
import ast
import importlib.util
import os
import re
import pathlib
import shutil
import subprocess
import sys

# Commands the build runs.
PLAY_COMMANDS = ["cmake", "make", "pkg-config"]
# Commands the scripts call by name: the Xvfb tests and screenshots,
# fuzz/run.sh, the checks of the installed files and of the Debian package.
COMMANDS = ["Xvfb", "xdotool", "xwininfo", "setxkbmap", "import", "compare", "convert",
            "cpack", "clang++", "llvm-symbolizer",
            "openbox", "chattr", "desktop-file-validate", "appstreamcli", "man", "dpkg-deb", "dpkg-shlibdeps", "file", "lintian"]
# Commands of the Windows and browser builds (scripts/ports/, web/), which
# come from the port packages. Only `scripts/setup.sh ports` installs those.
PORT_COMMANDS = ["x86_64-w64-mingw32-g++-posix", "x86_64-w64-mingw32-windres", "makensis", "wine", "winepath",
                 "wineserver", "unzip",
                 "emcc", "emcmake", "chromium", "node", "dpkg-source", "flock"]
# Font files the game falls back on (the picture tools draw with them too).
FONTS = ["/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
         "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf",
         "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf", "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"]
# Packages install their programs here; other folders may hold stand-ins.
SYSTEM_PATH = "/usr/bin:/bin:/usr/sbin:/sbin"


def listed_packages(root, group="TARVIK_PACKAGES"):
    out = subprocess.run(["bash", "-c", f'. scripts/setup.sh; printf "%s\\n" "${{{group}[@]}}"'],
                         cwd=root, check=True, capture_output=True, text=True).stdout
    return set(out.split())


def build_libraries(root):
    """The pkg-config modules the top CMakeLists.txt asks for, with their .pc files."""
    text = (root / "CMakeLists.txt").read_text()
    modules = []
    for found in re.finditer(r"pkg_check_modules\(\s*\w+\s+REQUIRED\s+IMPORTED_TARGET\s+([^)]*)\)", text):
        modules += [m for m in found.group(1).split() if m not in modules]
    files = []
    for module in modules:
        folder = subprocess.run(["pkg-config", "--variable=pcfiledir", module], capture_output=True, text=True).stdout
        files.append((module, os.path.join(folder.strip(), module + ".pc") if folder.strip() else None))
    return files


def direct_dependencies(package):
    out = subprocess.run(["dpkg-query", "-W", "-f=${Depends}", package],
                         capture_output=True, text=True).stdout
    names = set()
    for dep in out.replace("|", ",").split(","):
        words = dep.split()  # name[:arch] [(version)]
        if words:
            names.add(words[0].split(":")[0])
    return names


def owner(path):
    """The package that installed the path: the name itself (a command's link
    such as pkg-config), else the file it leads to."""
    for name in (path, os.path.realpath(path)):
        run = subprocess.run(["dpkg", "-S", name], capture_output=True, text=True)
        if run.returncode == 0:
            return run.stdout.split(":")[0].strip()
    return None


def imported_modules(root):
    """Every imported module that is neither in the standard library nor a file
    beside the importer, with the first file that imports it."""
    found = {}
    for folder in ("tools", "tests", "fuzz", "scripts"):
        for path in sorted((root / folder).rglob("*.py")):
            tree = ast.parse(path.read_text(), str(path))
            for node in ast.walk(tree):
                if isinstance(node, ast.Import):
                    names = [alias.name for alias in node.names]
                elif isinstance(node, ast.ImportFrom) and node.level == 0 and node.module:
                    names = [node.module]
                else:
                    continue
                for name in names:
                    top = name.split(".")[0]
                    if top in sys.stdlib_module_names or (path.parent / (top + ".py")).exists():
                        continue
                    found.setdefault(top, path.relative_to(root))
    return found


def module_file(name):
    found = importlib.util.find_spec(name)
    return found.origin if found else None


def check(needs, allowed, where):
    """Each need must be installed by a package in allowed; returns the owners
    and the number of failures."""
    owners, failures = set(), 0
    for what, path in needs:
        package = owner(path) if path and os.path.exists(path) else None
        if package is None:
            print(f"FAIL {what}: not installed ({path})")
            failures += 1
        elif package not in allowed:
            print(f"FAIL {what}: package {package} is not on the list {where}")
            failures += 1
        else:
            print(f"ok   {what}: {package}")
            owners.add(package)
    return owners, failures


def main():
    root = pathlib.Path(sys.argv[1]).resolve()
    listed = listed_packages(root)
    allowed = set(listed)
    for package in listed:
        allowed |= direct_dependencies(package)
    play = listed_packages(root, "TARVIK_PLAY_PACKAGES")
    play_allowed = set(play)
    for package in play:
        play_allowed |= direct_dependencies(package)

    # Building and playing: ./play.sh installs the player's group only.
    play_needs = [(f"command {command} (the build)", shutil.which(command, path=SYSTEM_PATH))
                  for command in PLAY_COMMANDS]
    play_needs += [(f"library {module} (the build)", pc) for module, pc in build_libraries(root)]
    play_needs += [(f"font {os.path.basename(font)}", font) for font in FONTS]
    play_owners, failures = check(play_needs, play_allowed, "TARVIK_PLAY_PACKAGES")

    needs = []  # (what, file the package must provide)
    for module, user in imported_modules(root).items():
        needs.append((f"python module {module} ({user})", module_file(module)))
    for command in COMMANDS:
        needs.append((f"command {command}", shutil.which(command, path=SYSTEM_PATH)))
    resource_dir = subprocess.run(["clang", "-print-resource-dir"], capture_output=True, text=True).stdout.strip()
    needs.append(("libFuzzer", os.path.join(resource_dir, "lib/linux/libclang_rt.fuzzer-x86_64.a")))
    _, test_failures = check(needs, allowed, "in scripts/setup.sh")
    failures += test_failures

    # The port commands, where the port packages are installed: each from one of them.
    port = listed_packages(root, "TARVIK_PORT_PACKAGES")
    port_allowed = allowed | set(port)
    for package in port:
        port_allowed |= direct_dependencies(package)
    port_needs = [(f"port command {command}", shutil.which(command, path=SYSTEM_PATH))
                  for command in PORT_COMMANDS if shutil.which(command, path=SYSTEM_PATH)]
    print(f"port commands installed here: {len(port_needs)} of {len(PORT_COMMANDS)}")
    _, port_failures = check(port_needs, port_allowed, "in scripts/setup.sh")
    failures += port_failures
    needs += port_needs

    # Nothing in the player's group that building and playing do not use.
    for package in sorted(play):
        if ({package} | direct_dependencies(package)) & play_owners:
            print(f"ok   {package} serves building or playing")
        else:
            print(f"FAIL {package} is in TARVIK_PLAY_PACKAGES but building and playing use nothing of it")
            failures += 1
    total = len(play_needs) + len(needs) + len(play)
    print(f"{total - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
