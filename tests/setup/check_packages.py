#!/usr/bin/env python3
"""Checks that scripts/setup.sh names every Debian package the build, the tests
and the tools use, the way a fresh machine would miss one: the module of every
import in our Python code, the commands the scripts call, the font files and
libFuzzer's library must each come from a listed package or from one that a
listed package depends on directly.

    check_packages.py REPO_ROOT
"""
import ast
import importlib.util
import os
import pathlib
import shutil
import subprocess
import sys

# Commands the scripts call by name: the Xvfb tests and screenshots, the build,
# fuzz/run.sh, the checks of the installed files and of the Debian package.
COMMANDS = ["Xvfb", "xdotool", "xwininfo", "setxkbmap", "import", "compare", "convert",
            "cmake", "cpack", "clang++", "llvm-symbolizer",
            "openbox", "desktop-file-validate", "appstreamcli", "man", "dpkg-deb", "dpkg-shlibdeps", "file", "lintian"]
# Font files the game falls back on and the picture tools draw with.
FONTS = ["/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
         "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf",
         "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf", "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"]
# Packages install their programs here; other folders may hold stand-ins.
SYSTEM_PATH = "/usr/bin:/bin:/usr/sbin:/sbin"


def listed_packages(root):
    out = subprocess.run(["bash", "-c", '. scripts/setup.sh; printf "%s\\n" "${TARVIK_PACKAGES[@]}"'],
                         cwd=root, check=True, capture_output=True, text=True).stdout
    return set(out.split())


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
    run = subprocess.run(["dpkg", "-S", os.path.realpath(path)], capture_output=True, text=True)
    if run.returncode != 0:
        return None
    return run.stdout.split(":")[0].strip()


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


def main():
    root = pathlib.Path(sys.argv[1]).resolve()
    listed = listed_packages(root)
    allowed = set(listed)
    for package in listed:
        allowed |= direct_dependencies(package)

    needs = []  # (what, file the package must provide)
    for module, user in imported_modules(root).items():
        needs.append((f"python module {module} ({user})", module_file(module)))
    for command in COMMANDS:
        needs.append((f"command {command}", shutil.which(command, path=SYSTEM_PATH)))
    needs += [(f"font {os.path.basename(font)}", font) for font in FONTS]
    resource_dir = subprocess.run(["clang", "-print-resource-dir"], capture_output=True, text=True).stdout.strip()
    needs.append(("libFuzzer", os.path.join(resource_dir, "lib/linux/libclang_rt.fuzzer-x86_64.a")))

    failures = 0
    for what, path in needs:
        package = owner(path) if path and os.path.exists(path) else None
        if package is None:
            print(f"FAIL {what}: not installed ({path})")
            failures += 1
        elif package not in allowed:
            print(f"FAIL {what}: package {package} is not on the list in scripts/setup.sh")
            failures += 1
        else:
            print(f"ok   {what}: {package}")
    print(f"{len(needs) - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
