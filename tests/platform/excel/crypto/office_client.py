"""Drives the spreadsheet application headless for the real-client checks.

Usage:
  office_client.py make OUT.xlsx TEXT           write a one-sheet workbook with TEXT in A1
  office_client.py encrypt IN.xlsx OUT PASSWORD PROFILE_DIR
                                                save IN again with a password to open
  office_client.py csv IN OUT.csv PASSWORD PROFILE_DIR
                                                open IN with the password, save sheet 1 as CSV
Exit status 0 on success, 3 when the document could not be opened.
"""
import os
import subprocess
import sys
import time
import zipfile


def make(out, text):
    ct = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
          '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
          '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
          '<Default Extension="xml" ContentType="application/xml"/>'
          '<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>'
          '<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>'
          '</Types>')
    rels = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
            '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
            '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>'
            '</Relationships>')
    wb = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
          '<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" '
          'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">'
          '<sheets><sheet name="Sheet1" sheetId="1" r:id="rId1"/></sheets></workbook>')
    wbrels = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
              '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
              '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>'
              '</Relationships>')
    sheet = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
             '<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>'
             '<row r="1"><c r="A1" t="inlineStr"><is><t>%s</t></is></c></row></sheetData></worksheet>' % text)
    with zipfile.ZipFile(out, 'w', zipfile.ZIP_DEFLATED) as z:
        z.writestr('[Content_Types].xml', ct)
        z.writestr('_rels/.rels', rels)
        z.writestr('xl/workbook.xml', wb)
        z.writestr('xl/_rels/workbook.xml.rels', wbrels)
        z.writestr('xl/worksheets/sheet1.xml', sheet)


def office(mode, src, dst, password, profile):
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'support'))
    import office_profile
    profile = office_profile.private_profile(profile)
    # LibreOffice's pipes, and this process's connection to them, in a /tmp of their own.
    inside = office_profile.enter_private_tmp(office_profile.private_tmp(profile), paths=(src, dst),
                                              log=lambda text: print(text, file=sys.stderr))
    src, dst = inside(src), inside(dst)
    import uno
    from com.sun.star.beans import NamedValue, PropertyValue

    def prop(name, value):
        p = PropertyValue()
        p.Name = name
        p.Value = value
        return p

    office_profile.seed(profile)
    pipe = office_profile.office_pipe('plenora_client')
    proc = subprocess.Popen(['soffice', '--headless', '--invisible', '--norestore', '--nologo',
                             '--accept=pipe,name=%s;urp;' % pipe],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            env=office_profile.office_environment(profile))
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext('com.sun.star.bridge.UnoUrlResolver', local)
    ctx = None
    deadline = time.time() + 400
    while ctx is None and time.time() < deadline:
        try:
            ctx = resolver.resolve('uno:pipe,name=%s;urp;StarOffice.ComponentContext' % pipe)
        except Exception:
            time.sleep(0.2)
    if ctx is None:
        proc.kill()
        sys.exit(2)
    desktop = ctx.ServiceManager.createInstanceWithContext('com.sun.star.frame.Desktop', ctx)
    status = 0
    try:
        src_url = uno.systemPathToFileUrl(os.path.abspath(src))
        dst_url = uno.systemPathToFileUrl(os.path.abspath(dst))
        if mode == 'encrypt':
            doc = desktop.loadComponentFromURL(src_url, '_blank', 0, (prop('Hidden', True),))
            data = uno.Any('[]com.sun.star.beans.NamedValue',
                           (NamedValue('OOXPassword', password), NamedValue('CryptoType', 'Standard')))
            doc.storeAsURL(dst_url, (prop('FilterName', 'Calc MS Excel 2007 XML'), prop('EncryptionData', data)))
        else:
            try:
                doc = desktop.loadComponentFromURL(src_url, '_blank', 0,
                                                   (prop('Hidden', True), prop('Password', password)))
            except Exception:
                doc = None
            if doc is None:
                status = 3
            else:
                doc.storeToURL(dst_url, (prop('FilterName', 'Text - txt - csv (StarCalc)'),
                                         prop('FilterOptions', '44,34,76')))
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
    if sys.argv[1] == 'make':
        make(sys.argv[2], sys.argv[3])
    else:
        office(*sys.argv[1:6])
