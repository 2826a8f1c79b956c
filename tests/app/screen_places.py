#!/usr/bin/env python3
"""Places in a screenshot, found by colour, so a test clicks where a user sees
a control rather than at numbers that drift with the layout.

  screen_places.py box IMAGE RRGGBB
      "X Y W H": the box around the pixels of exactly that colour; exit 1 when
      there are none.
  screen_places.py spots IMAGE RRGGBB
      one "X Y W H" line for the box around each patch of touching pixels of
      exactly that colour, largest patch first.
  screen_places.py bands IMAGE RRGGBB X0 X1
      one "TOP BOTTOM" line (inclusive) for each run of rows whose pixels X0..X1
      all have that colour, top to bottom.
  screen_places.py blocks IMAGE RRGGBB X0 X1
      one "TOP BOTTOM LEFT RIGHT" line (inclusive) for each run of rows that
      hold some other colour among their pixels X0..X1 (text, a button), with
      where across those pixels lie, top to bottom.
  screen_places.py runs IMAGE RRGGBB Y
      one "LEFT RIGHT" line (inclusive) for each run of pixels of row Y that
      are not that colour (a button, a panel), left to right.

The image is read through ImageMagick's convert, as binary PPM.
"""
import subprocess
import sys


def read_ppm(path):
    data = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True, capture_output=True).stdout
    fields, pos = [], 0
    # Header: magic, width, height, maxval, separated by whitespace (no comments from convert).
    while len(fields) < 4:
        while data[pos : pos + 1].isspace():
            pos += 1
        start = pos
        while not data[pos : pos + 1].isspace():
            pos += 1
        fields.append(data[start:pos])
    if fields[0] != b"P6":
        sys.exit("not a binary PPM")
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[pos + 1 :]


def spots(width, height, pixels, colour):
    """Boxes (x, y, w, h, count) of the 4-connected patches of `colour`."""
    left, i = set(), pixels.find(colour)
    while i >= 0:
        if i % 3 == 0:  # a whole pixel, not the tail of one and the head of the next
            left.add((i // 3) % width + (i // 3) // width * 1j)
        i = pixels.find(colour, i + 1)
    found = []
    while left:
        todo = [left.pop()]
        patch = []
        while todo:
            p = todo.pop()
            patch.append(p)
            for q in (p + 1, p - 1, p + 1j, p - 1j):
                if q in left:
                    left.remove(q)
                    todo.append(q)
        xs, ys = [int(p.real) for p in patch], [int(p.imag) for p in patch]
        found.append((min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1, len(patch)))
    return sorted(found, key=lambda f: -f[4])


def main():
    command, path, colour = sys.argv[1], sys.argv[2], bytes.fromhex(sys.argv[3])
    width, height, pixels = read_ppm(path)

    if command == "box":
        xs, ys = [], []
        for y in range(height):
            row = pixels[3 * y * width : 3 * (y + 1) * width]
            for x in range(width):
                if row[3 * x : 3 * x + 3] == colour:
                    xs.append(x)
                    ys.append(y)
        if not xs:
            sys.exit(1)
        print(min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1)
    elif command == "spots":
        for x, y, w, h, _ in spots(width, height, pixels, colour):
            print(x, y, w, h)
    elif command == "bands":
        x0, x1 = int(sys.argv[4]), int(sys.argv[5])
        want = colour * (x1 - x0 + 1)
        top = None
        for y in range(height + 1):
            full = y < height and pixels[3 * (y * width + x0) : 3 * (y * width + x1 + 1)] == want
            if full and top is None:
                top = y
            elif not full and top is not None:
                print(top, y - 1)
                top = None
    elif command == "blocks":
        x0, x1 = int(sys.argv[4]), int(sys.argv[5])
        block = None
        for y in range(height + 1):
            row = pixels[3 * (y * width + x0) : 3 * (y * width + x1 + 1)] if y < height else b""
            xs = [x0 + i // 3 for i in range(0, len(row), 3) if row[i : i + 3] != colour]
            if xs:
                block = [block[0], y, min(block[2], xs[0]), max(block[3], xs[-1])] if block else [y, y, xs[0], xs[-1]]
            elif block:
                print(*block)
                block = None
    elif command == "runs":
        y = int(sys.argv[4])
        left = None
        for x in range(width + 1):
            other = x < width and pixels[3 * (y * width + x) : 3 * (y * width + x) + 3] != colour
            if other and left is None:
                left = x
            elif not other and left is not None:
                print(left, x - 1)
                left = None
    else:
        sys.exit(f"unknown command {command}")


main()
