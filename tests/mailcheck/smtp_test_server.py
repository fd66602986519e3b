#!/usr/bin/python3
"""A local SMTP server for the e-mail account check's tests, on 127.0.0.1 at a free port.

Prints "READY <port>" when it listens and serves until its standard input closes. Kinds:
plain (login without encryption), starttls, implicit (TLS from the start), silent (accepts and
never answers), drop (greets, then ends the connection). The only login it accepts is
camera@example.test with "right-password"; every message it accepts is appended to --record
as one JSON line with its envelope.
"""
import argparse
import asyncio
import json
import logging
import ssl
import sys
import warnings

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword

USER = b"camera@example.test"
PASSWORD = b"right-password"


class Recorder:
    def __init__(self, record):
        self.record = record

    async def handle_DATA(self, server, session, envelope):
        if self.record:
            with open(self.record, "a", encoding="utf-8") as out:
                out.write(json.dumps({"from": envelope.mail_from, "to": envelope.rcpt_tos,
                                      "text": envelope.content.decode("utf-8", "replace")}) + "\n")
        return "250 Message accepted for delivery"

    async def handle_RCPT(self, server, session, envelope, address, options):
        if address.startswith("refused@"):
            return "550 5.1.1 Recipient refused here"
        envelope.rcpt_tos.append(address)
        return "250 OK"


def authenticate(server, session, envelope, mechanism, auth_data):
    if isinstance(auth_data, LoginPassword) and auth_data.login == USER and auth_data.password == PASSWORD:
        return AuthResult(success=True)
    return AuthResult(success=False, handled=False)


def tls_context(cert, key):
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(cert, key)
    return context


async def silent(reader, writer):
    await reader.read()  # never answers; the client gives up
    writer.close()


async def drop(reader, writer):
    writer.write(b"220 test server ESMTP\r\n")
    await writer.drain()
    await reader.readline()
    writer.close()


async def serve(args):
    loop = asyncio.get_running_loop()
    handler = Recorder(args.record)
    context = tls_context(args.cert, args.key) if args.cert else None

    def smtp():
        return SMTP(handler, hostname="test.server", authenticator=authenticate,
                    auth_require_tls=args.kind == "starttls",
                    tls_context=context if args.kind == "starttls" else None)

    if args.kind == "silent":
        server = await asyncio.start_server(silent, "127.0.0.1", 0)
    elif args.kind == "drop":
        server = await asyncio.start_server(drop, "127.0.0.1", 0)
    else:
        server = await loop.create_server(smtp, "127.0.0.1", args.port,
                                          ssl=context if args.kind == "implicit" else None)
    print("READY", server.sockets[0].getsockname()[1], flush=True)
    # Serve until the test closes standard input.
    await loop.run_in_executor(None, sys.stdin.read)
    server.close()


def main():
    # Refused handshakes are what some tests make happen: no tracebacks for them.
    logging.getLogger("mail.log").setLevel(logging.CRITICAL)
    warnings.simplefilter("ignore", DeprecationWarning)
    parser = argparse.ArgumentParser()
    parser.add_argument("kind", choices=["plain", "starttls", "implicit", "silent", "drop"])
    parser.add_argument("--cert")
    parser.add_argument("--key")
    parser.add_argument("--record")
    parser.add_argument("--port", type=int, default=0)
    asyncio.run(serve(parser.parse_args()))


if __name__ == "__main__":
    main()
