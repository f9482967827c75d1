# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Kalvori developers

"""A desktop of its own for a test that runs the real program: an X server on a free
display, or a headless Weston (wayland=the tests' Weston module, westontest.so), a D-Bus
session bus with the accessibility bus behind it, and, when asked, a sound server, a
speech server and the Orca screen reader. Everything it starts is stopped again when the
session closes, also when the test fails or is interrupted.

The program runs in a scratch working directory with its own config.ini, on the xcb
platform (wayland on Weston), with its locale pinned by LANG (C.UTF-8, which every Debian
has), so nothing of the machine's own desktop, settings or locale reaches it.

    with Session(accessibility=True) as s:
        s.start_program(kalvori, config="0\\r\\n#TRUE#\\r\\n")
        ...
"""

import os
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time


class SessionError(RuntimeError):
    pass


# The one screen of a session, in pixels, on X11 and on Wayland.
SCREEN = (1024, 768)


def _x11_socket_folder():
    """/tmp/.X11-unix, made as X servers make it (sticky, open to all) where it is missing."""
    folder = "/tmp/.X11-unix"
    try:
        os.mkdir(folder)
        os.chmod(folder, 0o1777)
    except FileExistsError:
        pass


def _read_line(fd, what, timeout=15):
    """The first line a started process writes to the pipe fd, within timeout seconds."""
    deadline = time.monotonic() + timeout
    data = b""
    os.set_blocking(fd, False)
    while b"\n" not in data:
        if time.monotonic() > deadline:
            raise SessionError(f"{what} did not start within {timeout} s")
        try:
            chunk = os.read(fd, 256)
        except BlockingIOError:
            time.sleep(0.02)
            continue
        if not chunk:
            raise SessionError(f"{what} ended before it was ready")
        data += chunk
    os.close(fd)
    return data.split(b"\n", 1)[0].decode().strip()


def _children_of():
    """Each running process's parent, from /proc."""
    parents = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
            parents[int(entry)] = (int(fields[1]), int(fields[2]))  # ppid, pgid
        except (OSError, IndexError, ValueError):
            pass
    return parents


