#!/usr/bin/env bash
# The mailer end to end on the demo installation: tools/smtp-sink on 127.0.0.1, its port in
# CONFIG\EMAIL.CFG, then XVK2003 under xvk-drive picks a demo contact, adds an output file and
# sends; the sink's file must hold the expected envelope, headers and body. A second run against
# the refusing sink must show the NOT-sent status.
#   mailer_demo.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1
build=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/travenor-mailer-XXXXXX")
sink_pid=
trap '[ -n "$sink_pid" ] && kill "$sink_pid" 2>/dev/null; rm -rf "$work"' EXIT
inst="$work/install"
"$src/tests/demo/copy-demo" "$src" "$build" "$inst"
cp "$src/tests/fixtures/mail/KBOSEIDW_052OS.TXT" "$inst/Flplan/Outfiles/"
sed "s|@OUTFILE@|$inst/Flplan/Outfiles/KBOSEIDW_052OS.TXT|" "$src/tests/demo/mailer.xvk" \
    >"$work/mailer.xvk"
fail() { echo "mailer demo: $1" >&2; cat "$work"/out-* >&2 2>/dev/null || true; exit 1; }

run() { # run NAME message|none [SINK OPTIONS]
    local name=$1 expect=$2
    shift 2
    mkdir -p "$work/$name"
    coproc SINK { exec "$build/bin/smtp-sink" "$@" --count 1 --seconds 30 "$work/$name"; }
    sink_pid=$SINK_PID
    local port
    read -r port <&"${SINK[0]}" || fail "smtp-sink printed no port"
    sed -i "s/^PORT=.*/PORT=$port\r/" "$inst/CONFIG/EMAIL.CFG"
    "$build/bin/xvk-drive" --install "$inst" XVK2003 "$work/mailer.xvk" >"$work/out-$name" ||
        fail "xvk-drive failed"
    # The sink writes a message on its next poll and then ends by itself (at most 30 s); killing
    # it at once could beat that write on a busy machine.
    [ "$expect" = message ] || kill "$sink_pid" 2>/dev/null || true
    wait "$sink_pid" 2>/dev/null || true
    sink_pid=
}

run sent message
grep -q '^DUMP Frm_MAILER.Txt_TO .* text=Ops Desk <ops@example.org>$' "$work/out-sent" ||
    fail "TO/CC did not take the demo contact"
grep -q '^DUMP Frm_MAILER.Lbl_STATUS .* caption=EMAIL sent!$' "$work/out-sent" ||
    fail "the send was not reported as sent"
got=$(sed -e '/^Date: /d' -e '/^Message-ID: /d' "$work/sent/message-1.txt")
want=$(printf '%s\r\n' "MAIL FROM:<dispatch@example.org>" "RCPT TO:<ops@example.org>" "" \
    "From: dispatch@example.org" "To: Ops Desk <ops@example.org>" "Subject: KBOSEIDW_052OS" \
    "MIME-Version: 1.0" "Content-Type: text/plain; charset=windows-1252" \
    "Content-Transfer-Encoding: 8bit" "" "TVA0052 KBOS-EIDW" "TRIP FUEL  012345" ".END OF PLAN")
[ "$got" = "$want" ] || { diff <(echo "$want") <(echo "$got") >&2; fail "the sink received another message"; }

run refused none --refuse
grep -q '^DUMP Frm_MAILER.Lbl_STATUS .* caption=EMAIL NOT sent! \[Returned Error Value : [0-9]*\] Refused : ops@example.org$' \
    "$work/out-refused" || fail "the refused send was not reported as not sent"
cat "$work/out-sent"
grep 'Lbl_STATUS' "$work/out-refused"
echo "mailer demo: sent and refused as expected"
