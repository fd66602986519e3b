#!/usr/bin/env python3
"""Checks quorvel-cli against the independent writer in reference_writer.py.

For every case of the table the reference writer writes the file into a scratch folder; then
  - quorvel-cli inspect must call it sound and show the values that were written,
  - quorvel-cli export followed by quorvel-cli generate must write the same bytes again.
Damaged files and files of another editor class must be refused by inspect.

Usage: round_trip_test.py [PATH-OF-quorvel-cli]   (or QUORVEL_CLI in the environment)
"""

import json
import os
import subprocess
import sys
import tempfile
from dataclasses import dataclass, field

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import reference_writer as ref  # noqa: E402

FILE_NAMES = {"menu": "menu.dat", "factory": "menu.dat", "setup": "setup.dat", "smtp": "smtp.dat"}
CLOCK = (2014, 5, 7, 10, 20, 30)

# --- settings ----------------------------------------------------------------------------

CAMERA_OPENING = dict(
    cameraMode=0, imageSize=0, videoSize=0, pictureNumber=0, videoLengthSeconds=10,
    intervalUnit=1, intervalValue=1, senseLevel=0, timeStamp=0, dateFormat=0,
    timer1Switch=0, timer1StartHour=0, timer1StartMinute=0, timer1StopHour=0,
    timer1StopMinute=0,
    timer2Switch=0, timer2StartHour=0, timer2StartMinute=0, timer2StopHour=0,
    timer2StopMinute=0,
    timeLapseSwitch=1, timeLapseHours=0, timeLapseMinutes=0, timeLapseSeconds=0,
    serialSwitch=0, serialCharacters="0000",
)

CAMERA_CLASS_OPENING = {
    "generic": dict(sidePir=1),
    "KB": dict(sidePir=1, beepSound=1, sdCycle=0),
    "KD": {},
    "KF": dict(beepSound=1, sdCycle=0),
    "KJ": dict(sidePir=1, recycle=0,
               longitudeDirection=0, longitudeDegrees=0, longitudeMinutes=0,
               longitudeSeconds=0,
               latitudeDirection=0, latitudeDegrees=0, latitudeMinutes=0, latitudeSeconds=0),
    "KL": dict(wirelessSwitch=0, wirelessPassword="9947"),
}

# Settings a class edits but does not store, so inspect cannot show them: only KL keeps the
# date format.
def camera_unstored(model):
    return set() if ref.CAMERA_CLASS[model] == "KL" else {"dateFormat"}


def camera(model, **changes):
    settings = {**CAMERA_OPENING, **CAMERA_CLASS_OPENING[ref.CAMERA_CLASS[model]]}
    settings.update(changes)
    return settings


def mms(**changes):
    settings = dict(
        mode=ref.MANUAL, sendPosition=1, picturesPerDay=0, connectionType=0,
        phoneFormat=ref.DOMESTIC, smsRemoteHour=25,
        url="http://mms.example.net/mms", apn="mms.example.net", gateway="10.10.10.10",
        port="8080", account="mms", password="secret",
        phone1="", phone2="", phone3="", email="",
    )
    settings.update(changes)
    return settings


def smtp(**changes):
    settings = dict(
        mode=ref.MANUAL, maxImagesPerDay=0, apn="internet", gprsAccount="",
        gprsPassword="", smtpServer="smtp.example.org", smtpPort="25",
        senderEmail="camera@example.org", senderPassword="mailpw",
        recipientEmail="ranger@example.org", smsRemoteControl=25, phoneNumber="",
    )
    settings.update(changes)
    return settings


@dataclass
class Case:
    name: str
    kind: str  # menu, factory, setup or smtp
    model: int
    settings: dict = field(default_factory=dict)
    language: int = 2
    tv_mode: int = 0
    clock: tuple = CLOCK
    addend: int = None  # None: the writer's default for the kind
    texts: dict = field(default_factory=dict)  # option texts inspect must show
    shown: dict = field(default_factory=dict)  # values inspect shows as stored, not as typed

    def file_bytes(self):
        if self.kind == "menu":
            return ref.menu_record(self.model, self.settings, self.clock, self.language,
                                   self.tv_mode)
        if self.kind == "factory":
            return ref.fixed_factory_record()
        if self.kind == "setup":
            addend = ref.MMS_ADDEND if self.addend is None else self.addend
            return ref.setup_file(self.model, self.settings, self.language, self.tv_mode,
                                  addend)
        addend = ref.SMTP_ADDEND if self.addend is None else self.addend
        return ref.smtp_file(self.model, self.settings, self.language, addend)

    def addend_options(self):
        own = self.addend is not None
        mms_addend = self.addend if own and self.kind == "setup" else ref.MMS_ADDEND
        smtp_addend = self.addend if own and self.kind == "smtp" else ref.SMTP_ADDEND
        return ["--mms-addend", str(mms_addend), "--smtp-addend", str(smtp_addend)]


