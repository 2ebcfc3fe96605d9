"""What a grab of the answer window shows of the report: its lines of text, read from the pixels.

The text box is a white area with dark text, framed by grey scroll bars. A line of text is a
band of rows with dark pixels in it; the text cursor, a bar one or two pixels wide, is no line.
"""

WHITE = 245  # a grey level at least this light is background
DARK = 128  # a grey level darker than this is ink


class TextLine:
    def __init__(self, top, bottom, left, right):
        self.top, self.bottom, self.left, self.right = top, bottom, left, right

    def __repr__(self):
        return f"rows {self.top}-{self.bottom}, columns {self.left}-{self.right}"


class View:
    """The white area of the text box and the lines of text inside it."""

    def __init__(self, width, height, pixels):
        self.width, self.height, self.pixels = width, height, pixels
        self.top, self.bottom = self._white_run(
            [self._white_share(y, 0, width) for y in range(height)], "rows")
        self.left, self.right = self._white_run(
            [self._column_white_share(x) for x in range(width)], "columns")
        self.lines = self._lines()

    def _white_share(self, y, left, right):
        row = self.pixels[y * self.width + left:y * self.width + right]
        return sum(1 for p in row if p >= WHITE) / max(1, len(row))

    def _column_white_share(self, x):
        column = self.pixels[self.top * self.width + x:(self.bottom + 1) * self.width:self.width]
        return sum(1 for p in column if p >= WHITE) / max(1, len(column))

    @staticmethod
    def _white_run(shares, what):
        """The longest run of mostly white rows or columns: the viewport between frame and bars."""
        best = (0, -1)
        start = None
        for i, share in enumerate(shares + [0.0]):
            if share > 0.5 and start is None:
                start = i
            elif share <= 0.5 and start is not None:
                if i - 1 - start > best[1] - best[0]:
                    best = (start, i - 1)
                start = None
        if best[1] < best[0]:
            raise AssertionError(f"no white text area in the grab ({what})")
        return best

    def _ink_columns(self, y):
        base = y * self.width
        return [x for x in range(self.left, self.right + 1) if self.pixels[base + x] < DARK]

    def _lines(self):
        lines = []
        band = None
        for y in range(self.top, self.bottom + 2):
            ink = self._ink_columns(y) if y <= self.bottom else []
            if ink:
                if band is None:
                    band = [y, y, min(ink), max(ink)]
                else:
                    band[1], band[2], band[3] = y, min(band[2], min(ink)), max(band[3], max(ink))
            elif band is not None:
                if band[3] - band[2] > 2:  # wider than the text cursor
                    lines.append(TextLine(*band))
                band = None
        return lines

    def whole_lines(self):
        """The lines that stand wholly inside the view: none touches its edges."""
        return [line for line in self.lines
                if line.top > self.top and line.bottom < self.bottom and line.right < self.right]

    def describe(self):
        return (f"text area rows {self.top}-{self.bottom}, columns {self.left}-{self.right}; "
                f"{len(self.lines)} lines: {self.lines}")


def table_shown_whole(view):
    """None when the view shows one table whole, from its "Block" line to its "Answer" line:
    ten lines of text, the first nine a line apart, the last two lines after them (an empty line
    stands between the size rows and "Answer"), none cut off at an edge. Else what is wrong."""
    lines = view.whole_lines()
    if len(view.lines) != 10 or len(lines) != 10:
        return f"{len(lines)} whole lines of {len(view.lines)} seen, not 10: {view.describe()}"
    pitches = [b.top - a.top for a, b in zip(lines, lines[1:])]
    pitch = pitches[0]
    if any(abs(p - pitch) > 1 for p in pitches[:8]) or abs(pitches[8] - 2 * pitch) > 1:
        return f"the lines are not spaced as a table (pitches {pitches}): {view.describe()}"
    if lines[0].top - view.top > pitch:
        return f"the first line is not at the top of the view: {view.describe()}"
    return None


def ink_groups(view, line, gap):
    """How many runs of ink a line of text holds, runs apart by more than `gap` blank columns:
    the words and numbers of the line."""
    groups = 0
    last = None
    for x in range(line.left, line.right + 1):
        inked = any(view.pixels[y * view.width + x] < DARK for y in range(line.top, line.bottom + 1))
        if inked:
            if last is None or x - last > gap:
                groups += 1
            last = x
    return groups
