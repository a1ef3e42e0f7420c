"""One LibreOffice for a whole test run: converts workbooks to PDF on request.

Starting LibreOffice costs seconds of processor time before it converts anything,
so the real-client tests hand their conversions to this server, which keeps
LibreOffice running (headless, its own profile) and drives it over UNO.

Usage (Debian's /usr/bin/python3, which has the uno module):
  office_server.py start SOCKET PROFILE_DIR [--instances N]
      starts the server in the background and returns once it answers (exit 0);
      exit 0 with a note when LibreOffice or the uno module is not installed (the
      tests then convert by themselves), 1 when it failed
  office_server.py stop SOCKET [PROFILE_DIR]
      stops the server listening on SOCKET and its LibreOffice (and a server of
      PROFILE_DIR, by default the socket's folder, that does not answer)
  office_server.py serve SOCKET PROFILE_DIR [--instances N]
      the server itself, in the foreground
  office_server.py convert SOCKET IN OUT.pdf
      one conversion through the server (exit 0 on success)

The protocol, one request per connection: the client sends one line of JSON,
{"op": "convert", "in": "/abs/book.xlsx", "out": "/abs/book.pdf"} (or "ping",
"stop"), the server answers one line, {"ok": true} or {"ok": false, "error": "..."}.
Concurrent clients share a pool of N LibreOffice instances (one by default); a
request waits for a free one. Every wait is bounded, so a request is answered
within REQUEST_SECONDS; a LibreOffice that died or hung is killed and started
again for the next request. The server quits by itself after IDLE_SECONDS
without a request (a test run that was killed does not leave it behind).
"""
import json
import os
import queue
import resource
import shutil
import signal
import socket
import socketserver
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'platform', 'excel'))
import office_profile  # noqa: E402
import spreadsheet_service  # noqa: E402  (the program's own conversion)

START_SECONDS = 90       # LibreOffice up and answering over UNO
CONVERT_SECONDS = 150    # one load, export and close
WAIT_SECONDS = 150       # waiting for a free instance
REQUEST_SECONDS = START_SECONDS + CONVERT_SECONDS + WAIT_SECONDS + 30
CLIENT_SECONDS = REQUEST_SECONDS + 30
IDLE_SECONDS = 3600


# --- client side ---------------------------------------------------------------

def request(path, message, timeout=CLIENT_SECONDS):
    """Sends one request; returns the answer as a dict. Raises OSError when
    nothing listens on `path` and TimeoutError when no answer came in time."""
    with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as s:
        s.settimeout(10)
        s.connect(path)
        s.settimeout(timeout)
        s.sendall((json.dumps(message) + '\n').encode('utf-8'))
        data = b''
        while not data.endswith(b'\n'):
            chunk = s.recv(65536)
            if not chunk:
                break
            data += chunk
    if not data:
        raise ConnectionError('the office server closed the connection without an answer')
    return json.loads(data.decode('utf-8'))


def convert(path, src, dst):
    """Converts through the server on `path`: (True, '') or (False, error).
    Raises OSError when no server listens there (the caller then converts itself)."""
    answer = request(path, {'op': 'convert', 'in': os.path.abspath(src), 'out': os.path.abspath(dst)})
    return bool(answer.get('ok')), answer.get('error', '')


def to_pdf(src, dst, work):
    """LibreOffice's PDF of the workbook `src` in `dst`: (True, '') or (False, error).
    Goes to the test run's server when PLENORA_OFFICE_SERVER names its socket and
    something listens there; otherwise starts LibreOffice for this conversion, in a
    profile under the folder `work`."""
    server = os.environ.get('PLENORA_OFFICE_SERVER')
    if server:
        try:
            ok, error = convert(server, src, dst)
            return ok, '' if ok else 'LibreOffice did not convert: ' + error
        except (FileNotFoundError, ConnectionRefusedError):
            pass  # nothing listens there
    # Conversion by a LibreOffice of its own: it names the PDF after the input.
    os.makedirs(work, exist_ok=True)
    profile = office_profile.private_profile(os.path.join(work, 'profile'))
    office_profile.seed(profile)
    try:
        # Its pipe in a /tmp of its own (made in the child, this process has one thread).
        done = subprocess.run(['soffice', '--headless', '--convert-to', 'pdf', '--outdir', work, src],
                              stdin=subprocess.DEVNULL, capture_output=True, timeout=240,
                              env=office_profile.office_environment(profile),
                              preexec_fn=lambda: office_profile.enter_private_tmp(
                                  office_profile.private_tmp(profile), paths=(src, work)))
    except (OSError, subprocess.TimeoutExpired) as e:
        return False, 'LibreOffice did not convert %s: %s' % (src, e)
    made = os.path.join(work, os.path.splitext(os.path.basename(src))[0] + '.pdf')
    if done.returncode != 0 or not os.path.exists(made):
        return False, 'LibreOffice did not convert %s (exit %d): %s' % (
            src, done.returncode, (done.stdout + done.stderr).decode('utf-8', 'replace'))
    if os.path.abspath(made) != os.path.abspath(dst):
        os.replace(made, dst)
    return True, ''


