#include "Judge.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <limits>
#include <set>
#include <utility>
#include <vector>

using nlohmann::json;
using nlohmann::ordered_json;

// The page's script is the judge a learner meets; this one must agree with
// it on every picture, so its comparisons keep the script's: values
// compared strictly (a number is never equal to a string), a missing
// member read as null, truthiness where the script tests one.
namespace {

// The picture's null, for what a picture leaves out.
const json& nothing()
{
    static const json none;
    return none;
}

const json& member(const json& object, const char* name)
{
    if (!object.is_object())
        return nothing();
    auto found = object.find(name);
    return found == object.end() ? nothing() : *found;
}

bool truthy(const json& value)
{
    if (value.is_boolean())
        return value.get<bool>();
    if (value.is_number())
        return value.get<double>() != 0;
    if (value.is_string())
        return !value.get_ref<const std::string&>().empty();
    return !value.is_null();
}

bool strictlyEqual(const json& a, const json& b)
{
    if (a.is_number() && b.is_number())
        return a.get<double>() == b.get<double>();
    if (a.is_null() || a.is_string() || a.is_boolean())
        return a == b;
    return false;  // distinct objects are never equal in the script
}

// A number as the script writes it.
std::string numberText(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";
    // Whole numbers as far as a double counts them exactly.
    if (value == std::floor(value) && std::fabs(value) < 9007199254740992.0)
        return json(static_cast<long long>(value)).dump();
    return json(value).dump();
}

// String(value).
std::string text(const json& value)
{
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_number_integer())
        return value.dump();
    if (value.is_number())
        return numberText(value.get<double>());
    if (value.is_object())
        return "[object Object]";
    if (value.is_array()) {
        std::string joined;
        for (std::size_t at = 0; at < value.size(); ++at)
            joined += (at > 0 ? "," : "") + (value[at].is_null() ? std::string() : text(value[at]));
        return joined;
    }
    return value.dump();
}

// An item's value, `item.value ?? null`, as a field holds it.
std::string valueText(const json& value)
{
    return value.is_null() ? std::string() : text(value);
}

// The script's white space at the start of text (UTF-8): its length, or 0.
std::size_t blankAt(const std::string& text, std::size_t at)
{
    static const char* const blanks[] = {"\u00a0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004",
                                         "\u2005", "\u2006", "\u2007", "\u2008", "\u2009", "\u200a", "\u2028",
                                         "\u2029", "\u202f", "\u205f", "\u3000", "\ufeff"};
    const char c = text[at];
    if (c == ' ' || (c >= '\t' && c <= '\r'))
        return 1;
    for (const char* blank : blanks)
        if (text.compare(at, std::char_traits<char>::length(blank), blank) == 0)
            return std::char_traits<char>::length(blank);
    return 0;
}

// The same at the end of text, before end and after start.
std::size_t blankBefore(const std::string& text, std::size_t start, std::size_t end)
{
    for (std::size_t length = 1; length <= 3 && length <= end - start; ++length)
        if (blankAt(text, end - length) == length)
            return length;
    return 0;
}

// The text without the script's white space around it.
std::string trimmed(const std::string& written)
{
    std::size_t start = 0;
    std::size_t end = written.size();
    for (std::size_t blank = 0; start < end && (blank = blankAt(written, start)) > 0;)
        start += blank;
    for (std::size_t blank = 0; end > start && (blank = blankBefore(written, start, end)) > 0;)
        end -= blank;
    return written.substr(start, end - start);
}

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// The digits after a 0x, 0o or 0b, in their radix.
double radixNumber(const std::string& number, int radix)
{
    double value = 0;
    for (std::size_t at = 2; at < number.size(); ++at) {
        const char c = number[at];
        const char letter = static_cast<char>(c | 0x20);
        int digit = 99;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (letter >= 'a' && letter <= 'f')
            digit = letter - 'a' + 10;
        if (digit >= radix)
            return notANumber;
        value = value * radix + digit;
    }
    return value;
}

// The end of the digits from from on.
std::size_t digitsEnd(const std::string& number, std::size_t from)
{
    std::size_t to = from;
    while (to < number.size() && number[to] >= '0' && number[to] <= '9')
        ++to;
    return to;
}

// A decimal number, with a sign, a point and an exponent, whole or not at all.
double decimalNumber(const std::string& number)
{
    const std::size_t start = number[0] == '+' || number[0] == '-' ? 1 : 0;
    if (number.substr(start) == "Infinity")
        return number[0] == '-' ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    std::size_t after = digitsEnd(number, start);
    bool any = after > start;
    if (after < number.size() && number[after] == '.') {
        const std::size_t fraction = digitsEnd(number, after + 1);
        any = any || fraction > after + 1;
        after = fraction;
    }
    if (!any)
        return notANumber;
    if (after < number.size() && (number[after] | 0x20) == 'e') {
        std::size_t exponent = after + 1;
        if (exponent < number.size() && (number[exponent] == '+' || number[exponent] == '-'))
            ++exponent;
        after = digitsEnd(number, exponent);
        if (after == exponent)
            return notANumber;
    }
    return after == number.size() ? std::strtod(number.c_str(), nullptr) : notANumber;
}

