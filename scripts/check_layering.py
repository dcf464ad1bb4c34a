#!/usr/bin/env python3
"""Checks that each room of the tree includes only the rooms ARCHITECTURE.md allows.

    scripts/check_layering.py [TOP]      (TOP: the top of the tree, by default
                                          the folder above this script)

The allowed graph is the fenced code block tagged `rooms` in TOP/ARCHITECTURE.md:
one line per room, `room: the rooms it may include`, `#` starting a comment. A
room may always include itself. A line `tolerated cycle: A B ...` lets the rooms
it names include one another without failing the cycle check.

A room is a top folder, or a folder of host/. Every `#include "..."` in the
sources is resolved against the including file's folder, then against TOP.
Prints every fault as FILE:LINE: what is wrong, and exits 1 when there is one.
"""
import os
import re
import sys

SOURCE_FOLDERS = ["framework", "platform", "art", "host", "gauges", "bench", "examples"]
SOURCE_SUFFIXES = (".h", ".hpp", ".c", ".cc", ".cpp", ".inc")
INCLUDE = re.compile(r'\s*#\s*include\s*"([^"]+)"')
TOLERATED = "tolerated cycle"


def room_of(path):
    parts = path.split("/")
    if parts[0] == "host" and len(parts) > 2:
        return "host/" + parts[1]
    return parts[0]


def read_table(top, errors):
    """The rooms block: {room: set of rooms it may include}, and the tolerated cycles."""
    doc = "ARCHITECTURE.md"
    with open(os.path.join(top, doc), encoding="utf-8") as f:
        lines = f.read().splitlines()
    allowed, tolerated, inside, closed = {}, [], False, False
    for number, line in enumerate(lines, 1):
        if not inside:
            inside = line.strip() == "```rooms"
            continue
        if line.strip() == "```":
            closed = True
            break
        text = line.split("#")[0].strip()
        if not text:
            continue
        key, colon, rest = text.partition(":")
        key, targets = key.strip(), set(rest.split())
        if not colon or not key:
            errors.append(f"{doc}:{number}: expected 'room: the rooms it may include', got '{text}'")
        elif key == TOLERATED:
            tolerated.append((number, targets))
        elif key in allowed:
            errors.append(f"{doc}:{number}: {key} is listed twice")
        else:
            allowed[key] = (number, targets - {key})
    if not closed:
        errors.append(f"{doc}: no closed ```rooms block with the allowed includes between rooms")
    for key, (number, targets) in allowed.items():
        for target in sorted(targets - allowed.keys()):
            errors.append(f"{doc}:{number}: {key} may include {target}, which is no room of the table")
    for number, rooms in tolerated:
        for room in sorted(rooms - allowed.keys()):
            errors.append(f"{doc}:{number}: tolerated cycle names {room}, which is no room of the table")
    return {key: targets for key, (_, targets) in allowed.items()}, [rooms for _, rooms in tolerated]


def find_cycle(graph):
    """One cycle of the graph as a list of rooms, first room repeated at the end, or None."""
    state = {}  # room -> "open" while on the path, "done" after

    def visit(room, path):
        state[room] = "open"
        for target in sorted(graph.get(room, ())):
            if state.get(target) == "open":
                return path[path.index(target):] + [target]
            if target not in state:
                cycle = visit(target, path + [target])
                if cycle:
                    return cycle
        state[room] = "done"
        return None

    for room in sorted(graph):
        if room not in state:
            cycle = visit(room, [room])
            if cycle:
                return cycle
    return None


def includes(top):
    """(file, line, included file), paths from TOP, or the included text when it names no file."""
    for folder in SOURCE_FOLDERS:
        for where, dirs, files in os.walk(os.path.join(top, folder)):
            dirs.sort()
            for name in sorted(files):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.relpath(os.path.join(where, name), top)
                with open(os.path.join(top, path), encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        text = match.group(1)
                        for base in (os.path.dirname(path), ""):
                            candidate = os.path.normpath(os.path.join(base, text))
                            if os.path.isfile(os.path.join(top, candidate)):
                                yield path, number, candidate, None
                                break
                        else:
                            yield path, number, None, text


def main():
    top = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    errors = []
    allowed, tolerated = read_table(top, errors)
    used, unknown = set(), set()
    for path, number, target, text in includes(top):
        source = room_of(path)
        if source not in allowed:
            if source not in unknown:
                unknown.add(source)
                errors.append(f"{path}: {source} is a room the rooms block of ARCHITECTURE.md does not "
                              f"list: add it there with the rooms it may include")
            continue
        if target is None:
            errors.append(f'{path}:{number}: #include "{text}" names no file of the tree')
            continue
        room = room_of(target)
        if room == source:
            continue
        if room in allowed[source]:
            used.add((source, room))
        else:
            errors.append(f"{path}:{number}: {source} includes {room} ({target}), which the rooms "
                          f"block of ARCHITECTURE.md does not allow")

    graph = {room: {t for t in targets if not any({room, t} <= rooms for rooms in tolerated)}
             for room, targets in allowed.items()}
    cycle = find_cycle(graph)
    if cycle:
        errors.append("ARCHITECTURE.md: the rooms block has a cycle: " + " -> ".join(cycle))

    for source, targets in sorted(allowed.items()):
        for room in sorted(targets):
            if (source, room) not in used:
                print(f"note: {source} may include {room} but does not")
    for error in errors:
        print(error, file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
