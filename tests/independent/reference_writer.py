"""A second, independent writer of menu.dat, setup.dat and smtp.dat.

It shares no code with the program: the byte layouts below are written out as tables, so a
wrong offset or code in the program shows up as a difference against this writer. Settings
are plain dicts keyed by the field names the program uses (cameraMode, phone1, smtpPort ...);
choices are list positions, as the files store them.
"""

RECORD_SIZE = 60
SCRAMBLED_BYTES = 50  # bytes 0..49 of each messaging record are scrambled
CRLF = b"\r\n"

# The check-value addends the program ships with (quorvel-cli --mms-addend / --smtp-addend).
MMS_ADDEND = 0x3A5C
SMTP_ADDEND = 0x5C3A


# --- CRC-16/XMODEM ------------------------------------------------------------------------

def _crc_table():
    table = []
    for i in range(256):
        reg = i << 8
        for _ in range(8):
            reg = ((reg << 1) ^ 0x1021) if reg & 0x8000 else (reg << 1)
        table.append(reg & 0xFFFF)
    return table


CRC_TABLE = _crc_table()


def crc16(data):
    reg = 0
    for b in data:
        reg = ((reg << 8) ^ CRC_TABLE[((reg >> 8) ^ b) & 0xFF]) & 0xFFFF
    return reg


def _finish_line(record):
    record[58:60] = CRLF
    return record


# --- menu.dat ----------------------------------------------------------------------------

CAMERA_CLASS = {
    1: "generic", 3: "generic", 5: "generic", 13: "generic", 15: "generic", 16: "generic",
    17: "generic",
    2: "KB", 4: "KB", 7: "KB", 10: "KB",
    6: "KD", 9: "KD",
    8: "KF",
    11: "KJ", 12: "KJ",
    14: "KL",
}

# Bytes 0..30 sit at the same place in every class. Names are settings fields or the derived
# values of menu_values().
MENU_COMMON = {
    0: "cameraMode", 1: "imageSize", 2: "videoSize", 3: "pictureNumber",
    4: "videoLengthByte", 5: "timeStamp", 6: "intervalByte", 7: "senseLevel",
    8: "timer1Switch", 9: "sidePirByte", 10: "timeLapseSwitch", 11: "timeLapseHours",
    12: "timeLapseMinutes", 13: "timeLapseSeconds",
    14: "clockYearByte", 15: "clockMonth", 16: "clockDay", 17: "clockHour",
    18: "clockMinute", 19: "clockSecond",
    20: "timer1StartHour", 21: "timer1StartMinute", 22: "timer1StopHour",
    23: "timer1StopMinute", 24: "serialSwitch",
    25: "serial1", 26: "serial2", 27: "serial3", 28: "serial4",
    29: "languageByte", 30: "tvModeByte",
}

_TIMER2_AT_31 = {
    31: "timer2Switch", 32: "timer2StartHour", 33: "timer2StartMinute",
    34: "timer2StopHour", 35: "timer2StopMinute",
}

MENU_CLASS_BYTES = {
    "generic": {**_TIMER2_AT_31, 51: "sidePirByte"},
    "KD": dict(_TIMER2_AT_31),
    "KJ": {
        **_TIMER2_AT_31, 36: "recycle",
        40: "longitudeDirection", 41: "longitudeDegrees", 42: "longitudeMinutes",
        43: "longitudeSeconds",
        44: "latitudeDirection", 45: "latitudeDegrees", 46: "latitudeMinutes",
        47: "latitudeSeconds",
        51: "sidePirByte",
    },
    "KL": {
        **_TIMER2_AT_31, 36: "wirelessDigit1", 37: "wirelessDigit2", 38: "wirelessDigit3",
        39: "wirelessDigit4", 40: "wirelessSwitch", 48: "dateFormat",
    },
    "KB": {
        31: "beepSound", 32: "sdCycle", 33: "timer2Switch", 34: "timer2StartHour",
        35: "timer2StartMinute", 36: "timer2StopHour", 37: "timer2StopMinute",
    },
}
MENU_CLASS_BYTES["KF"] = MENU_CLASS_BYTES["KB"]

