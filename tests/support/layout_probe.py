"""Where LibreOffice draws the shapes of written workbooks, held against their cells.

Usage (Debian's /usr/bin/python3, which has the uno module):
  layout_probe.py JOBS.json PROFILE_DIR
      JOBS.json: {"cases": [{"name", "workbook", "password" (may be empty), "sheets": {
                    "<template sheet>": {"template": "<source>", "labels": ["A5:D5", …],
                      "shapes": {"<shape>": {"cell": "E5", "kind": "text"|"mark"|"picture",
                                             "overLabel": false, "ring": false,
                                             "beside": ["M5", …]}}}}}]}
      prints {"cases": [{"name", "checked": n, "faults": ["…"]}]}; a case with "keep": PATH
      leaves its workbook, decrypted, at PATH, and one with "keepSheets": [{"sheet", "path"}]
      each of those sheets alone as a LibreOffice document at its path (.ods)

A sheet of a workbook takes the placements of the template sheet of its name (a copy named
"Sheet (2)" those of "Sheet"), or of the one the case's "as" names for it (a copy the writer
renamed: {"1_投資 太郎_終身変更": "終身保険への変更プラン"}). On such a sheet every filled shape (a text box with a text, a
visible mark or picture) must have its centre, as LibreOffice reports its position, inside
the cells it was placed by, and not over a cell that prints a label unless its source says
the overlap is meant; a filled text box or mark that was placed by no cell is a fault too.
A ring (an oval) over a printed choice has its centre within RING_SLACK points of the
centre of the choice's text as LibreOffice sets it in its cell (measured in the cell's font),
and a ring that prints runs round that text, not through it,
and the cells "beside" the first or last box of a row on printed boxes are no framed box
that stands empty: no text, no shading and no shape there, a box no digit fills.
A shape renamed with a trailing "_" (a box the writer wrote) keeps its placement.
Exit status 0 when the cases were checked (faults or not), 2 when LibreOffice did not start.
"""
import json
import os
import re
import shutil
import subprocess
import sys
import uno

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import printed_text
import uno_office
from uno_office import POINT, prop


# How far a ring's centre may stand from the centre of the text it rings, in points.
RING_SLACK = 3.0
# The room LibreOffice leaves between a cell's edge and a text set at its left or right.
CELL_TEXT_MARGIN = 1.0


def start(profile, paths):
    return uno_office.start(profile, 'plenora_layout', paths)


def case_paths(case):
    """The paths outside this script's arguments that a case reads or writes."""
    return [case['workbook']] + ([case['keep']] if case.get('keep') else []) \
        + [kept['path'] for kept in case.get('keepSheets', [])]


def seen_from_inside(case, inside):
    """The case with its paths as this process reaches them once it runs with a
    /tmp of its own."""
    seen = dict(case, workbook=inside(case['workbook']))
    if case.get('keep'):
        seen['keep'] = inside(case['keep'])
    seen['keepSheets'] = [dict(kept, path=inside(kept['path'])) for kept in case.get('keepSheets', [])]
    return seen


def plain_copy(case, work):
    """The workbook as LibreOffice opens it: decrypted first when it has a password."""
    if not case.get('password'):
        return case['workbook']
    import msoffcrypto
    out = os.path.join(work, 'layout_%s.xlsx' % re.sub(r'\W', '_', case['name']))
    with open(case['workbook'], 'rb') as f:
        office = msoffcrypto.OfficeFile(f)
        office.load_key(password=case['password'])
        with open(out, 'wb') as plain:
            office.decrypt(plain)
    return out


def box(obj):
    """(left, top, right, bottom) in points of a shape or a cell range."""
    p, s = obj.Position, obj.Size
    return (p.X / POINT, p.Y / POINT, (p.X + s.Width) / POINT, (p.Y + s.Height) / POINT)


def inside(x, y, b):
    return b[0] < x < b[2] and b[1] < y < b[3]


def shape_text(shape):
    try:
        return shape.getString()
    except Exception:
        return ''