# --- LibreOffice ---------------------------------------------------------------

class Office:
    """One headless LibreOffice with its own profile, connected over a UNO pipe."""

    def __init__(self, profile_root, index):
        self.profile = office_profile.private_profile(os.path.join(profile_root, 'profile-%d' % index))
        self.index = index
        self.generation = 0
        self.proc = None
        self.desktop = None
        self.ctx = None

    def alive(self):
        if self.proc is None or self.proc.poll() is not None or self.desktop is None:
            return False
        try:
            self.desktop.getComponents()  # answers while the bridge holds
            return True
        except Exception:
            return False

    def start(self):
        import uno
        self.kill()
        self.generation += 1
        pipe = office_profile.office_pipe('plenora_office')
        office_profile.seed(self.profile)
        self.proc = subprocess.Popen(
            [shutil.which('soffice'), '--headless', '--invisible', '--norestore', '--nologo', '--nodefault',
             '--nolockcheck', '--accept=pipe,name=%s;urp;' % pipe],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            env=office_profile.office_environment(self.profile))
        local = uno.getComponentContext()
        resolver = local.ServiceManager.createInstanceWithContext('com.sun.star.bridge.UnoUrlResolver', local)
        deadline = time.time() + START_SECONDS
        while time.time() < deadline and self.proc.poll() is None:
            try:
                ctx = resolver.resolve('uno:pipe,name=%s;urp;StarOffice.ComponentContext' % pipe)
                self.ctx = ctx
                self.desktop = ctx.ServiceManager.createInstanceWithContext('com.sun.star.frame.Desktop', ctx)
                log('instance %d started (pid %d)' % (self.index, self.proc.pid))
                return
            except Exception:
                time.sleep(0.1)
        status = self.proc.poll()
        self.kill()
        raise RuntimeError('LibreOffice did not start within %d s (exit status %s)' % (START_SECONDS, status))

    def kill(self):
        self.desktop = None
        self.ctx = None
        if self.proc is not None and self.proc.poll() is None:
            self.proc.kill()
            try:
                self.proc.wait(30)
            except subprocess.TimeoutExpired:
                pass
        self.proc = None

    def stop(self):
        if self.alive():
            try:
                self.desktop.terminate()
                self.proc.wait(30)
            except Exception:
                pass
        self.kill()

    def convert(self, src, dst):
        """Converts `src` to `dst` as the program's spreadsheet service does. A
        conversion that takes longer than CONVERT_SECONDS has its LibreOffice
        killed, which ends the UNO call."""
        timer = threading.Timer(CONVERT_SECONDS, self.proc.kill)
        timer.start()
        try:
            spreadsheet_service.convert(self.ctx, src, dst)
        finally:
            timer.cancel()


# --- server --------------------------------------------------------------------

def log(text):
    sys.stderr.write('%s office server: %s\n' % (time.strftime('%H:%M:%S'), text))
    sys.stderr.flush()


