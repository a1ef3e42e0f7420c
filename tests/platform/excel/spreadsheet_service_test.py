#!/usr/bin/env python3
"""The spreadsheet service's helper leaves no LibreOffice behind when the program
that started it goes away (while LibreOffice is still starting, the helper's
first answer then finding no reader, and once the service is ready), when
the helper itself is killed (while LibreOffice starts and once it is ready),
and the program gone in the middle of a conversion; nor does it leave
LibreOffice's pipes in /tmp, not even one LibreOffice binds while it is ended.
Usage: spreadsheet_service_test.py HELPER_SCRIPT. Exit 77 (skipped) without
LibreOffice or its Python bridge."""
import importlib.util
import json
import os
import secrets
import shutil
import socket
import stat
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), 'crypto'))
import office_client  # noqa: E402  (a one-sheet workbook to convert)

SKIPPED = 77


def group_members(group):
    """The live processes of process group `group`."""
    found = []
    for pid in filter(str.isdigit, os.listdir('/proc')):
        try:
            with open('/proc/%s/stat' % pid) as f:
                fields = f.read().rsplit(')', 1)[1].split()
            if int(fields[2]) == group and fields[0] != 'Z':
                found.append(int(pid))
        except (OSError, IndexError, ValueError):
            pass
    return found


def own_socket(path):
    """Whether a socket of this account is at `path`. Only those count as
    left: a pipe name shows on LibreOffice's command line, and another
    account (another test's second account, watching every command line) may
    bind it once LibreOffice has let it go; in the sticky /tmp that socket is
    that account's, which the helper could not remove and need not."""
    try:
        st = os.lstat(path)
    except OSError:
        return False
    return stat.S_ISSOCK(st.st_mode) and st.st_uid == os.getuid()


def load_helper(helper):
    """The helper's own functions (its pipe names), without running it."""
    spec = importlib.util.spec_from_file_location('spreadsheet_service', helper)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def run(helper, soffice, how):
    """Starts the helper as the program does (a socket pair as its input and
    output, a group of its own, what to run on its first line), ends it as
    `how` says and returns the processes of its group still running and the
    LibreOffice pipes left in /tmp."""
    work = tempfile.mkdtemp(prefix='service-test.')
    try:
        profile, tmp = os.path.join(work, 'profile'), os.path.join(work, 'tmp')
        os.mkdir(profile)
        os.mkdir(tmp)
        service = load_helper(helper)
        pipe = 'plenora_' + secrets.token_hex(16)
        pipes = [service.pipe_path(pipe),
                 service.pipe_path(service.single_instance_name('file://' + os.path.abspath(profile)))]
        ours, theirs = socket.socketpair()
        helper_process = subprocess.Popen(
            ['/usr/bin/python3', '-I', helper], stdin=theirs, stdout=theirs,
            stderr=subprocess.DEVNULL, start_new_session=True)
        theirs.close()
        ours.sendall((json.dumps({'soffice': soffice, 'profile': profile, 'tmp': tmp, 'pipe': pipe}) + '\n').encode())
        group = helper_process.pid
        if how in ('starting', 'killed-starting'):
            time.sleep(0.3)  # LibreOffice is still starting
            if how == 'starting':
                ours.close()
            else:
                helper_process.kill()  # the guard ends LibreOffice, which binds its pipes meanwhile
        else:
            ours.makefile('r').readline()  # the first answer: ready or not
            if how == 'ready':
                ours.close()
            elif how == 'converting':
                book = os.path.join(work, 'book.xlsx')
                office_client.make(book, 'GONE MID-PRINT')
                ours.sendall((json.dumps({'in': book, 'out': os.path.join(work, 'book.pdf')}) + '\n').encode())
                ours.close()  # the program gone while LibreOffice converts
            else:
                helper_process.kill()  # the helper killed; the program still there
        helper_process.wait(90)
        deadline = time.monotonic() + 5
        left = group_members(group)
        while left and time.monotonic() < deadline:
            time.sleep(0.1)
            left = group_members(group)
        for pid in left:
            try:
                os.kill(pid, 9)
            except OSError:
                pass
        ours.close()
        return left, [p for p in pipes if p is not None and own_socket(p)]
    finally:
        shutil.rmtree(work, ignore_errors=True)


# A process whose first thread ends while another runs on (as a killed
# LibreOffice's threads end one by one).
LINGERING = r"""
import ctypes, threading, time
threading.Thread(target=time.sleep, args=(30,), daemon=True).start()
ctypes.CDLL(None).pthread_exit(None)
"""

# In a group of its own: starts LINGERING, waits until its first thread has
# ended, and prints whether the helper counts it among the live members.
COUNTS_LINGERING = r"""
import importlib.util, os, subprocess, sys, time
os.setpgid(0, 0)
child = subprocess.Popen([sys.executable, '-c', sys.argv[2]])
deadline = time.monotonic() + 20
def first_thread_ended():
    with open('/proc/%d/stat' % child.pid, 'rb') as f:
        return f.read().rsplit(b')', 1)[1].split()[0] == b'Z'
while not first_thread_ended() and time.monotonic() < deadline:
    time.sleep(0.01)
spec = importlib.util.spec_from_file_location('spreadsheet_service', sys.argv[1])
service = importlib.util.module_from_spec(spec)
spec.loader.exec_module(service)
print('counted' if first_thread_ended() and child.pid in service.live_members() else 'not counted')
child.kill()
child.wait()
"""


def lingering_thread_counts(helper):
    """Whether the helper waits for a process of its group whose first thread
    has ended while another still runs: that one may still bind a pipe."""
    out = subprocess.run([sys.executable, '-c', COUNTS_LINGERING, helper, LINGERING],
                         capture_output=True, text=True, timeout=60).stdout
    return out.strip() == 'counted'


def main(argv):
    # Needs no LibreOffice.
    lingering = lingering_thread_counts(argv[0])
    print('a process whose first thread ended while another runs: %s'
          % ('counted as running' if lingering else 'taken for ended'))
    soffice = shutil.which('soffice')
    if soffice is None or subprocess.run(['/usr/bin/python3', '-c', 'import uno'],
                                         stderr=subprocess.DEVNULL).returncode != 0:
        print('LibreOffice or its Python bridge missing: skipped')
        return 1 if not lingering else SKIPPED
    failures = int(not lingering)
    cases = (('the program gone while LibreOffice starts', 'starting'),
             ('the program gone once the service is ready', 'ready'),
             ('the program gone in the middle of a conversion', 'converting'),
             ('the helper killed while LibreOffice starts', 'killed-starting'),
             ('the helper killed once the service is ready', 'helper-killed'))
    for name, how in cases:
        left, pipes = run(argv[0], soffice, how)
        print('%s: %s' % (name, 'nothing left' if not left and not pipes
                          else 'left running: %s, pipes left: %s' % (left, pipes)))
        failures += bool(left or pipes)
        for path in pipes:
            os.unlink(path)
    print('%d passed, %d failed' % (len(cases) + 1 - failures, failures))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
