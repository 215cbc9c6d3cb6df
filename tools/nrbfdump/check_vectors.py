#!/usr/bin/env python3
"""Checks nrbfdump's decoder against the streams .NET wrote in tests/data/nrbf: for every object, the
class, library, member names, member types and values must be what the third-party decode beside
each stream (.json) shows, and the stream must end where it says.

    check_vectors.py [FOLDER]      FOLDER defaults to tests/data/nrbf of this repository
"""

import json
import os
import re
import sys

import nrbfdump


def peer_type(text, libraries):
    match = re.match(r"Class:(.*)@(-?\d+)$", text)
    return "Class:%s (%s)" % (match.group(1), libraries[match.group(2)]) if match else text


def peer_value(value):
    if isinstance(value, dict) and "$datetime" in value:
        return {"ticks": value["$datetime"]["ticks"], "kind": value["$datetime"]["kind"]}
    if isinstance(value, dict) and "$decimal" in value:
        return {"decimal": value["$decimal"]}
    if isinstance(value, dict) and "$timespan" in value:
        return value["$timespan"]
    return value


def same_value(decoder, ours, theirs):
    theirs = peer_value(theirs)
    if isinstance(ours, nrbfdump.Ref):
        target = decoder.objects[ours.id]
        # The peer writes a string where it first appears and a reference after.
        return theirs == {"$ref": ours.id} or (isinstance(target, str) and theirs == target)
    if isinstance(ours, float):
        return isinstance(theirs, float) and abs(ours - theirs) <= 1e-6 * max(1.0, abs(theirs))
    return ours == theirs


def same_object(decoder, ours, theirs, libraries):
    if theirs["kind"] == "string":
        return ours == theirs["value"]
    if theirs["kind"] == "class":
        members = ours["members"]
        return (ours["class"] == theirs["class"] and ours["library"] == theirs["library"]
                and list(members) == theirs["member_names"]
                and [m["type"] for m in members.values()] == [peer_type(t, libraries) for t in theirs["member_types"]]
                and all(same_value(decoder, members[n]["value"], theirs["members"][n]) for n in members))
    return (ours["array"] == peer_type(theirs["element_type"], libraries) and len(ours["items"]) == len(theirs["items"])
            and all(same_value(decoder, a, b) for a, b in zip(ours["items"], theirs["items"])))


def main(arguments):
    folder = arguments[0] if arguments else os.path.join(os.path.dirname(__file__), "..", "..", "tests", "data", "nrbf")
    compared, mismatches = 0, 0
    for name in sorted(f[:-4] for f in os.listdir(folder) if f.endswith(".bin")):
        with open(os.path.join(folder, name + ".json")) as file:
            peer = json.load(file)
        with open(os.path.join(folder, name + ".bin"), "rb") as file:
            decoder = nrbfdump.Decoder(file.read())
        if decoder.run() != peer["root_id"] or decoder.at != peer["end_offset"]:
            print("%s: root or end differs" % name)
            mismatches += 1
        if {str(k): v for k, v in decoder.libraries.items()} != peer["libraries"]:
            print("%s: libraries differ" % name)
            mismatches += 1
        for object_id, theirs in peer["objects"].items():
            compared += 1
            if not same_object(decoder, decoder.objects[int(object_id)], theirs, peer["libraries"]):
                print("%s: object %s differs" % (name, object_id))
                mismatches += 1
    print("%d objects compared, %d mismatches" % (compared, mismatches))
    return 1 if mismatches else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
