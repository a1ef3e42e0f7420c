#!/usr/bin/env python3
"""The layer check (.ci/layers) run on small trees of its own: three libraries
drawn low ◄── high, and other beside them, each case changing the tree by one
fault that the check must report (the first case none).

Usage: layers_test.py PATH_OF_THE_CHECK
"""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = None

CMAKE = """cmake_minimum_required(VERSION 3.20)
project(layers_fixture LANGUAGES CXX)
# Qt's widgets as the check sees them: a library that the graph names.
add_library(Qt6::Widgets INTERFACE IMPORTED)
add_subdirectory(low)
add_subdirectory(high)
add_subdirectory(other)
add_subdirectory(tests/support)
"""

MAP = """# The fixture's layers

```
high (high) the upper library ──► low
low (low) the lower library, no widgets{low_links}
other (other) a library beside them{other_links}
```
"""


def tree(root, *, high_includes="low/Low.h", low_includes=None, low_links="", other_links=""):
    """Writes the fixture tree; the keywords are each case's change."""
    def drawn(links):
        # Outside libraries (Qt) are not drawn.
        ours = [name for name in links.split() if not name.startswith("Qt6::")]
        return " ──► " + ", ".join(ours) if ours else ""

    files = {
        "CMakeLists.txt": CMAKE,
        "docs/architecture.md": MAP.format(low_links=drawn(low_links), other_links=drawn(other_links)),
        "low/CMakeLists.txt": "add_library(low STATIC Low.cpp Low.h)\n"
                              + (f"target_link_libraries(low PUBLIC {low_links})\n" if low_links else ""),
        "low/Low.h": "#pragma once\nint low();\n",
        "low/Low.cpp": '#include "low/Low.h"\n'
                       + (f'#include "{low_includes}"\n' if low_includes else "")
                       + "int low() { return 1; }\n",
        "high/CMakeLists.txt": "add_library(high STATIC High.cpp)\ntarget_link_libraries(high PUBLIC low)\n",
        "high/High.h": "#pragma once\nint high();\n",
        "high/High.cpp": f'#include "high/High.h"\n#include "{high_includes}"\nint high() {{ return 2; }}\n',
        "other/CMakeLists.txt": "add_library(other STATIC Other.cpp Other.h)\n"
                                + (f"target_link_libraries(other PUBLIC {other_links})\n" if other_links else ""),
        "other/Other.h": "#pragma once\nint other();\n",
        "other/Only.h": "#pragma once\ninline int only() { return 4; }\n",
        "other/Other.cpp": '#include "other/Other.h"\nint other() { return 3; }\n',
        "tests/support/CMakeLists.txt": "add_library(fixture_support STATIC Fake.cpp Fake.h)\n",
        "tests/support/Fake.h": "#pragma once\nint fake();\n",
        "tests/support/Fake.cpp": '#include "tests/support/Fake.h"\nint fake() { return 5; }\n',
    }
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)


# (case, the tree's change, what the check must print, or None for a clean tree)
CASES = [
    ("an include along a drawn link passes", {}, None),
    ("an include of a library the line does not allow fails",
     {"high_includes": "other/Other.h"},
     "high/High.cpp (high) includes other/Other.h of other, which docs/architecture.md does not allow"),
    ("a header no library lists belongs to the library of its folder",
     {"high_includes": "other/Only.h"},
     "high/High.cpp (high) includes other/Only.h of other, which docs/architecture.md does not allow"),
    ("an include up the map fails though nothing is linked",
     {"low_includes": "high/High.h"},
     "low/Low.cpp (low) includes high/High.h of high, which docs/architecture.md does not allow"),
    ("an include of a header of the tests fails",
     {"low_includes": "tests/support/Fake.h"},
     "low/Low.cpp includes tests/support/Fake.h, a header of the tests (fixture_support)"),
    ("a no-widgets line that links widgets fails",
     {"low_links": "Qt6::Widgets"},
     "low says no widgets but reaches Qt6::Widgets (low -> Qt6::Widgets)"),
    ("a no-widgets line that reaches widgets through a library below fails",
     {"low_links": "other", "other_links": "Qt6::Widgets"},
     "low says no widgets but reaches Qt6::Widgets (low -> other -> Qt6::Widgets)"),
    ("widgets on a line that does not refuse them pass",
     {"other_links": "Qt6::Widgets"}, None),
]


class LayersCheck(unittest.TestCase):
    def test_cases(self):
        for case, change, fault in CASES:
            with self.subTest(case), tempfile.TemporaryDirectory(prefix="layers-test.") as scratch:
                root = os.path.join(scratch, "tree")
                tree(root, **change)
                run = subprocess.run([sys.executable, CHECK, "--root", root, os.path.join(scratch, "build")],
                                     capture_output=True, text=True)
                faults = [line for line in run.stdout.splitlines() if line.startswith("layers: ")
                          and not line.endswith("draws them")]
                if fault is None:
                    self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
                    self.assertEqual(faults, [])
                else:
                    self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
                    self.assertEqual(faults, ["layers: " + fault])


if __name__ == "__main__":
    CHECK = os.path.abspath(sys.argv.pop(1))
    unittest.main()
