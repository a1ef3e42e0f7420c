"""The spreadsheet service of one program session: a headless LibreOffice kept
running and driven over UNO, so that a print converts in a fraction of a second
instead of starting LibreOffice each time.

The program starts it (SpreadsheetService.cpp) as
  python3 -I spreadsheet_service.py
as the leader of a process group of its own, with a socket as its standard input
and output. Its first line of input names what to run, {"soffice": "...",
"profile": "...", "tmp": "...", "pipe": "..."}: nothing of it is on a command line
that another account can read. The profile's path holds a part only this account
knows (its folder lists to nobody else), and is handed to LibreOffice in its
environment, so that the name of LibreOffice's single-instance pipe, made from
that path, cannot be computed by anyone else. LibreOffice listens on the pipe
given (a random name) made owner-only (umask 077). The program starts this
process with a /tmp of its own (an owner-only folder of the slot), so that
LibreOffice's pipes, which it makes in /tmp, are where no other account can
reach them, and the paths it sends are as seen from here. Where that could not
be made, /tmp is the shared one: the name is held by a socket of the helper's
until LibreOffice binds it, and a pipe of that name of another account is
refused. Then the helper converts one small
workbook (the first print pays nothing for the filters' loading) and answers one
line of JSON, {"ready": true, "pid": N} or {"ready": false, "error": "..."}.

Then each line it reads is one conversion, {"in": "/abs/book.xlsx", "out":
"/abs/book.pdf"}, answered with {"ok": true}, or {"ok": false, "error": "...",
"dead": bool} where "dead" says that LibreOffice itself ended (this process then
ends too). One conversion at a time: the program waits for each answer.

The end of its input (the program ended, however it ended) or the line
{"stop": true} ends LibreOffice and this process with its whole group. A guard
in the same group ends the group when this process ends in any other way (it
was killed), so that no LibreOffice outlives its helper.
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


# LibreOffice's pipes, removed however it ends (a killed one leaves them in /tmp).
PIPES = []


def remove_pipes(paths):
    for path in paths:
        try:
            st = os.lstat(path)
            import stat
            if stat.S_ISSOCK(st.st_mode) and st.st_uid == os.getuid():
                os.unlink(path)
        except OSError:
            pass


# How long ending the group waits for its processes to be gone.
END_SECONDS = 10


ENDED_STATES = (b'Z', b'X', b'x')


def threads_left(pid):
    """Whether process `pid`, whose first thread has ended, still has a thread
    that has not: a killed LibreOffice's threads end one by one, its first
    often before the others, and one in the middle of binding a pipe binds it
    before it ends."""
    try:
        threads = os.listdir('/proc/%s/task' % pid)
    except OSError:
        return False
    for thread in threads:
        try:
            with open('/proc/%s/task/%s/stat' % (pid, thread), 'rb') as f:
                if f.read().rsplit(b')', 1)[1].split()[0] not in ENDED_STATES:
                    return True
        except (OSError, IndexError):
            pass
    return False


def live_members():
    """The processes of this process's group other than itself that have not
    ended (a zombie whose every thread has ended binds no pipe any more); none
    when /proc cannot be read."""
    me, group = os.getpid(), os.getpgrp()
    found = []
    try:
        names = os.listdir('/proc')
    except OSError:
        return found
    for name in names:
        if not name.isdigit() or int(name) == me:
            continue
        try:
            with open('/proc/%s/stat' % name, 'rb') as f:
                fields = f.read().rsplit(b')', 1)[1].split()
            if int(fields[2]) == group and (fields[0] not in ENDED_STATES or threads_left(name)):
                found.append(int(name))
        except (OSError, IndexError, ValueError):
            pass
    return found


def kill_member(pid):
    """Kills process `pid` if it is still of this group: through a handle on the
    process itself, so that a number taken meanwhile by another process is
    never signalled."""
    try:
        handle = os.pidfd_open(pid)
    except ProcessLookupError:
        return  # gone already
    except (AttributeError, OSError):
        handle = None  # no process handles here: by its number
    try:
        with open('/proc/%d/stat' % pid, 'rb') as f:
            if int(f.read().rsplit(b')', 1)[1].split()[2]) != os.getpgrp():
                return
        if handle is None:
            os.kill(pid, signal.SIGKILL)
        else:
            signal.pidfd_send_signal(handle, signal.SIGKILL)
    except (OSError, IndexError, ValueError):
        pass
    finally:
        if handle is not None:
            os.close(handle)


def end_others():
    """Kills every other process of this group and waits until each has ended
    (at most END_SECONDS). Only then may LibreOffice's pipes be removed: one
    still starting binds its pipes (replacing the helper's held name) until the
    moment it dies, and a pipe bound after the removal would be left in /tmp
    with nothing running."""
    deadline = time.monotonic() + END_SECONDS
    while time.monotonic() < deadline:
        others = live_members()
        if not others:
            return
        for pid in others:
            kill_member(pid)
        time.sleep(0.005)


def end_group():
    """Ends LibreOffice with everything it started (the guard too), removes
    LibreOffice's pipes, and ends this process."""
    try:
        sys.stdout.flush()
    except OSError:
        pass  # the program is gone: nobody reads the last answer
    end_others()
    remove_pipes(PIPES)
    os.killpg(0, signal.SIGKILL)


def start_guard():
    """Forks the guard: it waits on a pipe whose only writer is this process
    and ends the whole group once the pipe closes, that is once this process
    ended, however it ended, then removes the LibreOffice pipes this process
    wrote into it (one path a line). It holds nothing of the program's socket,
    and stays in the group until it is done: a group without live processes
    has no pipes left."""
    reader, writer = os.pipe()
    if os.fork() == 0:
        told = b''
        try:
            os.close(writer)
            null = os.open(os.devnull, os.O_RDWR)
            for fd in (0, 1, 2):
                os.dup2(null, fd)
            signal.signal(signal.SIGTERM, signal.SIG_IGN)
            signal.signal(signal.SIGINT, signal.SIG_IGN)
            signal.signal(signal.SIGHUP, signal.SIG_IGN)
            while True:
                chunk = os.read(reader, 4096)
                if not chunk:
                    break
                told += chunk
        finally:
            end_others()
            remove_pipes([os.fsdecode(p) for p in told.split(b'\n') if p])
            os.killpg(0, signal.SIGKILL)  # whatever /proc did not show or did not end in time
            os._exit(0)
    os.close(reader)
    return writer


def prop(name, value):
    from com.sun.star.beans import PropertyValue
    p = PropertyValue()
    p.Name = name
    p.Value = value
    return p


def pipe_path(name):
    """Where LibreOffice makes its pipe of this name: the first of /tmp and
    /var/tmp this account may write to."""
    for folder in ('/tmp', '/var/tmp'):
        if os.access(folder, os.W_OK):
            return os.path.join(folder, 'OSL_PIPE_%d_%s' % (os.getuid(), name))
    return None


def foreign_pipe(path):
    """Whether `path` is there and is not a socket of this account (LibreOffice
    replaces the helper's socket with its own meanwhile: a name between the
    two is no foreign pipe)."""
    import stat
    try:
        st = os.lstat(path)
    except OSError:
        return False
    return not stat.S_ISSOCK(st.st_mode) or st.st_uid != os.getuid()


def hold_name(path):
    """Binds a socket of this account at `path` that listens to nobody: the
    name is taken before LibreOffice's command line (which any account can
    read) shows it, so no other account can bind it first. LibreOffice finds a
    pipe there that refuses connections, removes it and binds its own."""
    import socket
    placeholder = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    try:
        placeholder.bind(path)
    except OSError:
        placeholder.close()
        return None
    return placeholder


def single_instance_name(url):
    """The name of the single-instance pipe of the LibreOffice of profile `url`."""
    import hashlib
    digest = hashlib.md5(url.encode('utf-16-le')).digest()
    return 'SingleOfficeIPC_' + ''.join('%x' % b for b in digest)


def start(soffice, profile, tmp, pipe, guard=None):
    import uno
    env = dict(os.environ)
    # LibreOffice's own temporary folder (lu*.tmp) goes where the program removes it.
    env['TMPDIR'] = tmp
    env['UserInstallation'] = uno.systemPathToFileUrl(os.path.abspath(profile))
    os.umask(0o077)
    path = pipe_path(pipe)
    for made in (path, pipe_path(single_instance_name(env['UserInstallation']))):
        if made is not None:
            PIPES.append(made)
            if guard is not None:
                os.write(guard, os.fsencode(made) + b'\n')
    placeholder = hold_name(path) if path is not None else None
    if path is not None and placeholder is None:
        raise RuntimeError('the pipe %s is taken' % path)
    try:
        proc = subprocess.Popen(
            [soffice, '--headless', '--invisible', '--norestore', '--nologo', '--nodefault', '--nolockcheck',
             '--accept=pipe,name=%s;urp;' % pipe],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
        local = uno.getComponentContext()
        resolver = local.ServiceManager.createInstanceWithContext('com.sun.star.bridge.UnoUrlResolver', local)
        deadline = time.monotonic() + START_SECONDS
        while time.monotonic() < deadline and proc.poll() is None:
            # A pipe of another account under the name: never talked to.
            if path is not None and foreign_pipe(path):
                proc.kill()
                raise RuntimeError('the pipe %s belongs to another account' % path)
            try:
                ctx = resolver.resolve('uno:pipe,name=%s;urp;StarOffice.ComponentContext' % pipe)
                return proc, ctx, ctx.ServiceManager.createInstanceWithContext('com.sun.star.frame.Desktop', ctx)
            except Exception:
                time.sleep(0.02)
        raise RuntimeError('LibreOffice did not answer (exit status %s)' % proc.poll())
    finally:
        if placeholder is not None:
            placeholder.close()


def warm_up(ctx, tmp):
    """Writes a one-cell workbook and converts it as a print is converted, so
    that the import and export filters are loaded before the first print."""
    import uno
    book = os.path.join(tmp, 'warm-up.xlsx')
    doc = ctx.ServiceManager.createInstanceWithContext('com.sun.star.sheet.SpreadsheetDocument', ctx)
    try:
        doc.initNew()
        doc.Sheets.getByIndex(0).getCellByPosition(0, 0).setString('0')
        doc.storeToURL(uno.systemPathToFileUrl(book), (prop('FilterName', 'Calc MS Excel 2007 XML'),))
    finally:
        doc.close(True)
    try:
        convert(ctx, book, os.path.join(tmp, 'warm-up.pdf'))
    finally:
        for name in ('warm-up.xlsx', 'warm-up.pdf'):
            try:
                os.remove(os.path.join(tmp, name))
            except OSError:
                pass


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


def main():
    guard = start_guard()
    try:
        setup = json.loads(sys.stdin.readline())
        soffice, profile, tmp = setup['soffice'], setup['profile'], setup['tmp']
        pipe = setup.get('pipe') or 'plenora_' + secrets.token_hex(16)
    except (ValueError, KeyError, TypeError) as e:
        answer({'ready': False, 'error': 'bad setup line: %s' % e})
        end_group()
    try:
        proc, ctx, desktop = start(soffice, profile, tmp, pipe, guard)
    except Exception as e:  # no uno module, no LibreOffice, no answer
        answer({'ready': False, 'error': '%s: %s' % (type(e).__name__, e)})
        end_group()
    try:
        warm_up(ctx, tmp)
    except Exception:
        pass  # the first print then loads the filters itself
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
        except BrokenPipeError:
            break  # the program is gone: LibreOffice is ended properly below
        except Exception as e:
            dead = proc.poll() is not None
            if not dead:
                try:
                    desktop.getComponents()  # answers while the bridge holds
                except Exception:
                    dead = True
            try:
                answer({'ok': False, 'error': '%s: %s' % (type(e).__name__, e), 'dead': dead})
            except OSError:
                break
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
        main()
    finally:
        # However the helper ends (the program gone while LibreOffice was still starting, so
        # that the answer finds no reader, or any other error), LibreOffice ends with it.
        end_group()
