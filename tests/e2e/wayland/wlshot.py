"""Reads a screenshot of a Wayland session (in the output's own pixels).

wlshot.py photograph SHOT JPEG [X,Y,W,H ...]
    Finds the board photograph by the bytes of its first row, decoded from JPEG as the program
    decodes it (libjpeg-turbo's defaults), and prints "X Y DIFFERING": its top-left corner and how
    many of its pixels outside the given rectangles (relative to the photograph) differ from the
    picture; "none" when it is not on the screen.
wlshot.py captions SHOT RRGGBB [HEIGHT]
    Prints "X Y W H" of each solid strip of that colour at least 40 pixels wide and HEIGHT (4)
    high.
"""
import re
import sys

from PIL import Image, ImageChops, ImageDraw


def rgb(text):
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


def photograph(shot, jpeg, holes):
    picture = Image.open(jpeg).convert("RGB")
    first = picture.crop((0, 0, picture.width, 1)).tobytes()
    stride = shot.width * 3
    data = shot.tobytes()
    for y in range(shot.height - picture.height + 1):
        at = data.find(first, y * stride, (y + 1) * stride)
        if at >= 0 and (at - y * stride) % 3 == 0:
            x = (at - y * stride) // 3
            break
    else:
        return "none"
    seen = shot.crop((x, y, x + picture.width, y + picture.height))
    differing = Image.new("L", picture.size)
    for band in ImageChops.difference(seen, picture).split():
        differing = ImageChops.lighter(differing, band.point(lambda v: 255 if v else 0))
    draw = ImageDraw.Draw(differing)
    for hx, hy, hw, hh in holes:
        draw.rectangle((hx, hy, hx + hw - 1, hy + hh - 1), fill=0)
    return "%d %d %d" % (x, y, differing.histogram()[255])


def strips(shot, colour, least_height=4):
    """Runs of the colour, row by row, joined into rectangles where rows repeat them."""
    width, data = shot.width, shot.tobytes()
    run_of = re.compile(b"(?:" + re.escape(bytes(colour)) + b"){40,}")
    open_runs, found = {}, []
    for y in range(shot.height):
        runs, row = set(), data[y * width * 3:(y + 1) * width * 3]
        for match in run_of.finditer(row):
            # A match may begin inside the pixel before the run; only whole pixels count.
            start = -(-match.start() // 3)
            end = match.end() // 3
            if end - start >= 40:
                runs.add((start, end - start))
        for run in list(open_runs):
            if run not in runs:
                top = open_runs.pop(run)
                found.append((run[0], top, run[1], y - top))
        for run in runs:
            open_runs.setdefault(run, y)
    found += [(run[0], top, run[1], shot.height - top) for run, top in open_runs.items()]
    return sorted(r for r in found if r[3] >= least_height)


def main():
    command, shot = sys.argv[1], Image.open(sys.argv[2]).convert("RGB")
    if command == "photograph":
        holes = [tuple(int(v) for v in hole.split(",")) for hole in sys.argv[4:]]
        print(photograph(shot, sys.argv[3], holes))
    elif command == "captions":
        least = int(sys.argv[4]) if len(sys.argv) > 4 else 4
        for rect in strips(shot, rgb(sys.argv[3]), least):
            print("%d %d %d %d" % rect)
    else:
        sys.exit("unknown command %s" % command)


main()
