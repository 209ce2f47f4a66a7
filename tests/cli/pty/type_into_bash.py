#!/usr/bin/python3
"""Types lines into an interactive bash in a pseudo-terminal, as a user
would, Tab included, and prints what each line made the shell print.

    type_into_bash.py RCFILE LINE...

Each LINE is sent as typed (a Tab in it completes there) and ended with
Enter.  The output of line N is printed between "<<<N" and ">>>N" lines.
"""
import os
import pty
import select
import sys
import time

# Generous: each Tab runs varnek --list, and a busy machine may take its time.
TIMEOUT = 60
# The prompt the rc file sets (PS1='$ '), at the start of a line: the shell
# has run the line before it and waits for the next.
PROMPT = b"\r\n$ "


def main():
    rcfile, lines = sys.argv[1], sys.argv[2:]
    pid, fd = pty.fork()
    if pid == 0:
        os.execvp("bash", ["bash", "--noprofile", "--rcfile", rcfile, "-i"])
    pending = b""

    def until(marker):
        nonlocal pending
        end = time.monotonic() + TIMEOUT
        while marker not in pending:
            left = end - time.monotonic()
            if left <= 0:
                sys.exit("no %r from the shell; it printed %r" % (marker, pending[-400:]))
            ready, _, _ = select.select([fd], [], [], left)
            if ready:
                try:
                    chunk = os.read(fd, 65536)
                except OSError:
                    chunk = b""
                if not chunk:
                    sys.exit("the shell ended; it printed %r" % pending[-400:])
                pending += chunk
        at = pending.index(marker) + len(marker)
        said, pending = pending[:at], pending[at:]
        return said

    # The marker is computed, so the echo of the typed command is not it.
    os.write(fd, b"echo READY$((0))\n")
    until(b"READY0")
    until(PROMPT)
    for n, line in enumerate(lines):
        # Readline completes at the Tab before it reads the Enter after it.
        # Nothing more is typed until the shell prompts again: typed ahead,
        # the next line would be echoed into this one's output.
        os.write(fd, os.fsencode(line) + b"\n")
        said = until(PROMPT)
        sys.stdout.buffer.write(b"<<<%d\n%s\n>>>%d\n" % (n, said, n))
    os.write(fd, b"exit\n")
    os.waitpid(pid, 0)


if __name__ == "__main__":
    main()
