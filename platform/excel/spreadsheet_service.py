"""The spreadsheet service of one program session: a headless LibreOffice kept
running and driven over UNO, so that a print converts in a fraction of a second
instead of starting LibreOffice each time.

The program starts it (SpreadsheetService.cpp) as
  python3 -I spreadsheet_service.py SOFFICE PROFILE_FOLDER TMP_FOLDER
as the leader of a process group of its own, with a socket as its standard input
and output. It starts LibreOffice in the same group with the given profile and
temporary folder, listening on a pipe whose name is random (no other account can
guess it) and which is made owner-only (umask 077), then answers one line of
JSON, {"ready": true} or {"ready": false, "error": "..."}.

Then each line it reads is one conversion, {"in": "/abs/book.xlsx", "out":
"/abs/book.pdf"}, answered with {"ok": true}, or {"ok": false, "error": "...",
"dead": bool} where "dead" says that LibreOffice itself ended (this process then
ends too). One conversion at a time: the program waits for each answer.

The end of its input (the program ended, however it ended) or the line
{"stop": true} ends LibreOffice and this process with its whole group.
"""
import json
import os
import secrets
import signal
import subprocess
import sys
import time

START_SECONDS = 60


def answer(message):
    sys.stdout.write(json.dumps(message) + '\n')
    sys.stdout.flush()


def end_group():
    """Ends LibreOffice with everything it started, and this process."""
    try:
        sys.stdout.flush()
    except OSError:
        pass  # the program is gone: nobody reads the last answer
    os.killpg(0, signal.SIGKILL)


def prop(name, value):
    from com.sun.star.beans import PropertyValue
    p = PropertyValue()
    p.Name = name
    p.Value = value
    return p


def start(soffice, profile, tmp):
    import uno
    pipe = 'plenora_' + secrets.token_hex(16)
    env = dict(os.environ)
    # LibreOffice's own temporary folder (lu*.tmp) goes where the program removes it.
    env['TMPDIR'] = tmp
    os.umask(0o077)
    proc = subprocess.Popen(
        [soffice, '--headless', '--invisible', '--norestore', '--nologo', '--nodefault', '--nolockcheck',
         '-env:UserInstallation=' + uno.systemPathToFileUrl(os.path.abspath(profile)),
         '--accept=pipe,name=%s;urp;' % pipe],
        stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext('com.sun.star.bridge.UnoUrlResolver', local)
    deadline = time.monotonic() + START_SECONDS
    while time.monotonic() < deadline and proc.poll() is None:
        try:
            ctx = resolver.resolve('uno:pipe,name=%s;urp;StarOffice.ComponentContext' % pipe)
            return proc, ctx, ctx.ServiceManager.createInstanceWithContext('com.sun.star.frame.Desktop', ctx)
        except Exception:
            time.sleep(0.02)
    raise RuntimeError('LibreOffice did not answer (exit status %s)' % proc.poll())


# The import filter of each kind of workbook converted: the program's print
# copies are workbooks of its own (.xlsx), the tests' renders also sheets kept
# alone as LibreOffice documents (.ods). Named, no type detection runs.
FILTERS = {'.xlsx': 'Calc MS Excel 2007 XML', '.ods': 'calc8'}


def convert(ctx, src, dst, done=None):
    """Loads `src` read-only, without macros or link updates, into a document
    of its own that no window or view shows (a print needs none: the PDF
    export lays the pages out from the document alone), exports it as PDF to
    `dst` (through a partial file, so that `dst` appears whole or not at all),
    calls `done` (when given) once it is there and then closes the document:
    the program goes on with the PDF meanwhile, and the next request is read
    only after."""
    import uno
    part = dst + '.part'
    doc = None
    try:
        import_filter = FILTERS.get(os.path.splitext(src)[1].lower())
        if import_filter is None:
            raise RuntimeError('not a workbook this service converts: %s' % src)
        doc = ctx.ServiceManager.createInstanceWithContext('com.sun.star.sheet.SpreadsheetDocument', ctx)
        if doc is None:
            raise RuntimeError('LibreOffice could not make a spreadsheet document')
        doc.load((prop('URL', uno.systemPathToFileUrl(src)), prop('FilterName', import_filter), prop('ReadOnly', True),
                  prop('MacroExecutionMode', 0), prop('UpdateDocMode', 0)))
        doc.storeToURL(uno.systemPathToFileUrl(part), (prop('FilterName', 'calc_pdf_Export'),))
        os.replace(part, dst)
        if done is not None:
            done()
    finally:
        if doc is not None:
            try:
                doc.close(True)
            except Exception:
                pass
        if os.path.exists(part):
            os.remove(part)


def main(argv):
    if len(argv) != 3:
        answer({'ready': False, 'error': 'usage: spreadsheet_service.py SOFFICE PROFILE TMP'})
        return 2
    soffice, profile, tmp = argv
    try:
        proc, ctx, desktop = start(soffice, profile, tmp)
    except Exception as e:  # no uno module, no LibreOffice, no answer
        answer({'ready': False, 'error': '%s: %s' % (type(e).__name__, e)})
        end_group()
    answer({'ready': True, 'pid': proc.pid})
    for line in sys.stdin:
        try:
            request = json.loads(line)
        except ValueError:
            answer({'ok': False, 'error': 'bad request', 'dead': False})
            continue
        if request.get('stop'):
            break
        try:
            convert(ctx, str(request['in']), str(request['out']), lambda: answer({'ok': True}))
        except Exception as e:
            dead = proc.poll() is not None
            if not dead:
                try:
                    desktop.getComponents()  # answers while the bridge holds
                except Exception:
                    dead = True
            answer({'ok': False, 'error': '%s: %s' % (type(e).__name__, e), 'dead': dead})
            if dead:
                break
    try:
        desktop.terminate()
        proc.wait(2)
    except Exception:
        pass
    end_group()
    return 0


if __name__ == '__main__':
    try:
        main(sys.argv[1:])
    finally:
        # However the helper ends (the program gone while LibreOffice was still starting, so
        # that the answer finds no reader, or any other error), LibreOffice ends with it.
        end_group()
