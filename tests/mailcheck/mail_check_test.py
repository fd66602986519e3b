#!/usr/bin/python3
"""The e-mail account check against a real SMTP server on this machine (smtp_test_server.py),
through quorvel-mail-check itself and through `quorvel-cli check-mail`.

Usage: mail_check_test.py MAIL_CHECK QUORVEL_CLI CASE   (CASE "all" runs every case)
QUORVEL_TEST_EMULATOR, when set, runs MAIL_CHECK under it (Wine for the Windows build).
"""
import json
import os
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SERVER = os.path.join(HERE, "smtp_test_server.py")
USER = "camera@example.test"
RIGHT = "right-password"


class Fixture:
    """A work folder with a test CA and two server certificates made for this run: one for
    localhost and 127.0.0.1, one for another name only."""

    def __init__(self, work):
        self.work = work
        self.servers = []
        self.ca = os.path.join(work, "ca.pem")
        self.record = os.path.join(work, "received.jsonl")

    def openssl(self, *args):
        subprocess.run(["openssl", *args], check=True, capture_output=True, cwd=self.work)

    def make_certificates(self):
        self.openssl("req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2",
                     "-keyout", "ca.key", "-out", "ca.pem", "-subj", "/CN=Quorvel test CA")
        for name, names in (("good", "DNS:localhost,IP:127.0.0.1"), ("other", "DNS:other.test")):
            self.openssl("req", "-newkey", "rsa:2048", "-nodes", "-keyout", name + ".key",
                         "-out", name + ".csr", "-subj", "/CN=" + name)
            with open(os.path.join(self.work, name + ".ext"), "w") as ext:
                ext.write("subjectAltName=" + names + "\n")
            self.openssl("x509", "-req", "-in", name + ".csr", "-CA", "ca.pem", "-CAkey", "ca.key",
                         "-CAcreateserial", "-days", "2", "-out", name + ".pem",
                         "-extfile", name + ".ext")

    def start(self, kind, certificate=None, port=0):
        args = [sys.executable, SERVER, kind, "--record", self.record, "--port", str(port)]
        if certificate:
            args += ["--cert", os.path.join(self.work, certificate + ".pem"),
                     "--key", os.path.join(self.work, certificate + ".key")]
        server = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.servers.append(server)
        line = server.stdout.readline().split()
        assert line and line[0] == "READY", "the test server did not start"
        return int(line[1])

    def stop(self):
        for server in self.servers:
            server.stdin.close()
            try:
                server.wait(5)
            except subprocess.TimeoutExpired:
                server.kill()

    def received(self):
        if not os.path.exists(self.record):
            return []
        with open(self.record, encoding="utf-8") as lines:
            return [json.loads(line) for line in lines]


def request_text(port, server="127.0.0.1", password=RIGHT, recipient="owner@example.test",
                 send_test=False):
    fields = [("server", server), ("port", str(port)), ("sender", USER), ("password", password),
              ("recipient", recipient), ("send-test", "yes" if send_test else "no")]
    return "".join(f"{name} {value}\n" for name, value in fields) + "\n"


def check(helper, request, ca=None, limit=30):
    """Runs the check program as the front ends do (standard input open until it ends); its
    steps as (reason, detail) and the seconds it took."""
    emulator = os.environ.get("QUORVEL_TEST_EMULATOR")
    args = ([emulator] if emulator else []) + [helper] + (["--ca-file", ca] if ca else [])
    started = time.monotonic()
    child = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    child.stdin.write(request)
    child.stdin.flush()
    out = child.stdout.read()
    child.wait(limit)
    child.stdin.close()
    steps = [tuple((line.split("\t", 1) + [""])[:2]) for line in out.splitlines()]
    return steps, time.monotonic() - started


def reasons(steps):
    return [reason for reason, _ in steps]


def expect(condition, what):
    if not condition:
        raise AssertionError(what)


# ----- the cases -----

