"""An HTTP or HTTPS server on the loopback interface, made of the standard library alone.

Derive from Handler, write do_GET or do_POST, and run it in a `with serving(...)` block.
"""

import contextlib
import http.server
import ssl
import sys
import threading


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    disable_nagle_algorithm = True

    def read_body(self):
        return self.rfile.read(int(self.headers.get("Content-Length", 0)))

    def reply(self, body, status=200, headers=None):
        self.send_response(status)
        headers = {"Content-Type": "application/x-ofx", "Content-Length": len(body), **(headers or {})}
        for name, value in headers.items():
            self.send_header(name, value)
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *_):
        pass


class _Server(http.server.ThreadingHTTPServer):
    daemon_threads = False  # closing waits for the handlers

    def handle_error(self, request, client_address):
        if not isinstance(sys.exc_info()[1], OSError):  # a client may hang up whenever it likes
            super().handle_error(request, client_address)


@contextlib.contextmanager
def serving(handler, certificate=None):
    """Serves on a free port, and yields the server's URL.

    `certificate` is the path, without its suffix, of one that make_certificates.sh made; None serves plain HTTP.
    """
    with _Server(("127.0.0.1", 0), handler) as server:
        if certificate:
            tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
            tls.load_cert_chain(f"{certificate}.pem", f"{certificate}.key")
            server.socket = tls.wrap_socket(server.socket, server_side=True, do_handshake_on_connect=False)
        threading.Thread(target=server.serve_forever, args=(0.01,)).start()
        try:
            yield f"{'https' if certificate else 'http'}://localhost:{server.server_port}"
        finally:
            server.shutdown()
