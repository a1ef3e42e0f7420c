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
    profile = 'file://' + os.path.join(work, 'profile')
    subprocess.run(['soffice', '-env:UserInstallation=' + profile, '--headless', '--convert-to', 'pdf',
                    '--outdir', work, plain], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   timeout=200)
    text = subprocess.run(['pdftotext', '-layout', os.path.join(work, 'plain.pdf'), '-'], check=True,
                          capture_output=True).stdout.decode('utf-8')
    print(text)


if __name__ == '__main__':
    main(sys.argv[1], sys.argv[2], sys.argv[3])
