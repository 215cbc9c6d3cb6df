/*
 * Builds the object nodes of List, Dictionary and enum values, and reads such nodes back into
 * plain vectors. A list or dictionary is built in three stages: a layout gives the capacity or
 * bucket count and the version, a shape gives the class metadata, and the last overload joins both
 * with the items. FrameworkBuilder's caches are filled on first use, so later shapes from the same
 * builder link to the same metadata, empty arrays and comparers. Values are matched to members by
 * position when building, but looked up by member name when reading.
 */
#include "platform/nrbf/NrbfCollections.h"

#include "platform/nrbf/NrbfError.h"

#include <algorithm>
#include <array>
#include <limits>

namespace Fernix::Platform::Nrbf {

namespace {

// The prefix runs up to the "[[" that opens the type arguments, so any element type matches, while
// a nested class such as List`1+Enumerator does not.
constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1[[";
constexpr std::string_view kDictionaryPrefix = "System.Collections.Generic.Dictionary`2[[";

// .NET Framework's HashHelpers: the bucket counts a growing Dictionary goes through.
constexpr std::array<std::int32_t, 72> kPrimes = {
    3,       7,       11,      17,      23,      29,     37,      47,      59,      71,      89,
    107,     131,     163,     197,     239,     293,    353,     431,     521,     631,     761,
    919,     1103,    1327,    1597,    1931,    2333,   2801,    3371,    4049,    4861,    5839,
    7013,    8419,    10103,   12143,   14591,   17519,  21023,   25229,   30293,   36353,   43627,
    52361,   62851,   75431,   90523,   108631,  130363, 156437,  187751,  225307,  270371,  324449,
    389357,  467237,  560689,  672827,  807403,  968897, 1162687, 1395263, 1674319, 2009191, 2411033,
    2893249, 3471899, 4166287, 4999559, 5999471, 7199369};
constexpr std::int64_t kMaxPrimeArrayLength = 0x7FEFFFFD;
constexpr std::int64_t kHashPrime = 101;

// Trial division by odd numbers up to the square root. The 64-bit type keeps divisor * divisor
// from overflowing for candidates in the int32 range.
bool IsPrime(std::int64_t candidate) {
    if (candidate % 2 == 0) return candidate == 2;
    for (std::int64_t divisor = 3; divisor * divisor <= candidate; divisor += 2)
        if (candidate % divisor == 0) return false;
    return true;
}

// Returns the first table entry not below min, which relies on the table being in ascending order:
// 6 gives 7, 14 gives 17.
std::int64_t GetPrime(std::int64_t min) {
    for (std::int32_t prime : kPrimes)
        if (prime >= min) return prime;
    // Past the table's end, min | 1 starts the search on an odd number and the step of 2 stays on
    // odd ones. Primes that are one more than a multiple of kHashPrime are skipped too.
    for (std::int64_t candidate = min | 1; candidate < std::numeric_limits<std::int32_t>::max();
         candidate += 2)
        if (IsPrime(candidate) && (candidate - 1) % kHashPrime != 0) return candidate;
    return min;
}

// Doubles and rounds up to a prime: 3 becomes 6, then 7; 7 becomes 14, then 17. The doubling is
// done in 64 bits, so it can exceed the int32 range before it is compared with the cap.
std::int64_t ExpandPrime(std::int64_t oldSize) {
    const std::int64_t newSize = 2 * oldSize;
    if (newSize > kMaxPrimeArrayLength && kMaxPrimeArrayLength > oldSize) return kMaxPrimeArrayLength;
    return GetPrime(newSize);
}

// Counts are stored as Int32 members, so a larger count is refused here instead of being cut by
// the cast.
std::int32_t CountOf(std::size_t count, const char* what) {
    if (count > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw Error(std::string(what) + " of more than 2^31 - 1 items");
    return static_cast<std::int32_t>(count);
}

// The capacity must not be below the item count, since resize would then drop items; List checks
// this before calling.
std::vector<Value> Padded(const TypeInfo& element, std::vector<Value> items, std::size_t capacity) {
    const bool primitive = element.binaryType == BinaryType::Primitive;
    items.resize(capacity, primitive ? Value(DefaultPrimitive(element.primitive)) : Value());
    return items;
}

void RequireClass(const ClassNode& node, std::string_view prefix, const char* what) {
    if (!node.Name().starts_with(prefix))
        throw Error("expected a " + std::string(what) + ", found class " + node.Name());
}

} // namespace

// Five adds give capacity 8 (0, 4, 8) and version 5. Above 2^30 items the doubling reaches 2^31,
// which the clamp brings back to the largest int32, still enough for the size.
ListLayout ListLayout::AfterAdds(std::size_t count) {
    const std::int32_t size = CountOf(count, "a list");
    std::int64_t capacity = size == 0 ? 0 : 4;
    while (capacity < size)
        capacity *= 2;
    return {
        static_cast<std::int32_t>(std::min<std::int64_t>(capacity, std::numeric_limits<std::int32_t>::max())),
        size};
}

// Growth happens only once the count exceeds the buckets: 3 adds keep 3 buckets, the 4th moves to
// 7, and 8 adds end with 17 buckets and version 8.
DictionaryLayout DictionaryLayout::AfterAdds(std::size_t count) {
    const std::int32_t size = CountOf(count, "a dictionary");
    if (size == 0) return {};
    std::int64_t buckets = GetPrime(0);
    while (size > buckets)
        buckets = ExpandPrime(buckets);
    return {size, static_cast<std::int32_t>(buckets)};
}

ClrType ListType(const ClrType& element) {
    return ClrType::SystemClass(GenericName("System.Collections.Generic.List`1", {element}));
}

ClrType DictionaryType(const ClrType& key, const ClrType& value) {
    return ClrType::SystemClass(GenericName("System.Collections.Generic.Dictionary`2", {key, value}));
}

// The key holds the member count because a dictionary class has two forms under one name, with
// three and with four members. The key omits the library and member types, so a hit is compared in
// full. On a mismatch the caller gets its own new metadata and the first entry stays cached.
ClassInfoPtr FrameworkBuilder::SharedInfo(ClassInfo info) {
    ClassInfoPtr& shared = m_infos[info.name + '\n' + std::to_string(info.members.size())];
    if (shared && *shared == info) return shared;
    auto made = std::make_shared<const ClassInfo>(std::move(info));
    if (!shared) shared = made;
    return made;
}

// Keyed by the qualified name, so element types with equal full names from different libraries get
// separate arrays.
NodePtr FrameworkBuilder::EmptyArray(const ClrType& element) {
    NodePtr& array = m_emptyArrays[element.QualifiedName()];
    if (!array) array = std::make_shared<ArrayNode>(element.slot, std::vector<Value>{});
    return array;
}

NodePtr FrameworkBuilder::Comparer(const ClrType& key) {
    NodePtr& comparer = m_comparers[key.QualifiedName()];
    if (!comparer) {
        ClassInfo info{GenericName("System.Collections.Generic.GenericEqualityComparer`1", {key}), {}, {}};
        comparer = std::make_shared<ClassNode>(SharedInfo(std::move(info)), std::vector<Value>{});
    }
    return comparer;
}

// The ClrType overloads work out the shape again on each call, building names and looking up
// caches. For many lists of one type, call ListOf once and pass the shape.
std::shared_ptr<ClassNode> FrameworkBuilder::List(const ClrType& element, std::vector<Value> items) {
    return List(ListOf(element), std::move(items));
}

std::shared_ptr<ClassNode> FrameworkBuilder::List(const ClrType& element, std::vector<Value> items,
                                                  ListLayout layout) {
    return List(ListOf(element), std::move(items), layout);
}

// The member order here must match the order of the values that List puts into the node: _items,
// _size, _version.
ListShape FrameworkBuilder::ListOf(const ClrType& element) {
    ClassInfo info{ListType(element).fullName,
                   {},
                   {{"_items", element.ArraySlot()},
                    {"_size", TypeInfo::Primitive(PrimitiveType::Int32)},
                    {"_version", TypeInfo::Primitive(PrimitiveType::Int32)}}};
    return {element.slot, SharedInfo(std::move(info)), EmptyArray(element)};
}

std::shared_ptr<ClassNode> FrameworkBuilder::List(const ListShape& shape, std::vector<Value> items) {
    // The layout is taken in its own statement because items is moved in the next one; within a
    // single call the move could come before size() is read.
    const ListLayout layout = ListLayout::AfterAdds(items.size());
    return List(shape, std::move(items), layout);
}

std::shared_ptr<ClassNode> FrameworkBuilder::List(const ListShape& shape, std::vector<Value> items,
                                                  ListLayout layout) {
    // The size is read before items is moved into the array below. It is never negative, so the
    // check that follows also rejects a negative capacity.
    const std::int32_t size = CountOf(items.size(), "a list");
    if (layout.capacity < size)
        throw Error("list capacity " + std::to_string(layout.capacity) + " is below its " +
                    std::to_string(size) + " items");
    // Capacity 0 implies no items here, so the shared empty array can stand in. Otherwise five
    // items with capacity 8 become an array of eight slots, while _size stays 5.
    const NodePtr array =
        layout.capacity == 0
            ? shape.emptyArray
            : std::make_shared<ArrayNode>(shape.element, Padded(shape.element, std::move(items),
                                                                static_cast<std::size_t>(layout.capacity)));
    return std::make_shared<ClassNode>(shape.info, std::vector<Value>{array, size, layout.version});
}

std::shared_ptr<ClassNode> FrameworkBuilder::Dictionary(const ClrType& key, const ClrType& value,
                                                        std::vector<DictionaryEntry> entries) {
    return Dictionary(DictionaryOf(key, value), std::move(entries));
}

std::shared_ptr<ClassNode> FrameworkBuilder::Dictionary(const ClrType& key, const ClrType& value,
                                                        std::vector<DictionaryEntry> entries,
                                                        DictionaryLayout layout) {
    return Dictionary(DictionaryOf(key, value), std::move(entries), layout);
}

// Version, Comparer, HashSize and the optional KeyValuePairs must keep this order, as Dictionary
// fills its values by position.
DictionaryShape FrameworkBuilder::DictionaryOf(const ClrType& key, const ClrType& value) {
    NodePtr comparer = Comparer(key);
    ClassInfo info{DictionaryType(key, value).fullName,
                   {},
                   {{"Version", TypeInfo::Primitive(PrimitiveType::Int32)},
                    {"Comparer", TypeInfo::SystemClass(static_cast<const ClassNode&>(*comparer).Name())},
                    {"HashSize", TypeInfo::Primitive(PrimitiveType::Int32)}}};
    const std::string pairName = GenericName("System.Collections.Generic.KeyValuePair`2", {key, value});
    ClassInfoPtr pair = SharedInfo({pairName, {}, {{"key", key.slot}, {"value", value.slot}}});
    // Passed as a copy, because the same info then gains KeyValuePairs and becomes the four-member
    // form.
    ClassInfoPtr withoutPairs = SharedInfo(info);
    info.members.push_back({"KeyValuePairs", TypeInfo::SystemClass(pairName + "[]")});
    return {std::move(comparer), std::move(withoutPairs), SharedInfo(std::move(info)), std::move(pair),
            TypeInfo::SystemClass(pairName)};
}

std::shared_ptr<ClassNode> FrameworkBuilder::Dictionary(const DictionaryShape& shape,
                                                        std::vector<DictionaryEntry> entries) {
    const DictionaryLayout layout = DictionaryLayout::AfterAdds(entries.size());
    return Dictionary(shape, std::move(entries), layout);
}

std::shared_ptr<ClassNode> FrameworkBuilder::Dictionary(const DictionaryShape& shape,
                                                        std::vector<DictionaryEntry> entries,
                                                        DictionaryLayout layout) {
    // These three values fit withoutPairs as they are; withPairs needs the pair array appended as
    // a fourth. A dictionary with buckets but no entries takes the second form, with an empty
    // array.
    std::vector<Value> values{layout.version, shape.comparer, layout.hashSize};
    // .NET leaves the pairs out while the dictionary has no buckets.
    if (layout.hashSize == 0 && entries.empty())
        return std::make_shared<ClassNode>(shape.withoutPairs, std::move(values));
    std::vector<Value> pairs;
    pairs.reserve(entries.size());
    // Entries keep the order they were given in. The final true marks each pair as a value type,
    // since KeyValuePair is a struct.
    for (DictionaryEntry& entry : entries)
        pairs.emplace_back(std::make_shared<ClassNode>(
            shape.pair, std::vector<Value>{std::move(entry.key), std::move(entry.value)}, true));
    values.emplace_back(std::make_shared<ArrayNode>(shape.pairType, std::move(pairs)));
    return std::make_shared<ClassNode>(shape.withPairs, std::move(values));
}

// The type of value__ follows the alternative held by the value, so an int32 gives an Int32
// member. It is read before the value is moved. The library is kept, because an enum need not
// belong to the system library.
std::shared_ptr<ClassNode> FrameworkBuilder::Enum(const ClrType& enumType, PrimitiveValue value) {
    ClassInfo info{enumType.fullName, enumType.library, {{"value__", TypeInfo::Primitive(TypeOf(value))}}};
    return std::make_shared<ClassNode>(SharedInfo(std::move(info)), std::vector<Value>{std::move(value)},
                                       true);
}

std::vector<Value> ListItems(const ClassNode& list) {
    RequireClass(list, kListPrefix, "List`1");
    const std::int32_t size = list.Get<std::int32_t>("_size");
    const std::span<const Value> items = list.GetArray("_items").Items();
    // _items may have spare slots, so _size 5 with 8 slots is valid and returns five values, while
    // _size 9 or -1 throws. Without this check the range below could run past the array.
    if (size < 0 || static_cast<std::size_t>(size) > items.size())
        throw Error(list.Name() + ": _size " + std::to_string(size) + " does not fit the " +
                    std::to_string(items.size()) + " slots of _items");
    return {items.begin(), items.begin() + size};
}

std::vector<DictionaryEntry> DictionaryEntries(const ClassNode& dictionary) {
    RequireClass(dictionary, kDictionaryPrefix, "Dictionary`2");
    // This must come before KeyValuePairs is fetched: the form without buckets lacks that member,
    // and GetArray would throw.
    if (dictionary.Get<std::int32_t>("HashSize") == 0) return {};
    std::vector<DictionaryEntry> entries;
    for (const Value& item : dictionary.GetArray("KeyValuePairs").Items()) {
        const ClassNode* pair = item.TryClass();
        if (!pair)
            throw Error(dictionary.Name() + ": KeyValuePairs holds " + item.Describe() + ", not a pair");
        entries.push_back({pair->Member("key"), pair->Member("value")});
        // Only null keys are refused; duplicate keys are returned as stored.
        if (entries.back().key.IsNull()) throw Error(dictionary.Name() + " holds a null key");
    }
    return entries;
}

} // namespace Fernix::Platform::Nrbf
