"""Private PostgreSQL and MariaDB servers for tests and benchmarks: each with its own data
folder and unix socket inside a given folder, no TCP listener, started on entry and stopped on
exit, also when what ran inside failed. PostgreSQL refuses to run as root, so as root its
server runs as the postgres user. SQLite needs no server."""
import glob
import os
import shutil
import signal
import subprocess
import tempfile
import time

START_TIMEOUT = 60


def _postgres_bin(name):
    found = sorted(glob.glob("/usr/lib/postgresql/*/bin/" + name))
    if not found:
        raise RuntimeError("PostgreSQL's %s is missing: apt-get install postgresql" % name)
    return found[-1]


def _socket_folder(folder):
    """A folder for the servers' sockets: the given one, unless its path is too long for a
    unix socket's name (about 107 bytes), then a short one in /tmp."""
    if len(folder) < 80:
        return folder, None
    short = tempfile.mkdtemp(prefix="vx-sock-")
    return short, short


def _stop_pid_file(path):
    """Ends a server left running by an earlier run that was killed."""
    try:
        with open(path) as f:
            pid = int(f.readline().strip())
        os.kill(pid, signal.SIGKILL)
        time.sleep(0.5)
    except (OSError, ValueError):
        pass


def _run_client(command, sql):
    """Feeds SQL to a database client; raises RuntimeError with what it said if it fails."""
    result = subprocess.run(command, input=sql.encode("utf-8"), stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, timeout=600)
    if result.returncode != 0:
        raise RuntimeError("%s: %s" % (command[0], result.stderr.decode(errors="replace")))
    return result.stdout.decode("utf-8")


class PostgresServer:
    def __init__(self, folder, settings=()):
        self.folder = os.path.join(folder, "postgresql")
        self.data = os.path.join(self.folder, "data")
        self.settings = settings
        self.as_postgres = os.geteuid() == 0

    def _run(self, command, **kwargs):
        if self.as_postgres:
            command = ["runuser", "-u", "postgres", "--"] + command
        return subprocess.run(command, check=True, stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, timeout=START_TIMEOUT, **kwargs)

    def start(self):
        _stop_pid_file(os.path.join(self.data, "postmaster.pid"))
        shutil.rmtree(self.folder, ignore_errors=True)
        os.makedirs(self.folder)
        self.sockets, self._own_sockets = _socket_folder(self.folder)
        if self.as_postgres:
            shutil.chown(self.folder, "postgres", "postgres")
            shutil.chown(self.sockets, "postgres", "postgres")
        self._run([_postgres_bin("initdb"), "-D", self.data, "-U", "postgres", "-A", "trust",
                   "-E", "UTF8", "--no-locale", "--no-sync"])
        options = "-k %s -c listen_addresses='' %s" % (
            self.sockets, " ".join("-c %s" % s for s in self.settings))
        self._run([_postgres_bin("pg_ctl"), "-D", self.data, "-w", "-t", str(START_TIMEOUT),
                   "-l", os.path.join(self.folder, "server.log"), "-o", options, "start"])

    def stop(self):
        if os.path.exists(os.path.join(self.data, "postmaster.pid")):
            self._run([_postgres_bin("pg_ctl"), "-D", self.data, "-w", "-m", "immediate", "stop"])
        if getattr(self, "_own_sockets", None):
            shutil.rmtree(self._own_sockets, ignore_errors=True)

    def client(self, database="postgres"):
        """psql's command line for one database, as a user types it."""
        return ["psql", "-X", "-q", "-h", self.sockets, "-U", "postgres", "-d", database]

    def execute(self, sql, database="postgres"):
        """Runs SQL, stopping at an error; returns what psql printed, unaligned."""
        return _run_client(self.client(database) + ["-v", "ON_ERROR_STOP=1", "-At"], sql)


class MariaDbServer:
    def __init__(self, folder, settings=()):
        self.folder = os.path.join(folder, "mariadb")
        self.data = os.path.join(self.folder, "data")
        self.pid_file = os.path.join(self.folder, "server.pid")
        self.settings = settings
        self.process = None

    def start(self):
        _stop_pid_file(self.pid_file)
        shutil.rmtree(self.folder, ignore_errors=True)
        os.makedirs(self.folder)
        sockets, self._own_sockets = _socket_folder(self.folder)
        self.socket = os.path.join(sockets, "mariadb.sock")
        user = ["--user=root"] if os.geteuid() == 0 else []
        subprocess.run(["mariadb-install-db", "--no-defaults", "--datadir=" + self.data,
                        "--skip-test-db", "--auth-root-authentication-method=socket"] + user,
                       check=True, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                       timeout=START_TIMEOUT)
        with open(os.path.join(self.folder, "server.log"), "wb") as log:
            self.process = subprocess.Popen(
                ["mariadbd", "--no-defaults", "--datadir=" + self.data,
                 "--socket=" + self.socket, "--skip-networking", "--pid-file=" + self.pid_file]
                + user + ["--" + s for s in self.settings],
                stdout=log, stderr=subprocess.STDOUT)
        deadline = time.monotonic() + START_TIMEOUT
        while subprocess.run(["mariadb-admin", "--no-defaults", "--socket=" + self.socket,
                              "ping"], stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL).returncode != 0:
            if self.process.poll() is not None or time.monotonic() > deadline:
                raise RuntimeError("MariaDB did not start; see " + self.folder + "/server.log")
            time.sleep(0.2)

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=START_TIMEOUT)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        if getattr(self, "_own_sockets", None):
            shutil.rmtree(self._own_sockets, ignore_errors=True)

    def client(self, database=None):
        """The mariadb client's command line, with the options of a default install."""
        return (["mariadb", "--no-defaults", "--socket=" + self.socket,
                 "--default-character-set=utf8mb4"] + ([database] if database else []))

    def execute(self, sql, database=None):
        """Runs SQL; returns what the client printed, tab-separated, no column names."""
        return _run_client(self.client(database) + ["-N", "-B", "--raw"], sql)


class Servers:
    """Both servers, started together in folder; a SIGTERM (ctest's timeout) still stops
    them."""

    def __init__(self, folder, postgres_settings=(), mariadb_settings=()):
        self.postgres = PostgresServer(folder, postgres_settings)
        self.mariadb = MariaDbServer(folder, mariadb_settings)

    def __enter__(self):
        self._previous = signal.signal(signal.SIGTERM, self._terminated)
        try:
            self.postgres.start()
            self.mariadb.start()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *exc):
        try:
            self.mariadb.stop()
        finally:
            self.postgres.stop()
            signal.signal(signal.SIGTERM, self._previous)

    @staticmethod
    def _terminated(signum, frame):
        raise SystemExit(128 + signum)
