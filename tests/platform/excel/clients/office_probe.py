"""Asks LibreOffice, headless, what it makes of a workbook (the real-client checks).

Usage:
  office_probe.py shapes IN.xlsx PROFILE_DIR
      prints one JSON object: {"sheets": [{"name", "columns": [first 12 widths in pt],
      "shapes": [{"name", "left", "top", "width", "height", "visible"}]}]}
  office_probe.py fixture OUT.xlsx PROFILE_DIR
      writes a workbook made by LibreOffice itself (default font, column widths and four
      rectangles at known places), opens it again and prints its shapes as "shapes" does
  office_probe.py unprotect IN.xlsx PROFILE_DIR PASSWORD
      prints {"protected": true|false} for sheet 1 after unprotecting it with PASSWORD
  office_probe.py cells IN.xlsx PROFILE_DIR
      prints {"cells": [[sheet 1 rows 1..20 x columns A..H as strings]], "shapes": [texts]}
Exit status 0 on success, 3 when the document could not be opened.
"""
import json
import os
import subprocess
import sys
import uno

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'support'))
import uno_office
from uno_office import POINT, prop


def start(profile):
    return uno_office.start(profile, 'plenora_probe')


def shapes_of(doc):
    sheets = []
    for i in range(doc.Sheets.Count):
        sh = doc.Sheets.getByIndex(i)
        cols = [round(sh.Columns.getByIndex(c).Width / POINT, 3) for c in range(12)]
        shapes = []
        page = sh.DrawPage
        for k in range(page.Count):
            s = page.getByIndex(k)
            shapes.append({'name': s.Name, 'left': s.Position.X / POINT, 'top': s.Position.Y / POINT,
                           'width': s.Size.Width / POINT, 'height': s.Size.Height / POINT,
                           'visible': bool(getattr(s, 'Visible', True))})
        sheets.append({'name': sh.Name, 'columns': cols, 'shapes': shapes})
    return {'sheets': sheets}


def load(desktop, path):
    try:
        return desktop.loadComponentFromURL(uno.systemPathToFileUrl(os.path.abspath(path)), '_blank', 0,
                                            (prop('Hidden', True),))
    except Exception:
        return None


def fixture(desktop, out):
    from com.sun.star.awt import Point, Size
    doc = desktop.loadComponentFromURL('private:factory/scalc', '_blank', 0, (prop('Hidden', True),))
    # The default cell style's font sets the column unit of the saved file.
    style = doc.StyleFamilies.getByName('CellStyles').getByName('Default')
    style.CharFontName = 'IPAPGothic'
    style.CharFontNameAsian = 'IPAPGothic'
    style.CharHeight = 11
    style.CharHeightAsian = 11
    sh = doc.Sheets.getByIndex(0)
    for c, w in enumerate([2540, 1000, 3000, 1500, 4000, 2000]):
        sh.Columns.getByIndex(c).Width = w
    page = sh.DrawPage
    for i, (x, y, w, h) in enumerate([(900, 1200, 600, 500), (4000, 1800, 1200, 500),
                                      (9000, 2500, 400, 400), (12500, 600, 2100, 900)]):
        r = doc.createInstance('com.sun.star.drawing.RectangleShape')
        page.add(r)
        r.Position = Point(x * 1, y * 1)
        r.Size = Size(w, h)
        r.Name = 'box%d' % (i + 1)
    doc.storeToURL(uno.systemPathToFileUrl(os.path.abspath(out)), (prop('FilterName', 'Calc Office Open XML'),))
    doc.close(True)
    # What LibreOffice reports for the file as saved, read back.
    doc = load(desktop, out)
    result = shapes_of(doc)
    doc.close(True)
    return result


def main():
    mode, path, profile = sys.argv[1], sys.argv[2], sys.argv[3]
    proc, desktop, inside = start(profile)
    path = inside(path)
    status = 0
    try:
        if mode == 'fixture':
            print(json.dumps(fixture(desktop, path)))
        else:
            doc = load(desktop, path)
            if doc is None:
                status = 3
            elif mode == 'shapes':
                print(json.dumps(shapes_of(doc)))
            elif mode == 'unprotect':
                sh = doc.Sheets.getByIndex(0)
                try:
                    sh.unprotect(sys.argv[4])
                except Exception:
                    pass
                print(json.dumps({'protected': bool(sh.isProtected())}))
            elif mode == 'cells':
                sh = doc.Sheets.getByIndex(0)
                rows = [[sh.getCellByPosition(c, r).getString() for c in range(8)] for r in range(20)]
                page = sh.DrawPage
                texts = []
                for k in range(page.Count):
                    s = page.getByIndex(k)
                    texts.append(s.getString() if hasattr(s, 'getString') else '')
                print(json.dumps({'cells': rows, 'shapes': texts}))
            if doc is not None:
                doc.close(True)
    finally:
        try:
            desktop.terminate()
        except Exception:
            pass
        try:
            proc.wait(120)
        except subprocess.TimeoutExpired:
            proc.kill()
    sys.exit(status)


if __name__ == '__main__':
    main()