// Number(text) for the forms a field may hold: decimal, with an exponent,
// hexadecimal, octal and binary, Infinity; white space around it.
double scriptNumber(const std::string& written)
{
    const std::string number = trimmed(written);
    if (number.empty())
        return 0;
    if (number.size() > 2 && number[0] == '0') {
        const char letter = static_cast<char>(number[1] | 0x20);
        const int radix = letter == 'x' ? 16 : letter == 'o' ? 8 : letter == 'b' ? 2 : 0;
        if (radix != 0)
            return radixNumber(number, radix);
    }
    return decimalNumber(number);
}

// A member compared or ordered as the script does (Number(value)).
double asNumber(const json& value)
{
    if (value.is_number())
        return value.get<double>();
    if (value.is_boolean())
        return value.get<bool>() ? 1 : 0;
    if (value.is_string())
        return scriptNumber(value.get<std::string>());
    if (value.is_null())
        return 0;
    return std::numeric_limits<double>::quiet_NaN();
}

// `value ?? 0` as a number.
double countOf(const json& part)
{
    return asNumber(member(part, "count"));
}

// A member that is a list, or an empty one.
const json& arrayMember(const json& object, const char* name)
{
    static const json none = json::array();
    const json& found = member(object, name);
    return found.is_array() ? found : none;
}

const json& partsArray(const json& description)
{
    return arrayMember(description, "parts");
}

bool isCells(const json& part)
{
    const json& shape = member(part, "shape");
    return shape == "cells" || shape == "table";
}

bool isLinked(const json& part)
{
    const json& shape = member(part, "shape");
    return shape == "chain" || shape == "ring";
}

// --- changes.js: an item with its absolute index and its identity

struct Item {
    double index = 0;
    std::string id;
    bool apart = false;
    const json* value = &nothing();  // the picture's, null for none
};

bool isWhole(const json& value)
{
    return value.is_number_integer() || (value.is_number_float() && std::isfinite(value.get<double>()) &&
                                         value.get<double>() == std::floor(value.get<double>()));
}

std::vector<Item> itemsOf(const json& part)
{
    std::vector<Item> items;
    const json& listed = arrayMember(part, "items");
    for (std::size_t order = 0; order < listed.size(); ++order) {
        const json& item = listed[order];
        Item each;
        const json& index = member(item, "index");
        each.index = isWhole(index) ? index.get<double>() : static_cast<double>(order);
        const json& id = member(item, "id");
        each.id = id.is_null() ? numberText(each.index) : text(id);
        each.apart = truthy(member(item, "apart"));
        each.value = &member(item, "value");
        items.push_back(std::move(each));
    }
    return items;
}

// Where a link or marker points, by the id of the item at its index: null,
// an id, or "#INDEX" for an index the picture does not show.
using Target = std::optional<std::string>;

Target targetOf(const std::vector<Item>& items, const json& at)
{
    if (at.is_null())
        return std::nullopt;
    if (at.is_number()) {
        // The last item of an index stands for it, as a map set in order.
        for (auto item = items.rbegin(); item != items.rend(); ++item)
            if (item->index == at.get<double>())
                return item->id;
    }
    return "#" + text(at);
}

bool unknown(const Target& target)
{
    return target.has_value() && !target->empty() && target->front() == '#';
}

const Item* lastWithId(const std::vector<Item>& items, const std::string& id)
{
    for (auto item = items.rbegin(); item != items.rend(); ++item)
        if (item->id == id)
            return &*item;
    return nullptr;
}

bool hasId(const std::vector<Item>& items, const std::string& id)
{
    return lastWithId(items, id) != nullptr;
}

// A marker as changes.js matches it, by its key: a local apart from the
// structure's own.
struct KeyedMarker {
    std::string key;
    bool local = false;
    Target at;
    const json* index = &nothing();
};

// A part as changes.js compares it: its items and its markers.
struct View {
    const json* part = nullptr;
    std::vector<Item> items;
    std::vector<KeyedMarker> markers;  // by key, in the order first set
    double low = 0;
    double high = -1;
    bool whole = false;

    const KeyedMarker* marker(const std::string& key) const
    {
        for (const KeyedMarker& each : markers)
            if (each.key == key)
                return &each;
        return nullptr;
    }

    // Whether the picture shows the place, so that an item's absence
    // from it means the item is not there.
    bool shows(double index) const { return whole || (index >= low && index <= high); }
};

View viewOf(const json& part)
{
    View view;
    view.part = &part;
    view.items = itemsOf(part);
    for (const json& marker : arrayMember(part, "markers")) {
        KeyedMarker each;
        each.local = truthy(member(marker, "local"));
        each.key = (each.local ? "local " : "") + text(member(marker, "name"));
        each.at = targetOf(view.items, member(marker, "at"));
        each.index = &member(marker, "at");
        auto same = std::find_if(view.markers.begin(), view.markers.end(),
                                 [&](const KeyedMarker& other) { return other.key == each.key; });
        if (same == view.markers.end())
            view.markers.push_back(std::move(each));
        else
            *same = std::move(each);
    }
    std::size_t inside = 0;
    for (const Item& item : view.items) {
        if (item.apart)
            continue;
        view.low = inside == 0 ? item.index : std::min(view.low, item.index);
        view.high = inside == 0 ? item.index : std::max(view.high, item.index);
        ++inside;
    }
    view.whole = static_cast<double>(inside) >= countOf(part);
    return view;
}

