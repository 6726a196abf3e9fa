#!/usr/bin/env python3
"""The trim tool's work scripted the plain way: one pass over the data per wanted line.

Reads "listin.txt" and "Verb12Data.txt" in the current folder and writes the picked records'
lines to "out.txt" (CR LF after each). The benchmarks compare the trim tool's click with the
whole run of this script on the same files.
"""
import time

RECORD_LINES = 395
LABEL_WIDTH = 30
KIND_CODES = (b"refl", b"sepa", b"nons", b"duo ")
BLANKS = bytes(range(33))  # codes up to 32 are trimmed


def main():
    start = time.monotonic()
    processor = time.process_time()
    with open("listin.txt", "rb") as f:
        wanted = f.read().splitlines()
    with open("Verb12Data.txt", "rb") as f:
        data = f.read().splitlines()  # CR LF, CR and LF each end a line
    out = []
    for want in wanted:
        want = want.strip(BLANKS)
        previous = b""
        for start_line in range(0, len(data) - RECORD_LINES + 1, RECORD_LINES):
            first = data[start_line]
            if first[:4] not in KIND_CODES:
                continue
            infinitive = first[LABEL_WIDTH:]
            if infinitive.startswith(b"sich "):
                infinitive = infinitive[5:]
            if want == infinitive.strip(BLANKS) and want != previous.strip(BLANKS):
                out.extend(data[start_line:start_line + RECORD_LINES])
            previous = infinitive
    with open("out.txt", "wb") as f:
        f.write(b"".join(line + b"\r\n" for line in out))
    print("lines written                 %d" % len(out))
    print("script run                    %.1f ms" % ((time.monotonic() - start) * 1000))
    print("processor time                %.1f ms" % ((time.process_time() - processor) * 1000))


main()