# Side PIR as stored: the setting where the class has one, a constant where it has none.
SIDE_PIR_CONSTANT = {"KD": 1, "KF": 0, "KL": 0}

MENU_CRC_END = 50  # the camera checks bytes 0..49 only

FIXED_FACTORY_CLASSES = {"KB", "KD", "KF", "KJ", "KL"}


def clamp_year(year):
    return min(max(year, 2010), 2031)


def serial_code(char):
    """'0'..'9' are 0..9, 'A'..'Z' are 10..35."""
    return int(char, 36)


def _wireless_digits(password):
    """The first four characters as digit values; a missing or non-digit character is 0."""
    padded = password[:4].ljust(4, " ")
    return [int(char) if char in "0123456789" else 0 for char in padded]


def menu_values(camera_class, settings, clock, language, tv_mode):
    values = dict(settings)
    year, month, day, hour, minute, second = clock
    values.update(
        videoLengthByte=settings["videoLengthSeconds"] - 1,
        intervalByte=settings["intervalValue"] + (128 if settings["intervalUnit"] == 0 else 0),
        sidePirByte=SIDE_PIR_CONSTANT.get(camera_class, settings.get("sidePir")),
        clockYearByte=clamp_year(year) - 2010, clockMonth=month, clockDay=day,
        clockHour=hour, clockMinute=minute, clockSecond=second,
        languageByte=language, tvModeByte=tv_mode,
    )
    for i, char in enumerate(settings["serialCharacters"], start=1):
        values[f"serial{i}"] = serial_code(char)
    if camera_class == "KL":
        for i, digit in enumerate(_wireless_digits(settings["wirelessPassword"]), start=1):
            values[f"wirelessDigit{i}"] = digit
    return values


def menu_record(model, settings, clock, language=2, tv_mode=0):
    """The 60 bytes of menu.dat that the model's editor writes for these settings."""
    camera_class = CAMERA_CLASS[model]
    values = menu_values(camera_class, settings, clock, language, tv_mode)
    record = bytearray(RECORD_SIZE)
    for offset, name in {**MENU_COMMON, **MENU_CLASS_BYTES[camera_class]}.items():
        record[offset] = values[name] & 0xFF
    record[56:58] = crc16(record[:MENU_CRC_END]).to_bytes(2, "little")
    return bytes(_finish_line(record))


def fixed_factory_record():
    record = bytearray(RECORD_SIZE)
    record[0:4] = b"\xff" * 4
    record[56:58] = crc16(record[:MENU_CRC_END]).to_bytes(2, "little")
    return bytes(_finish_line(record))


# --- the scrambled record container of setup.dat and smtp.dat ----------------------------

def scramble_byte(b):
    b ^= 0xFF
    return ((b << 4) | (b >> 4)) & 0xFF


def scramble(record):
    out = bytearray(record)
    out[:SCRAMBLED_BYTES] = bytes(scramble_byte(b) for b in record[:SCRAMBLED_BYTES])
    return bytes(out)


def text_record(text):
    """Narrow text from byte 0, zero-terminated; byte 57 the length in UTF-16 units."""
    record = bytearray(RECORD_SIZE)
    narrow = text.encode("ascii")
    if len(narrow) + 1 <= RECORD_SIZE:
        record[:len(narrow)] = narrow
    record[57] = len(text.encode("utf-16-le")) // 2
    return bytes(_finish_line(record))


def scrambled_file(plain_records, addend):
    """Eleven plain records in, the 720 bytes of the final file out. addend None: none."""
    assert len(plain_records) == 11
    body = b"".join(scramble(r) for r in plain_records)
    check = crc16(body)
    if addend is not None:
        check = (check + addend) & 0xFFFF
    check_record = bytearray(RECORD_SIZE)
    check_record[56:58] = check.to_bytes(2, "little")
    return body + bytes(_finish_line(check_record))


# --- setup.dat ---------------------------------------------------------------------------

