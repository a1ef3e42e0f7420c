"""A seeded LibreOffice profile for the test scripts, as the program seeds its own
(platform/excel/OfficeProfile.h): a new profile is a first start to LibreOffice,
which then runs its graphics render tests and the work of an upgrade before it
converts anything, and a `--convert-to` run never records that it ran. A profile
that records the installed version (ooSetupLastVersion) starts in a fraction of
the time.
"""
import os
import re
import shutil
import sys

_versions = {}


def installed_version(soffice=None):
    """The product version ("7.4") of the LibreOffice of `soffice` (default: the
    one on PATH), or None."""
    soffice = soffice or shutil.which('soffice')
    if not soffice:
        return None
    layer = os.path.join(os.path.dirname(os.path.realpath(soffice)), '..', 'share', 'registry', 'main.xcd')
    if layer not in _versions:
        try:
            with open(layer, encoding='utf-8') as f:
                match = re.search(r'<prop oor:name="ooSetupVersion"[^>]*>\s*<value>([0-9][0-9.]*)</value>', f.read())
            _versions[layer] = match.group(1) if match else None
        except OSError:
            _versions[layer] = None
    return _versions[layer]


def seed(profile, soffice=None):
    """Seeds the profile folder `profile` (made owner-only) unless it holds settings already."""
    user = os.path.join(profile, 'user')
    os.makedirs(user, mode=0o700, exist_ok=True)
    settings = os.path.join(user, 'registrymodifications.xcu')
    version = installed_version(soffice)
    if os.path.exists(settings) or not version:
        return
    with open(settings + '.part', 'w', encoding='utf-8') as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n'
                '<oor:items xmlns:oor="http://openoffice.org/2001/registry" '
                'xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">\n'
                '<item oor:path="/org.openoffice.Setup/Product"><prop oor:name="ooSetupLastVersion" oor:op="fuse">'
                '<value>%s</value></prop></item>\n</oor:items>\n' % version)
    os.replace(settings + '.part', settings)


def private_profile(profile):
    """Where to put the profile meant for `profile`, so that no other account
    can compute the name of LibreOffice's single-instance pipe from its path:
    in a folder of a random name inside an owner-only folder beside it (which
    nobody else can list, even where its own folder lists to anyone).
    LibreOffice gets it in its environment (office_environment), never on its
    command line."""
    import secrets
    import tempfile
    parent = os.path.dirname(os.path.abspath(profile))
    os.makedirs(parent, exist_ok=True)
    holder = tempfile.mkdtemp(prefix='office-', dir=parent)  # mode 0700
    folder = os.path.join(holder, secrets.token_hex(16))
    os.mkdir(folder, 0o700)
    return os.path.join(folder, os.path.basename(profile))


def office_environment(profile, env=None):
    """The environment of a LibreOffice with `profile`: the profile's URL in
    UserInstallation, which no other account can read, unlike a command line."""
    env = dict(os.environ if env is None else env)
    env['UserInstallation'] = 'file://' + os.path.abspath(profile)
    return env


def office_pipe(prefix):
    """A UNO pipe name nobody else can guess."""
    import secrets
    return '%s_%s' % (prefix, secrets.token_hex(16))



OUTSIDE = '.outside-tmp'


def _shared_top(path):
    """The folder right under the shared /tmp that holds `path`, or None."""
    if not isinstance(path, str) or not (path == '/tmp' or path.startswith('/tmp/')):
        return None
    parts = os.path.normpath(path).split('/')
    return parts[2] if len(parts) > 2 and parts[2] else None


