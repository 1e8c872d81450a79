"""Private PostgreSQL and MariaDB servers for tests and benchmarks: each with its own data
folder and unix socket in a temporary folder made for the run and owned by the server's user,
no TCP listener, started on entry and stopped on exit, also when what ran inside failed; the
folder goes with the server. PostgreSQL refuses to run as root, so as root its server runs as
the postgres user. The folders sit in the system's temporary folder, never under the clone,
whose parents (a 0700 home, say) that user may not enter. SQLite needs no server."""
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


def _log_tail(path):
    """The end of a server's log, for a failure message."""
    try:
        with open(path, "rb") as f:
            return f.read()[-4000:].decode(errors="replace")
    except OSError:
        return ""


def _run_setup(name, command, folder, log=None):
    """Runs a step of a server's start in its folder (the caller's may be closed to the
    server's user); raises RuntimeError with what the step and the server's log said if it
    fails."""
    result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                            cwd=folder, timeout=START_TIMEOUT)
    if result.returncode != 0:
        said = result.stdout.decode(errors="replace") + (_log_tail(log) if log else "")
        raise RuntimeError("%s failed (exit %d):\n%s" % (name, result.returncode, said))


def _run_client(command, sql):
    """Feeds SQL to a database client; raises RuntimeError with what it said if it fails."""
    result = subprocess.run(command, input=sql.encode("utf-8"), stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, timeout=600)
    if result.returncode != 0:
        raise RuntimeError("%s: %s" % (command[0], result.stderr.decode(errors="replace")))
    return result.stdout.decode("utf-8")


class PostgresServer:
    def __init__(self, settings=()):
        self.settings = settings
        self.as_postgres = os.geteuid() == 0
        self.folder = None

    def _run(self, name, command, log=None):
        if self.as_postgres:
            command = ["runuser", "-u", "postgres", "--"] + command
        _run_setup(name, command, self.folder, log)

    def start(self):
        self.folder = self.sockets = tempfile.mkdtemp(prefix="varnex-postgresql-")
        self.data = os.path.join(self.folder, "data")
        log = os.path.join(self.folder, "server.log")
        if self.as_postgres:
            shutil.chown(self.folder, "postgres", "postgres")
        self._run("initdb", [_postgres_bin("initdb"), "-D", self.data, "-U", "postgres",
                             "-A", "trust", "-E", "UTF8", "--no-locale", "--no-sync"])
        options = "-k %s -c listen_addresses='' %s" % (
            self.sockets, " ".join("-c %s" % s for s in self.settings))
        self._run("PostgreSQL's start", [_postgres_bin("pg_ctl"), "-D", self.data, "-w",
                                         "-t", str(START_TIMEOUT), "-l", log, "-o", options,
                                         "start"], log)

    def stop(self):
        if self.folder is None:
            return
        try:
            if os.path.exists(os.path.join(self.data, "postmaster.pid")):
                self._run("PostgreSQL's stop", [_postgres_bin("pg_ctl"), "-D", self.data, "-w",
                                                "-m", "immediate", "stop"])
        finally:
            shutil.rmtree(self.folder, ignore_errors=True)
            self.folder = None

    def client(self, database="postgres"):
        """psql's command line for one database, as a user types it."""
        return ["psql", "-X", "-q", "-h", self.sockets, "-U", "postgres", "-d", database]

    def execute(self, sql, database="postgres"):
        """Runs SQL, stopping at an error; returns what psql printed, unaligned."""
        return _run_client(self.client(database) + ["-v", "ON_ERROR_STOP=1", "-At"], sql)


class MariaDbServer:
    def __init__(self, settings=()):
        self.settings = settings
        self.process = None
        self.folder = None

    def start(self):
        self.folder = tempfile.mkdtemp(prefix="varnex-mariadb-")
        self.data = os.path.join(self.folder, "data")
        self.socket = os.path.join(self.folder, "mariadb.sock")
        log = os.path.join(self.folder, "server.log")
        user = ["--user=root"] if os.geteuid() == 0 else []
        _run_setup("mariadb-install-db",
                   ["mariadb-install-db", "--no-defaults", "--datadir=" + self.data,
                    "--skip-test-db", "--auth-root-authentication-method=socket"] + user,
                   self.folder)
        with open(log, "wb") as out:
            self.process = subprocess.Popen(
                ["mariadbd", "--no-defaults", "--datadir=" + self.data,
                 "--socket=" + self.socket, "--skip-networking",
                 "--pid-file=" + os.path.join(self.folder, "server.pid")]
                + user + ["--" + s for s in self.settings],
                stdout=out, stderr=subprocess.STDOUT, cwd=self.folder)
        deadline = time.monotonic() + START_TIMEOUT
        while subprocess.run(["mariadb-admin", "--no-defaults", "--socket=" + self.socket,
                              "ping"], stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL).returncode != 0:
            if self.process.poll() is not None or time.monotonic() > deadline:
                raise RuntimeError("MariaDB did not start:\n" + _log_tail(log))
            time.sleep(0.2)

    def stop(self):
        try:
            if self.process and self.process.poll() is None:
                self.process.terminate()
                try:
                    self.process.wait(timeout=START_TIMEOUT)
                except subprocess.TimeoutExpired:
                    self.process.kill()
                    self.process.wait()
        finally:
            if self.folder:
                shutil.rmtree(self.folder, ignore_errors=True)
                self.folder = None

    def client(self, database=None):
        """The mariadb client's command line, with the options of a default install."""
        return (["mariadb", "--no-defaults", "--socket=" + self.socket,
                 "--default-character-set=utf8mb4"] + ([database] if database else []))

    def execute(self, sql, database=None):
        """Runs SQL; returns what the client printed, tab-separated, no column names."""
        return _run_client(self.client(database) + ["-N", "-B", "--raw"], sql)


class Servers:
    """Both servers, started together; a SIGTERM (ctest's timeout) still stops them."""

    def __init__(self, postgres_settings=(), mariadb_settings=()):
        self.postgres = PostgresServer(postgres_settings)
        self.mariadb = MariaDbServer(mariadb_settings)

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