// A cell is its place; a node is known only by its id.
bool known(const View& view)
{
    const json& items = arrayMember(*view.part, "items");
    return isCells(*view.part) || std::all_of(items.begin(), items.end(),
                                              [](const json& item) { return item.is_object() && item.contains("id"); });
}

// An item added, removed or given another value.
bool itemChanged(const View& before, const View& after)
{
    const bool changedOrAdded = std::any_of(after.items.begin(), after.items.end(), [&](const Item& item) {
        const Item* old = lastWithId(before.items, item.id);
        if (old == nullptr)
            return item.apart || before.shows(item.index);
        return !strictlyEqual(*old->value, *item.value);
    });
    return changedOrAdded || std::any_of(before.items.begin(), before.items.end(), [&](const Item& old) {
               return !hasId(after.items, old.id) && (old.apart || after.shows(old.index));
           });
}

// One of the structure's own markers added, moved or removed.  A marker at
// the same place, drawn in one window and not in the other, stays where it was.
bool ownMarkerChanged(const View& before, const View& after)
{
    const bool movedOrAdded = std::any_of(after.markers.begin(), after.markers.end(), [&](const KeyedMarker& marker) {
        const KeyedMarker* old = before.marker(marker.key);
        if (marker.local)
            return false;
        return old == nullptr || (old->at != marker.at && !((unknown(old->at) || unknown(marker.at)) &&
                                                            strictlyEqual(*old->index, *marker.index)));
    });
    return movedOrAdded || std::any_of(before.markers.begin(), before.markers.end(), [&](const KeyedMarker& old) {
               return after.marker(old.key) == nullptr && !old.local;
           });
}

// Whether the part changed in what a learner predicts: changes.js's
// changes, those of links, facts and locals left out.
bool predictableChange(const View& before, const View& after)
{
    return known(before) && known(after) && (itemChanged(before, after) || ownMarkerChanged(before, after));
}

// Parts are matched by title, the nth of a title with the nth.
bool anyPredictableChange(const json& previous, const json& description)
{
    if (previous.is_null() || description.is_null())
        return false;
    const auto titled = [](const json& part) { return part.is_object() && member(part, "title").is_string(); };
    std::vector<std::pair<std::string, std::size_t>> seen;
    for (const json& part : partsArray(description)) {
        if (!titled(part))
            continue;
        const std::string title = member(part, "title").get<std::string>();
        auto count = std::find_if(seen.begin(), seen.end(), [&](const auto& each) { return each.first == title; });
        if (count == seen.end())
            count = seen.insert(seen.end(), {title, 0});
        std::size_t nth = count->second++;
        const json& old = partsArray(previous);
        auto match = std::find_if(old.begin(), old.end(), [&](const json& each) {
            return titled(each) && member(each, "title").get<std::string>() == title && nth-- == 0;
        });
        if (match != old.end() && predictableChange(viewOf(*match), viewOf(part)))
            return true;
    }
    return false;
}

// --- prediction.js: a prediction is a list of parts, each
// {"title", "values": [string or null], "markers": [{"name", "at"}]}, as
// the form holds it and the TEXT says it.

// The parts a learner predicts: those drawn from their start.
std::vector<const json*> predictableParts(const json& description)
{
    std::vector<const json*> parts;
    for (const json& part : partsArray(description)) {
        if (!member(part, "items").is_array() || !member(part, "markers").is_array())
            continue;
        const json& items = member(part, "items");
        const json& start = items.empty() ? nothing() : member(items[0], "index");
        if (start.is_null() || (start.is_number() && start.get<double>() == 0))
            parts.push_back(&part);
    }
    return parts;
}

// The last part of a title, as a map of them holds it.
const json* partTitled(const std::vector<const json*>& parts, const json& title)
{
    for (auto part = parts.rbegin(); part != parts.rend(); ++part)
        if (strictlyEqual(member(**part, "title"), title))
            return *part;
    return nullptr;
}

json valuesOf(const json& part)
{
    json values = json::array();
    for (const json& item : arrayMember(part, "items"))
        if (!truthy(member(item, "apart")))
            values.push_back(member(item, "value"));
    while (!values.empty() && values.back().is_null())
        values.erase(values.size() - 1);
    return values;
}

double shownItems(const json& part)
{
    const json& items = arrayMember(part, "items");
    return static_cast<double>(
        std::count_if(items.begin(), items.end(), [](const json& item) { return !truthy(member(item, "apart")); }));
}

// The structure's own markers, each {"name", "at"}.
json markersOf(const json& part)
{
    json markers = json::array();
    for (const json& marker : arrayMember(part, "markers"))
        if (!truthy(member(marker, "local")))
            markers.push_back({{"name", member(marker, "name")}, {"at", member(marker, "at")}});
    return markers;
}