CASES = [
    # Camera menu: every editor class.
    Case("generic_ka1_opening", "menu", 1, camera(1), language=3,
         texts=dict(imageSize="5MP", videoSize="640x480")),
    Case("generic_kc2_sizes_by_position", "menu", 5,
         camera(5, imageSize=0, videoSize=2, cameraMode=2, pictureNumber=2,
                videoLengthSeconds=60, intervalUnit=0, intervalValue=30, senseLevel=3),
         texts=dict(imageSize="12MP", videoSize="320x240", cameraMode="Camera+Video",
                    intervalUnit="Sec", senseLevel="Off")),
    Case("generic_kg2hd_serial_timelapse_pal", "menu", 17,
         camera(17, imageSize=1, videoSize=0, sidePir=0, timeStamp=1, serialSwitch=1,
                serialCharacters="Z09A", timeLapseSwitch=0, timeLapseHours=23,
                timeLapseMinutes=59, timeLapseSeconds=1, intervalUnit=0, intervalValue=0,
                videoLengthSeconds=1),
         tv_mode=1, clock=(2031, 12, 31, 23, 59, 59),
         texts=dict(imageSize="12MP", videoSize="1920x1080", sidePir="Off",
                    timeStamp="Off", timeLapseSwitch="On")),
    Case("kb_kh2_beep_sd_timer2", "menu", 10,
         camera(10, beepSound=0, sdCycle=1, sidePir=0, timer2Switch=1, timer2StartHour=6,
                timer2StartMinute=15, timer2StopHour=18, timer2StopMinute=45,
                timer1Switch=1, timer1StartHour=5, timer1StartMinute=1, timer1StopHour=7,
                timer1StopMinute=2, imageSize=2, videoSize=0),
         texts=dict(imageSize="2MP", videoSize="1440x1080", beepSound="Off", sdCycle="On",
                    timer2Switch="On")),
    Case("kd_kd2_side_pir_fixed", "menu", 6,
         camera(6, videoSize=1, timer2Switch=1, timer2StartHour=22, timer2StopHour=4,
                pictureNumber=1),
         texts=dict(videoSize="640x480", pictureNumber="02 Photo")),
    Case("kf_kf2_beep_off", "menu", 8,
         camera(8, beepSound=0, sdCycle=1, timer2Switch=1, timer2StopMinute=30,
                videoSize=2, senseLevel=1, intervalUnit=0, intervalValue=60),
         texts=dict(videoSize="640x480", beepSound="Off", sdCycle="On", senseLevel="High")),
    Case("kj_kj3_coordinates_chinese", "menu", 11,
         camera(11, recycle=1, longitudeDirection=1, longitudeDegrees=179,
                longitudeMinutes=59, longitudeSeconds=58, latitudeDirection=1,
                latitudeDegrees=90, latitudeMinutes=0, latitudeSeconds=0, imageSize=0,
                videoSize=3, sidePir=0),
         language=1,
         texts=dict(imageSize="5MP", videoSize="320x240", recycle="On")),
    Case("kl_short_password_date_format", "menu", 14,
         camera(14, wirelessSwitch=0, wirelessPassword="12", dateFormat=2, imageSize=0,
                videoSize=1),
         language=15,
         texts=dict(imageSize="3MP", videoSize="320x240", dateFormat="DDMMYY",
                    wirelessSwitch="Off"),
         shown=dict(wirelessPassword="1200")),
    Case("kb_kb2_fixed_factory", "factory", 4),
    Case("kd_kg2_fixed_factory", "factory", 9),
    Case("kf_kf2_fixed_factory", "factory", 8),
    Case("kj_kj4_fixed_factory", "factory", 12),
    Case("kl_fixed_factory", "factory", 14),

    # MMS: both editor variants, both phone formats.
    Case("mms_generic_ka2_qvga_domestic", "setup", 3,
         mms(sendPosition=2, picturesPerDay=37, phone1="01701234567",
             phone2="ranger@example.org", email="camera@example.org", smsRemoteHour=24),
         texts=dict(sendPosition="QVGA", phoneFormat="Domestic ", smsRemoteHour="24")),
    Case("mms_generic_kc2_sms_international", "setup", 5,
         mms(sendPosition=2, phoneFormat=ref.INTERNATIONAL, phone1="+4917012345",
             phone2="+4915112345", smsRemoteHour=7, connectionType=1),
         tv_mode=1,
         texts=dict(sendPosition="SMS", phoneFormat="International", connectionType="CSD",
                    smsRemoteHour="7")),
    Case("mms_kb_kf2_international_csd", "setup", 8,
         mms(sendPosition=1, phoneFormat=ref.INTERNATIONAL, picturesPerDay=99,
             phone1="+491701234567890", phone2="+4915112345678",
             phone3="ranger@example.org", email="camera@example.org",
             url="http://mms.example.net/servlets/mms?profile=a&x=12",  # 50, the most
             connectionType=1, smsRemoteHour=0, account="", password=""),
         language=4, tv_mode=255,
         texts=dict(sendPosition="VGA", connectionType="CSD", smsRemoteHour="0")),
    Case("mms_kb_kb1_sms_domestic", "setup", 2,
         mms(sendPosition=2, phone1="017012345678"),
         texts=dict(sendPosition="SMS", phoneFormat="Domestic ")),  # the English text ends in a blank

    # SMTP: both editor classes.
    Case("smtp_ka_kd2", "smtp", 6,
         smtp(maxImagesPerDay=5, gprsAccount="web", gprsPassword="gprspw"),
         texts=dict(smsRemoteControl="Off")),
    Case("smtp_ka_kg2_own_addend", "smtp", 9,
         smtp(smsRemoteControl=24, phoneNumber="12345", senderEmail="a.b@c"),
         addend=0x1234,
         texts=dict(smsRemoteControl="24")),
    Case("smtp_kb_kh2_sms_long_addresses", "smtp", 10,
         smtp(maxImagesPerDay=99, smtpStatus=2, smsRemoteControl=0,
              phoneNumber="+4917012345",
              senderEmail="trail.camera.north@forest-ranger.example",
              recipientEmail="station.keeper.south@forest-ranger.examp"),  # 40 each, the KB most
         language=15,
         texts=dict(smtpStatus="SMS", smsRemoteControl="0")),
    # The user part ends at the first at sign.
    Case("smtp_ka_ka2_two_at_signs", "smtp", 3,
         smtp(senderEmail="cam@north@example.org", maxImagesPerDay=37)),
    Case("smtp_kb_kj2_status_off", "smtp", 13,
         smtp(smtpStatus=0, maxImagesPerDay=10, phoneNumber=""),
         texts=dict(smtpStatus="Off")),
]

