#!/usr/bin/env python3
"""A loopback HTTPS (or HTTP) file server for the tests of the online update.

Serves the files under --root. Paths under a few prefixes misbehave on
purpose: /hang/ never answers, /nolength/ gives a 404 without
Content-Length, /short/ announces more bytes than it sends, /slow/ sends
its file in 1 KiB pieces 50 ms apart. Prints the port
on the first line of its output, then each requested path.
"""
import argparse
import http.server
import os
import ssl
import sys
import threading
import time


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, format, *args):
        pass

    def do_GET(self):
        print(self.path, flush=True)
        if self.path.startswith("/hang/"):
            threading.Event().wait()
        elif self.path.startswith("/nolength/"):
            self.send_response(404)
            self.send_header("Connection", "close")
            self.end_headers()
            self.wfile.write(b"not here")
            self.close_connection = True
        elif self.path.startswith("/slow/"):
            body = self.read_file(self.path[len("/slow"):]) or b""
            self.send_response(200)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            for start in range(0, len(body), 1024):
                self.wfile.write(body[start:start + 1024])
                self.wfile.flush()
                time.sleep(0.05)
        elif self.path.startswith("/short/"):
            body = self.read_file(self.path[len("/short"):])
            self.send_response(200)
            self.send_header("Content-Length", str(len(body) + 100))
            self.send_header("Connection", "close")
            self.end_headers()
            self.wfile.write(body)
            self.close_connection = True
        else:
            body = self.read_file(self.path)
            if body is None:
                self.send_error(404)
                return
            self.send_response(200)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

    def read_file(self, path):
        root = os.path.realpath(self.server.root)
        target = os.path.realpath(os.path.join(root, path.split("?")[0].lstrip("/")))
        if not target.startswith(root + os.sep) or not os.path.isfile(target):
            return b"" if self.path.startswith("/short/") else None
        with open(target, "rb") as f:
            return f.read()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--cert")
    parser.add_argument("--key")
    args = parser.parse_args()
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    server.root = args.root
    if args.cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(args.cert, args.key)
        server.socket = context.wrap_socket(server.socket, server_side=True)
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