// Where the marker of the name stands, null where there is none.
const json& placeOf(const json& markers, const json& name)
{
    auto found = std::find_if(markers.begin(), markers.end(),
                              [&](const json& marker) { return strictlyEqual(marker["name"], name); });
    return found == markers.end() ? nothing() : (*found)["at"];
}

// The number of places and markers the prediction has otherwise than the
// program's picture.
std::size_t differences(const json& prediction, const json& description)
{
    const std::vector<const json*> holds = predictableParts(description);
    std::size_t found = 0;
    for (const json& predicted : prediction) {
        const json* part = partTitled(holds, predicted["title"]);
        if (part == nullptr)
            continue;
        const json actual = valuesOf(*part);
        const json& said = predicted["values"];
        const std::size_t length = std::max(actual.size(), said.size());
        for (std::size_t at = 0; at < length; ++at)
            if (!strictlyEqual(at < said.size() ? said[at] : nothing(), at < actual.size() ? actual[at] : nothing()))
                ++found;
        const json markers = markersOf(*part);
        for (const json& marker : predicted["markers"])
            if (!strictlyEqual(placeOf(markers, marker["name"]), marker["at"]))
                ++found;
    }
    return found;
}

// The markers asked of a part: those it had, and those it has now from
// null; none past the drawn window, before or now.
json askedMarkers(const json& part, const json* old)
{
    json markers = old != nullptr ? markersOf(*old) : json::array();
    const auto listed = [](const json& list, const json& name) {
        return std::any_of(list.begin(), list.end(),
                           [&](const json& marker) { return strictlyEqual(marker["name"], name); });
    };
    for (const json& now : markersOf(part))
        if (!listed(markers, now["name"]))
            markers.push_back({{"name", now["name"]}, {"at", nullptr}});
    json beyond = json::array();
    for (const json* each : {&part, old}) {
        if (each == nullptr)
            continue;
        for (const json& marker : markersOf(*each))
            if (!marker["at"].is_null() && asNumber(marker["at"]) >= shownItems(*each))
                beyond.push_back(marker);
    }
    json asked = json::array();
    for (const json& marker : markers)
        if (!listed(beyond, marker["name"]))
            asked.push_back(marker);
    return asked;
}

// What is asked after an answer, the structure as it was, or nullopt where
// the answer left the structure as a learner predicts it.
std::optional<json> question(const json& previous, const json& description)
{
    const std::vector<const json*> parts = predictableParts(description);
    if (parts.empty())
        return std::nullopt;
    const std::vector<const json*> before = predictableParts(previous);
    json asked = json::array();
    for (const json* part : parts) {
        const json* old = partTitled(before, member(*part, "title"));
        asked.push_back({{"title", member(*part, "title")},
                         {"values", old != nullptr ? valuesOf(*old) : json::array()},
                         {"markers", askedMarkers(*part, old)}});
    }
    if (anyPredictableChange(previous, description) || differences(asked, description) > 0)
        return asked;
    return std::nullopt;
}

bool readableMarker(const json& marker)
{
    if (!marker.is_object() || !member(marker, "name").is_string() || !marker.contains("at"))
        return false;
    const json& at = marker["at"];
    return at.is_null() || at.is_number_unsigned() || (at.is_number_integer() && at.get<long long>() >= 0);
}

bool readablePart(const json& part)
{
    if (!part.is_object() || !member(part, "title").is_string() || !member(part, "values").is_array() ||
        !member(part, "markers").is_array())
        return false;
    const json& values = part["values"];
    const json& markers = part["markers"];
    return std::all_of(values.begin(), values.end(),
                       [](const json& value) { return value.is_string() || value.is_null(); }) &&
           std::all_of(markers.begin(), markers.end(), readableMarker);
}

// A prediction's TEXT, each part with its title, values and markers.
std::optional<json> readPrediction(const std::string& written)
{
    const json read = json::parse(written, nullptr, false);
    if (!read.is_array() || !std::all_of(read.begin(), read.end(), readablePart))
        return std::nullopt;
    return read;
}

// Whether the prediction answers the question asked: its parts and their
// markers, in the order the form lists them.  One that leaves a part or a
// marker out would otherwise be spared its differences.
bool answersQuestion(const json& prediction, const json& asked)
{
    if (prediction.size() != asked.size())
        return false;
    for (std::size_t part = 0; part < asked.size(); ++part) {
        const json& said = prediction[part]["markers"];
        const json& wanted = asked[part]["markers"];
        if (!strictlyEqual(prediction[part]["title"], asked[part]["title"]) || said.size() != wanted.size())
            return false;
        for (std::size_t marker = 0; marker < said.size(); ++marker)
            if (!strictlyEqual(said[marker]["name"], wanted[marker]["name"]))
                return false;
    }
    return true;
}

// --- stepExercise.js

struct Field {
    std::string name;
    std::string was;
    std::string is;
    bool marker = false;  // a marker's (named) field
    bool local = false;
    std::optional<std::string> from;  // a link's: the index of the item it leaves
    std::optional<double> cell;
};

