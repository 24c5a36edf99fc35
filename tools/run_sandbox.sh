#!/usr/bin/env bash
# run_sandbox.sh PORT   plays the app that `make sandbox` has packed against a local server on that port
set -euo pipefail
cd "$(dirname "$0")/../build/sandbox"
bin=../install/bin

coproc server {
    exec "$bin/mirel-server" --port "$1" --data server --content content --secret-file secrets/api-secret \
        --certificate secrets/certificate.pem --key secrets/certificate-key.pem
}
server_pid=$!
trap 'kill "$server_pid" 2>/dev/null && wait "$server_pid"' EXIT
if ! read -r url <&"${server[0]}"; then
    echo "The local server did not start. If port $1 is taken, try: make run PORT=<another>" >&2
    exit 1
fi
echo "The local server is at $url"

app=("$bin/mirel" --app app --data data --ca-file secrets/certificate.pem)
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    "${app[@]}"
else
    mkdir -p screenshots
    "${app[@]}" --headless --script ../../sandbox/tour.script
    echo "There is no display, so the app was played headless. The screenshots are in $PWD/screenshots"
fi
