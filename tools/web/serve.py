#!/usr/bin/env python3
"""Serves the browser build with the headers its threads need (cross-origin isolation).
Plain http on 127.0.0.1 by default; --host 0.0.0.0 --https lets a phone on the same network
play it (a phone only gives sensors, threads and the clipboard to a secure page, so it is
https with a self-signed certificate made here once)."""
import argparse
import functools
import http.server
import os
import socket
import ssl
import subprocess
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream",
                      ".webmanifest": "application/manifest+json"}

    def end_headers(self):
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        self.send_header("Cross-Origin-Resource-Policy", "same-origin")
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, fmt, *args):
        if not self.server.quiet:
            super().log_message(fmt, *args)


def certificate(folder):
    key, crt = os.path.join(folder, "key.pem"), os.path.join(folder, "cert.pem")
    if not (os.path.exists(key) and os.path.exists(crt)):
        os.makedirs(folder, exist_ok=True)
        subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "365",
                        "-subj", "/CN=quandrix-local", "-keyout", key, "-out", crt],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return key, crt


def lan_addresses():
    addrs = set()
    try:
        with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as s:
            s.connect(("192.0.2.1", 9))  # no packet is sent: this only picks the outgoing interface
            addrs.add(s.getsockname()[0])
    except OSError:
        pass
    return sorted(a for a in addrs if not a.startswith("127."))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--dir", default="build-web")
    ap.add_argument("--host", default="127.0.0.1")
    ap.add_argument("--port", type=int, default=8080)
    ap.add_argument("--https", action="store_true")
    ap.add_argument("--quiet", action="store_true")
    a = ap.parse_args()
    if not os.path.exists(os.path.join(a.dir, "index.html")):
        sys.exit("serve-web: no build in %s (run make web first)" % a.dir)
    handler = functools.partial(Handler, directory=a.dir)
    server = http.server.ThreadingHTTPServer((a.host, a.port), handler)
    server.quiet = a.quiet
    scheme = "http"
    if a.https:
        key, crt = certificate(os.path.join(a.dir, "tls"))
        ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        ctx.load_cert_chain(crt, key)
        server.socket = ctx.wrap_socket(server.socket, server_side=True)
        scheme = "https"
    port = server.server_address[1]
    hosts = ["127.0.0.1"] + lan_addresses() if a.host in ("0.0.0.0", "") else [a.host]
    for h in hosts:
        print("Quandrix is served at %s://%s:%d/" % (scheme, h, port), flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