# Files of one class read as a model of another class. The bytes themselves give them away.
FOREIGN_CASES = [
    # (case, model to read as, why the bytes cannot come from that model)
    ("kl_short_password_date_format", 11,
     "KJ keeps Recycle (0 or 1) in byte 36; KL keeps a password digit there"),
    ("generic_ka1_opening", 6, "KD writes 0 in byte 51; generic repeats Side PIR On there"),
    ("kb_kh2_beep_sd_timer2", 1,
     "generic leaves bytes 36 and 37 zero; KB keeps the Timer2 stop time there"),
    ("mms_kb_kb1_sms_domestic", 5, "model 5 writes SMS as code 3, never code 2"),
    ("smtp_kb_kh2_sms_long_addresses", 3, "KA writes 1 in byte 6; KB writes the status 2"),
    ("kb_kb2_fixed_factory", 13,
     "the generic class writes no fixed factory record; 0xFF is no Camera Mode"),
]

# One flipped byte per kind: a byte the CRC or check value covers.
DAMAGE_CASES = [
    ("generic_kg2hd_serial_timelapse_pal", 4),    # video length
    ("kl_short_password_date_format", 48),        # date format, last byte under the CRC
    ("mms_generic_ka2_qvga_domestic", 5 * 60 + 3),  # a digit of phone1, no addend
    ("mms_kb_kf2_international_csd", 60 + 10),   # the MMS centre address
    ("smtp_kb_kh2_sms_long_addresses", 6 * 60 + 1),  # the sender address
    ("smtp_ka_kd2", 718),                       # the CR of the check record
]