// A part's items, links and markers by the ids of the items they reach.
struct Ids {
    std::vector<Item> items;
    std::vector<std::pair<std::string, Target>> links;    // "ID KIND", in the order first set
    std::vector<std::pair<const json*, Target>> markers;  // by name, in the order first set

    const Target* link(const std::string& key) const
    {
        for (const auto& each : links)
            if (each.first == key)
                return &each.second;
        return nullptr;
    }

    const Target* marker(const json& name) const
    {
        for (const auto& each : markers)
            if (strictlyEqual(*each.first, name))
                return &each.second;
        return nullptr;
    }
};

template <typename Key, typename Compare>
void setIn(std::vector<std::pair<Key, Target>>& map, Key key, Target target, Compare same)
{
    for (auto& each : map)
        if (same(each.first, key)) {
            each.second = std::move(target);
            return;
        }
    map.emplace_back(std::move(key), std::move(target));
}

Ids idsOf(const json& part)
{
    Ids ids;
    ids.items = itemsOf(part);
    for (const json& link : arrayMember(part, "links")) {
        const json& from = member(link, "from");
        if (!from.is_number())
            continue;
        auto owner = std::find_if(ids.items.rbegin(), ids.items.rend(),
                                  [&](const Item& item) { return item.index == from.get<double>(); });
        if (owner == ids.items.rend())
            continue;
        const json& kind = member(link, "kind");
        setIn(ids.links, owner->id + " " + (kind.is_null() ? "next" : text(kind)),
              targetOf(ids.items, member(link, "to")), std::equal_to<>());
    }
    for (const json& marker : arrayMember(part, "markers"))
        setIn(ids.markers, &member(marker, "name"), targetOf(ids.items, member(marker, "at")),
              [](const json* a, const json* b) { return strictlyEqual(*a, *b); });
    return ids;
}

// The fields one part of a step asks, added to those of the parts before
// it; false where the step cannot be asked on the picture drawn.
class PartAsked {
public:
    PartAsked(const json& old, const json& part, std::size_t number, std::vector<Field>& fields)
        : old(old), part(part), suffix(number == 0 ? "" : "@" + std::to_string(number)), was(idsOf(old)),
          now(idsOf(part)), fields(fields)
    {
    }

    bool ask()
    {
        // A node the step made is the program's to make.
        if (!std::all_of(now.items.begin(), now.items.end(),
                         [&](const Item& item) { return hasId(was.items, item.id); }))
            return false;
        if (!askMarkers())
            return false;
        if (isLinked(part))
            return askLinks() && askFreed();
        if (isCells(part))
            return askCells();
        return true;
    }

private:
    const json& old;
    const json& part;
    const std::string suffix;
    const Ids was;
    const Ids now;
    std::vector<Field>& fields;

    // An id the drawn picture does not show cannot be chosen on it.
    std::optional<std::string> place(const Target& id) const
    {
        if (!id)
            return std::string();
        const Item* item = lastWithId(was.items, *id);
        if (item == nullptr)
            return std::nullopt;
        return numberText(item->index);
    }

    bool add(const std::string& name, const std::string& from, const std::optional<std::string>& to, Field field)
    {
        if (!to)
            return false;
        field.name = name + suffix;
        field.was = from;
        field.is = *to;
        fields.push_back(std::move(field));
        return true;
    }

    bool askMarkers()
    {
        for (const auto& [named, id] : now.markers) {
            // Past the drawn window: nothing to ask of it.
            if (unknown(id))
                continue;
            const json* name = named;
            Field field;
            field.marker = truthy(*name);
            const json& markers = arrayMember(part, "markers");
            auto first = std::find_if(markers.begin(), markers.end(),
                                      [&](const json& marker) { return strictlyEqual(member(marker, "name"), *name); });
            field.local = first != markers.end() && member(*first, "local") == true;
            const Target* had = was.marker(*name);
            if (!add("marker:" + text(*name), had != nullptr ? place(*had).value_or("") : "", place(id), field))
                return false;
        }
        return true;
    }

    bool askLinks()
    {
        for (const Item& item : was.items)
            for (const char* kind : {"next", "back"})
                if (!askLink(item, kind))
                    return false;
        return true;
    }

    // Where the item's link of the kind points: nothing asked of a link
    // into the window's unknown, or one that stays outside what is drawn.
    bool askLink(const Item& item, const std::string& kind)
    {
        const std::string key = item.id + " " + kind;
        const Target* from = was.link(key);
        const Target* to = now.link(key);
        if ((from == nullptr && to == nullptr) || !hasId(now.items, item.id))
            return true;
        const Target had = from != nullptr ? *from : std::nullopt;
        const Target has = to != nullptr ? *to : std::nullopt;
        if (has && (unknown(has) || (had == has && !place(has))))
            return true;
        Field field;
        field.from = numberText(item.index);
        return add((kind == "next" ? "link:" : "back:") + numberText(item.index),
                   from != nullptr ? place(*from).value_or("") : "", place(has), field);
    }

