"""The peer of the transport's tests: server.py [CERTIFICATE]

Prints its URL and serves until its input ends; then prints the line of every request that it received.
"""

import gzip
import pathlib
import select
import socket
import sys
import urllib.parse

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).parents[2] / "support"))
import loopback

received = []


class Handler(loopback.Handler):
    def parse_request(self):
        received.append(self.raw_requestline.decode("latin-1").strip())
        return super().parse_request()

    def do_POST(self):
        body = self.read_body()
        match self.path.split("/")[1:]:
            case ["echo"]:
                self.reply(body)
            case ["headers"]:
                self.reply(bytes(self.headers))
            case ["status", code]:
                self.reply(b"" if code == "204" else b"text", int(code), {"Location": "/echo", "X-Code": code})
            case ["interim"]:
                self.wfile.write(b"HTTP/1.1 103 Early Hints\r\nX-Early: 1\r\n\r\n")
                self.reply(b"text", headers={"X-First": "a: b", "X-Last": "z"})
            case ["stall"]:
                self.rfile.read()
            case ["cut", where]:
                self.wfile.write(CUT_REPLIES[where])
                self.close_connection = True
            case ["length", declared]:
                declared = urllib.parse.unquote_to_bytes(declared)
                self.wfile.write(b"HTTP/1.1 200 OK\r\nContent-Length: %s\r\n\r\n%s" % (declared, TEXT[:273]))
                self.close_connection = True
            case ["coded", how]:
                self.wfile.write(b"HTTP/1.1 200 OK\r\n%s\r\n\r\n%s" % CODED_REPLIES[how]())
                self.close_connection = True
            case ["misled", name]:
                self.wfile.write(MISLEADING_REPLIES[name])
                self.close_connection = True

    do_GET = do_POST

    def do_CONNECT(self):
        """Acts as a proxy that finds every host on loopback."""
        self.close_connection = True
        with socket.create_connection(("127.0.0.1", int(self.path.split(":")[1]))) as origin:
            self.wfile.write(b"HTTP/1.1 200 OK\r\n\r\n")
            peer = {origin: self.connection, self.connection: origin}
            while data := (source := select.select(list(peer), [], [])[0][0]).recv(65536):
                peer[source].sendall(data)


CUT_REPLIES = {
    "start": b"",
    "headers": b"HTTP/1.1 200 OK\r\nContent-Type: application/x-ofx\r\n",
    "body": b"HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\ntext",
    "chunks": b"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\ntext\r\n",
}


def chunked(body):
    return b"%x\r\n%s\r\n0\r\n\r\n" % (len(body), body)


TEXT = b"".join(b"<TRNAMT>%d.%02d\n" % (i * i % 9973, i % 97) for i in range(400))
GZIPPED = gzip.compress(TEXT, mtime=0)
CODED_REPLIES = {  # the headers that frame and code a body, and the body, made when asked for
    "plain": lambda: (b"Content-Length: %d" % len(TEXT), TEXT),
    "chunked": lambda: (b"Transfer-Encoding: chunked", chunked(TEXT)),
    "Chunked": lambda: (b"transfer-encoding: \tChunked ", chunked(TEXT)),
    "gzip,chunked": lambda: (b"Transfer-Encoding: gzip, chunked", chunked(GZIPPED)),
    "gzip,chunked,cut": lambda: (b"Transfer-Encoding: gzip, chunked", chunked(GZIPPED[: len(GZIPPED) // 2])),
    "gzip": lambda: (b"Transfer-Encoding: gzip", gzip.compress(bytes(4 << 20), mtime=0)),  # until the server closes
    "content-gzip": lambda: (b"Content-Encoding: gzip\r\nContent-Length: %d" % len(GZIPPED), GZIPPED),
}


def answer(fields, body=TEXT[:273]):
    return b"HTTP/1.1 200 OK\r\n%s\r\n\r\n%s" % (fields, body)


def with_trailers(fields):
    return chunked(TEXT[:273])[:-2] + fields + b"\r\n\r\n"


MISLEADING_REPLIES = {  # header lines that mislead a reader who takes each on its own
    "status-in-block": answer(b"Content-Length: 273\r\nHTTP/x: y\r\nContent-Length: 100"),
    "folded-length": answer(b"Content-Length: 27\r\n 3"),
    "coding-on-fold": answer(b"Transfer-Encoding:\r\n chunked", chunked(TEXT[:273])),
    "chunked-twice": answer(b"Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked", chunked(chunked(TEXT[:273]))),
    "folded-field": answer(b"X-A: 1 \r\n\t 2\r\n 3\r\nX-Tag: v\r\nContent-Length: 273"),
    "interim": b"HTTP/1.1 103 Early Hints\r\nContent-Length: 100\r\nX-A: 1\r\n 2\r\n\r\n"
    + answer(b" X-A: 3\r\nContent-Length: 273\r\nX-Tag: v"),
    "folded-trailer": answer(b"Transfer-Encoding: chunked\r\nX-Tag: v", with_trailers(b"X-B: 1\r\n 2")),
    "coded-trailer": answer(b"Transfer-Encoding: chunked", with_trailers(b"X-B: 1\r\n 2\r\nTransfer-Encoding: gzip")),
}

with loopback.serving(Handler, *sys.argv[1:]) as url:
    print(url, flush=True)
    sys.stdin.read()
print(*received, sep="\n")