# Cases where the program and this writer disagree and the program looks wrong; they are
# run and reported, but do not fail the test. name -> reason
KNOWN_DIFFERENCES = {}


# --- known records: the writer itself against values worked out by hand -----------------

def check_writer():
    failures = []
    opening = ref.menu_record(1, camera(1), CLOCK, language=3, tv_mode=0)
    expected = bytes.fromhex(
        "00 00 00 00 09 00 01 00 00 01 01 00 00 00 04 05 07 0A 14 1E" + " 00" * 9 + " 03"
        + " 00" * 21 + " 01" + " 00" * 4 + " 9B B8 0D 0A")
    if opening != expected:
        failures.append("model 1 opening record: " + opening.hex(" "))
    factory = bytes.fromhex("FF FF FF FF" + " 00" * 52 + " 90 88 0D 0A")
    if ref.fixed_factory_record() != factory:
        failures.append("fixed factory record: " + ref.fixed_factory_record().hex(" "))
    for plain, stored in ((0x00, 0xFF), (0x41, 0xEB), (0x30, 0xFC), (0x2B, 0x4D), (0xFF, 0x00)):
        if ref.scramble_byte(plain) != stored or ref.scramble_byte(stored) != plain:
            failures.append(f"scramble 0x{plain:02X}")
    if ref.crc16(b"123456789") != 0x31C3:
        failures.append("CRC-16/XMODEM check value")
    for seconds, unit, stored in ((30, 0, 158), (30, 1, 30), (0, 0, 128)):
        record = ref.menu_record(1, camera(1, intervalUnit=unit, intervalValue=seconds), CLOCK)
        if record[6] != stored:
            failures.append(f"interval {seconds} unit {unit}: {record[6]}")
    sample = ref.setup_file(3, mms(phone1="12345678901"))
    international = ref.setup_file(3, mms(phone1="12345678901", phoneFormat=1))
    plain_check = ref.crc16(sample[:660])
    carried = int.from_bytes(international[716:718], "little")
    if (int.from_bytes(sample[716:718], "little") != plain_check
            or carried != (ref.crc16(international[:660]) + ref.MMS_ADDEND) & 0xFFFF):
        failures.append("setup.dat check values")
    return failures


# --- running quorvel-cli -----------------------------------------------------------------

def run(cli, *args):
    return subprocess.run([cli, *args], capture_output=True, text=True)


def first_difference(a, b):
    for i, (x, y) in enumerate(zip(a, b)):
        if x != y:
            return i
    return min(len(a), len(b))


def shown_value(entry):
    return entry["code"] if isinstance(entry, dict) and "code" in entry else entry


def expected_values(case):
    if case.kind == "menu":
        unstored = camera_unstored(case.model)
        values = {k: v for k, v in case.settings.items() if k not in unstored}
    else:
        values = dict(case.settings)
    values.update(case.shown)
    return values


def check_inspect(cli, case, path):
    """Problems seen in inspect's verdict and values, as a list of texts."""
    result = run(cli, "inspect", path, "--model", str(case.model), "--show-secrets", "--json",
                 *case.addend_options())
    try:
        report = json.loads(result.stdout)["files"][0]
    except (ValueError, KeyError, IndexError):
        report = None
    if result.returncode != 0:
        said = report.get("problems") if report else result.stdout.strip()
        return [f"inspect exit {result.returncode}: {said} {result.stderr.strip()}"]
    if report is None:
        return [f"inspect printed no report: {result.stdout.strip()}"]
    problems = []
    if not report.get("sound"):
        problems.append(f"inspect calls it unsound: {report.get('problems')}")
    if case.kind == "factory":
        if report.get("factoryRecord") is not True:
            problems.append("inspect does not recognise the factory record")
        return problems
    if report.get("languageByte") != case.language:
        problems.append(f"language byte shown {report.get('languageByte')}, "
                        f"written {case.language}")
    if case.kind in ("menu", "setup") and report.get("tvModeByte") != case.tv_mode:
        problems.append(f"TV mode byte shown {report.get('tvModeByte')}, "
                        f"written {case.tv_mode}")
    if case.kind == "menu":
        year, month, day, hour, minute, second = case.clock
        clock = f"{year:04}-{month:02}-{day:02} {hour:02}:{minute:02}:{second:02}"
        if report.get("clock") != clock:
            problems.append(f"clock shown {report.get('clock')}, written {clock}")
    settings = report.get("settings", {})
    for name, value in expected_values(case).items():
        if name not in settings:
            problems.append(f"{name} not shown")
        elif shown_value(settings[name]) != value:
            problems.append(f"{name} shown {settings[name]!r}, written {value!r}")
    for name, text in case.texts.items():
        entry = settings.get(name)
        if not isinstance(entry, dict) or entry.get("text") != text:
            problems.append(f"{name} shown as {entry!r}, expected the text {text!r}")
    return problems