def enter_private_tmp(folder, log=None, paths=()):
    """Moves this process (which must have no other thread yet) into a user and
    mount namespace of its own whose /tmp is the owner-only folder `folder`, as
    the program starts its LibreOffices (platform/excel/OfficeProcess.h): the
    LibreOffices it starts then make their pipes there, where no other account
    can learn, bind or reach them, and its own UNO connections find them.

    The folders right under the shared /tmp that this process's arguments, its
    environment (TMPDIR, HOME, ...), its working folder and `paths` lie in are mounted
    at their own paths inside, so those paths mean what they meant; the whole
    shared /tmp is reachable under /tmp/.outside-tmp. Answers the function that
    gives the path by which this process now reaches any path given from
    outside; where the kernel refuses the namespace, it says so through `log`
    and answers the paths unchanged."""
    import ctypes
    os.makedirs(folder, mode=0o700, exist_ok=True)
    st = os.lstat(folder)
    if st.st_uid != os.geteuid() or not os.path.isdir(folder) or os.path.islink(folder):
        raise RuntimeError('%s is not a private folder of this account' % folder)
    os.chmod(folder, 0o700)
    real_folder = os.path.realpath(folder)
    kept = set()
    for value in list(sys.argv[1:]) + list(os.environ.values()) + [os.getcwd()] + list(paths):
        top = _shared_top(value)
        if top and top != OUTSIDE and os.path.isdir(os.path.join('/tmp', top)) \
                and not os.path.islink(os.path.join('/tmp', top)):
            kept.add(top)
    for name in [OUTSIDE] + sorted(kept):
        os.makedirs(os.path.join(folder, name), mode=0o700, exist_ok=True)
    uid, gid = os.geteuid(), os.getegid()
    libc = ctypes.CDLL(None, use_errno=True)
    libc.mount.argtypes = [ctypes.c_char_p, ctypes.c_char_p, ctypes.c_char_p, ctypes.c_ulong, ctypes.c_void_p]
    clone_newuser, clone_newns = 0x10000000, 0x00020000
    ms_bind, ms_rec, ms_private = 4096, 16384, 1 << 18

    if libc.unshare(clone_newuser | clone_newns) != 0:
        if log is not None:
            log('no /tmp of its own for LibreOffice (unshare: %s); it starts in the shared /tmp'
                % os.strerror(ctypes.get_errno()))
        return lambda path: path
    # From here a failure leaves this process in a namespace it cannot use: it ends.
    try:
        for name, text in (('setgroups', 'deny'), ('uid_map', '%d %d 1\n' % (uid, uid)),
                           ('gid_map', '%d %d 1\n' % (gid, gid))):
            with open('/proc/self/' + name, 'w') as f:
                f.write(text)
        mounts = [(None, '/', ms_rec | ms_private), ('/tmp', os.path.join(real_folder, OUTSIDE), ms_bind | ms_rec)]
        mounts += [(os.path.join('/tmp', top), os.path.join(real_folder, top), ms_bind) for top in sorted(kept)]
        mounts.append((real_folder, '/tmp', ms_bind | ms_rec))
        for source, target, flags in mounts:
            if libc.mount(None if source is None else os.fsencode(source), os.fsencode(target), None, flags,
                          None) != 0:
                raise OSError(ctypes.get_errno(), 'mount %s on %s' % (source, target))
    except OSError as e:
        if log is not None:
            log('the private /tmp could not be made: %s' % e)
        os._exit(1)

    def inside(path):
        path = os.path.abspath(path)
        top = _shared_top(path)
        if top is None or top in kept:
            return path
        return '/tmp/' + OUTSIDE + path[4:]
    return inside


def private_tmp_missing():
    """Why a test of a LibreOffice with a /tmp of its own (enter_private_tmp)
    cannot run on this machine, or None: LibreOffice or its Python bridge is
    missing, or the kernel refuses an account a user namespace."""
    import subprocess
    if shutil.which('soffice') is None or subprocess.run(['/usr/bin/python3', '-c', 'import uno'],
                                                         stderr=subprocess.DEVNULL).returncode != 0:
        return 'LibreOffice or its Python bridge missing'
    if subprocess.run(['unshare', '--map-current-user', '--mount', 'true'], stderr=subprocess.DEVNULL).returncode:
        return 'this machine refuses a user namespace'
    return None


def private_tmp(profile):
    """The folder beside the private profile `profile` (private_profile) that
    becomes the /tmp of the LibreOffice using it (enter_private_tmp)."""
    return os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(profile))), 'tmp')