class Server(socketserver.ThreadingMixIn, socketserver.UnixStreamServer):
    daemon_threads = True
    # The path by which the server reaches a client's path (its LibreOffices and it
    # run with a /tmp of their own: serve).
    inside = staticmethod(lambda path: path)

    def __init__(self, path, profile_root, instances):
        self.offices = [Office(profile_root, i) for i in range(instances)]
        # The first instance is started before the socket answers, so that a
        # server that answers has a working LibreOffice; the others on demand.
        self.offices[0].start()
        self.free = queue.Queue()
        for office in self.offices:
            self.free.put(office)
        self.last_request = time.time()
        self.conversions = 0
        try:
            super().__init__(path, Handler)
        except BaseException:
            self.stop_offices()  # no LibreOffice is left behind by a server that never listened
            raise

    def convert(self, src, dst):
        src, dst = self.inside(src), self.inside(dst)
        if not os.path.isfile(src):
            return {'ok': False, 'error': 'no such file: ' + src}
        try:
            office = self.free.get(timeout=WAIT_SECONDS)
        except queue.Empty:
            return {'ok': False, 'error': 'no LibreOffice was free within %d s' % WAIT_SECONDS}
        try:
            started = time.time()
            for attempt in (1, 2):
                fresh = not office.alive()
                try:
                    if fresh:
                        office.start()
                    office.convert(src, dst)
                    self.conversions += 1
                    log('%s converted in %.1f s' % (os.path.basename(src), time.time() - started))
                    return {'ok': True}
                except Exception as e:
                    error = '%s: %s' % (type(e).__name__, e)
                    timed_out = time.time() - started >= CONVERT_SECONDS
                    log('%s failed (attempt %d): %s' % (src, attempt, error))
                    if office.alive():
                        # LibreOffice is fine; the document is what failed.
                        return {'ok': False, 'error': 'LibreOffice could not convert %s: %s' % (src, error)}
                    office.kill()
                    if timed_out:
                        return {'ok': False, 'error': 'LibreOffice took longer than %d s to convert %s'
                                % (CONVERT_SECONDS, src)}
                    if fresh:
                        break
                    # It died before or during this request: once more with a new one.
            return {'ok': False, 'error': 'LibreOffice failed converting %s: %s' % (src, error)}
        finally:
            self.free.put(office)

    def stop_offices(self):
        for office in self.offices:
            office.stop()


class Handler(socketserver.StreamRequestHandler):
    def handle(self):
        self.server.last_request = time.time()
        self.connection.settimeout(10)
        try:
            message = json.loads(self.rfile.readline().decode('utf-8'))
            op = message.get('op')
            if op == 'ping':
                answer = {'ok': True, 'pid': os.getpid()}
            elif op == 'convert':
                self.connection.settimeout(None)
                answer = self.server.convert(str(message['in']), str(message['out']))
            elif op == 'stop':
                answer = {'ok': True}
                threading.Thread(target=self.server.shutdown, daemon=True).start()
            else:
                answer = {'ok': False, 'error': 'unknown request %r' % op}
        except Exception as e:
            answer = {'ok': False, 'error': 'bad request: %s' % e}
        self.server.last_request = time.time()
        try:
            self.wfile.write((json.dumps(answer) + '\n').encode('utf-8'))
        except OSError:
            pass


def serve(path, profile_root, instances):
    os.makedirs(profile_root, exist_ok=True)
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    # Its LibreOffices' pipes in a /tmp of their own, before any thread runs.
    inside = office_profile.enter_private_tmp(os.path.join(profile_root, 'tmp'), log)
    Server.inside = staticmethod(inside)
    path, profile_root = inside(path), inside(profile_root)
    if os.path.exists(path):
        os.remove(path)
    old = os.umask(0o077)
    try:
        server = Server(path, profile_root, instances)
    finally:
        os.umask(old)

    def idle():
        while True:
            time.sleep(30)
            if time.time() - server.last_request > IDLE_SECONDS and server.free.qsize() == len(server.offices):
                log('idle for %d s, quitting' % IDLE_SECONDS)
                server.shutdown()
                return

    threading.Thread(target=idle, daemon=True).start()
    log('listening on %s with %d instance(s)' % (path, instances))
    try:
        server.serve_forever()
    finally:
        server.server_close()
        server.stop_offices()
        if os.path.exists(path):
            os.remove(path)
        own, office = resource.getrusage(resource.RUSAGE_SELF), resource.getrusage(resource.RUSAGE_CHILDREN)
        log('stopped after %d conversions; processor time: server %.1f s user %.1f s system, '
            'LibreOffice %.1f s user %.1f s system' % (server.conversions, own.ru_utime, own.ru_stime,
                                                       office.ru_utime, office.ru_stime))


