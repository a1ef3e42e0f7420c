"""What a sheet prints as text, held against the room it has, as LibreOffice sets it.

The checks of layout_probe.py that read the cells and text boxes of a written sheet:

- every cell that prints a value (a merged area whole) shows it in its room: a number wider
  than its cell prints "###"; a text wider than a merged area, or than a cell whose
  neighbour across the overflow holds a value (or is part of a merged area), is clipped;
  a text that runs on over its empty neighbours must not cross a printed box line on its
  way, nor the print area's edge; a wrapped text takes no more lines than its cell is high
  (its last lines are cut, or print over the row below);
- every text box shows its text in its box: one line no wider than the box without
  wrapping, and no more lines than the box is high when it wraps; and no two text boxes
  that show a text overlap;
- no text box with a text is crossed by the line between two printed boxes where its text
  stands (a two-digit number in one shape over two digit boxes: 6|4);
- on a sheet made from a template, no shaded caption of the template reads another text (a
  row pasted over a caption), and no value stands in a cell the template neither fills,
  formats nor frames (a row pasted past the rows the form has for it).

Each sheet's cells, columns and rows are read from LibreOffice once; text extents are
measured with one text shape that the checks add to the sheet's draw page and take away.
"""
import uno

from uno_office import POINT

# The format of the cells that print a value, read once for each group of cells that share
# one (a sheet holds some tens of them).
FORMAT_PROPERTIES = ('HoriJustify', 'IsTextWrapped', 'ShrinkToFit', 'Orientation', 'RotateAngle', 'ParaIndent',
                     'CharFontName', 'CharFontNameAsian', 'CharHeight', 'CharHeightAsian', 'CharWeight',
                     'CharWeightAsian', 'CharColor', 'IsCellBackgroundTransparent')
FONT_PROPERTIES = ('CharFontName', 'CharFontNameAsian', 'CharHeight', 'CharHeightAsian', 'CharWeight',
                   'CharWeightAsian')
# The room LibreOffice leaves between a cell's edge and a text set at its left or right.
CELL_TEXT_MARGIN = 1.0
# How much wider or taller than its room a text may measure before it shows a fault, in
# points: what a text shape and a cell may differ in setting the same text.
SLACK = 0.8
# A line nearer than this to a text box's edge, in points, is the edge of its own box.
EDGE = 2.0


def column_name(index):
    name = ''
    index += 1
    while index:
        index, rest = divmod(index - 1, 26)
        name = chr(ord('A') + rest) + name
    return name


def address(column, row, last_column=None, last_row=None):
    first = '%s%d' % (column_name(column), row + 1)
    if last_column is None or (last_column == column and last_row == row):
        return first
    return '%s:%s%d' % (first, column_name(last_column), last_row + 1)


def parse_range(ref):
    """(first column, first row, last column, last row), 0-based, of "B9" or "B9:G14"."""
    def one(text):
        letters = ''.join(ch for ch in text if ch.isalpha())
        column = 0
        for ch in letters:
            column = column * 26 + ord(ch.upper()) - ord('A') + 1
        return column - 1, int(text[len(letters):]) - 1
    parts = ref.replace('$', '').split(':')
    c1, r1 = one(parts[0])
    c2, r2 = one(parts[-1])
    return c1, r1, c2, r2


def has_line(border):
    return border is not None and (border.OuterLineWidth > 0 or border.LineWidth > 0)


