#!/usr/bin/env python3
"""Checks that each folder includes only itself and the folders before it."""

import re
import sys
from pathlib import Path

ORDER = (
    [f"platform/{name}" for name in "base engine device net media toolkit content packages".split()]
    + [f"sdk/{name}" for name in "core util scene assets sound codec protocol events records device".split()]
    + [f"sdk/{name}" for name in "server services profile account purchase ads hubs".split()]
    + [f"framework/{name}" for name in "systems analytics locale animation effects sorting".split()]
    + [f"framework/{name}" for name in "ui hud badges scroll dialogs loading".split()]
    + "app sandbox desktop tools tests bench".split()
)
INCLUDE = re.compile(r'#include "(.+)"')
TOP = Path(__file__).resolve().parent.parent


def rank(path):
    return next((place for place, folder in enumerate(ORDER) if path.startswith(folder + "/")), None)


def problems(file):
    name = file.relative_to(TOP).as_posix()
    own = rank(name.removeprefix("src/"))
    if own is None:
        yield f"{name}: its folder has no place in the order"
        return
    for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
        included = INCLUDE.match(line)
        if included and (rank(included[1]) or 0) > own:
            yield f"{name}:{number}: {ORDER[own]} may not include {included[1]}"


files = [file for top in ("src", "sandbox", "desktop", "tools") for file in sorted((TOP / top).rglob("*"))]
found = [problem for file in files if file.suffix in (".h", ".cpp") for problem in problems(file)]
sys.exit("\n".join(found) or None)