class Session:
    def __init__(self, accessibility=True, speech=False, bus=False, wayland=None, xwayland=False):
        self.accessibility = accessibility
        self.wayland = wayland  # the Weston module's path: Weston instead of Xvfb
        self.xwayland = xwayland  # and Weston's X server for X11 programs
        self.bus = bus  # a session bus even without the accessibility bus
        self.speech = speech
        self.started = []  # (name, Popen), in the order started
        self.scratch = tempfile.mkdtemp(prefix="kalvori-session-")
        self.home = os.path.join(self.scratch, "home")
        self.runtime_dir = os.path.join(self.scratch, "runtime")
        self.workdir = os.path.join(self.scratch, "work")
        for d in (self.home, self.runtime_dir, self.workdir):
            os.makedirs(d)
        os.chmod(self.runtime_dir, 0o700)
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": self.home,
            "XDG_RUNTIME_DIR": self.runtime_dir,
            "XDG_CONFIG_HOME": os.path.join(self.home, ".config"),
            "XDG_CACHE_HOME": os.path.join(self.home, ".cache"),
            "XDG_DATA_HOME": os.path.join(self.home, ".local", "share"),
            "LANG": "C.UTF-8",
        }
        # A sanitizer build's settings reach the program, as they reach every other test.
        for name in ("ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"):
            if name in os.environ:
                self.env[name] = os.environ[name]
        self.platform = "wayland" if wayland else "xcb"
        self.program = None
        self.program_log = os.path.join(self.scratch, "program.log")

    # Starting

    def __enter__(self):
        try:
            if self.wayland:
                self._start_weston()
            else:
                self._start_x()
            if self.accessibility or self.speech or self.bus:
                self._start_bus()
            if self.accessibility:
                self._enable_accessibility()
            if self.speech:
                self._start_speech()
        except BaseException:
            self.close()
            raise
        # A test stopped by its runner (ctest's timeout sends SIGTERM) still cleans up.
        signal.signal(signal.SIGTERM, lambda *_: sys.exit("stopped by SIGTERM"))
        return self

    def __exit__(self, *exc):
        self.close()
        return False

    def spawn(self, name, argv, log=None, env=None, cwd=None, pass_fds=()):
        out = open(log or os.path.join(self.scratch, name + ".log"), "wb")
        p = subprocess.Popen(argv, stdin=subprocess.DEVNULL, stdout=out, stderr=subprocess.STDOUT,
                             env=env or self.env, cwd=cwd or self.scratch, pass_fds=pass_fds,
                             start_new_session=True)
        out.close()
        self.started.append((name, p))
        return p

    def _start_x(self):
        r, w = os.pipe()
        width, height = SCREEN
        self.spawn("Xvfb", ["Xvfb", "-displayfd", str(w), "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp"],
                   pass_fds=(w,))
        os.close(w)
        self.display = ":" + _read_line(r, "Xvfb")
        self.env["DISPLAY"] = self.display

    def _start_weston(self):
        # No panel, no on-screen keyboard, no screen blanking: nothing but the program's
        # windows. Pixman draws them, so that a screenshot shows them.
        ini = os.path.join(self.scratch, "weston.ini")
        with open(ini, "w") as f:
            f.write("[core]\nidle-time=0\n[shell]\npanel-position=none\n[input-method]\npath=\n")
        self.control = os.path.join(self.runtime_dir, "control")
        self.weston_log = os.path.join(self.scratch, "weston.log")
        argv = ["weston", "--backend=headless-backend.so", "--use-pixman",
                f"--width={SCREEN[0]}", f"--height={SCREEN[1]}",
                "--socket=wayland-test", f"--config={ini}", f"--modules={os.path.abspath(self.wayland)}",
                f"--log={self.weston_log}"]
        if self.xwayland:
            argv.append("--xwayland")
            # Weston's X server listens in the X11 socket folder but, unlike Xvfb, does not
            # make it: on a machine where no X server has run yet it is not there.
            _x11_socket_folder()
        weston = self.spawn("weston", argv, env=dict(self.env, KALVORI_WESTON_CONTROL=self.control))
        socket_path = os.path.join(self.runtime_dir, "wayland-test")
        self.wait_for(lambda: weston.poll() is not None or (os.path.exists(self.control)
                                                            and os.path.exists(socket_path)), 15, "Weston")
        if weston.poll() is not None:
            raise SessionError("Weston ended: " + self._weston_output())
        self.env["WAYLAND_DISPLAY"] = "wayland-test"
        if self.xwayland:
            self.display = ":" + self.wait_for(self._xwayland_display, 15, "Weston's X server")
            self.env["DISPLAY"] = self.display

    def _weston_output(self):
        try:
            with open(self.weston_log, errors="replace") as f:
                return f.read()
        except OSError:
            return ""

    def _xwayland_display(self):
        found = re.search(r"xserver listening on display :(\d+)", self._weston_output())
        return found.group(1) if found else None

    def weston(self, command):
        """A command to the Weston module (tests/westontest.c); its answer after "ok"."""
        with socket.socket(socket.AF_UNIX) as s:
            s.connect(self.control)
            s.sendall(command.encode() + b"\n")
            answer = b""
            while not answer.endswith(b"\n"):
                chunk = s.recv(4096)
                if not chunk:
                    break
                answer += chunk
        answer = answer.decode().strip()
        if not answer.startswith("ok"):
            raise SessionError(f"Weston module: {command!r}: {answer}")
        return answer[2:].strip()

    def _start_bus(self):
        r, w = os.pipe()
        self.spawn("dbus-daemon", ["dbus-daemon", "--session", "--nofork", f"--print-address={w}"], pass_fds=(w,))
        os.close(w)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = _read_line(r, "dbus-daemon")

    def _enable_accessibility(self):
        # What a desktop with its screen reader support turned on says: the toolkits see it
        # and open their bridges. Asking starts the accessibility bus.
        subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                        "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:IsEnabled",
                        "variant:boolean:true"], env=self.env, check=True, stdout=subprocess.DEVNULL, timeout=30)

    def _start_speech(self):
        self.spawn("pulseaudio", ["pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit"])
        self.wait_for(lambda: os.path.exists(os.path.join(self.runtime_dir, "pulse", "native")), 15,
                      "pulseaudio's socket")
        self.spawn("speech-dispatcher", ["speech-dispatcher", "--run-single", "--timeout", "0"])
        self.wait_for(lambda: os.path.exists(os.path.join(self.runtime_dir, "speech-dispatcher",
                                                          "speechd.sock")), 15, "speech-dispatcher's socket")

    def start_orca(self, debug_file):
        """Orca, headless; what it says goes to debug_file as lines beginning SPEECH OUTPUT:,
        written out in full once Orca has stopped (stop_orca)."""
        self.orca = self.spawn("orca", ["orca", "--replace", "--debug-file", debug_file,
                                        "--user-prefs", os.path.join(self.home, "orca")])
        return self.orca

    def stop_orca(self):
        self._stop(self.orca, timeout=10)

    def start_program(self, path, config=None, extra_env=None):
        if config is not None:
            with open(os.path.join(self.workdir, "config.ini"), "w", newline="") as f:
                f.write(config)
        env = dict(self.env, QT_QPA_PLATFORM=self.platform)
        env.update(extra_env or {})
        self.program = self.spawn("program", [os.path.abspath(path)], log=self.program_log, env=env,
                                  cwd=self.workdir)
        return self.program

    def program_output(self):
        with open(self.program_log, errors="replace") as f:
            return f.read()

    def read_config(self):
        with open(os.path.join(self.workdir, "config.ini"), newline="") as f:
            return f.read()

    @staticmethod
    def wait_for(predicate, timeout, what):
        """What predicate gives, once it gives anything true."""
        deadline = time.monotonic() + timeout
        while not (value := predicate()):
            if time.monotonic() > deadline:
                raise SessionError(f"no {what} within {timeout} s")
            time.sleep(0.05)
        return value

    # Stopping

    def _stop(self, p, timeout=5):
        if p.poll() is None:
            p.terminate()
            try:
                p.wait(timeout)
            except subprocess.TimeoutExpired:
                p.kill()
                p.wait()

    def close(self):
        """Stops every process this session started and everything they started, last
        first: the services that D-Bus started are in the bus's process group, the rest
        descend from what was started here."""
        ours = {p.pid for _, p in self.started}
        table = _children_of()
        family = set()
        for pid, (ppid, pgid) in table.items():
            if pgid in ours:
                family.add(pid)
        grew = True
        while grew:
            grew = False
            for pid, (ppid, _) in table.items():
                if pid not in family and (ppid in ours or ppid in family):
                    family.add(pid)
                    grew = True
        for _, p in reversed(self.started):
            self._stop(p)
        for pid in family:
            try:
                os.kill(pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        deadline = time.monotonic() + 5
        while time.monotonic() < deadline and any(_alive(pid) for pid in family):
            time.sleep(0.05)
        for pid in family:
            if _alive(pid):
                try:
                    os.kill(pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
        self.started.clear()
        shutil.rmtree(self.scratch, ignore_errors=True)


def _alive(pid):
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[0] != "Z"
    except OSError:
        return False