    // A node gone from the window is freed where the structure shrank or
    // it stood apart; otherwise it left the window.
    bool askFreed()
    {
        std::vector<const Item*> freed;
        for (const Item& item : was.items)
            if (!hasId(now.items, item.id) && (item.apart || countOf(part) < countOf(old)))
                freed.push_back(&item);
        if (freed.size() > 1)
            return false;
        return add("free", "", freed.size() == 1 ? numberText(freed[0]->index) : "", Field());
    }

    bool askCells()
    {
        for (const Item& item : was.items) {
            const Item* then = lastWithId(now.items, item.id);
            if (then == nullptr)
                continue;
            Field field;
            field.cell = item.index;
            if (!add("cell:" + numberText(item.index), valueText(*item.value), valueText(*then->value), field))
                return false;
        }
        return true;
    }
};

// The question for the step from before to after: its fields, each with
// the value it holds in the picture drawn and the one the program's step
// gives it, or nullopt where nothing is to be asked.
std::optional<std::vector<Field>> stepAsked(const json& before, const json& after)
{
    std::vector<Field> fields;
    const json& parts = partsArray(after);
    const json& drawn = partsArray(before);
    for (std::size_t number = 0; number < parts.size(); ++number) {
        const json& part = parts[number];
        auto old = std::find_if(drawn.begin(), drawn.end(), [&](const json& each) {
            return strictlyEqual(member(each, "title"), member(part, "title"));
        });
        if (old == drawn.end() || !PartAsked(*old, part, number, fields).ask())
            return std::nullopt;
    }
    if (std::none_of(fields.begin(), fields.end(), [](const Field& field) { return field.was != field.is; }))
        return std::nullopt;
    return fields;
}

// `count ?? 0` where it is a number: a count of another kind equals none.
std::optional<double> numericCount(const json& part)
{
    const json& count = member(part, "count");
    if (count.is_null())
        return 0.0;
    if (count.is_number())
        return count.get<double>();
    return std::nullopt;
}

// One linked part of the picture drawn with the node the step made added,
// apart and unlinked at the index after the last, and the markers the step
// brings at null; made counts the nodes (two for more than one, or for a
// window of a long structure that slid on, letting items go as it took
// others).
json partWithNodeMade(const json& old, const json& part, int& made)
{
    const std::vector<Item> items = itemsOf(old);
    const std::vector<Item> now = itemsOf(part);
    std::vector<std::size_t> fresh;
    for (std::size_t order = 0; order < now.size(); ++order)
        if (!hasId(items, now[order].id))
            fresh.push_back(order);
    if (fresh.empty())
        return old;
    const Item& node = now[fresh.front()];
    const bool kept = std::all_of(items.begin(), items.end(), [&](const Item& item) { return hasId(now, item.id); });
    const std::optional<double> had = numericCount(old);
    const std::optional<double> has = numericCount(part);
    const bool grew = fresh.size() == 1 && (node.apart || (had && has && *has == *had + 1));
    made += kept && grew ? 1 : 2;
    // As Math.max: a count that is no number makes no index.
    double index = countOf(old);
    for (const Item& item : items)
        index = std::max(index, item.index + 1);
    json drawn = old;
    json added = arrayMember(part, "items")[fresh.front()];
    added["index"] = index;
    added["id"] = node.id;
    added["apart"] = true;
    drawn["items"] = arrayMember(old, "items");
    drawn["items"].push_back(std::move(added));
    json markers = arrayMember(old, "markers");
    for (const json& marker : arrayMember(part, "markers")) {
        const bool shown = std::any_of(markers.begin(), markers.end(), [&](const json& each) {
            return strictlyEqual(member(each, "name"), member(marker, "name"));
        });
        if (shown || !marker.is_object())
            continue;
        json brought = marker;
        brought["at"] = nullptr;
        markers.push_back(std::move(brought));
    }
    drawn["markers"] = std::move(markers);
    return drawn;
}

// Where a step makes one node, in a linked part, the picture its question
// stands on (see partWithNodeMade); nullopt where it makes none, or more.
std::optional<json> withNodeMade(const json& before, const json& after)
{
    int made = 0;
    json parts = json::array();
    const json& now = partsArray(after);
    for (const json& old : partsArray(before)) {
        auto part = std::find_if(now.begin(), now.end(), [&](const json& each) {
            return strictlyEqual(member(each, "title"), member(old, "title"));
        });
        parts.push_back(part == now.end() || !isLinked(*part) || !old.is_object() ? old
                                                                                  : partWithNodeMade(old, *part, made));
    }
    if (made != 1)
        return std::nullopt;
    json drawn = before;
    drawn["parts"] = std::move(parts);
    return drawn;
}

// The step's question as the page asks it: on the picture drawn, or, for
// a step that makes a node, on that picture with the node added.
std::optional<std::vector<Field>> stepQuestion(const json& before, const json& after)
{
    if (std::optional<std::vector<Field>> fields = stepAsked(before, after))
        return fields;
    const std::optional<json> made = withNodeMade(before, after);
    return made ? stepAsked(*made, after) : std::nullopt;
}

using Answer = std::vector<std::pair<std::string, std::string>>;

// A field as the learner left it.
std::string valueOf(const Field& field, const Answer& answer)
{
    for (const auto& [name, value] : answer)
        if (name == field.name)
            return value;
    return field.was;
}

