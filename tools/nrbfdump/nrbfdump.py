#!/usr/bin/env python3
"""Decodes an [MS-NRBF] stream (the .NET binary object formatter's format) on its own, from the
record layout the format document gives, to check what our writer produces.

    nrbfdump.py FILE           one line per record, in stream order
    nrbfdump.py --store FILE   the stream read as a save store: JSON of key -> record, each record
                               with its class, library and members (name, declared type, value)

Python 3 standard library only.
"""

import json
import struct
import sys

RECORD_NAMES = {
    0: "SerializedStreamHeader", 1: "ClassWithId", 2: "SystemClassWithMembers", 3: "ClassWithMembers",
    4: "SystemClassWithMembersAndTypes", 5: "ClassWithMembersAndTypes", 6: "BinaryObjectString",
    7: "BinaryArray", 8: "MemberPrimitiveTyped", 9: "MemberReference", 10: "ObjectNull", 11: "MessageEnd",
    12: "BinaryLibrary", 13: "ObjectNullMultiple256", 14: "ObjectNullMultiple", 15: "ArraySinglePrimitive",
    16: "ArraySingleObject", 17: "ArraySingleString",
}
PRIMITIVE_NAMES = {
    1: "Boolean", 2: "Byte", 3: "Char", 5: "Decimal", 6: "Double", 7: "Int16", 8: "Int32", 9: "Int64",
    10: "SByte", 11: "Single", 12: "TimeSpan", 13: "DateTime", 14: "UInt16", 15: "UInt32", 16: "UInt64",
}
FIXED_PRIMITIVES = {
    "Boolean": "?", "Byte": "B", "Double": "d", "Int16": "h", "Int32": "i", "Int64": "q", "SByte": "b",
    "Single": "f", "TimeSpan": "q", "UInt16": "H", "UInt32": "I", "UInt64": "Q",
}
BINARY_TYPES = ["Primitive", "String", "Object", "SystemClass", "Class", "ObjectArray", "StringArray",
                "PrimitiveArray"]
ARRAY_SHAPES = ["Single", "Jagged", "Rectangular", "SingleOffset", "JaggedOffset", "RectangularOffset"]
DATETIME_KINDS = ["Unspecified", "Utc", "Local", "Local"]


class Null:
    """A run of nulls where values stand."""

    def __init__(self, count):
        self.count = count


class Ref:
    def __init__(self, id):
        self.id = id