MMS_VARIANT = {model: "KB" for model in (2, 4, 7, 8, 10, 13, 15, 16, 17)}
MMS_VARIANT.update({model: "generic" for model in (1, 3, 5, 6, 9)})

# Byte 0 of the settings record by list position of MMS Send.
MMS_SEND_CODES = {
    **{model: (0, 1, 2) for model in MMS_VARIANT if MMS_VARIANT[model] == "KB"},
    5: (0, 1, 3), 6: (0, 1, 3),
    1: (0, 1, 2, 3), 3: (0, 1, 2, 3), 9: (0, 1, 2, 3),
}

MANUAL, AUTO = 1, 0
DOMESTIC, INTERNATIONAL = 0, 1

MMS_TEXT_ORDER = ("url", "apn", "gateway", "port", "phone1", "email", "account", "password",
                  "phone2", "phone3")


def mms_settings_record(model, settings, language, tv_mode):
    if settings["mode"] != MANUAL:
        raise ValueError("only Manual mode: the carrier presets are not modelled here")
    position = settings["sendPosition"]
    record = bytearray(RECORD_SIZE)
    record[0:11] = bytes((
        MMS_SEND_CODES[model][position], position + 1, settings["connectionType"],
        settings["picturesPerDay"] // 10, settings["picturesPerDay"] % 10,
        language, tv_mode & 0xFF, settings["phoneFormat"],
        0x80, 0, settings["smsRemoteHour"],
    ))
    record[55] = 0  # Manual
    return bytes(_finish_line(record))


def setup_file(model, settings, language=2, tv_mode=0, addend=MMS_ADDEND):
    records = [mms_settings_record(model, settings, language, tv_mode)]
    records += [text_record(settings[name]) for name in MMS_TEXT_ORDER]
    international = settings["phoneFormat"] == INTERNATIONAL
    return scrambled_file(records, addend if international else None)


# --- smtp.dat ----------------------------------------------------------------------------

SMTP_CLASS = {model: "KB" for model in (4, 7, 8, 10, 13, 15, 16, 17)}
SMTP_CLASS.update({model: "KA" for model in (3, 5, 6, 9)})

# Bytes 6, 7 and 8 of the settings record: a field name or a constant.
SMTP_STATUS_BYTES = {
    "KA": (1, 1, "smsRemoteControl"),
    "KB": ("smtpStatus", "smsRemoteControl", 1),
}

SMTP_TEXT_ORDER = ("apn", "gprsAccount", "gprsPassword", "smtpServer", "smtpPort",
                   "senderEmail", "senderPassword", "phoneNumber", None, "recipientEmail")


def smtp_settings_record(smtp_class, settings, language):
    if settings["mode"] != MANUAL:
        raise ValueError("only Manual mode: the carrier presets are not modelled here")
    record = bytearray(RECORD_SIZE)
    record[1] = 0  # operator position: Manual has one entry
    record[2] = 0x80
    record[3] = settings["maxImagesPerDay"] // 10
    record[4] = settings["maxImagesPerDay"] % 10
    record[5] = language
    for offset, source in zip((6, 7, 8), SMTP_STATUS_BYTES[smtp_class]):
        record[offset] = settings[source] if isinstance(source, str) else source
    record[55] = 0  # Manual
    return bytes(_finish_line(record))


def sender_user_record(sender):
    """The narrow bytes of the sender address before its first '@', and their count."""
    user = sender.encode("ascii").split(b"@", 1)[0]
    record = bytearray(RECORD_SIZE)
    record[:len(user)] = user
    record[57] = len(user)
    return bytes(_finish_line(record))


def smtp_file(model, settings, language=2, addend=SMTP_ADDEND):
    smtp_class = SMTP_CLASS[model]
    records = [smtp_settings_record(smtp_class, settings, language)]
    for name in SMTP_TEXT_ORDER:
        if name is None:
            records.append(sender_user_record(settings["senderEmail"]))
        else:
            records.append(text_record(settings[name]))
    return scrambled_file(records, addend)