class Measure:
    """One text shape on the sheet's draw page that sets a text as LibreOffice sets it, in
    a font: its width on one line, its height wrapped into a width."""

    def __init__(self, doc, page):
        self.page = page
        self.shape = doc.createInstance('com.sun.star.drawing.TextShape')
        page.add(self.shape)
        self.shape.TextLeftDistance = self.shape.TextRightDistance = 0
        self.shape.TextUpperDistance = self.shape.TextLowerDistance = 0
        self.cache = {}

    def close(self):
        self.page.remove(self.shape)

    def _set(self, text, font):
        self.shape.setString(text)
        cursor = self.shape.createTextCursor()
        cursor.gotoStart(False)
        cursor.gotoEnd(True)
        cursor.setPropertyValues(FONT_PROPERTIES, font)

    def width(self, text, font):
        """The width in points of the widest line of text, unwrapped."""
        key = ('w', text, font)
        if key not in self.cache:
            s = self.shape
            s.TextWordWrap = False
            s.TextAutoGrowWidth = True
            s.TextAutoGrowHeight = True
            self._set(text, font)
            self.cache[key] = s.Size.Width / POINT
        return self.cache[key]

    def height(self, text, font, width):
        """The height in points of text wrapped into width points."""
        key = ('h', text, font, round(width, 1))
        if key not in self.cache:
            s = self.shape
            s.TextAutoGrowWidth = False
            s.TextWordWrap = True
            s.TextAutoGrowHeight = True
            s.TextMinimumFrameHeight = 0
            size = s.Size
            size.Width = max(1, int(width * POINT))
            size.Height = 1
            s.Size = size
            self._set(text, font)
            self.cache[key] = s.Size.Height / POINT
        return self.cache[key]

    def line_height(self, font):
        return self.height('0', font, 1000)

    @staticmethod
    def bound(text, font):
        """A width no line of text exceeds, without asking LibreOffice: no character is
        wider than an em of the font (a bold one a little more)."""
        longest = max(len(line) for line in text.split('\n'))
        return longest * max(font[2], font[3]) * 1.05

    def fits(self, text, font, room, high):
        """Whether text plainly fits a room of room by high points, one line a line of it."""
        return (self.bound(text, font) <= room
                and (text.count('\n') + 1) * self.line_height(font) <= high + SLACK)


class Grid:
    """The sheet's column and row edges in points, read once, and its printed lines,
    read as they are asked for."""

    def __init__(self, sheet, last_column, last_row, right, bottom):
        self.sheet = sheet
        self.columns = [0.0]
        while (len(self.columns) <= last_column + 1 or self.columns[-1] <= right) and len(self.columns) < 1024:
            col = sheet.Columns.getByIndex(len(self.columns) - 1)
            self.columns.append(self.columns[-1] + (col.Width / POINT if col.IsVisible else 0.0))
        self.rows = [0.0]
        while (len(self.rows) <= last_row + 1 or self.rows[-1] <= bottom) and len(self.rows) < 10000:
            row = sheet.Rows.getByIndex(len(self.rows) - 1)
            self.rows.append(self.rows[-1] + (row.Height / POINT if row.IsVisible else 0.0))
        self._merged = {}
        self._border = {}

    def column_at(self, x):
        for c in range(len(self.columns) - 1):
            if self.columns[c] <= x < self.columns[c + 1]:
                return c
        return None

    def row_at(self, y):
        for r in range(len(self.rows) - 1):
            if self.rows[r] <= y < self.rows[r + 1]:
                return r
        return None

    def merged_area(self, column, row):
        """(first column, first row, last column, last row) of the merged area the cell lies
        in, or None."""
        key = (column, row)
        if key not in self._merged:
            cursor = self.sheet.createCursorByRange(self.sheet.getCellByPosition(column, row))
            cursor.collapseToMergedArea()
            a = cursor.RangeAddress
            area = (a.StartColumn, a.StartRow, a.EndColumn, a.EndRow)
            self._merged[key] = None if area == (column, row, column, row) else area
        return self._merged[key]

    def border(self, column, row, side):
        key = (column, row, side)
        if key not in self._border:
            self._border[key] = has_line(self.sheet.getCellByPosition(column, row).getPropertyValue(side))
        return self._border[key]

    def line_between(self, column, row):
        """Whether a printed line stands between the cell and its right neighbour."""
        if column < 0:
            return False
        area = self.merged_area(column, row)
        if area and area[2] > column:
            return False
        return self.border(column, row, 'RightBorder') or self.border(column + 1, row, 'LeftBorder')