class Decoder:
    def __init__(self, data):
        self.data = data
        self.at = 0
        self.libraries = {}
        self.objects = {}
        self.metadata = {}  # object id -> (class name, library, member names, member types)
        self.lines = []

    # -- primitives of the wire ------------------------------------------------------------------
    def take(self, count):
        if self.at + count > len(self.data):
            raise ValueError("stream ends at byte %d, %d bytes needed" % (self.at, count))
        chunk = self.data[self.at:self.at + count]
        self.at += count
        return chunk

    def unpack(self, code):
        return struct.unpack("<" + code, self.take(struct.calcsize("<" + code)))[0]

    def int32(self):
        return self.unpack("i")

    def byte(self):
        return self.unpack("B")

    def string(self):
        length, shift = 0, 0
        for _ in range(5):
            part = self.byte()
            length |= (part & 0x7F) << shift
            shift += 7
            if not part & 0x80:
                break
        else:
            raise ValueError("string length at byte %d takes more than 5 bytes" % self.at)
        return self.take(length).decode("utf-8")

    def primitive(self, kind):
        if kind in FIXED_PRIMITIVES:
            return self.unpack(FIXED_PRIMITIVES[kind])
        if kind == "Decimal":
            return {"decimal": self.string()}
        if kind == "DateTime":
            raw = self.unpack("Q")
            return {"ticks": raw & ((1 << 62) - 1), "kind": DATETIME_KINDS[raw >> 62]}
        if kind == "Char":
            first = self.data[self.at]
            size = 1 if first < 0x80 else 2 if first < 0xE0 else 3 if first < 0xF0 else 4
            return self.take(size).decode("utf-8")
        raise ValueError("unknown primitive type %r" % kind)

    def primitive_type(self):
        code = self.byte()
        if code not in PRIMITIVE_NAMES:
            raise ValueError("invalid primitive type %d at byte %d" % (code, self.at - 1))
        return PRIMITIVE_NAMES[code]

    def additional_info(self, binary_type):
        if binary_type in ("Primitive", "PrimitiveArray"):
            return binary_type + ":" + self.primitive_type()
        if binary_type == "SystemClass":
            return "SystemClass:" + self.string()
        if binary_type == "Class":
            name = self.string()
            library = self.libraries[self.int32()]
            return "Class:%s (%s)" % (name, library)
        return binary_type

    # -- records -----------------------------------------------------------------------------------
    def run(self):
        if self.byte() != 0:
            raise ValueError("no SerializedStreamHeader")
        root, header, major, minor = (self.int32() for _ in range(4))
        self.lines.append("SerializedStreamHeader root=%d header=%d version=%d.%d" % (root, header, major, minor))
        while True:
            record = self.next_record()
            if record == 11:
                self.lines.append("MessageEnd at byte %d" % (self.at - 1))
                return root
            self.object_record(record)

    def next_record(self):
        while True:
            start = self.at
            record = self.byte()
            if record != 12:
                if record not in RECORD_NAMES:
                    raise ValueError("unknown record type %d at byte %d" % (record, start))
                return record
            library_id = self.int32()
            self.libraries[library_id] = self.string()
            self.lines.append("BinaryLibrary id=%d %r" % (library_id, self.libraries[library_id]))

    def object_record(self, record):
        if record in (1, 2, 3, 4, 5):
            return self.class_record(record)
        if record == 6:
            object_id = self.int32()
            self.objects[object_id] = self.string()
            self.lines.append("BinaryObjectString id=%d %r" % (object_id, self.objects[object_id]))
            return object_id
        if record in (7, 15, 16, 17):
            return self.array_record(record)
        raise ValueError("%s where an object record was expected" % RECORD_NAMES[record])

    def class_record(self, record):
        object_id = self.int32()
        if record == 1:
            name, library, names, types = self.metadata[self.int32()]
        else:
            name = self.string()
            names = [self.string() for _ in range(self.int32())]
            types = ["Object"] * len(names)
            if record in (4, 5):
                binary_types = [BINARY_TYPES[self.byte()] for _ in names]
                types = [self.additional_info(binary_type) for binary_type in binary_types]
            library = self.libraries[self.int32()] if record in (3, 5) else None
            self.metadata[object_id] = (name, library, names, types)
        self.lines.append("%s id=%d class=%r library=%r members=%s" % (
            RECORD_NAMES[record], object_id, name, library, ", ".join("%s:%s" % m for m in zip(names, types))))
        instance = {"class": name, "library": library, "members": {}}
        self.objects[object_id] = instance
        for member, member_type in zip(names, types):
            instance["members"][member] = {"type": member_type, "value": self.value(member_type, False)}
        return object_id

    def array_record(self, record):
        object_id = self.int32()
        if record == 7:
            shape = ARRAY_SHAPES[self.byte()]
            rank = self.int32()
            lengths = [self.int32() for _ in range(rank)]
            if shape.endswith("Offset"):
                [self.int32() for _ in range(rank)]
            element = self.additional_info(BINARY_TYPES[self.byte()])
        else:
            shape, lengths = "Single", [self.int32()]
            element = {15: None, 16: "Object", 17: "String"}[record]
            if element is None:
                element = "Primitive:" + self.primitive_type()
        count = 1
        for length in lengths:
            count *= length
        self.lines.append("%s id=%d shape=%s lengths=%s element=%s" % (
            RECORD_NAMES[record], object_id, shape, lengths, element))
        items = []
        while len(items) < count:
            item = self.value(element, True)
            items.extend([None] * item.count if isinstance(item, Null) else [item])
        self.objects[object_id] = {"array": element, "items": items}
        return object_id

    def value(self, declared, in_array):
        if declared.startswith("Primitive:"):
            return self.primitive(declared.split(":", 1)[1])
        record = self.next_record()
        if record == 8:
            return self.primitive(self.primitive_type())
        if record == 9:
            return Ref(self.int32())
        if record == 10:
            return None
        if record in (13, 14):
            if not in_array:
                raise ValueError("a run of nulls stands for a class member")
            return Null(self.byte() if record == 13 else self.int32())
        object_id = self.object_record(record)
        return Ref(object_id)

    # -- the graph as a store ----------------------------------------------------------------------
    def resolve(self, value, depth=0):
        if depth > 64:
            raise ValueError("objects nest more than 64 deep")
        if isinstance(value, Ref):
            value = self.objects[value.id]
        if isinstance(value, dict) and "class" in value:
            return self.resolve_class(value, depth)
        if isinstance(value, dict) and "array" in value:
            return [self.resolve(item, depth + 1) for item in value["items"]]
        return value

    def resolve_class(self, instance, depth):
        members = instance["members"]
        if instance["class"].startswith("System.Collections.Generic.List`1"):
            items = self.resolve(members["_items"]["value"], depth + 1)
            return {"list": items[:members["_size"]["value"]]}
        if instance["class"].startswith("System.Collections.Generic.Dictionary`2"):
            pairs = self.resolve(members["KeyValuePairs"]["value"], depth + 1) if "KeyValuePairs" in members else []
            return {"map": {pair["members"]["key"]["value"]: pair["members"]["value"]["value"] for pair in pairs}}
        return {"class": instance["class"], "library": instance["library"],
                "members": {name: {"type": member["type"], "value": self.resolve(member["value"], depth + 1)}
                            for name, member in members.items()}}


def main(arguments):
    store = arguments[:1] == ["--store"]
    paths = arguments[1:] if store else arguments
    if len(paths) != 1:
        print(__doc__, file=sys.stderr)
        return 2
    with open(paths[0], "rb") as file:
        decoder = Decoder(file.read())
    root = decoder.run()
    if not store:
        print("\n".join(decoder.lines))
        return 0
    print(json.dumps(decoder.resolve(Ref(root))["map"], indent=1, ensure_ascii=False, sort_keys=True))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
