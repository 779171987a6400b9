#!/usr/bin/env python3
"""Runs download_statement against a bank on this machine, over HTTPS with a certificate made for the occasion.

usage: loopback_bank.py DOWNLOAD_STATEMENT

The bank's password is "demo"; set OFX_PASSWORD to something else to see a sign-on refused.
"""

import os
import re
import subprocess
import sys
import tempfile
from pathlib import Path

HERE = Path(__file__).resolve().parent
SUPPORT = HERE.parent / "tests" / "support"
sys.path.insert(0, str(SUPPORT))
import loopback

CUSTOMER = {"ORG": "LOOPBACK", "FID": "1001", "BANKID": "121099999", "ACCTID": "999988", "ACCTTYPE": "CHECKING",
            "USERID": "pat"}
PASSWORD = "demo"
REFUSAL = """<OFX><SIGNONMSGSRSV1><SONRS>
<STATUS><CODE>15500<SEVERITY>ERROR<MESSAGE>Unknown user or wrong password</STATUS><DTSERVER>20260331<LANGUAGE>ENG
</SONRS></SIGNONMSGSRSV1></OFX>
"""


class Bank(loopback.Handler):
    def do_POST(self):
        request = dict(re.findall(r"<([A-Z]+)>([^<\n]*)", self.read_body().decode()))
        if "STMTRQ" not in request or self.headers["Content-Type"] != "application/x-ofx":
            return self.reply(b"", status=400)
        header, statement = (HERE / "statement.ofx").read_text().split("\n\n")
        known = {**CUSTOMER, "USERPASS": PASSWORD}.items() <= request.items()
        body = statement.replace("<TRNUID>1", "<TRNUID>" + request["TRNUID"]) if known else REFUSAL
        self.reply(f"{header}\n\n{body}".encode())


def main(host):
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run([SUPPORT / "make_certificates.sh", folder], check=True)
        environment = {"OFX_PASSWORD": PASSWORD, **os.environ, "SSL_CERT_FILE": f"{folder}/root.pem", "no_proxy": "*"}
        with loopback.serving(Bank, f"{folder}/localhost") as url:
            command = [host, url, *CUSTOMER.values()]
            print("$", *command, flush=True)
            return subprocess.run(command, env=environment).returncode


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]) if len(sys.argv) == 2 else __doc__)
