#!/usr/bin/env python3
"""Compares a binary save file with the same store in the JSON form: every key, each record's class
and module, every member's name, .NET type and value must match what the JSON form holds.

    compare_store.py SAVE.bin SAVE.json
"""

import datetime
import json
import re
import struct
import sys

import nrbfdump

MODULES = {
    "IDataStruct": "Fernix.Player",
    "Fernix.UserSettings": "Fernix.Player",
    "Fernix.Timekeeping.TimeManagerData": "Fernix.Player",
    "Fernix.Core.GameplayModules.GameplayScoreModule+HighScoreEntry": "Fernix.Player",
    "Fernix.Core.GameplayStageModule+DataHolder": "Fernix.Player",
    "Fernix.GameSettings.ApplicationData+BoolHolder": "Fernix.Player",
    "Fernix.Currency.CurrencyData": "Fernix.Runtime.Currency",
    "Fernix.Unlockables.UnlockablesManagerData": "Fernix.Player.Unlockables",
    "Fernix.ProgressiveUnlocking.ProgressiveUnlockingData": "Fernix.Player.ProgressiveUnlocking",
    "Fernix.StageProgressionComponent.StageProgressionComponentData": "Fernix.StageProgression.Player",
    "Fernix.PlayerInteraction.PlayerInteractionData": "Fernix.Player.PlayerInteraction",
    "Fernix.Services.UserData": "Fernix.Player.Services",
    "Fernix.Ads.AdsManagerData": "Fernix.Runtime.Advertisements",
    "Fernix.Localization.LocalizationData": "Fernix.Runtime.Localization",
}
OURS = ", Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"
MSCORLIB = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089"
LANGUAGE = "Class:Fernix.Platform.SystemLanguage (Fernix.Platform" + OURS + ")"
ISO = re.compile(r"(\d{4})-(\d\d)-(\d\d)T(\d\d):(\d\d):(\d\d)\.(\d{7})(Z|[+-]\d\d:\d\d)?$")


def date_time(text):
    """The JSON form's ISO text as ticks and kind; None when the text is no date-time."""
    match = ISO.match(text) if isinstance(text, str) else None
    if not match:
        return None
    year, month, day, hour, minute, second, fraction, zone = match.groups()
    days = (datetime.date(int(year), int(month), int(day)) - datetime.date(1, 1, 1)).days
    seconds = ((days * 24 + int(hour)) * 60 + int(minute)) * 60 + int(second)
    kind = "Unspecified" if zone is None else "Utc" if zone == "Z" else "Local"
    return {"ticks": seconds * 10**7 + int(fraction), "kind": kind}


def item_matches(expected, actual):
    return actual == (date_time(expected) or expected)


def member_matches(expected, member):
    declared, value = member["type"], member["value"]
    if isinstance(expected, bool):
        return declared == "Primitive:Boolean" and value is expected
    if isinstance(expected, int) and declared == LANGUAGE:
        return value["members"] == {"value__": {"type": "Primitive:Int32", "value": expected}}
    if isinstance(expected, int):
        return declared == "Primitive:Int32" and value == expected
    if isinstance(expected, float):
        return declared == "Primitive:Single" and value == struct.unpack("<f", struct.pack("<f", expected))[0]
    if date_time(expected):
        return declared == "Primitive:DateTime" and value == date_time(expected)
    if isinstance(expected, str):
        return declared == "String" and value == expected
    if isinstance(expected, list):
        return (declared.startswith("SystemClass:System.Collections.Generic.List`1[[System.")
                and len(value["list"]) == len(expected) and all(map(item_matches, expected, value["list"])))
    return (declared.startswith("SystemClass:System.Collections.Generic.Dictionary`2[[System.String, %s],[System."
                                % MSCORLIB) and value["map"] == expected)


def main(arguments):
    if len(arguments) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    with open(arguments[0], "rb") as file:
        decoder = nrbfdump.Decoder(file.read())
    decoded = decoder.resolve(nrbfdump.Ref(decoder.run()))["map"]
    with open(arguments[1]) as file:
        store = json.load(file)
    problems = []
    if sorted(decoded) != sorted(store):
        problems.append("keys: %s against %s" % (sorted(decoded), sorted(store)))
    fields = 0
    for key in sorted(set(decoded) & set(store)):
        record, expected = decoded[key], dict(store[key])
        class_name = expected.pop("$type")
        if record["class"] != class_name or record["library"] != MODULES.get(class_name, "?") + OURS:
            problems.append("%s: class %s of %s" % (key, record["class"], record["library"]))
        if sorted(record["members"]) != sorted(expected):
            problems.append("%s: members %s" % (key, sorted(record["members"])))
        for name in sorted(set(record["members"]) & set(expected)):
            fields += 1
            if not member_matches(expected[name], record["members"][name]):
                problems.append("%s.%s: %s against %r" % (key, name, record["members"][name], expected[name]))
    print("%d records, %d fields compared, %d problems" % (len(decoded), fields, len(problems)))
    print("\n".join(problems))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
