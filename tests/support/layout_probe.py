"""Where LibreOffice draws the shapes of written workbooks, held against their cells.

Usage (Debian's /usr/bin/python3, which has the uno module):
  layout_probe.py JOBS.json PROFILE_DIR
      JOBS.json: {"cases": [{"name", "workbook", "password" (may be empty), "sheets": {
                    "<template sheet>": {"template": "<source>", "labels": ["A5:D5", …],
                      "shapes": {"<shape>": {"cell": "E5", "kind": "text"|"mark"|"picture",
                                             "overLabel": false}}}}}]}
      prints {"cases": [{"name", "checked": n, "faults": ["…"]}]}; a case with "keep": PATH
      leaves its workbook, decrypted, at PATH, and one with "keepSheets": [{"sheet", "path"}]
      each of those sheets alone as a LibreOffice document at its path (.ods)

A sheet of a workbook takes the placements of the template sheet of its name (a copy named
"Sheet (2)" those of "Sheet"), or of the one the case's "as" names for it (a copy the writer
renamed: {"1_投資 太郎_終身変更": "終身保険への変更プラン"}). On such a sheet every filled shape (a text box with a text, a
visible mark or picture) must have its centre, as LibreOffice reports its position, inside
the cells it was placed by, and not over a cell that prints a label unless its source says
the overlap is meant; a filled text box or mark that was placed by no cell is a fault too.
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
import uno_office
from uno_office import POINT, prop


def start(profile):
    return uno_office.start(profile, 'plenora_layout')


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


def check(doc, case):
    faults = []
    checked = 0
    sheets = case['sheets']
    for i in range(doc.Sheets.Count):
        sheet = doc.Sheets.getByIndex(i)
        key = template_sheet(sheet.Name, sheets, case.get('as', {}))
        if key is None:
            continue
        placed = sheets[key]
        shapes = placed.get('shapes', {})
        labels = [(ref, box(sheet.getCellRangeByName(ref))) for ref in placed.get('labels', [])]
        page = sheet.DrawPage
        for k in range(page.Count):
            s = page.getByIndex(k)
            if not bool(getattr(s, 'Visible', True)):
                continue
            where = '%s sheet %s shape %s' % (placed.get('template', ''), sheet.Name, s.Name)
            # The writers mark a box they wrote by a trailing "_" on its name.
            spec = shapes.get(s.Name) or shapes.get(s.Name.rstrip('_'))
            text = shape_text(s)
            if spec is None:
                # Placed by points: only a text box that shows a text is a fault here.
                if text.strip():
                    faults.append('%s: shows "%s" but is placed by no cell' % (where, text))
                continue
            if spec['kind'] == 'text' and not text.strip():
                continue
            checked += 1
            b = box(s)
            x, y = (b[0] + b[2]) / 2, (b[1] + b[3]) / 2
            cells = box(sheet.getCellRangeByName(spec['cell']))
            where += ' cell %s' % spec['cell']
            if not inside(x, y, cells):
                faults.append('%s: its centre (%.1f, %.1f) pt lies outside its cells (%.1f, %.1f)-(%.1f, %.1f)'
                              % (where, x, y, cells[0], cells[1], cells[2], cells[3]))
            if spec.get('overLabel'):
                continue
            for ref, lb in labels:
                if inside(x, y, lb):
                    label = sheet.getCellRangeByName(ref.split(':')[0]).getString()
                    faults.append('%s: its centre lies over the label "%s" in %s' % (where, label, ref))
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
    proc, desktop = start(profile)
    results = []
    try:
        for case in cases:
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