class CellText:
    """A cell of the sheet that prints a value, with what its setting depends on: its text,
    whether it is a number, its format, and its box (its merged area's, once asked for)."""

    def __init__(self, column, row, text, number, p, box):
        self.column, self.row = column, row
        self.text = text
        self.number = number
        self.justify = p['HoriJustify'].value
        self.wrapped = p['IsTextWrapped']
        self.shrink = p['ShrinkToFit']
        self.turned = p['Orientation'].value != 'STANDARD' or p['RotateAngle'] != 0
        self.indent = p['ParaIndent'] / POINT
        self.font = tuple(p[name] for name in FONT_PROPERTIES)
        # A white text (a value kept for the writer's own use) prints nothing.
        self.white = p['CharColor'] == 0xFFFFFF
        self.shaded = not p['IsCellBackgroundTransparent']
        self.area = None
        self.box = box

    def ref(self):
        if self.area:
            return address(*self.area)
        return address(self.column, self.row)

    def last_column(self):
        return self.area[2] if self.area else self.column


def content_cells(sheet):
    """The cells that hold a value: (column, row, text, whether a number) of each, read a
    block of cells at a time; a number's text as its format shows it."""
    from com.sun.star.sheet.CellFlags import VALUE, DATETIME, STRING, FORMULA
    found = sheet.queryContentCells(VALUE | DATETIME | STRING | FORMULA)
    cells = []
    for a in found.getRangeAddresses():
        block = sheet.getCellRangeByPosition(a.StartColumn, a.StartRow, a.EndColumn, a.EndRow)
        for dr, values in enumerate(block.getDataArray()):
            for dc, value in enumerate(values):
                column, row = a.StartColumn + dc, a.StartRow + dr
                if isinstance(value, str):
                    if value.strip():
                        cells.append((column, row, value, False))
                else:
                    cells.append((column, row, sheet.getCellByPosition(column, row).getString(), True))
    return cells


def cell_formats(sheet, cells):
    """The format of each of cells (column, row, …) and the group of cells of that format
    it belongs to, by (column, row), and the first cell of each group."""
    wanted = {(c[0], c[1]) for c in cells}
    formats = {}
    firsts = []
    groups = sheet.getUniqueCellFormatRanges()
    for g in range(groups.Count):
        group = groups.getByIndex(g)
        ranges = group.getRangeAddresses()
        inside = [key for key in wanted
                  if any(r.StartColumn <= key[0] <= r.EndColumn and r.StartRow <= key[1] <= r.EndRow for r in ranges)]
        if not inside:
            continue
        p = dict(zip(FORMAT_PROPERTIES, group.getPropertyValues(FORMAT_PROPERTIES)))
        for key in inside:
            formats[key] = (p, len(firsts))
            wanted.discard(key)
        firsts.append(min(inside, key=lambda k: (k[1], k[0])))
    return formats, firsts


def print_areas(sheet):
    return [(a.StartColumn, a.StartRow, a.EndColumn, a.EndRow) for a in sheet.getPrintAreas()]


def in_area(column, row, area):
    return area[0] <= column <= area[2] and area[1] <= row <= area[3]