bool startsWith(const std::string& text, const char* start)
{
    return text.rfind(start, 0) == 0;
}

// A wrong answer read for the mistakes learners are known to make, in the
// page's order: the fields the program's step changes, and those the
// learner changed.
class Mistakes {
public:
    Mistakes(const std::vector<Field>& fields, const Answer& answer, const json& shape)
        : fields(fields), answer(answer), ring(shape == "ring")
    {
        for (const Field& field : fields) {
            if (value(field) != field.was)
                changed.push_back(&field);
            if (value(field) != field.is)
                wrong.push_back(&field);
            if (field.cell)
                cells.push_back(&field);
        }
    }

    std::string named() const
    {
        std::string name = ofLinks();
        return name.empty() ? ofPlaces() : name;
    }

private:
    const std::vector<Field>& fields;
    const Answer& answer;
    const bool ring;
    std::vector<const Field*> changed;
    std::vector<const Field*> wrong;
    std::vector<const Field*> cells;

    std::string value(const Field& field) const { return valueOf(field, answer); }

    // What the learner's picture still reaches: links and the structure's
    // own markers, as the learner left them.
    bool reached(const std::string& index, const Field* except) const
    {
        return std::any_of(fields.begin(), fields.end(), [&](const Field& field) {
            return &field != except &&
                   (startsWith(field.name, "link:") || startsWith(field.name, "back:") ||
                    (field.marker && !field.local)) &&
                   value(field) == index;
        });
    }

    // The ring's first node: where its own "first" marker (or the like) points.
    std::string first() const
    {
        auto found = std::find_if(fields.begin(), fields.end(), [](const Field& field) {
            return field.marker && !field.local && startsWith(field.name, "marker:first");
        });
        return found == fields.end() ? "0" : found->is;
    }

    std::string ofLinks() const
    {
        auto free = std::find_if(fields.begin(), fields.end(), [](const Field& field) {
            return field.name.substr(0, field.name.find('@')) == "free";
        });
        if (free != fields.end()) {
            const std::string freed = value(*free);
            if (!freed.empty() && freed != free->is && reached(freed, nullptr))
                return "freed-while-linked";
            if (!free->is.empty() && freed.empty())
                return "never-freed";
        }
        // A link the program leaves alone, turned away from a node nothing
        // else reaches.
        if (std::any_of(changed.begin(), changed.end(), [&](const Field* field) {
                return field->from && field->is != value(*field) && field->is == field->was && !field->was.empty() &&
                       !reached(field->was, field);
            }))
            return "link-overwritten-first";
        // A ring has no null link.
        const std::string ringFirst = first();
        if (ring && std::any_of(wrong.begin(), wrong.end(), [&](const Field* field) {
                return field->from && (value(*field).empty() || field->is == ringFirst);
            }))
            return "ring-not-closed";
        return "";
    }

    std::optional<std::string> cellWas(double index) const
    {
        auto found =
            std::find_if(cells.begin(), cells.end(), [&](const Field* field) { return *field->cell == index; });
        return found == cells.end() ? std::nullopt : std::optional<std::string>((*found)->was);
    }

    // The value put one cell off where the program puts it.
    bool besideItsCell(const Field& field) const
    {
        return std::any_of(cells.begin(), cells.end(), [&](const Field* other) {
            return std::fabs(*other->cell - *field.cell) == 1 && value(*other) == field.is && other->is == other->was;
        });
    }

    bool oneOff(const Field& field) const
    {
        if (field.marker && !field.is.empty() && !value(field).empty() &&
            std::fabs(scriptNumber(value(field)) - scriptNumber(field.is)) == 1)
            return true;
        return field.cell && field.is != field.was && besideItsCell(field);
    }

    std::string ofPlaces() const
    {
        const auto own = [](const Field* field) { return field->marker && !field->local; };
        if (std::any_of(wrong.begin(), wrong.end(), [&](const Field* field) {
                return own(field) && field->is != field->was && value(*field) == field->was;
            }))
            return "pointer-not-moved";
        if (std::any_of(wrong.begin(), wrong.end(),
                        [&](const Field* field) { return own(field) && field->is == field->was; }))
            return "pointer-moved-early";
        // A neighbour's value moved into a cell the program's step does not
        // write: the shift started from the wrong end, over a value not yet moved.
        const bool written =
            std::any_of(cells.begin(), cells.end(), [](const Field* field) { return field->is != field->was; });
        if (written && std::any_of(wrong.begin(), wrong.end(), [&](const Field* field) {
                return field->cell && field->is == field->was &&
                       (cellWas(*field->cell - 1) == value(*field) || cellWas(*field->cell + 1) == value(*field));
            }))
            return "shift-wrong-way";
        if (std::any_of(wrong.begin(), wrong.end(), [&](const Field* field) { return oneOff(*field); }))
            return "index-one-off";
        return "";
    }
};

