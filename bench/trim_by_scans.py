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
        # A wanted line written with "sich " asks for the reflexive record of its verb.
        want_reflexive = want.startswith(b"sich ")
        if want_reflexive:
            want = want[5:].strip(BLANKS)
        previous, previous_reflexive = b"", False
        for start_line in range(0, len(data) - RECORD_LINES + 1, RECORD_LINES):
            first = data[start_line]
            if first[:4] not in KIND_CODES:
                continue
            infinitive = first[LABEL_WIDTH:]
            reflexive = infinitive.startswith(b"sich ")
            if reflexive:
                infinitive = infinitive[5:]
            verb = infinitive.strip(BLANKS)
            if want_reflexive:
                picked = reflexive and want == verb and not (
                    previous_reflexive and want == previous)
            else:
                picked = want == verb and want != previous
            if picked:
                out.extend(data[start_line:start_line + RECORD_LINES])
            previous, previous_reflexive = verb, reflexive
    with open("out.txt", "wb") as f:
        f.write(b"".join(line + b"\r\n" for line in out))
    print("lines written                 %d" % len(out))
    print("script run                    %.1f ms" % ((time.monotonic() - start) * 1000))
    print("processor time                %.1f ms" % ((time.process_time() - processor) * 1000))


main()
