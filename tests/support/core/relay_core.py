#!/usr/bin/python3
"""Started as a core, it only relays between the program's socket and the test's, which lies beside its own name."""
import select
import socket
import sys

program, test = socket.socket(socket.AF_UNIX), socket.socket(socket.AF_UNIX)
test.connect(sys.argv[0] + ".sock")
program.connect(sys.argv[1])
try:
    while True:
        for source in select.select([program, test], [], [])[0]:
            data = source.recv(1 << 16)
            if not data:
                sys.exit(3)
            (test if source is program else program).sendall(data)
except OSError:
    sys.exit(3)