def template_sheet(name, sheets, renamed):
    if name in renamed:
        return renamed[name] if renamed[name] in sheets else None
    if name in sheets:
        return name
    base = re.sub(r' \(\d+\)$', '', name)
    return base if base in sheets else None


def text_width(doc, page, cell, text):
    """The width in points of one line of text in the cell's font, as LibreOffice sets it."""
    return text_extent(doc, page, cell, text)[0]


def text_extent(doc, page, cell, text):
    """(width, height) in points of the text in the cell's font, each line set whole, as
    LibreOffice sets it."""
    probe = doc.createInstance('com.sun.star.drawing.TextShape')
    page.add(probe)
    try:
        probe.TextAutoGrowWidth = True
        probe.TextAutoGrowHeight = True
        probe.TextWordWrap = False
        probe.TextLeftDistance = probe.TextRightDistance = 0
        probe.setString(text)
        cursor = probe.createTextCursor()
        cursor.gotoStart(False)
        cursor.gotoEnd(True)
        for name in ('CharFontName', 'CharFontNameAsian', 'CharHeight', 'CharHeightAsian', 'CharWeight',
                     'CharWeightAsian'):
            cursor.setPropertyValue(name, cell.getPropertyValue(name))
        return probe.Size.Width / POINT, probe.Size.Height / POINT
    finally:
        page.remove(probe)


def text_centre(doc, page, cell_range):
    """The horizontal centre, in points, of the text of a cell or merged area as LibreOffice
    sets one line of it: by its alignment (a text of standard alignment at the left)."""
    from com.sun.star.table.CellHoriJustify import CENTER, RIGHT
    cell = cell_range.getCellByPosition(0, 0)
    b = box(cell_range)
    justify = cell.HoriJustify
    if justify == CENTER:
        return (b[0] + b[2]) / 2
    width = text_width(doc, page, cell, cell.getString())
    if cell.IsTextWrapped:
        width = min(width, b[2] - b[0] - 2 * CELL_TEXT_MARGIN)
    if justify == RIGHT:
        return b[2] - CELL_TEXT_MARGIN - width / 2
    return b[0] + CELL_TEXT_MARGIN + width / 2


