"""How Python's standard MIME reader sees files: read_mime.py FILE...

For each file, and within it for each part, prints the headers, any defect the reader found, any preamble, then the
parts or the body. A file is separated from the next by a line "==".
"""

import email
import email.policy
import sys


def show(entity, indent):
    for name, value in entity.items():
        print(f"{indent}{name}: {value}")
    for defect in entity.defects:
        print(f"{indent}defect {type(defect).__name__}")
    if entity.preamble is not None:
        print(f"{indent}preamble {entity.preamble!r}")
    if entity.is_multipart():
        for part in entity.get_payload():
            print(f"{indent}part")
            show(part, indent + "  ")
    else:
        print(f"{indent}body {entity.get_payload(decode=True)!r}")


for number, path in enumerate(sys.argv[1:]):
    if number:
        print("==")
    with open(path, "rb") as file:
        show(email.message_from_binary_file(file, policy=email.policy.compat32), "")
