# Sourced: a private Wine prefix for this run under an X server of its own.
# trx_wine_start DIR [reuse] sets WINEPREFIX, DISPLAY and WINEDEBUG; trx_wine_stop ends both
# again. With "reuse" the prefix DIR/wineprefix made by an earlier run is taken again as long as
# these settings and Wine are the same (booting a new one takes most of a minute); without it
# every run gets a fresh one, as tests that change the registry need.
trx_wine_start() {
    local root=$1 reuse=${2:-}
    export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
    # Wine takes the ANSI code page from the locale: C.UTF-8 (present on every system) is
    # English there, code page 1252 like every text of the system; the programs refuse others.
    export LC_ALL=C.UTF-8
    export WINEPREFIX=$root/wineprefix
    local settings
    local scripts
    scripts=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
    settings="$(cat "${BASH_SOURCE[0]}" "$scripts/make-symbol-font.py") $(wine --version 2>/dev/null) $WINEARCH $LC_ALL"
    settings=$(printf '%s' "$settings" | sha256sum | cut -d' ' -f1)
    local stamp=$WINEPREFIX/.trx-settings
    # A Wine program that used the prefix just before (docs/running.md's "wine reg add", say) leaves
    # its server running for a few seconds, and the persistent server below cannot start beside
    # it: wait for it, saying why when that takes longer than a moment.
    if [ "$reuse" = reuse ] && [ -d "$WINEPREFIX" ]; then
        local rc=0
        timeout 1 wineserver -w >/dev/null 2>&1 </dev/null || rc=$?
        if [ "$rc" = 124 ]; then
            echo "Waiting for the Wine server of $WINEPREFIX to end (a Wine program uses the prefix or has just ended) ..." >&2
            wineserver -w >/dev/null 2>&1 </dev/null || true
        fi
    fi
    if [ "$reuse" = reuse ] && [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$settings" ]; then
        reuse=1
    else
        reuse=
        rm -rf "$WINEPREFIX"
    fi
    mkdir -p "$root" "$WINEPREFIX"

    # A run for a person (TRX_WINE_DISPLAY: the person's display) shows its windows there;
    # every other run gets a private virtual screen.
    if [ -n "${TRX_WINE_DISPLAY:-}" ]; then
        export DISPLAY=$TRX_WINE_DISPLAY
    else
        # The server takes a free display number itself and names it once it accepts clients:
        # runs that start at once never share a display (the first to end would take it away
        # from the other, and each one's windows would meet the other's).
        local n=
        : >"$root/xvfb.display"
        Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$root/xvfb.display" >"$root/xvfb.log" 2>&1 </dev/null &
        TRX_XVFB_PID=$!
        for _ in $(seq 600); do
            n=$(head -n 1 "$root/xvfb.display")
            [ -n "$n" ] && break
            kill -0 "$TRX_XVFB_PID" 2>/dev/null || break
            sleep 0.1
        done
        if [ -z "$n" ]; then
            echo "Xvfb did not start (see $root/xvfb.log)" >&2
            return 1
        fi
        export DISPLAY=:$n
    fi

    # One wine server for the whole run: later starts take a fraction of a second. Wine's
    # service processes start with the first program and inherit its output, so everything
    # here writes to a file; a pipe of ctest's would otherwise stay open until they end.
    if [ -n "$reuse" ]; then
        local rc=0
        wineserver -p >"$root/wineboot.log" 2>&1 </dev/null || rc=$?
        if [ "$rc" != 0 ]; then
            # Exit code 2: another server holds the prefix, started after the wait above.
            echo "The Wine server of $WINEPREFIX did not start (wineserver -p: exit code $rc);" \
                 "another Wine program may use the prefix. See $root/wineboot.log." >&2
            # The other program's server stays; only this run's X server goes.
            if [ -n "${TRX_XVFB_PID:-}" ]; then kill "$TRX_XVFB_PID" 2>/dev/null || true; fi
            return 1
        fi
        # Wine's service processes (services, explorer, winedevice, plugplay, rpcss ...) start
        # with the first program of a server and write to its output for as long as they run.
        # Started here, they write to the boot's log, not to the output of the program that
        # follows: Wine 8's driver host sometimes crashes as it starts ("Unhandled page fault
        # on read access to 0000000000000008" in ntoskrnl's IoCreateDevice, a race of its own),
        # which in the host's log would read as the host's.
        wineboot >>"$root/wineboot.log" 2>&1 </dev/null || true
        return
    fi
    {
        wineserver -p
        wineboot -i
        # Wine does not find the fonts of its own folder here: caption buttons drawn with Marlett
        # showed "0 1 r", and dialog texts ("MS Shell Dlg" is Tahoma) lacked the Greek letters;
        # without a Symbol font the symbol window's Greek letters came out in Marlett.
        local fonts=$WINEPREFIX/drive_c/windows/Fonts symbols=/usr/share/fonts/opentype/urw-base35/StandardSymbolsPS
        for font in marlett.ttf tahoma.ttf tahomabd.ttf; do
            for dir in /usr/share/wine/fonts /usr/lib/wine/fonts; do
                [ -e "$dir/$font" ] && cp "$dir/$font" "$fonts/" && break
            done
        done
        # Wine's own Symbol has a Unicode map only: text in the Symbol character set (the
        # editor's Greek letters, signs and the diameter) showed boxes. The free URW symbol
        # font with a symbol map, named "Symbol", draws them; Wine's is the fall-back.
        if ! /usr/bin/python3 "$scripts/make-symbol-font.py" "$symbols.otf" \
                "${symbols/opentype/type1}.afm" "$fonts/symbol.otf"; then
            for dir in /usr/share/wine/fonts /usr/lib/wine/fonts; do
                [ -e "$dir/symbol.ttf" ] && cp "$dir/symbol.ttf" "$fonts/" && break
            done
        fi
        # Virtual desktop: closing top-level windows does not wait for a window manager.
        wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f
        wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1280x1024 /f
        # A crash ends the process at once instead of waiting in the debugger.
        wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Debugger /d '' /f
        wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Auto /d 1 /f
        # The desktop wineboot started predates these settings: restart the server, and start
        # the services again here so that they do not inherit a test's output.
        wineserver -k
        wineserver -w
        wineserver -p
        wineboot
    } >"$root/wineboot.log" 2>&1 </dev/null
    # Only a prefix that booted completely is taken again.
    echo "$settings" >"$stamp"
}

trx_wine_stop() {
    # Waited for: a run started right after this one must not meet the server while it ends.
    wineserver -k >/dev/null 2>&1 || true
    wineserver -w >/dev/null 2>&1 || true
    if [ -n "${TRX_XVFB_PID:-}" ]; then kill "$TRX_XVFB_PID" 2>/dev/null || true; fi
}
