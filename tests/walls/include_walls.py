#!/usr/bin/env python3
"""Holds every room of src/ and tools/ to what it links.

A room is a library and the folder it is built from. A file may include another room's header
only when its target links that room; a header shows what it includes to whoever includes it,
so a library's header may include another room's header only when the library links that room
PUBLIC. A PUBLIC link that no header needs is reported too, as it hands a room to its users
unasked, and a link to a room that no file uses. Links outside our rooms (Qt, OpenSSL,
dezozi_version) are not judged here.

Usage: include_walls.py TARGETS.tsv SOURCE_ROOT, the table tests/walls/CMakeLists.txt has
CMake write and the folder that paths in the report are shown from.
"""
import os
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
CHECKED_SUFFIXES = (".cpp", ".h")


class Target:
    def __init__(self, line):
        name, kind, folder, include_dirs, sources, links, interface = line.split("\t")
        self.name = name
        self.is_library = kind.endswith("_LIBRARY")
        self.folder = Path(folder)
        self.include_dirs = [Path(d) for d in split_list(include_dirs)]
        self.sources = {source_path(self.folder, s) for s in split_list(sources)}
        self.links = set(split_list(links))
        # A PRIVATE link of a static library is passed on as $<LINK_ONLY:name>: not PUBLIC.
        self.public_links = {item for item in split_list(interface) if not item.startswith("$<")}
        self.files = set()


def split_list(value):
    return [item for item in value.split(";") if item]


def source_path(folder, source):
    return Path(os.path.normpath(folder / source))


def read_targets(table):
    lines = Path(table).read_text(encoding="utf-8").splitlines()
    return [Target(line) for line in lines if line.strip()]


def shown(path, root):
    return path.relative_to(root) if root in path.parents else path


def room_of(path, rooms_by_folder):
    """The library whose folder holds path, the deepest one when folders nest."""
    for folder in [path.parent, *path.parent.parents]:
        if folder in rooms_by_folder:
            return rooms_by_folder[folder]
    return None


def assign_files(targets, rooms_by_folder, root):
    """Each target gets the sources it lists in its folder (what moc and rcc write lies in the
    build tree); a file no target lists goes to its folder's room."""
    listed = set()
    for target in targets:
        target.files = {s for s in target.sources
                        if s.suffix in CHECKED_SUFFIXES and target.folder in s.parents}
        listed |= target.files
    errors = []
    for folder in {t.folder for t in targets}:
        for path in sorted(folder.iterdir()):
            if path.suffix not in CHECKED_SUFFIXES or path in listed:
                continue
            room = room_of(path, rooms_by_folder)
            if room is None:
                errors.append(f"{shown(path, root)}: belongs to no target, "
                              "so nothing holds its includes")
            else:
                room.files.add(path)
    return errors


def included_paths(path, include_dirs):
    """Each quoted include of path with the file it finds: beside path first, then the roots."""
    text = path.read_text(encoding="utf-8", errors="replace")
    for name in INCLUDE.findall(text):
        for folder in [path.parent, *include_dirs]:
            candidate = Path(os.path.normpath(folder / name))
            if candidate.is_file():
                yield name, candidate
                break


def check_target(target, rooms_by_folder, root):
    errors = []
    used, exposed = set(), set()
    for path in sorted(target.files):
        is_header = path.suffix == ".h"
        for name, found in included_paths(path, target.include_dirs):
            room = room_of(found, rooms_by_folder)
            if room is None or room is target:
                continue
            used.add(room.name)
            if is_header:
                exposed.add(room.name)
            if room.name not in target.links:
                errors.append(f'{shown(path, root)}: includes "{name}" of {room.name}, '
                              f"which {target.name} does not link")
            elif is_header and target.is_library and room.name not in target.public_links:
                errors.append(f'{shown(path, root)}: header includes "{name}" of {room.name}, '
                              f"which {target.name} links PRIVATE; it must be PUBLIC")
    rooms = {room.name for room in rooms_by_folder.values()}
    for link in sorted((target.links & rooms) - used):
        errors.append(f"{target.name}: links {link}, but none of its files includes one of "
                      f"{link}; drop the link")
    if target.is_library:
        for link in sorted((target.public_links & used) - exposed):
            errors.append(f"{target.name}: links {link} PUBLIC, but no header of it includes "
                          f"one of {link}; it should be PRIVATE")
    return errors


def main(table, root):
    targets = read_targets(table)
    rooms_by_folder = {}
    errors = []
    for library in (t for t in targets if t.is_library):
        other = rooms_by_folder.get(library.folder)
        if other:
            errors.append(f"{shown(library.folder, root)}: holds both {other.name} "
                          f"and {library.name}; a room is one library")
        rooms_by_folder[library.folder] = library
    errors += assign_files(targets, rooms_by_folder, root)
    for target in sorted(targets, key=lambda t: t.name):
        errors += check_target(target, rooms_by_folder, root)
    for error in errors:
        print(error)
    checked = sum(len(t.files) for t in targets)
    print(f"{checked} files of {len(targets)} targets checked, {len(errors)} wrong")
    return 1 if errors else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip().split("\n\n")[-1])
    sys.exit(main(sys.argv[1], Path(sys.argv[2])))