def check_round_trip(cli, case, folder, written):
    toml = os.path.join(folder, "profile.toml")
    result = run(cli, "export", os.path.join(folder, "in"), "--model", str(case.model),
                 "--show-secrets", "-o", toml, *case.addend_options())
    if result.returncode != 0:
        return [f"export exit {result.returncode}: {result.stderr.strip()}"]
    out = os.path.join(folder, "out")
    os.makedirs(out)
    result = run(cli, "generate", toml, "--out", out, *case.addend_options())
    if result.returncode != 0:
        return [f"generate exit {result.returncode}: {result.stderr.strip()}"]
    again_path = os.path.join(out, FILE_NAMES[case.kind])
    if not os.path.exists(again_path):
        return [f"generate wrote no {FILE_NAMES[case.kind]}"]
    with open(again_path, "rb") as f:
        again = f.read()
    if again == written:
        return []
    at = first_difference(written, again)
    return [f"generate wrote other bytes: first difference at offset {at}: "
            f"written 0x{written[at]:02X}, generated "
            + (f"0x{again[at]:02X}" if at < len(again) else "nothing")
            + f" (lengths {len(written)} and {len(again)})"]


def write_case(case, folder):
    data = case.file_bytes()
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, FILE_NAMES[case.kind])
    with open(path, "wb") as f:
        f.write(data)
    return path, data


def check_refusal(cli, case, model, data, scratch, label):
    folder = os.path.join(scratch, label)
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, FILE_NAMES[case.kind])
    with open(path, "wb") as f:
        f.write(data)
    result = run(cli, "inspect", path, "--model", str(model), *case.addend_options())
    if result.returncode != 1:
        return [f"inspect exit {result.returncode} (1 expected): {result.stdout.strip()}"]
    return []


def main():
    cli = sys.argv[1] if len(sys.argv) > 1 else os.environ.get("QUORVEL_CLI")
    if not cli:
        print("usage: round_trip_test.py PATH-OF-quorvel-cli (or set QUORVEL_CLI)")
        return 2
    cases = {case.name: case for case in CASES}
    assert len(cases) == len(CASES), "case names must be unique"

    failures, known = [], []

    def record(name, problems):
        if not problems:
            print(f"ok    {name}")
        elif name.split(" ")[0] in KNOWN_DIFFERENCES:
            known.append(name)
            print(f"KNOWN {name}: {'; '.join(problems)}")
        else:
            failures.append(name)
            print(f"FAIL  {name}: {'; '.join(problems)}")

    record("reference writer", check_writer())
    with tempfile.TemporaryDirectory(prefix="quorvel-independent-") as scratch:
        for case in CASES:
            folder = os.path.join(scratch, case.name)
            path, data = write_case(case, os.path.join(folder, "in"))
            record(f"{case.name} inspect", check_inspect(cli, case, path))
            record(f"{case.name} round trip", check_round_trip(cli, case, folder, data))
        for name, model, why in FOREIGN_CASES:
            case = cases[name]
            problems = check_refusal(cli, case, model, case.file_bytes(), scratch,
                                     f"foreign-{name}-{model}")
            record(f"{name} read as model {model} refused ({why})", problems)
        for name, offset in DAMAGE_CASES:
            case = cases[name]
            damaged = bytearray(case.file_bytes())
            damaged[offset] ^= 0xFF
            problems = check_refusal(cli, case, case.model, bytes(damaged), scratch,
                                     f"damaged-{name}-{offset}")
            record(f"{name} with byte {offset} flipped refused", problems)

    for name in KNOWN_DIFFERENCES:
        if not any(k.startswith(name + " ") for k in known):
            print(f"note  {name} is listed as a known difference but agrees now")
    print(f"{len(failures)} failed, {len(known)} known differences")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