def case_plain_login(f, helper, cli):
    port = f.start("plain")
    steps, _ = check(helper, request_text(port))
    expect(reasons(steps) == ["name-resolved", "connected", "no-encryption", "login-accepted",
                              "account-usable"], steps)
    expect(steps[0][1] == "127.0.0.1" and steps[1][1] == str(port), steps)
    expect(steps[3][1].startswith("235"), "the server's own reply comes with the login")
    expect(f.received() == [], "a login check sends no e-mail")


def case_starttls(f, helper, cli):
    port = f.start("starttls", "good")
    steps, _ = check(helper, request_text(port, server="localhost"), ca=f.ca)
    expect(reasons(steps) == ["name-resolved", "connected", "starttls", "login-accepted",
                              "account-usable"], steps)


def case_implicit_tls(f, helper, cli):
    # The check takes port 465 for TLS from the start, as the camera does: the server must
    # listen there (the test runs as root on CI; elsewhere it says it cannot).
    if not can_bind(465):
        print("SKIP implicit_tls: port 465 cannot be bound here")
        return
    port = f.start("implicit", "good", port=465)
    steps, _ = check(helper, request_text(port, server="localhost"), ca=f.ca)
    expect(reasons(steps) == ["name-resolved", "connected", "implicit-tls", "login-accepted",
                              "account-usable"], steps)


def case_refused_password(f, helper, cli):
    port = f.start("plain")
    steps, _ = check(helper, request_text(port, password="wrong-password"))
    expect(reasons(steps)[-1] == "login-refused", steps)
    expect(steps[-1][1].startswith("535"), "the refusal carries the server's own reply")


def case_closed_port(f, helper, cli):
    port = free_port()
    steps, _ = check(helper, request_text(port))
    expect(reasons(steps) == ["name-resolved", "port-closed"], steps)


def case_silent_server(f, helper, cli):
    port = f.start("silent")
    steps, seconds = check(helper, request_text(port), limit=40)
    expect(reasons(steps)[-1] == "timed-out", steps)
    expect(seconds < 20, f"the time limit holds ({seconds:.1f} s)")


def case_dropped_line(f, helper, cli):
    port = f.start("drop")
    steps, _ = check(helper, request_text(port))
    expect(reasons(steps)[-1] == "line-dropped", steps)


def case_wrong_certificate(f, helper, cli):
    port = f.start("starttls", "other")
    steps, _ = check(helper, request_text(port, server="localhost"), ca=f.ca)
    expect(reasons(steps)[-1] == "certificate-invalid", steps)
    expect("login-accepted" not in reasons(steps), "nothing is sent over an unverified line")
    expect(steps[-1][1] != "", "the library's reason comes with it")


def case_unknown_authority(f, helper, cli):
    # Without the test's CA the system store does not trust the certificate.
    port = f.start("starttls", "good")
    steps, _ = check(helper, request_text(port, server="localhost"))
    expect(reasons(steps)[-1] == "certificate-invalid", steps)


def case_test_mail(f, helper, cli):
    port = f.start("plain")
    steps, _ = check(helper, request_text(port, send_test=True))
    expect(reasons(steps)[-2:] == ["login-accepted", "test-mail-accepted"], steps)
    received = f.received()
    expect(len(received) == 1 and received[0]["to"] == ["owner@example.test"], received)
    expect(received[0]["from"] == USER, received)


def case_refused_recipient(f, helper, cli):
    port = f.start("plain")
    steps, _ = check(helper, request_text(port, recipient="refused@example.test", send_test=True))
    expect(steps[-1][0] == "recipient-refused" and steps[-1][1].startswith("550"), steps)


def case_unsafe_server_name(f, helper, cli):
    for server in ("127.0.0.1/evil", "user@127.0.0.1", "127.0.0.1:25", ""):
        steps, _ = check(helper, request_text(25, server=server))
        expect(reasons(steps) == ["server-name-invalid"], (server, steps))
    for port in ("0", "65536", "2x5"):
        steps, _ = check(helper, request_text(port))
        expect(reasons(steps) == ["port-invalid"], (port, steps))
    steps, _ = check(helper, request_text(25, recipient="a@b.c>\r\nRCPT TO:<x@y.z"))
    expect(reasons(steps) == ["address-invalid"], steps)


