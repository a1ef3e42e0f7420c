"""Renders the first page of each written workbook in a folder, as LibreOffice prints it.

Usage (Debian's /usr/bin/python3): render_paper.py FOLDER OUT_DIR [DPI]
  FOLDER holds unencrypted workbooks (<kind>.xlsx, or <kind>.ods for a sheet kept alone, as
  the layout checks leave them with PLENORA_PAPER_DIR); each becomes OUT_DIR/<kind>.png,
  page 1 at DPI (default 110, where a digit's box of a form is some 25 pixels wide). Run by
  `./go paper`. When every workbook rendered, the pictures of OUT_DIR that no workbook of
  FOLDER made are removed: OUT_DIR holds what this run printed and nothing older.
"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import office_server  # noqa: E402


def main(folder, out_dir, dpi='110'):
    os.makedirs(out_dir, exist_ok=True)
    failed = 0
    made = set()
    with tempfile.TemporaryDirectory() as work:
        for name in sorted(os.listdir(folder)):
            kind, extension = os.path.splitext(name)
            if extension not in ('.xlsx', '.ods'):
                continue
            pdf = os.path.join(work, kind + '.pdf')
            ok, error = office_server.to_pdf(os.path.join(folder, name), pdf, work)
            if not ok:
                print('%s: %s' % (kind, error), file=sys.stderr)
                failed += 1
                continue
            subprocess.run(['pdftoppm', '-f', '1', '-l', '1', '-r', dpi, '-png', '-singlefile', pdf,
                            os.path.join(out_dir, kind)], check=True)
            made.add(kind + '.png')
            print(os.path.join(out_dir, kind + '.png'))
    if not failed and made:
        for name in sorted(os.listdir(out_dir)):
            if name.endswith('.png') and name not in made:
                os.remove(os.path.join(out_dir, name))
                print('removed %s: no workbook of this run' % os.path.join(out_dir, name))
    sys.exit(1 if failed else 0)


if __name__ == '__main__':
    main(*sys.argv[1:])
