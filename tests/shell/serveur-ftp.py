#!/usr/bin/python3
"""A loopback FTP server for the update check's tests.

Serves the folder given as argument, read-only, to the anonymous account, on a free port of 127.0.0.1, and
prints that port on a line of its own once it listens. A folder holding "liste.txt" answers LIST with that
file's lines, as an update server lists its folder. Ends when its standard input closes, so that a test that
dies leaves no server behind.
"""

import logging
import os
import sys
import threading

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer


class ListesFixes(AbstractedFS):
    def format_list(self, basedir, listing, ignore_err=True):
        fixe = os.path.join(basedir, "liste.txt")
        if os.path.isfile(fixe):
            with open(fixe, "rb") as f:
                for ligne in f.read().splitlines():
                    yield ligne + b"\r\n"
            return
        yield from super().format_list(basedir, listing, ignore_err)


def main():
    logging.basicConfig(level=logging.ERROR)
    autorisations = DummyAuthorizer()
    autorisations.add_anonymous(os.path.abspath(sys.argv[1]))
    FTPHandler.authorizer = autorisations
    FTPHandler.abstracted_fs = ListesFixes
    serveur = FTPServer(("127.0.0.1", 0), FTPHandler)
    print(serveur.address[1], flush=True)

    def attendre_la_fin():
        sys.stdin.read()
        os._exit(0)

    threading.Thread(target=attendre_la_fin, daemon=True).start()
    serveur.serve_forever()


if __name__ == "__main__":
    main()