class SheetText:
    """One sheet's printed texts, read once, and the checks on them."""

    def __init__(self, doc, sheet, drawn):
        self.sheet = sheet
        self.drawn = drawn
        found = [c for c in content_cells(sheet) if c[2].strip()]
        self.areas = print_areas(sheet)
        last_column = max([c[0] for c in found] + [a[2] for a in self.areas] + [0])
        last_row = max([c[1] for c in found] + [a[3] for a in self.areas] + [0])
        right = max([b[2] for _, _, _, b in drawn.shapes] + [0])
        bottom = max([b[3] for _, _, _, b in drawn.shapes] + [0])
        self.grid = Grid(sheet, last_column + 8, last_row + 2, right, bottom)
        formats, self.firsts = cell_formats(sheet, found)
        self.spans = {}  # by group: the merged span (columns, rows) its cells start, or None
        g = self.grid
        self.cells = []
        for column, row, text, number in found:
            if (column, row) in formats:
                p, group = formats[(column, row)]
                c = CellText(column, row, text, number, p,
                             (g.columns[column], g.rows[row], g.columns[column + 1], g.rows[row + 1]))
                c.group = group
                self.cells.append(c)
        self.at = {(c.column, c.row): c for c in self.cells}
        self.measure = Measure(doc, drawn.page)

    def close(self):
        self.measure.close()

    def widen(self, c):
        """Gives c the box of the merged area it starts, if any. Cells of one format share
        their merge too (a merged area's span is part of its first cell's format): one cell
        of the group, asked of LibreOffice, tells the span of all."""
        if c.group not in self.spans:
            first = self.firsts[c.group]
            area = self.grid.merged_area(*first)
            self.spans[c.group] = ((area[2] - area[0], area[3] - area[1])
                                   if area and (area[0], area[1]) == first else None)
        span = self.spans[c.group]
        if span:
            c.area = (c.column, c.row, c.column + span[0], c.row + span[1])
            g = self.grid
            c.box = (g.columns[c.area[0]], g.rows[c.area[1]], g.columns[c.area[2] + 1], g.rows[c.area[3] + 1])

    def printed(self, column, row):
        if not self.areas:
            return True
        return any(in_area(column, row, a) for a in self.areas)

    def check_cells(self, where):
        faults = []
        for c in self.cells:
            if not self.printed(c.column, c.row) or c.box[2] - c.box[0] < 1 or c.box[3] - c.box[1] < 1:
                continue
            if c.white:
                continue
            if c.turned or c.shrink:
                continue
            fault = self.cell_fault(c)
            if fault:
                # Its own cell cannot hold it: held against its merged area, if it starts one.
                self.widen(c)
                fault = self.cell_fault(c) if c.area else fault
            if fault:
                faults.append('%s cell %s: "%s" %s' % (where, c.ref(), c.text.replace('\n', ' '), fault))
        return faults

    def cell_fault(self, c):
        room = c.box[2] - c.box[0] - 2 * CELL_TEXT_MARGIN
        if c.justify in ('LEFT', 'RIGHT') or (c.justify == 'STANDARD' and c.indent):
            room -= c.indent
        if '###' in c.text:
            return 'prints ###'
        if self.measure.fits(c.text, c.font, room, c.box[3] - c.box[1]):
            return None
        if c.wrapped or '\n' in c.text:
            if not c.wrapped:
                lines = c.text.split('\n')
                widest = max(self.measure.width(line, c.font) for line in lines if line) if c.text.strip() else 0
                if widest > room + SLACK:
                    return 'is %.1f pt wide on its widest line in a cell of %.1f pt: clipped' % (widest, room)
            height = self.measure.height(c.text, c.font, max(room, 1))
            high = c.box[3] - c.box[1]
            if height > high + SLACK:
                lines = max(2, round(height / max(self.measure.line_height(c.font), 1)))
                return ('takes %d lines, %.1f pt, in a cell %.1f pt high: its last line is cut or prints over '
                        'the row below' % (lines, height, high))
            return None
        width = self.measure.width(c.text, c.font)
        if width <= room + SLACK:
            return None
        if c.number:
            return 'prints ### (%.1f pt wide in a cell of %.1f pt)' % (width, room)
        if c.area:
            return 'is %.1f pt wide in its merged cells of %.1f pt: clipped' % (width, room)
        return self.overflow_fault(c, width - room)

    def overflow_fault(self, c, over):
        """A text wider than its single cell runs on over its empty neighbours: the way its
        alignment sends it must be clear of values, merged areas, box lines and the page's edge."""
        if c.justify == 'CENTER':
            ways = ((-1, over / 2), (1, over / 2))
        elif c.justify == 'RIGHT':
            ways = ((-1, over),)
        else:
            ways = ((1, over),)
        for step, need in ways:
            column = c.column
            while need > 0:
                nxt = column + step
                if nxt < 0:
                    return 'runs %.1f pt past the sheet\'s left edge: clipped' % need
                boundary = column if step > 0 else nxt
                if self.grid.line_between(boundary, c.row):
                    return 'is %.1f pt wider than its cell and runs over the box line at the %s edge of %s' % (
                        over, 'right' if step > 0 else 'left', address(column, c.row))
                neighbour = self.at.get((nxt, c.row))
                if neighbour is not None:
                    return 'is %.1f pt wider than its cell: clipped by "%s" in %s' % (
                        over, neighbour.text.replace('\n', ' '), neighbour.ref())
                if self.grid.merged_area(nxt, c.row):
                    return 'is %.1f pt wider than its cell: clipped by the merged cells %s' % (
                        over, address(*self.grid.merged_area(nxt, c.row)))
                if not self.printed(nxt, c.row):
                    return 'is %.1f pt wider than its cell and runs past the print area' % over
                need -= self.grid.columns[nxt + 1] - self.grid.columns[nxt]
                column = nxt
        return None

    def check_text_boxes(self, where, texts):
        """texts: (name, box, shape, text) of the text boxes that show a text."""
        faults = []
        for name, b, shape, text in texts:
            fault = self.text_box_fault(shape, b, text)
            if fault:
                faults.append('%s shape %s: %s' % (where, name, fault))
        for i, (name, b, _, _) in enumerate(texts):
            for other, ob, _, _ in texts[i + 1:]:
                if b[0] + 1 < ob[2] and ob[0] + 1 < b[2] and b[1] + 1 < ob[3] and ob[1] + 1 < b[3]:
                    faults.append('%s shape %s: its text prints over the text of shape %s' % (where, name, other))
        return faults

    def text_box_fault(self, shape, b, text):
        if len(text.strip()) == 1 and '\n' not in text:
            # A digit or a mark in its box: set at most as wide as the box is high; its box
            # only may stand over two printed boxes.
            return self.line_through(text, b, 0, 0, 3, min(b[3] - b[1], b[2] - b[0]) / 2)
        cursor = shape.createTextCursor()
        cursor.goRight(1, True)
        values = cursor.getPropertyValues(FONT_PROPERTIES + ('ParaAdjust',))
        font = tuple(values[:-1])
        adjust = values[-1]
        adjust = getattr(adjust, 'value', adjust)
        adjust = {'LEFT': 0, 'RIGHT': 1, 'BLOCK': 2, 'CENTER': 3}.get(adjust, adjust)
        insets = shape.getPropertyValues(('TextLeftDistance', 'TextRightDistance', 'TextUpperDistance',
                                          'TextLowerDistance', 'TextWordWrap'))
        left, right, upper, lower = (v / POINT for v in insets[:4])
        room = b[2] - b[0] - left - right
        high = b[3] - b[1] - upper - lower
        plain = self.measure.fits(text, font, room, high)
        # The exact width only when the text may not fit; a bound is enough to find the
        # box lines it may cross.
        width = self.measure.bound(text, font) if plain else self.measure.width(text, font)
        crossed = self.line_through(text, b, left, right, adjust, min(width, room))
        if plain and crossed:
            width = self.measure.width(text, font)
            crossed = self.line_through(text, b, left, right, adjust, min(width, room))
        if plain:
            return crossed
        if not insets[4] and width > room + SLACK:
            return '"%s" is %.1f pt wide in a box of %.1f pt: clipped' % (text, width, room)
        if insets[4]:
            height = self.measure.height(text, font, max(room, 1))
            if height > high + SLACK:
                lines = max(2, round(height / max(self.measure.line_height(font), 1)))
                return '"%s" takes %d lines, %.1f pt, in a box %.1f pt high: its frame cuts it' % (
                    text.replace('\n', ' '), lines, height, high)
        return crossed

    def line_through(self, text, b, left, right, adjust, shown):
        """The fault of a box line between two printed boxes through the text of a text box
        in box b, its text `shown` points wide, or None."""
        # Where its text stands across the box, by its paragraph's alignment.
        if adjust == 3:  # centred
            x0 = (b[0] + left + b[2] - right) / 2 - shown / 2
        elif adjust == 1:  # right
            x0 = b[2] - right - shown
        else:
            x0 = b[0] + left
        x1 = x0 + shown
        row = self.grid.row_at((b[1] + b[3]) / 2)
        first = self.grid.column_at(max(x0, b[0] + EDGE))
        last = self.grid.column_at(min(x1, b[2] - EDGE))
        if row is None or first is None or last is None:
            return None
        for column in range(first, last):
            edge = self.grid.columns[column + 1]
            if b[0] + EDGE < edge < b[2] - EDGE and x0 < edge < x1 and self.grid.line_between(column, row):
                return ('"%s" spans more than one printed box: the box line between %s and %s runs through it'
                        % (text, address(column, row), address(column + 1, row)))
        return None

    def check_frame(self, where, placed):
        """Rows pasted past the template's frame: a value written over a shaded caption, or
        into a cell the template neither fills, formats nor frames, below a value written in
        the same column, with only empty cells the template prepares between (the rows
        above it were pasted, a blank line among them)."""
        labels = placed.get('labels', [])
        texts = placed.get('labelTexts', [])
        prepared = [parse_range(r) for r in placed.get('prepared', [])]
        if not prepared:
            return []
        label_at = {}
        for ref, text in zip(labels, texts):
            c1, r1, _, _ = parse_range(ref)
            label_at[(c1, r1)] = (ref, text)
        written = {}  # (column, row) of a top-left cell: a value the writer wrote there
        faults = {}
        for c in sorted(self.cells, key=lambda c: (c.row, c.column)):
            if not self.printed(c.column, c.row):
                continue
            label = label_at.get((c.column, c.row))

            def pasted():
                above = self.above(c, prepared)
                return above is not None and above in written
            if label:
                ref, text = label
                # A writer may add to a caption ("作成日：" and the date) or change one of a
                # heading; a caption that reads the next of the rows above was pasted over.
                if (text.strip() and c.shaded and not c.number and not c.text.startswith(text)
                        and pasted()):
                    faults[(c.column, c.row)] = '%s cell %s: the label "%s" reads "%s": a row was pasted over it' % (
                        where, ref, text.replace('\n', ' '), c.text.replace('\n', ' '))
                    written[(c.column, c.row)] = True
                continue
            written[(c.column, c.row)] = True
            if not any(in_area(c.column, c.row, a) for a in prepared) and pasted():
                faults[(c.column, c.row)] = ('%s cell %s: "%s" stands in a cell the form does not prepare, below the '
                                             'rows of its frame: written past its frame'
                                             % (where, c.ref(), c.text.replace('\n', ' ')))
        return [faults[k] for k in sorted(faults, key=lambda k: (k[1], k[0]))]

    def above(self, c, prepared=()):
        """The top-left cell of the nearest value above c in its first column (a value's
        cell or the merged area that holds it), over the empty cells between them that the
        template prepares (a blank line of the rows pasted), or None: only values can have
        been written, and an empty cell the template does not prepare ends the rows."""
        for row in range(c.row - 1, -1, -1):
            key = (c.column, row)
            if key in self.at:
                return key
            area = self.grid.merged_area(*key)
            if area and (area[0], area[1]) in self.at:
                return (area[0], area[1])
            if not any(in_area(c.column, row, a) for a in prepared):
                return None
        return None