// A performed step's TEXT: the step's number and each field's value.
std::optional<Answer> readStep(const std::string& written)
{
    const ordered_json read = ordered_json::parse(written, nullptr, false);
    if (!read.is_object() || !read.contains("step") || !read["step"].is_number_integer() ||
        read["step"].get<long long>() < 1 || !read.contains("fields") || !read["fields"].is_object())
        return std::nullopt;
    Answer answer;
    for (const auto& [name, value] : read["fields"].items()) {
        if (!value.is_string())
            return std::nullopt;
        // As the page reads its form, white space trimmed.
        answer.emplace_back(name, trimmed(value.get<std::string>()));
    }
    return answer;
}

// The values as the prediction form's text field holds them.
std::string valuesText(const json& values)
{
    std::vector<std::string> words;
    bool commas = false;
    for (const json& value : values) {
        words.push_back(value.is_null() ? "_" : value.get<std::string>());
        commas = commas || words.back().find_first_of(" \t\n\v\f\r,") != std::string::npos;
    }
    std::string joined;
    for (const std::string& word : words)
        joined += (joined.empty() ? "" : commas ? ", " : " ") + word;
    return joined;
}

// A prediction as the page's old form of the line said it: "list: 1 3 5; head=1".
std::string predictionInWords(const json& prediction)
{
    std::string described;
    for (const json& part : prediction) {
        described +=
            (described.empty() ? "" : " | ") + part["title"].get<std::string>() + ": " + valuesText(part["values"]);
        const json& markers = part["markers"];
        for (std::size_t at = 0; at < markers.size(); ++at) {
            const json& place = markers[at]["at"];
            described += (at == 0 ? "; " : " ") + markers[at]["name"].get<std::string>() + "=" +
                         (place.is_null() ? "null" : numberText(place.get<double>() + 1));
        }
    }
    return described;
}

// A step's fields as the form's choices say them: "link:0=item 1, free=none".
std::string stepInWords(const Answer& answer)
{
    std::string described;
    for (const auto& [name, value] : answer) {
        const bool cell = startsWith(name, "cell:");
        const std::string none = cell || startsWith(name, "free") ? "none" : "null";
        described += (described.empty() ? "" : ", ") + name + "=" +
                     (value.empty() ? none
                      : cell        ? value
                                    : "item " + value);
    }
    return described;
}

std::string dumped(const ordered_json& value)
{
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace

std::optional<Judgement> Judge::prediction(const json& before, const json& after, const std::string& text)
{
    const std::optional<json> said = readPrediction(text);
    if (!said)
        return std::nullopt;
    const std::optional<json> asked = question(before, after);
    // The form as it was filled, the structure before the answer, is no
    // prediction: the page does not score it.
    if (!asked || !answersQuestion(*said, *asked) || *said == *asked)
        return std::nullopt;
    return Judgement{differences(*said, after) == 0, ""};
}

std::optional<Judgement> Judge::step(const json& before, const json& after, const std::string& text)
{
    const std::optional<Answer> answer = readStep(text);
    if (!answer)
        return std::nullopt;
    const std::optional<std::vector<Field>> fields = stepQuestion(before, after);
    if (!fields)
        return std::nullopt;
    std::set<std::string> asked;
    for (const Field& field : *fields)
        asked.insert(field.name);
    std::set<std::string> given;
    for (const auto& each : *answer)
        given.insert(each.first);
    if (asked != given)
        return std::nullopt;
    const bool right = std::all_of(fields->begin(), fields->end(),
                                   [&](const Field& field) { return valueOf(field, *answer) == field.is; });
    if (right)
        return Judgement{true, ""};
    const json& parts = partsArray(after);
    return Judgement{false, Mistakes(*fields, *answer, parts.empty() ? nothing() : member(parts[0], "shape")).named()};
}

std::optional<std::string> Judge::rightPrediction(const json& before, const json& after)
{
    const std::optional<json> asked = question(before, after);
    if (!asked)
        return std::nullopt;
    const std::vector<const json*> holds = predictableParts(after);
    ordered_json parts = ordered_json::array();
    for (const json& part : *asked) {
        // The part a difference is read from: the last of its title.
        const json& now = *partTitled(holds, part["title"]);
        const json markers = markersOf(now);
        ordered_json placed = ordered_json::array();
        for (const json& marker : part["markers"])
            placed.push_back(
                {{"name", ordered_json(marker["name"])}, {"at", ordered_json(placeOf(markers, marker["name"]))}});
        parts.push_back(
            {{"title", ordered_json(part["title"])}, {"values", ordered_json(valuesOf(now))}, {"markers", placed}});
    }
    return dumped(parts);
}

std::optional<std::string> Judge::rightStep(const json& before, const json& after, long long step)
{
    const std::optional<std::vector<Field>> fields = stepQuestion(before, after);
    if (!fields)
        return std::nullopt;
    ordered_json given = ordered_json::object();
    for (const Field& field : *fields)
        given[field.name] = field.is;
    return dumped({{"step", step}, {"fields", given}});
}

std::string Judge::describe(const std::string& text)
{
    if (const std::optional<json> said = readPrediction(text))
        return predictionInWords(*said);
    if (const std::optional<Answer> answer = readStep(text))
        return stepInWords(*answer);
    return text;
}
