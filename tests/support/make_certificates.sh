#!/usr/bin/env bash
# Makes throw-away certificates for a loopback server.
#
# usage: make_certificates.sh FOLDER [NAME...]
#
# FOLDER gets an authority, "root", and the server certificate "localhost" that it signed. Each NAME adds one more:
#   expired      for localhost, from root, and out of date
#   wrong-host   for another host, from root
#   forged       for localhost, from "wrong-host", which is no authority and must be named before it
#   client-only  for localhost, from root, and not meant for a server
#   untrusted    for localhost, from "intermediate", which the second authority "other-root" signed
# Of each there is NAME.pem, NAME.der, NAME.b64 (the DER as Base64), NAME.sha1 (its 20-byte id) and NAME.key.
set -euo pipefail
umask 077
cd "$1"
shift

quietly() {
    local output
    output=$("$@" 2>&1) || { echo "$output" >&2 && return 1; }
}

new_key=(-config /dev/null -newkey ec -pkeyopt ec_paramgen_curve:P-256 -noenc)

# encode NAME
encode() {
    grep -v -- ----- "$1.pem" >"$1.b64"
    base64 -d "$1.b64" >"$1.der"
    openssl sha1 -binary -out "$1.sha1" "$1.der"
}

# authority NAME [OPTIONS THAT NAME AN ISSUER]
authority() {
    quietly openssl req -x509 "${new_key[@]}" -keyout "$1.key" -out "$1.pem" -subj "/CN=Loopback $1" -days 2 \
        -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign "${@:2}"
    encode "$1"
}

# server NAME AUTHORITY HOST DAYS [USAGE]
server() {
    quietly openssl req -new "${new_key[@]}" -keyout "$1.key" -out "$1.csr" -subj "/O=$1/CN=Loopback server" \
        -addext "subjectAltName=DNS:$3" -addext "extendedKeyUsage=${5:-serverAuth}"
    quietly openssl x509 -req -in "$1.csr" -copy_extensions copy -CA "$2.pem" -CAkey "$2.key" -days "$4" -out "$1.pem"
    encode "$1"
}

authority root
server localhost root localhost 2
for name in "$@"; do
    case $name in
        expired) server expired root localhost -1 ;;
        wrong-host) server wrong-host root bank.example 2 ;;
        forged)
            server forged wrong-host localhost 2
            cat wrong-host.pem >>forged.pem
            ;;
        client-only) server client-only root localhost 2 clientAuth ;;
        untrusted)
            authority other-root
            authority intermediate -CA other-root.pem -CAkey other-root.key
            server untrusted intermediate localhost 2
            cat intermediate.pem >>untrusted.pem
            ;;
        *) echo "$0: no such certificate: $name" >&2 && exit 2 ;;
    esac
done
