#!/usr/bin/env python3
"""Checks every #include of the project's sources against the layer table of
docs/architecture.md and its table of third-party headers.

    check_layer_includes.py <source dir> [<folder to skip>...]

The layer table's rows name folders (`games/<game>/` stands for everything under `games/`); a
file belongs to the row of the longest folder it lies in. Its "may include" cell says which
rows its files may include besides their own: row names (`platform`, `presentation`: that
folder and every row under it), "the above" (every row above it), "everything", or "—". A
third-party header listed in the second table may be included only in the folders named
there; any other <header> is free (the standard library, glm, fmt, nlohmann-json).
Prints each fault and exits with 1 when there is one.
"""

import fnmatch
import os
import re
import sys

SOURCE_SUFFIXES = (".h", ".hpp", ".c", ".cc", ".cpp", ".inc")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
CODE = re.compile(r"`([^`]+)`")


class Row:
    def __init__(self, folder, index):
        self.folder = folder
        # A placeholder segment stands for any sub-folder: the row covers its parent.
        self.prefix = folder.split("<", 1)[0]
        self.index = index
        self.allowed = set()  # indexes of the rows its files may include
        self.everything = False


def table(doc, header):
    """The cells of the markdown table whose header row starts with `header`."""
    lines = doc.splitlines()
    for at, line in enumerate(lines):
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if cells[: len(header)] == header:
            rows = []
            for body in lines[at + 2:]:
                if not body.startswith("|"):
                    break
                rows.append([c.strip() for c in body.strip().strip("|").split("|")])
            return rows
    raise ValueError(f"no table headed {' | '.join(header)}")


def read_layers(doc):
    """The layer rows, in table order, with what each may include; raises on a bad cell."""
    cells = table(doc, ["folder", "what lives there", "may include"])
    rows = []
    for index, (folder, _, _) in enumerate(cells):
        names = CODE.findall(folder)
        if not names:
            raise ValueError(f"a layer row names no `folder/`: {folder}")
        rows.append(Row(names[0], index))
    for row, (_, _, may) in zip(rows, cells):
        for entry in (e.strip().strip("`").rstrip("/") for e in may.split(",")):
            if entry in ("—", "-", ""):
                continue
            if entry == "everything":
                row.everything = True
            elif entry == "the above":
                row.allowed.update(range(row.index))
            else:
                named = [r.index for r in rows if r.prefix.startswith(entry + "/")]
                if not named:
                    raise ValueError(f"`{row.folder}` may include '{entry}', which is no folder of the table")
                if any(i >= row.index for i in named):
                    raise ValueError(f"`{row.folder}` may include '{entry}', which is not above it")
                row.allowed.update(named)
    return rows


def read_third_party(doc):
    """[(library, header patterns, folders it may be included in)]."""
    return [(library, CODE.findall(headers), CODE.findall(places))
            for library, headers, places in table(doc, ["library", "headers", "only in"])]


def row_of(path, rows):
    best = None
    for row in rows:
        if path.startswith(row.prefix) and (best is None or len(row.prefix) > len(best.prefix)):
            best = row
    return best


def header_matches(header, pattern):
    if pattern.endswith("/"):
        return header.startswith(pattern)
    return fnmatch.fnmatchcase(header, pattern)


def sources(root, skipped):
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = sorted(
            d for d in subfolders
            if not d.startswith(".")
            and os.path.realpath(os.path.join(folder, d)) not in skipped
            and not os.path.exists(os.path.join(folder, d, "CMakeCache.txt")))  # a build tree
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")


def faults(root, skipped=()):
    with open(os.path.join(root, "docs", "architecture.md"), encoding="utf-8") as f:
        doc = f.read()
    rows = read_layers(doc)
    third_party = read_third_party(doc)
    skipped = {os.path.realpath(s) for s in skipped}
    found = []
    for path in sources(root, skipped):
        row = row_of(path, rows)
        if row is None:
            found.append(f"{path}: lies in no folder of the layer table")
            continue
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                kind, header = match.groups()
                where = f"{path}:{number}: #include {kind}{header}{'>' if kind == '<' else kind}"
                if kind == "<":
                    for library, patterns, places in third_party:
                        if any(header_matches(header, p) for p in patterns) and \
                                not any(path.startswith(p) for p in places):
                            found.append(f"{where}: {library} only in {', '.join(places)}")
                    continue
                beside = os.path.normpath(os.path.join(os.path.dirname(path), header)).replace(os.sep, "/")
                target = beside if os.path.isfile(os.path.join(root, beside)) else header
                if not os.path.isfile(os.path.join(root, target)):
                    found.append(f"{where}: no file of the project")
                    continue
                included = row_of(target, rows)
                if included is None:
                    found.append(f"{where}: lies in no folder of the layer table")
                elif not (row.everything or included is row or included.index in row.allowed):
                    found.append(f"{where}: `{row.folder}` may not include `{included.folder}`")
    return found


def main(argv):
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        found = faults(argv[1], argv[2:])
    except (OSError, ValueError) as error:
        print(f"docs/architecture.md: {error}")
        return 1
    for fault in found:
        print(fault)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