def ring_through_text(doc, page, label, ring, caption):
    """Whether a ring drawn at `ring` runs through the text of the label it rings: the
    corners of the text's lines, set at the caption's centre and the cell's vertical
    alignment (shrunk or wrapped to the cell as the cell says), must lie inside the ellipse."""
    from com.sun.star.table.CellVertJustify2 import TOP, CENTER
    cell = label.getCellByPosition(0, 0)
    text = cell.getString()
    if not text.strip():
        return None
    cells = box(label)
    room = cells[2] - cells[0] - 2 * CELL_TEXT_MARGIN
    extents = [text_extent(doc, page, cell, line) for line in text.split('\n')]
    width = max(w for w, _ in extents)
    lines, line_height = len(extents), max(h for _, h in extents)
    size = cell.getPropertyValue('CharHeightAsian') or cell.getPropertyValue('CharHeight')
    if cell.IsTextWrapped and width > room > 0:
        lines = int(lines * -(-width // room))
        width = room
    elif cell.ShrinkToFit and width > room > 0:
        line_height *= room / width
        size *= room / width
        width = room
    # From the top of the first line's glyphs to the foot of the last's: a full-width
    # glyph fills its em.
    height = (lines - 1) * line_height + size
    justify = cell.getPropertyValue('VertJustify')
    if justify == CENTER:
        middle = (cells[1] + cells[3]) / 2
    elif justify == TOP:
        middle = cells[1] + height / 2
    else:
        middle = cells[3] - height / 2
    cx, cy = (ring[0] + ring[2]) / 2, (ring[1] + ring[3]) / 2
    rx, ry = (ring[2] - ring[0]) / 2, (ring[3] - ring[1]) / 2
    if rx <= 0 or ry <= 0:
        return None
    worst = max(((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2
                for x in (caption - width / 2, caption + width / 2)
                for y in (middle - height / 2, middle + height / 2))
    if worst > 1:
        return 'the ring runs through its text "%s" (%.1f pt by %.1f pt in a ring of %.1f by %.1f)' % (
            text.replace('\n', ' '), width, height, 2 * rx, 2 * ry)
    return None


def overlaps(a, b):
    """Whether two boxes in points share more than a point each way (cells that only touch do not)."""
    return a[0] + 1 < b[2] and b[0] + 1 < a[2] and a[1] + 1 < b[3] and b[1] + 1 < a[3]


def shares_cells(a, b):
    """Whether two cell ranges, given by their addresses, share a cell."""
    return (a.StartColumn <= b.EndColumn and b.StartColumn <= a.EndColumn and a.StartRow <= b.EndRow
            and b.StartRow <= a.EndRow)


class Drawn:
    """What a sheet's draw page holds, read from LibreOffice once: every question to it is
    a call across the office's pipe, and a sheet of a form holds hundreds of shapes that
    the checks below visit again and again."""

    def __init__(self, page):
        self.page = page
        self.shapes = []   # (name, visible, text, box) in the page's order
        self.objects = []  # the shapes themselves, in the same order
        for k in range(page.Count):
            s = page.getByIndex(k)
            self.shapes.append((s.Name, bool(getattr(s, 'Visible', True)), shape_text(s), box(s)))
            self.objects.append(s)
        # A name's box: the last shape of that name, its trailing "_" dropped.
        self.by_name = {}
        for name, _, _, b in self.shapes:
            self.by_name[name.rstrip('_')] = b
        # Whether a shape prints its outline: shown, with its line drawn (a ring the writer
        # shows; the template's sources say which shapes are rings).
        from com.sun.star.drawing.LineStyle import NONE
        self.rings = {}
        for (name, visible, _, _), s in zip(self.shapes, self.objects):
            self.rings[name.rstrip('_')] = visible and getattr(s, 'LineStyle', NONE) != NONE


class Labels:
    """The cells of a template sheet that print a label: their ranges, addresses and boxes."""

    def __init__(self, sheet, refs):
        self.items = []
        for ref in refs:
            r = sheet.getCellRangeByName(ref)
            self.items.append((ref, r, r.RangeAddress, box(r)))


def framed(sheet, cell_range):
    """Whether LibreOffice draws a line on each of the four outer edges of the range."""
    addr = cell_range.RangeAddress
    border = cell_range.TableBorder2
    edges = (border.TopLine, border.BottomLine, border.LeftLine, border.RightLine)
    if all(e.OuterLineWidth > 0 or e.LineWidth > 0 for e in edges):
        return True
    # An edge may be drawn by the neighbour across it.
    def line(col, row, side):
        if col < 0 or row < 0:
            return False
        e = getattr(sheet.getCellByPosition(col, row), side)
        return e.OuterLineWidth > 0 or e.LineWidth > 0
    for row in range(addr.StartRow, addr.EndRow + 1):
        if not (line(addr.StartColumn, row, 'LeftBorder') or line(addr.StartColumn - 1, row, 'RightBorder')):
            return False
        if not (line(addr.EndColumn, row, 'RightBorder') or line(addr.EndColumn + 1, row, 'LeftBorder')):
            return False
    for col in range(addr.StartColumn, addr.EndColumn + 1):
        if not (line(col, addr.StartRow, 'TopBorder') or line(col, addr.StartRow - 1, 'BottomBorder')):
            return False
        if not (line(col, addr.EndRow, 'BottomBorder') or line(col, addr.EndRow + 1, 'TopBorder')):
            return False
    return True


def check_rings_and_ends(doc, sheet, placed, drawn, labels):
    """The rings off their choices' text and the empty framed boxes beside rows of boxes."""
    faults = []
    page = drawn.page
    shapes = placed.get('shapes', {})
    boxes = [b for _, _, _, b in drawn.shapes]
    for name, spec in sorted(shapes.items()):
        where = '%s sheet %s shape %s cell %s' % (placed.get('template', ''), sheet.Name, name, spec['cell'])
        if spec.get('ring') and spec.get('overLabel'):
            placed_range = sheet.getCellRangeByName(spec['cell'])
            placed_address = placed_range.RangeAddress
            for ref, label, address, _ in labels.items:
                if shares_cells(placed_address, address):
                    cells = box(placed_range)
                    ring = (cells[0] + cells[2]) / 2
                    b = drawn.by_name.get(name)
                    if b is not None:
                        ring = (b[0] + b[2]) / 2
                    caption = text_centre(doc, page, label)
                    if abs(ring - caption) > RING_SLACK:
                        text = sheet.getCellRangeByName(ref.split(':')[0]).getString()
                        faults.append('%s: the ring\'s centre stands %.1f pt %s of the centre of "%s" in %s'
                                      % (where, abs(ring - caption), 'left' if ring < caption else 'right',
                                         text, ref))
                    elif b is not None and drawn.rings.get(name):
                        fault = ring_through_text(doc, page, label, b, caption)
                        if fault:
                            faults.append('%s: %s in %s' % (where, fault, ref))
                    break
        for ref in spec.get('beside', []):
            r = sheet.getCellRangeByName(ref)
            b = box(r)
            addr = r.RangeAddress
            cells_in = [r.getCellByPosition(c, w) for c in range(addr.EndColumn - addr.StartColumn + 1)
                        for w in range(addr.EndRow - addr.StartRow + 1)]
            # A shaded cell without a text belongs to the labels around it.
            empty = all(not c.getString().strip() and c.IsCellBackgroundTransparent for c in cells_in)
            if empty and framed(sheet, r) and not any(overlaps(b, d) for d in boxes):
                faults.append('%s: the framed box %s beside the row of boxes stands empty: no digit fills it'
                              % (where, ref))
    return faults


def check_printed_text(doc, sheet, placed, drawn):
    """The texts of cells and text boxes in their room, no box line through a text box and
    no value past the template's frame (printed_text.py)."""
    where = '%s sheet %s' % (placed.get('template', ''), sheet.Name)
    text = printed_text.SheetText(doc, sheet, drawn)
    try:
        faults = text.check_cells(where)
        boxes = [(name, b, s, shown) for (name, visible, shown, b), s in zip(drawn.shapes, drawn.objects)
                 if visible and shown.strip() and s.supportsService('com.sun.star.drawing.Text')
                 and b[2] > b[0] and b[3] > b[1]]
        faults.extend(text.check_text_boxes(where, boxes))
        faults.extend(text.check_frame(where, placed))
        return faults
    finally:
        text.close()


def check(doc, case):
    faults = []
    checked = 0
    sheets = case['sheets']
    for i in range(doc.Sheets.Count):
        sheet = doc.Sheets.getByIndex(i)
        if not sheet.IsVisible:
            continue
        key = template_sheet(sheet.Name, sheets, case.get('as', {}))
        if key is None:
            if case.get('everySheet'):
                drawn = Drawn(sheet.DrawPage)
                faults.extend(check_printed_text(doc, sheet, {}, drawn))
            continue
        placed = sheets[key]
        shapes = placed.get('shapes', {})
        labels = Labels(sheet, placed.get('labels', []))
        drawn = Drawn(sheet.DrawPage)
        for name, visible, text, b in drawn.shapes:
            if not visible:
                continue
            where = '%s sheet %s shape %s' % (placed.get('template', ''), sheet.Name, name)
            # The writers mark a box they wrote by a trailing "_" on its name.
            spec = shapes.get(name) or shapes.get(name.rstrip('_'))
            if spec is None:
                # Placed by points: only a text box that shows a text is a fault here.
                if text.strip():
                    faults.append('%s: shows "%s" but is placed by no cell' % (where, text))
                continue
            if spec['kind'] == 'text' and not text.strip():
                continue
            checked += 1
            x, y = (b[0] + b[2]) / 2, (b[1] + b[3]) / 2
            cells = box(sheet.getCellRangeByName(spec['cell']))
            where += ' cell %s' % spec['cell']
            if not inside(x, y, cells):
                faults.append('%s: its centre (%.1f, %.1f) pt lies outside its cells (%.1f, %.1f)-(%.1f, %.1f)'
                              % (where, x, y, cells[0], cells[1], cells[2], cells[3]))
            elif spec['kind'] == 'text' and b[3] - b[1] > cells[3] - cells[1] + 1:
                # A text box that grows with its text: its lines run past the frame of its row.
                faults.append('%s: "%s" makes its box %.1f pt high in cells %.1f pt high: the frame cuts its text'
                              % (where, text.replace('\n', ' '), b[3] - b[1], cells[3] - cells[1]))
            if spec.get('overLabel'):
                continue
            for ref, _, _, lb in labels.items:
                if inside(x, y, lb):
                    label = sheet.getCellRangeByName(ref.split(':')[0]).getString()
                    faults.append('%s: its centre lies over the label "%s" in %s' % (where, label, ref))
        faults.extend(check_rings_and_ends(doc, sheet, placed, drawn, labels))
        faults.extend(check_printed_text(doc, sheet, placed, drawn))
    return checked, faults


def keep_sheet(desktop, path, sheet, out):
    """Saves the sheet of the workbook at path alone, as LibreOffice holds it, at out; an
    error text when it cannot."""
    doc = desktop.loadComponentFromURL(uno.systemPathToFileUrl(os.path.abspath(path)), '_blank', 0,
                                       (prop('Hidden', True),))
    if doc is None:
        return 'LibreOffice cannot open %s' % path
    try:
        names = list(doc.Sheets.ElementNames)
        if sheet not in names:
            return 'no sheet "%s" to keep (the workbook has %s)' % (sheet, ', '.join(names))
        for name in names:
            if name != sheet:
                doc.Sheets.removeByName(name)
        os.makedirs(os.path.dirname(out), exist_ok=True)
        doc.storeToURL(uno.systemPathToFileUrl(os.path.abspath(out)), (prop('FilterName', 'calc8'),))
        return None
    except Exception as e:
        return 'cannot keep sheet "%s": %s' % (sheet, e)
    finally:
        doc.close(True)


def main():
    jobs, profile = sys.argv[1], sys.argv[2]
    with open(jobs, encoding='utf-8') as f:
        cases = json.load(f)['cases']
    work = os.path.dirname(os.path.abspath(jobs))
    proc, desktop, inside = start(profile, [path for case in cases for path in case_paths(case)])
    work = inside(work)
    results = []
    try:
        for case in (seen_from_inside(case, inside) for case in cases):
            path = plain_copy(case, work)
            error = 'no document'
            try:
                doc = desktop.loadComponentFromURL(uno.systemPathToFileUrl(os.path.abspath(path)), '_blank', 0,
                                                   (prop('Hidden', True),))
            except Exception as e:
                doc = None
                error = str(e)
            if doc is None:
                results.append({'name': case['name'], 'checked': 0,
                                'faults': ['LibreOffice cannot open %s: %s' % (path, error)]})
                continue
            if case.get('keep'):
                os.makedirs(os.path.dirname(case['keep']), exist_ok=True)
                shutil.copyfile(path, case['keep'])
            checked, faults = check(doc, case)
            doc.close(True)
            for kept in case.get('keepSheets', []):
                error = keep_sheet(desktop, path, kept['sheet'], kept['path'])
                if error:
                    faults.append(error)
            results.append({'name': case['name'], 'checked': checked, 'faults': faults})
    finally:
        try:
            desktop.terminate()
        except Exception:
            pass
        try:
            proc.wait(120)
        except subprocess.TimeoutExpired:
            proc.kill()
    print(json.dumps({'cases': results}, ensure_ascii=False))


if __name__ == '__main__':
    main()
