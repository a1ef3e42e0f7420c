#!/usr/bin/env python3
"""./go run with nothing to build starts the program without a build; any
change the build could depend on builds first.

Each case copies the go script into a small tree of its own (a CMake file, a
source, a template, the package list), with stand-ins for cmake and
dpkg-query on the PATH that log what they are asked, makes one successful
`./go run`, changes one thing and runs `./go run` again: the log says whether
that second run built before it started the program.

Usage: go_run_test.py <path of go>
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

GO = sys.argv[1]

FAKE_CMAKE = r"""#!/bin/bash
# Logs its call; a build makes the run's outputs (the program logs its start).
echo "cmake $*" >> "$FAKE_LOG"
if [ "$1" = --build ]; then
    [ -n "${FAKE_BUILD_FAILS:-}" ] && exit 1
    build=$2
    mkdir -p "$build/bin/OTHER" "$build/bin/MDB/System" "$build/install"
    printf '#!/bin/sh\necho started >> "$FAKE_LOG"\n' > "$build/bin/Plenora2012"
    chmod +x "$build/bin/Plenora2012"
    touch "$build/bin/OTHER/Quorin" "$build/bin/permset" "$build/bin/MDB/System/System.mdb" \
        "$build/install/demo_install.stamp"
    # A source saved while the build runs.
    [ -n "${FAKE_EDIT_DURING_BUILD:-}" ] && echo '// saved meanwhile' >> "$FAKE_EDIT_DURING_BUILD"
    exit 0
fi
# A configure: the build folder named after -B.
while [ $# -gt 0 ]; do
    [ "$1" = -B ] && { mkdir -p "$2"; touch "$2/build.ninja"; }
    shift
done
"""

FAKE_DPKG_QUERY = r"""#!/bin/bash
# Every package asked for is installed.
for arg in "$@"; do
    case "$arg" in -*) ;; *) printf '%s\tinstall ok installed\n' "$arg" ;; esac
done
"""


def write(path, text, mode=None):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)
    if mode:
        os.chmod(path, mode)


class Tree:
    def __init__(self, base):
        self.root = os.path.join(base, "tree")
        self.tools = os.path.join(base, "tools")
        self.log = os.path.join(base, "log")
        self.status = os.path.join(base, "dpkg-status")
        os.makedirs(self.root)
        shutil.copy(GO, os.path.join(self.root, "go"))
        write(os.path.join(self.root, "CMakeLists.txt"), "project(t)\n")
        write(os.path.join(self.root, "shell", "frmMain.cpp"), "int menu;\n")
        write(os.path.join(self.root, "shell", "frmMain.h"), "#pragma once\n")
        write(os.path.join(self.root, "install", "templates", "form.json"), "{}\n")
        write(os.path.join(self.root, "install", "debian-packages.txt"), "cmake\nninja-build\n")
        write(os.path.join(self.tools, "cmake"), FAKE_CMAKE, 0o755)
        write(os.path.join(self.tools, "dpkg-query"), FAKE_DPKG_QUERY, 0o755)
        write(self.status, "Package: cmake\n")

    def path(self, *parts):
        return os.path.join(self.root, *parts)

    def run(self, **env):
        """One ./go run: whether it built, and whether the program started."""
        open(self.log, "w").close()
        environment = {
            "PATH": self.tools + ":" + os.environ["PATH"],
            "HOME": os.environ.get("HOME", "/root"),
            "FAKE_LOG": self.log,
            "PLENORA_DPKG_STATUS": self.status,
            "PLENORA_JOBS": "1",
        }
        environment.update(env)
        subprocess.run([self.path("go"), "run"], cwd=self.root, env=environment, check=False,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        with open(self.log) as f:
            lines = f.read().splitlines()
        return any(line.startswith("cmake --build") for line in lines), "started" in lines


def later():
    # A change is seen by its status time; let the clock move past the stamp's.
    time.sleep(0.02)


def edit(tree):
    later()
    with open(tree.path("shell", "frmMain.cpp"), "a") as f:
        f.write("int more;\n")


def add_file(tree):
    later()
    write(tree.path("shell", "frmSetup.cpp"), "int setup;\n")


def remove_file(tree):
    later()
    os.remove(tree.path("shell", "frmMain.h"))


def rename_file(tree):
    later()
    os.rename(tree.path("install", "templates", "form.json"), tree.path("install", "templates", "form2.json"))


def restore_old_copy(tree):
    # A file put back with its old modification time (cp -p, an unpacked
    # archive): its status time still moves.
    later()
    source = tree.path("shell", "frmMain.cpp")
    with open(source, "w") as f:
        f.write("int other;\n")
    os.utime(source, (0, 0))


def change_package_list(tree):
    later()
    with open(tree.path("install", "debian-packages.txt"), "a") as f:
        f.write("clang\n")


def install_package(tree):
    later()
    with open(tree.status, "a") as f:
        f.write("Package: clang\n")


def remove_program(tree):
    os.remove(tree.path("build", "bin", "Plenora2012"))


def change_build_folder(tree):
    later()
    write(tree.path("build", "bin", "LASTAGBR.ini"), "[x]\n")
    write(tree.path("build", "notes.txt"), "\n")


def nothing(tree):
    pass


# (what changes between the two runs, the second run's environment, whether it builds)
CASES = [
    ("nothing", nothing, {}, False),
    ("a file of the build folder written", change_build_folder, {}, False),
    ("a source edited", edit, {}, True),
    ("a source added", add_file, {}, True),
    ("a header removed", remove_file, {}, True),
    ("a template renamed", rename_file, {}, True),
    ("a source put back with an old time", restore_old_copy, {}, True),
    ("the package list changed", change_package_list, {}, True),
    ("a package installed", install_package, {}, True),
    ("other options (CI)", nothing, {"CI": "true"}, True),
    ("the program removed", remove_program, {}, True),
]


def main():
    failures = []
    for name, change, env, builds in CASES:
        with tempfile.TemporaryDirectory() as base:
            tree = Tree(base)
            built, started = tree.run()
            if not (built and started):
                failures.append(f"{name}: the first run did not build and start ({built}, {started})")
                continue
            change(tree)
            built, started = tree.run(**env)
            if built != builds or not started:
                failures.append(f"{name}: the second run built={built} started={started}, expected built={builds}")

    # A build that fails leaves no stamp: the next run builds again, and
    # starts nothing until one succeeds.
    with tempfile.TemporaryDirectory() as base:
        tree = Tree(base)
        tree.run()
        edit(tree)
        built, started = tree.run(FAKE_BUILD_FAILS="1")
        if not built or started:
            failures.append(f"a failed build: built={built} started={started}")
        built, started = tree.run()
        if not (built and started):
            failures.append(f"after a failed build: built={built} started={started}, expected a build")

    # A source saved while the build runs is newer than the build.
    with tempfile.TemporaryDirectory() as base:
        tree = Tree(base)
        later()
        tree.run(FAKE_EDIT_DURING_BUILD=tree.path("shell", "frmMain.cpp"))
        built, started = tree.run()
        if not (built and started):
            failures.append(f"a source saved during the build: built={built}, expected a build")
        built, started = tree.run()
        if built or not started:
            failures.append(f"after that build: built={built}, expected none")

    for failure in failures:
        print("FAIL", failure)
    print(f"{len(CASES) + 2} cases, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
