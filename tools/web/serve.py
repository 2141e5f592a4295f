#!/usr/bin/env python3
"""Serves the browser build's static folder as a good static host would: each file in the
smallest encoding the browser takes (the .br and .gz beside it, made by the build), content-hashed
files cached for a year, the page and the service worker revalidated (ETag). Plain http on
127.0.0.1 by default; --host 0.0.0.0 --https lets a phone on the same network play it (a phone
only gives sensors, the service worker and the clipboard to a secure page, so it is https with a
self-signed certificate made here once)."""
import argparse
import functools
import http.server
import os
import re
import socket
import ssl
import subprocess
import sys
import urllib.parse

# name.0123456789ab.ext: the build names a file after its content, so it never changes.
HASHED = re.compile(r"\.[0-9a-f]{12}\.[a-z0-9]+$")
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


def accepted(header):
    """The encodings an Accept-Encoding header allows (q=0 refuses)."""
    out = set()
    for part in (header or "").split(","):
        name, _, params = part.strip().partition(";")
        q = params.strip()
        if q.startswith("q=") and float(q[2:] or 0) == 0:
            continue
        out.add(name.strip().lower())
    return out


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream",
                      ".webmanifest": "application/manifest+json", ".ogg": "audio/ogg", ".svg": "image/svg+xml"}

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            if not urllib.parse.urlsplit(self.path).path.endswith("/"):
                return super().send_head()  # the redirect to the folder's slash
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path) or path.endswith((".br", ".gz")):
            self.send_error(404, "File not found")
            return None
        chosen, encoding = path, None
        ok = accepted(self.headers.get("Accept-Encoding"))
        for name, ext in ENCODINGS:
            if name in ok and os.path.isfile(path + ext):
                chosen, encoding = path + ext, name
                break
        st = os.stat(chosen)
        etag = '"%x-%x%s"' % (st.st_size, int(st.st_mtime * 1000), "-" + encoding if encoding else "")
        cache = "public, max-age=31536000, immutable" if HASHED.search(path) else "no-cache"
        if etag in [t.strip() for t in self.headers.get("If-None-Match", "").split(",")]:
            self.send_response(304)
            self.send_header("ETag", etag)
            self.send_header("Cache-Control", cache)
            self.end_headers()
            return None
        f = open(chosen, "rb")
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Length", str(st.st_size))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("ETag", etag)
        self.send_header("Cache-Control", cache)
        self.end_headers()
        return f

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
    ap.add_argument("--dir", default="build-web/site")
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
        # Beside the served folder, never in it.
        key, crt = certificate(os.path.join(os.path.dirname(os.path.abspath(a.dir)), "tls"))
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
