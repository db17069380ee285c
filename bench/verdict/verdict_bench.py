#!/usr/bin/env python3
"""The main job's verdict (scripts/verdict.py) on a position holding a large picture on its
variable sheet, beside the host's own "/calc" of the same position: a PNG of 16, 32 and 64 MB (the
largest the sheet takes), kept as the sheet keeps a picture, its bytes in base64 in the one
attribute "fileBuffer" of its row (86 MB of text at 64 MB). The sample of the laterally loaded
pile with a sheet of a text, the picture and a text is calculated by "kalvon2005.exe /calc", which
saves it in its own form; the verdict then reads the position saved. Each is run three times on a
fresh copy; the figures are the fastest and the median of the wall-clock times, the verdict's
processor time and its peak memory (resident), and the times per MB of the file, which stay alike
where the time grows with the size.

Run by scripts/bench.sh (Wine started, WINEPATH set); alone:
  verdict_bench.py BUILD_FOLDER
"""

import base64
import os
import random
import re
import shutil
import struct
import subprocess
import sys
import time
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
VERDICT = os.path.join(HERE, "..", "..", "scripts", "verdict.py")
MB = 1024 * 1024
SIZES = (16, 32, 64)
RUNS = 3


def png_of_size(limit):
    """A PNG of RGB pixels of noise, its data in stored (uncompressed) deflate blocks, of at most
    limit bytes and as close to it as whole rows of 4096 pixels come."""
    width = 4096
    row = 1 + 3 * width

    def size(height):
        raw = height * row
        blocks = (raw + 65534) // 65535
        return 8 + 25 + 12 + 2 + raw + 5 * blocks + 4 + 12

    height = (limit - 100) // row
    while size(height + 1) <= limit:
        height += 1
    while size(height) > limit:
        height -= 1
    noise = random.Random(117).randbytes(height * row)
    # The filter byte of every row: none.
    raw = bytearray(noise)
    raw[0::row] = bytes(height)
    data = zlib.compress(bytes(raw), 0)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
           chunk(b"IDAT", data) + chunk(b"IEND", b""))
    return png, width, height


def sheet_with_picture(sample, picture):
    """The sample's text with a variable sheet of a text, the picture 6 cm wide and a text."""
    with open(sample, "rb") as f:
        text = f.read()
    encoded = base64.b64encode(picture)
    sheet = (b'<vardef version="1.1" numOfEntries="3" bPageBreak="0">'
             b'<entry idx="0" type="3" format="0" textHeight="0" digits="2" text="Vor dem Bild"/>'
             b'<entry idx="1" type="4" format="0" textHeight="0" digits="2" fileBuffer="' + encoded +
             b'" fileName="Foto.png" dWidth="6" dHeight="0"/>'
             b'<entry idx="2" type="3" format="0" textHeight="0" digits="2" text="Nach dem Bild"/></vardef>')
    at = text.index(b"<steu ")
    return text[:at] + sheet + text[at:]


def run(args, env=None):
    """Wall-clock seconds, processor seconds, peak resident MB and exit code of a program."""
    start = time.perf_counter()
    with open(os.devnull, "wb") as null:
        process = subprocess.Popen(args, stdout=null, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL, env=env)
        _, status, usage = os.wait4(process.pid, 0)
    wall = time.perf_counter() - start
    process.returncode = os.waitstatus_to_exitcode(status)
    return wall, usage.ru_utime + usage.ru_stime, usage.ru_maxrss / 1024, process.returncode


def figures(values):
    ordered = sorted(values)
    return ordered[0], ordered[len(ordered) // 2]


def main(build):
    prog = os.path.join(build, "install", "prog", "kalvon2005.exe")
    sample = os.path.join(build, "install", "Beispiele", "PelkQ-Beispiel.kvx")
    folder = os.path.join(build, "run-bench", "verdict")
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    host_env = dict(os.environ, TRX_STANDIN_BATCH="1")
    log = os.path.join(folder, "host.log")
    print("Sheet picture   position   host /calc: min / median      verdict: min / median      "
          "verdict cpu   peak     verdict per MB")
    for size in SIZES:
        picture, width, height = png_of_size(size * MB)
        fresh = os.path.join(folder, f"Bild-{size}.fresh")
        with open(fresh, "wb") as f:
            f.write(sheet_with_picture(sample, picture))
        position = os.path.join(folder, f"Bild-{size}.kvx")
        windows = "Z:" + position.replace("/", "\\")
        host_times, verdict_times, verdict_cpu, peaks = [], [], [], []
        for _ in range(RUNS):
            shutil.copyfile(fresh, position)
            with open(log, "wb") as out:
                start = time.perf_counter()
                host_exit = subprocess.run(["wine", prog, "/calc", windows], stdout=out, stderr=subprocess.STDOUT,
                                           stdin=subprocess.DEVNULL, env=host_env).returncode
                host_times.append(time.perf_counter() - start)
            wall, cpu, peak, status = run(["/usr/bin/python3", VERDICT, "headless", position, str(host_exit), log])
            verdict_times.append(wall)
            verdict_cpu.append(cpu)
            peaks.append(peak)
        saved = os.path.getsize(position) / MB
        host_min, host_median = figures(host_times)
        verdict_min, verdict_median = figures(verdict_times)
        print(f"{len(picture) / MB:5.1f} MB PNG  {saved:6.1f} MB   {host_min:6.2f} s / {host_median:6.2f} s (exit {host_exit})"
              f"   {verdict_min:6.2f} s / {verdict_median:6.2f} s (exit {status})   {min(verdict_cpu):6.2f} s"
              f"   {max(peaks):5.0f} MB   {1000 * verdict_min / saved:5.1f} ms")
        print(f"    ({width} x {height} pixels; the picture's attribute in the position saved: "
              f"{attribute_length(position) / MB:.1f} MB)")
    return 0


def attribute_length(path):
    """The length of the longest "fileBuffer" attribute's text of the file."""
    with open(path, "rb") as f:
        text = f.read()
    return max((len(m.group(1)) for m in re.finditer(rb'fileBuffer="([^"]*)"', text)), default=0)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__.split("Run by", 1)[1].strip(), file=sys.stderr)
        sys.exit(64)
    sys.exit(main(sys.argv[1]))