def case_cancel_by_closing_input(f, helper, cli):
    port = f.start("silent")
    started = time.monotonic()
    emulator = os.environ.get("QUORVEL_TEST_EMULATOR")
    child = subprocess.Popen(([emulator] if emulator else []) + [helper], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    child.stdin.write(request_text(port))
    child.stdin.flush()
    time.sleep(1)
    child.stdin.close()
    out = child.stdout.read()
    child.wait(10)
    expect(out.splitlines()[-1].startswith("cancelled"), out)
    expect(time.monotonic() - started < 5, "closing the input stops the check soon")


def write_profile(f, port, password_line):
    path = os.path.join(f.work, "smtp.toml")
    with open(path, "w", encoding="utf-8") as out:
        out.write(f"""model = "Quorvel KB2"
language = "English"

[smtp]
mode = "Manual"
apn = "internet"
smtpServer = "127.0.0.1"
smtpPort = "{port}"
senderEmail = "{USER}"
{password_line}
recipientEmail = "owner@example.test"
""")
    return path


def run_cli(cli, args, env=None):
    return subprocess.run([cli, *args], capture_output=True, text=True, timeout=60,
                          env={**os.environ, **(env or {})})


def case_cli_login(f, helper, cli):
    port = f.start("plain")
    run = run_cli(cli, ["check-mail", write_profile(f, port, f'senderPassword = "{RIGHT}"')])
    expect(run.returncode == 0, (run.returncode, run.stdout, run.stderr))
    expect("Login accepted" in run.stdout and "235 2.7.0" in run.stdout, run.stdout)
    expect("own mobile connection" in run.stdout, "it says what the check cannot know")
    expect(RIGHT not in run.stdout + run.stderr, "the password is never printed")
    expect(f.received() == [], "no e-mail without --send-test")


def case_cli_send_test(f, helper, cli):
    port = f.start("plain")
    settings = write_profile(f, port, 'senderPassword-env = "QUORVEL_TEST_SMTP_PASSWORD"')
    run = run_cli(cli, ["check-mail", settings, "--send-test"],
                  {"QUORVEL_TEST_SMTP_PASSWORD": RIGHT})
    expect(run.returncode == 0, (run.returncode, run.stdout, run.stderr))
    expect("accepted the test e-mail" in run.stdout, run.stdout)
    received = f.received()
    expect(len(received) == 1 and received[0]["to"] == ["owner@example.test"], received)


def case_cli_refused(f, helper, cli):
    port = f.start("plain")
    run = run_cli(cli, ["check-mail", write_profile(f, port, 'senderPassword = "wrong-password"')])
    expect(run.returncode == 4, (run.returncode, run.stdout, run.stderr))
    expect("refused the login" in run.stdout and "535" in run.stdout, run.stdout)


def case_cli_closed_port(f, helper, cli):
    run = run_cli(cli, ["check-mail", write_profile(f, free_port(), f'senderPassword = "{RIGHT}"')])
    expect(run.returncode == 5, (run.returncode, run.stdout, run.stderr))
    expect("refused a connection on this port" in run.stdout, run.stdout)


def free_port():
    import socket
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def can_bind(port):
    import socket
    try:
        with socket.socket() as s:
            s.bind(("127.0.0.1", port))
        return True
    except OSError:
        return False


CASES = {name[len("case_"):]: case for name, case in globals().items() if name.startswith("case_")}


def main():
    helper, cli, wanted = sys.argv[1], sys.argv[2], sys.argv[3]
    names = list(CASES) if wanted == "all" else [wanted]
    failed = 0
    for name in names:
        with tempfile.TemporaryDirectory() as work:
            fixture = Fixture(work)
            try:
                fixture.make_certificates()
                CASES[name](fixture, helper, cli)
                print(f"PASS {name}")
            except AssertionError as error:
                failed += 1
                print(f"FAIL {name}: {error}")
            finally:
                fixture.stop()
    print(f"{len(names) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
