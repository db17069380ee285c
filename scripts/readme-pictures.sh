#!/usr/bin/env bash
# Takes the pictures of the host's window in docs/ again from the samples as shipped: builds the
# two plug-ins' test programs, runs their cases that open each shipped sample unchanged in the
# host's window and save it (PelkQReadmePictureTest, PelkReadmePictureTest; they also check that
# the pages show the sample's values) on a virtual screen of their own, and copies the pictures
# into docs/. Exits non-zero, leaving docs/ as it was, when a case fails.
# Usage: scripts/readme-pictures.sh   (TRX_BUILD_DIR, TRX_JOBS as for scripts/test.sh)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${TRX_BUILD_DIR:-$here/build}

TRX_TARGETS="pelkq_tests pelk_tests" "$here/scripts/setup.sh" "$build"

. "$here/scripts/wine-env.sh"
trx_wine_start "$build/run-pictures"
trap trx_wine_stop EXIT

cd "$build/tests"
pictures=(readme-pelkq-host-window.png readme-pelkq-host-editor.png readme-pelk-host-window.png)
rm -f "${pictures[@]}"
# As ctest runs them: in the tests' folder, the program folder on Wine's search path.
for program in pelkq_tests:PelkQReadmePictureTest pelk_tests:PelkReadmePictureTest; do
    rc=0
    WINEPATH="$build/install/prog" wine "./${program%%:*}.exe" --gtest_filter="${program#*:}.*" \
        >"$build/run-pictures/${program%%:*}.log" 2>&1 </dev/null || rc=$?
    if [ "$rc" != 0 ]; then
        echo "${program#*:} failed (exit code $rc); docs/ stays as it was. Its output:" >&2
        cat "$build/run-pictures/${program%%:*}.log" >&2
        exit 1
    fi
done
for picture in "${pictures[@]}"; do
    if [ ! -s "$picture" ]; then
        echo "No picture $picture was saved; docs/ stays as it was." >&2
        exit 1
    fi
done
# The tests save their pictures uncompressed (some 3 MB each): packed here, pixel for pixel.
for picture in "${pictures[@]}"; do
    /usr/bin/python3 - "$picture" "$here/docs/${picture#readme-}" <<'PY'
import struct, sys, zlib
data = open(sys.argv[1], 'rb').read()
out, pos, pixels = data[:8], 8, b''
def chunk(kind, body):
    return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body) & 0xffffffff)
while pos < len(data):
    size, kind = struct.unpack('>I4s', data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + size]
    pos += 12 + size
    if kind == b'IDAT':
        pixels += body
        continue
    if kind == b'IEND':
        out += chunk(b'IDAT', zlib.compress(zlib.decompress(pixels), 9))
    out += chunk(kind, body)
open(sys.argv[2], 'wb').write(out)
PY
    echo "docs/${picture#readme-}"
done
