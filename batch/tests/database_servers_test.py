"""The private servers start and answer when the caller's folder sits under a parent only its
owner may enter (a clone in /root or in a mktemp -d), leave no folder behind, and a server
that cannot start says why in its own words."""
import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import database_servers  # noqa: E402


class DatabaseServersTest(unittest.TestCase):
    def setUp(self):
        self.closed = tempfile.mkdtemp(prefix="varnex-closed-")  # mode 0700
        build = os.path.join(self.closed, "clone", "build")
        os.makedirs(build)
        self.addCleanup(shutil.rmtree, self.closed)
        previous = os.getcwd()
        os.chdir(build)
        self.addCleanup(os.chdir, previous)

    def test_servers_answer_from_a_closed_folder_and_leave_nothing(self):
        with database_servers.Servers() as servers:
            folders = [servers.postgres.folder, servers.mariadb.folder]
            self.assertEqual(servers.postgres.execute("SELECT 6 * 7"), "42\n")
            self.assertEqual(servers.mariadb.execute("SELECT 6 * 7"), "42\n")
        self.assertEqual([f for f in folders if os.path.exists(f)], [])

    def test_a_server_that_cannot_start_says_why(self):
        for servers, message in [
                (database_servers.Servers(postgres_settings=["no_such_setting=1"]),
                 'unrecognized configuration parameter "no_such_setting"'),
                (database_servers.Servers(mariadb_settings=["no-such-option"]),
                 "unknown option '--no-such-option'")]:
            with self.subTest(message=message):
                with self.assertRaises(RuntimeError) as raised:
                    with servers:
                        pass
                self.assertIn(message, str(raised.exception))
                self.assertIsNone(servers.postgres.folder)
                self.assertIsNone(servers.mariadb.folder)


if __name__ == "__main__":
    unittest.main(verbosity=1)
