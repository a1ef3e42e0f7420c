"""The real-client check of a produced workbook.

Usage: real_client.py WORKBOOK PASSWORD WORK_DIR

Opens WORKBOOK with msoffcrypto: a wrong password must be refused, the right
one decrypts it. Prints "WRONG-PASSWORD-REFUSED", then "SHEETS=" and the sheet
names joined by ",", then the text of the PDF that LibreOffice makes of the
decrypted workbook (pdftotext, layout kept). Exit status 0 on success.
"""
import io
import os
import re
import subprocess
import sys
import zipfile

import msoffcrypto

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'support'))
import office_server  # noqa: E402


def main(path, password, work):
    os.makedirs(work, exist_ok=True)
    with open(path, 'rb') as f:
        office = msoffcrypto.OfficeFile(f)
        office.load_key(password='not-' + password)
        try:
            office.decrypt(io.BytesIO())
        except Exception:
            print('WRONG-PASSWORD-REFUSED')
    plain = os.path.join(work, 'plain.xlsx')
    with open(path, 'rb') as f:
        office = msoffcrypto.OfficeFile(f)
        office.load_key(password=password)
        with open(plain, 'wb') as out:
            office.decrypt(out)
    with zipfile.ZipFile(plain) as z:
        names = re.findall(r'<sheet [^>]*name="([^"]+)"', z.read('xl/workbook.xml').decode('utf-8'))
    print('SHEETS=' + ','.join(names))
    pdf = os.path.join(work, 'plain.pdf')
    ok, error = office_server.to_pdf(plain, pdf, work)
    if not ok:
        sys.exit(error)
    text = subprocess.run(['pdftotext', '-layout', pdf, '-'], check=True,
                          capture_output=True).stdout.decode('utf-8')
    print(text)


if __name__ == '__main__':
    main(sys.argv[1], sys.argv[2], sys.argv[3])
