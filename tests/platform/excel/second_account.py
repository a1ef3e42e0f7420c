#!/usr/bin/env python3
"""Another local account against the spreadsheet service and the plain
command, run as that account: for SECONDS it watches what any account may see
(the command lines in /proc, the names in the folders WATCHED, the slot paths
PREDICTED) and binds, under the name each LibreOffice of account UID would use,
a pipe of its own that takes connections and never answers: the single-instance
pipe of every profile path it learns or can compute, and every UNO pipe named
on a command line. All along it tries to list the folders PRIVATE and to
connect to the service pipes of UID in the shared folder; once PROBE_FILE
exists, it tries to reach and connect to each path it names (one a line) and
prints "probed". Prints "watching" once it runs, and at the end one line of
JSON: {"bound": [...], "listed": [...], "connected": [...], "reached": [...]}.

Usage: second_account.py UID STOP_FILE WATCHED:... PREDICTED:... PRIVATE:... PROBE_FILE
(it stops once STOP_FILE exists, or after two minutes)
"""
import hashlib
import json
import os
import re
import socket
import sys
import time


def single_instance_name(url):
    digest = hashlib.md5(url.encode('utf-16-le')).digest()
    return 'SingleOfficeIPC_' + ''.join('%x' % b for b in digest)


def connects(path):
    c = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    try:
        c.settimeout(1)
        c.connect(path)
        return True
    except OSError:
        return False
    finally:
        c.close()


def main(uid, stop_file, watched, predicted, private, probe_file):
    folder = '/tmp' if os.access('/tmp', os.W_OK) else '/var/tmp'
    held = {}
    listed, connected, reached = [], [], []
    probed = False

    def bind(name):
        path = os.path.join(folder, 'OSL_PIPE_%s_%s' % (uid, name))
        if path in held:
            return
        s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        try:
            s.bind(path)
            os.chmod(path, 0o777)
            s.listen(64)
            held[path] = s
        except OSError:
            s.close()
            held[path] = None

    def try_listing():
        for path in private:
            try:
                os.listdir(path)
                if path not in listed:
                    listed.append(path)
            except OSError:
                pass

    try_listing()
    print('watching', flush=True)
    deadline = time.monotonic() + 120
    while time.monotonic() < deadline and not os.path.exists(stop_file):
        try_listing()
        if not probed and os.path.exists(probe_file):
            with open(probe_file) as f:
                for path in f.read().split('\n'):
                    if not path:
                        continue
                    try:
                        os.lstat(path)
                        reached.append(path)
                    except OSError:
                        pass
                    if connects(path):
                        connected.append(path)
            probed = True
            print('probed', flush=True)
        urls = ['file://' + os.path.join(p, 'profile') for p in predicted]
        for w in watched:
            try:
                for name in os.listdir(w):
                    if name.startswith('plenora-print-'):
                        urls.append('file://' + os.path.join(w, name, 'profile'))
            except OSError:
                pass
        for pid in filter(str.isdigit, os.listdir('/proc')):
            try:
                with open('/proc/%s/cmdline' % pid, 'rb') as f:
                    line = f.read().decode('utf-8', 'replace')
            except OSError:
                continue
            for m in re.finditer(r'-env:UserInstallation=([^\x00]+)', line):
                urls.append(m.group(1))
            for m in re.finditer(r'--accept=pipe,name=([^;\x00]+)', line):
                bind(m.group(1))
        for url in urls:
            bind(single_instance_name(url))
        for name in os.listdir(folder):
            path = os.path.join(folder, name)
            if name.startswith('OSL_PIPE_%s_plenora_' % uid) and path not in held and path not in connected:
                # Only the pipes of UID count: other tests' accounts leave listeners of their own.
                try:
                    if os.lstat(path).st_uid != int(uid):
                        continue
                except OSError:
                    continue
                if connects(path):
                    connected.append(path)
        time.sleep(0.003)
    bound = [p for p, s in held.items() if s is not None]
    for path in bound:
        try:
            os.unlink(path)
        except OSError:
            pass
    print(json.dumps({'bound': bound, 'listed': listed, 'connected': connected, 'reached': reached}), flush=True)


if __name__ == '__main__':
    split = lambda text: [p for p in text.split(':') if p]
    main(sys.argv[1], sys.argv[2], split(sys.argv[3]), split(sys.argv[4]), split(sys.argv[5]), sys.argv[6])