def ping(path):
    try:
        return request(path, {'op': 'ping'}, timeout=10).get('pid')
    except (OSError, ValueError):
        return None


def pid_alive(pid):
    try:
        os.kill(pid, 0)
        return True
    except OSError:
        return False


def server_pid(profile_root):
    """The pid the server of this profile folder wrote, while that process is one."""
    try:
        with open(os.path.join(profile_root, 'server.pid'), encoding='ascii') as f:
            pid = int(f.read().strip())
        with open('/proc/%d/cmdline' % pid, 'rb') as f:
            return pid if b'office_server.py' in f.read() else None
    except (OSError, ValueError):
        return None


def stop(path, profile_root=None):
    """Stops the server on `path` and waits for it; a server of `profile_root` that
    does not answer (still starting, or hung) is ended with its LibreOffice (the
    server leads its own process group)."""
    pid = ping(path)
    if pid is not None:
        try:
            request(path, {'op': 'stop'}, timeout=10)
        except (OSError, ValueError):
            pass
        deadline = time.time() + 60
        while pid_alive(pid) and time.time() < deadline:
            time.sleep(0.2)
    if pid is None or pid_alive(pid):
        pid = server_pid(profile_root or os.path.dirname(os.path.abspath(path)))
        if pid is not None:
            os.killpg(pid, signal.SIGKILL)
            deadline = time.time() + 30
            while pid_alive(pid) and time.time() < deadline:
                time.sleep(0.2)


def start(path, profile_root, instances):
    if shutil.which('soffice') is None:
        print('LibreOffice is not installed: the real-client tests skip')
        return 0
    try:
        import uno  # noqa: F401
    except ImportError:
        print('no uno module for this python (python3-uno): each conversion starts LibreOffice')
        return 0
    stop(path, profile_root)  # a server left by an interrupted run
    os.makedirs(profile_root, exist_ok=True)
    log_path = os.path.join(profile_root, 'server.log')
    os.close(os.open(log_path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o600))
    child = os.fork()
    if child == 0:
        # The server: its own session, away from the caller's terminal and streams.
        os.setsid()
        if os.fork() != 0:
            os._exit(0)
        os.setpgid(0, 0)  # its LibreOffice joins this group: stop() can end both
        with open(os.path.join(profile_root, 'server.pid'), 'w', encoding='ascii') as f:
            f.write('%d\n' % os.getpid())
        fd = os.open(log_path, os.O_WRONLY | os.O_APPEND)
        os.dup2(os.open(os.devnull, os.O_RDONLY), 0)
        os.dup2(fd, 1)
        os.dup2(fd, 2)
        try:
            serve(path, profile_root, instances)
        except Exception as e:
            log('failed: %s' % e)
        os._exit(0)
    os.waitpid(child, 0)
    deadline = time.time() + START_SECONDS + 30
    while time.time() < deadline:
        pid = ping(path)
        if pid is not None:
            print('office server %d listening on %s' % (pid, path))
            return 0
        with open(log_path, encoding='utf-8', errors='replace') as f:
            if ' office server: failed: ' in f.read():
                break
        time.sleep(0.2)
    with open(log_path, encoding='utf-8', errors='replace') as f:
        sys.stderr.write(f.read())
    print('the office server did not start')
    return 1


def main(argv):
    instances = 1
    if '--instances' in argv:
        i = argv.index('--instances')
        instances = int(argv[i + 1])
        del argv[i:i + 2]
    command = argv[0] if argv else ''
    if command == 'start' and len(argv) == 3:
        return start(argv[1], argv[2], instances)
    if command == 'serve' and len(argv) == 3:
        serve(argv[1], argv[2], instances)
        return 0
    if command == 'stop' and len(argv) in (2, 3):
        stop(argv[1], argv[2] if len(argv) == 3 else None)
        return 0
    if command == 'convert' and len(argv) == 4:
        ok, error = convert(argv[1], argv[2], argv[3])
        if not ok:
            print(error, file=sys.stderr)
        return 0 if ok else 1
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
