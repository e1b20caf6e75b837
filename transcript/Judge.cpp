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

const json& member(const json& object, const char* name)
{
    static const json none;
    if (!object.is_object())
        return none;
    auto found = object.find(name);
    return found == object.end() ? none : *found;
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
    if (value == std::floor(value) && std::fabs(value) < 1e21)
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

// Number(text) for the plain forms a field may hold: decimal, with an
// exponent, hexadecimal, octal and binary, Infinity; blanks around it.
double scriptNumber(const std::string& written)
{
    constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
    std::size_t start = 0;
    std::size_t end = written.size();
    for (std::size_t blank = 0; start < end && (blank = blankAt(written, start)) > 0;)
        start += blank;
    for (std::size_t blank = 0; end > start && (blank = blankBefore(written, start, end)) > 0;)
        end -= blank;
    const std::string number = written.substr(start, end - start);
    if (number.empty())
        return 0;
    if (number.size() > 2 && number[0] == '0') {
        const char radixLetter = static_cast<char>(number[1] | 0x20);
        const int radix = radixLetter == 'x' ? 16 : radixLetter == 'o' ? 8 : radixLetter == 'b' ? 2 : 0;
        if (radix != 0) {
            double value = 0;
            for (std::size_t at = 2; at < number.size(); ++at) {
                const char c = number[at];
                int digit = 99;
                if (c >= '0' && c <= '9')
                    digit = c - '0';
                else if ((c | 0x20) >= 'a' && (c | 0x20) <= 'f')
                    digit = (c | 0x20) - 'a' + 10;
                if (digit >= radix)
                    return notANumber;
                value = value * radix + digit;
            }
            return value;
        }
    }
    std::size_t at = 0;
    const bool negative = number[0] == '-';
    if (number[0] == '+' || number[0] == '-')
        at = 1;
    if (number.compare(at, std::string::npos, "Infinity") == 0)
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    const auto digits = [&](std::size_t from) {
        std::size_t to = from;
        while (to < number.size() && number[to] >= '0' && number[to] <= '9')
            ++to;
        return to;
    };
    std::size_t after = digits(at);
    bool any = after > at;
    if (after < number.size() && number[after] == '.') {
        const std::size_t fraction = digits(after + 1);
        any = any || fraction > after + 1;
        after = fraction;
    }
    if (!any)
        return notANumber;
    if (after < number.size() && (number[after] | 0x20) == 'e') {
        std::size_t exponent = after + 1;
        if (exponent < number.size() && (number[exponent] == '+' || number[exponent] == '-'))
            ++exponent;
        const std::size_t exponentEnd = digits(exponent);
        if (exponentEnd == exponent)
            return notANumber;
        after = exponentEnd;
    }
    if (after != number.size())
        return notANumber;
    return std::strtod(number.c_str(), nullptr);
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

const json& partsArray(const json& description)
{
    static const json none = json::array();
    const json& parts = member(description, "parts");
    return parts.is_array() ? parts : none;
}

const json& arrayMember(const json& object, const char* name)
{
    static const json none = json::array();
    const json& found = member(object, name);
    return found.is_array() ? found : none;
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
    json value;  // null for none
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
        each.value = member(item, "value");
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
    return target && !target->empty() && target->front() == '#';
}

const Item* lastWithId(const std::vector<Item>& items, const std::string& id)
{
    for (auto item = items.rbegin(); item != items.rend(); ++item)
        if (item->id == id)
            return &*item;
    return nullptr;
}

// A part as changes.js compares it: its items and its markers.
struct View {
    const json* part = nullptr;
    std::vector<Item> items;
    struct Marker {
        std::string key;
        bool local = false;
        Target at;
        json index;
    };
    std::vector<Marker> markers;  // by key, in the order first set
    double low = 0;
    double high = -1;
    bool whole = false;

    const Marker* marker(const std::string& key) const
    {
        for (const Marker& each : markers)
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
        View::Marker each;
        each.local = truthy(member(marker, "local"));
        each.key = (each.local ? "local " : "") + text(member(marker, "name"));
        each.at = targetOf(view.items, member(marker, "at"));
        each.index = member(marker, "at");
        auto same = std::find_if(view.markers.begin(), view.markers.end(),
                                 [&](const View::Marker& other) { return other.key == each.key; });
        if (same == view.markers.end())
            view.markers.push_back(std::move(each));
        else
            *same = std::move(each);
    }
    std::size_t inside = 0;
    bool first = true;
    for (const Item& item : view.items) {
        if (item.apart)
            continue;
        ++inside;
        view.low = first ? item.index : std::min(view.low, item.index);
        view.high = first ? item.index : std::max(view.high, item.index);
        first = false;
    }
    view.whole = static_cast<double>(inside) >= countOf(part);
    return view;
}

// Whether the part changed in what a learner predicts (an item, or a
// marker of the structure's own): changes.js's changes, links, facts and
// locals left out.
bool predictableChange(const View& before, const View& after)
{
    // A cell is its place; a node is known only by its id.
    const auto known = [](const View& view) {
        if (isCells(*view.part))
            return true;
        const json& items = arrayMember(*view.part, "items");
        return std::all_of(items.begin(), items.end(),
                           [](const json& item) { return item.is_object() && item.contains("id"); });
    };
    if (!known(before) || !known(after))
        return false;
    for (const Item& item : after.items) {
        const Item* old = lastWithId(before.items, item.id);
        if (!old) {
            if (item.apart || before.shows(item.index))
                return true;
        } else if (!strictlyEqual(old->value, item.value)) {
            return true;
        }
    }
    for (const Item& old : before.items)
        if (!lastWithId(after.items, old.id) && (old.apart || after.shows(old.index)))
            return true;
    for (const View::Marker& marker : after.markers) {
        const View::Marker* old = before.marker(marker.key);
        if (!old) {
            if (!marker.local)
                return true;
        } else if (old->at != marker.at &&
                   !((unknown(old->at) || unknown(marker.at)) && strictlyEqual(old->index, marker.index))) {
            if (!marker.local)
                return true;
        }
    }
    for (const View::Marker& old : before.markers)
        if (!after.marker(old.key) && !old.local)
            return true;
    return false;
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
        for (const json& old : partsArray(previous)) {
            if (!titled(old) || member(old, "title").get<std::string>() != title)
                continue;
            if (nth-- == 0) {
                if (predictableChange(viewOf(old), viewOf(part)))
                    return true;
                break;
            }
        }
    }
    return false;
}

// --- prediction.js

struct Marker {
    json name;
    json at;  // a place, or null
};

struct Predicted {
    json title;
    std::vector<json> values;  // strings, null for a cell that holds none
    std::vector<Marker> markers;
};

// The parts a learner predicts: those drawn from their start.
std::vector<const json*> predictableParts(const json& description)
{
    std::vector<const json*> parts;
    for (const json& part : partsArray(description)) {
        if (!member(part, "items").is_array() || !member(part, "markers").is_array())
            continue;
        const json& items = member(part, "items");
        const json start = items.empty() ? json() : member(items[0], "index");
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

std::vector<json> valuesOf(const json& part)
{
    std::vector<json> values;
    for (const json& item : arrayMember(part, "items"))
        if (!truthy(member(item, "apart")))
            values.push_back(member(item, "value"));
    while (!values.empty() && values.back().is_null())
        values.pop_back();
    return values;
}

double shownItems(const json& part)
{
    const json& items = arrayMember(part, "items");
    return static_cast<double>(
        std::count_if(items.begin(), items.end(), [](const json& item) { return !truthy(member(item, "apart")); }));
}

std::vector<Marker> markersOf(const json& part)
{
    std::vector<Marker> markers;
    for (const json& marker : arrayMember(part, "markers"))
        if (!truthy(member(marker, "local")))
            markers.push_back({member(marker, "name"), member(marker, "at")});
    return markers;
}

// The number of places and markers the prediction has otherwise than the
// program's picture.
std::size_t differences(const std::vector<Predicted>& prediction, const json& description)
{
    const std::vector<const json*> holds = predictableParts(description);
    std::size_t found = 0;
    for (const Predicted& predicted : prediction) {
        const json* part = partTitled(holds, predicted.title);
        if (!part)
            continue;
        const std::vector<json> actual = valuesOf(*part);
        const std::size_t length = std::max(actual.size(), predicted.values.size());
        for (std::size_t at = 0; at < length; ++at) {
            const json said = at < predicted.values.size() ? predicted.values[at] : json();
            const json is = at < actual.size() ? actual[at] : json();
            if (!strictlyEqual(said, is))
                ++found;
        }
        const std::vector<Marker> markers = markersOf(*part);
        for (const Marker& marker : predicted.markers) {
            auto where = std::find_if(markers.begin(), markers.end(),
                                      [&](const Marker& each) { return strictlyEqual(each.name, marker.name); });
            if (!strictlyEqual(where == markers.end() ? json() : where->at, marker.at))
                ++found;
        }
    }
    return found;
}

// What is asked after an answer, or nullopt where the answer left the
// structure as a learner predicts it.
std::optional<std::vector<Predicted>> question(const json& previous, const json& description)
{
    const std::vector<const json*> parts = predictableParts(description);
    if (parts.empty())
        return std::nullopt;
    const std::vector<const json*> before = predictableParts(previous);
    std::vector<Predicted> asked;
    for (const json* part : parts) {
        const json* old = partTitled(before, member(*part, "title"));
        std::vector<Marker> markers = old ? markersOf(*old) : std::vector<Marker>();
        for (const Marker& now : markersOf(*part)) {
            if (std::none_of(markers.begin(), markers.end(),
                             [&](const Marker& each) { return strictlyEqual(each.name, now.name); }))
                markers.push_back({now.name, json()});
        }
        // A marker past the drawn window, before or now, is not asked for.
        std::vector<json> beyond;
        for (const json* each : {part, old}) {
            if (!each)
                continue;
            for (const Marker& marker : markersOf(*each))
                if (!marker.at.is_null() && asNumber(marker.at) >= shownItems(*each))
                    beyond.push_back(marker.name);
        }
        markers.erase(std::remove_if(markers.begin(), markers.end(),
                                     [&](const Marker& marker) {
                                         return std::any_of(beyond.begin(), beyond.end(), [&](const json& name) {
                                             return strictlyEqual(name, marker.name);
                                         });
                                     }),
                      markers.end());
        asked.push_back({member(*part, "title"), old ? valuesOf(*old) : std::vector<json>(), std::move(markers)});
    }
    if (anyPredictableChange(previous, description) || differences(asked, description) > 0)
        return asked;
    return std::nullopt;
}

// A prediction's TEXT: its parts, each with its title, values and markers.
std::optional<std::vector<Predicted>> readPrediction(const std::string& written)
{
    const ordered_json read = ordered_json::parse(written, nullptr, false);
    if (!read.is_array())
        return std::nullopt;
    std::vector<Predicted> prediction;
    for (const ordered_json& part : read) {
        if (!part.is_object() || !part.contains("title") || !part["title"].is_string() || !part.contains("values") ||
            !part["values"].is_array() || !part.contains("markers") || !part["markers"].is_array())
            return std::nullopt;
        Predicted predicted;
        predicted.title = part["title"].get<std::string>();
        for (const ordered_json& value : part["values"]) {
            if (!value.is_string() && !value.is_null())
                return std::nullopt;
            predicted.values.push_back(value.is_null() ? json() : json(value.get<std::string>()));
        }
        for (const ordered_json& marker : part["markers"]) {
            if (!marker.is_object() || !marker.contains("name") || !marker["name"].is_string() ||
                !marker.contains("at"))
                return std::nullopt;
            const ordered_json& at = marker["at"];
            if (!at.is_null() && !(at.is_number_integer() && at.get<long long>() >= 0))
                return std::nullopt;
            predicted.markers.push_back(
                {marker["name"].get<std::string>(), at.is_null() ? json() : json(at.get<long long>())});
        }
        prediction.push_back(std::move(predicted));
    }
    return prediction;
}

// Whether the prediction answers the question asked: its parts and their
// markers, in the order the form lists them.  One that leaves a part or a
// marker out would otherwise be spared its differences.
bool answersQuestion(const std::vector<Predicted>& prediction, const std::vector<Predicted>& asked)
{
    if (prediction.size() != asked.size())
        return false;
    for (std::size_t part = 0; part < asked.size(); ++part) {
        const Predicted& said = prediction[part];
        const Predicted& question = asked[part];
        if (!strictlyEqual(said.title, question.title) || said.markers.size() != question.markers.size())
            return false;
        for (std::size_t marker = 0; marker < said.markers.size(); ++marker)
            if (!strictlyEqual(said.markers[marker].name, question.markers[marker].name))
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
    std::vector<std::pair<std::string, Target>> links;  // "ID KIND", in the order first set
    std::vector<std::pair<json, Target>> markers;       // by name, in the order first set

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
            if (strictlyEqual(each.first, name))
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
        const Item* owner = nullptr;
        for (auto item = ids.items.rbegin(); item != ids.items.rend() && !owner; ++item)
            if (item->index == from.get<double>())
                owner = &*item;
        if (!owner)
            continue;
        const json& kind = member(link, "kind");
        setIn(ids.links, owner->id + " " + (kind.is_null() ? "next" : text(kind)),
              targetOf(ids.items, member(link, "to")), std::equal_to<>());
    }
    for (const json& marker : arrayMember(part, "markers"))
        setIn(ids.markers, member(marker, "name"), targetOf(ids.items, member(marker, "at")), strictlyEqual);
    return ids;
}

// A step that cannot be asked: a field whose value the drawn picture
// cannot show.
struct Unaskable {};

std::optional<std::vector<Field>> stepAsked(const json& before, const json& after)
{
    std::vector<Field> fields;
    const json& parts = partsArray(after);
    for (std::size_t number = 0; number < parts.size(); ++number) {
        const json& part = parts[number];
        const json* old = nullptr;
        for (const json& each : partsArray(before))
            if (strictlyEqual(member(each, "title"), member(part, "title"))) {
                old = &each;
                break;
            }
        if (!old)
            return std::nullopt;
        const std::string suffix = number == 0 ? "" : "@" + std::to_string(number);
        const Ids was = idsOf(*old);
        const Ids now = idsOf(part);
        // An id the drawn picture does not show cannot be chosen on it.
        const auto place = [&](const Target& id) -> std::optional<std::string> {
            if (!id)
                return std::string();
            const Item* item = lastWithId(was.items, *id);
            if (!item)
                return std::nullopt;
            return numberText(item->index);
        };
        const auto add = [&](const std::string& name, const std::string& from, const std::optional<std::string>& to,
                             Field extra) {
            if (!to)
                throw Unaskable();
            extra.name = name + suffix;
            extra.was = from;
            extra.is = *to;
            fields.push_back(std::move(extra));
        };
        const auto shownNow = [&](const std::string& id) { return lastWithId(now.items, id) != nullptr; };
        try {
            // A node the step made is the program's to make.
            for (const Item& item : now.items)
                if (!lastWithId(was.items, item.id))
                    return std::nullopt;
            for (const auto& [name, id] : now.markers) {
                // Past the drawn window: nothing to ask of it.
                if (unknown(id))
                    continue;
                Field field;
                field.marker = truthy(name);
                for (const json& marker : arrayMember(part, "markers"))
                    if (strictlyEqual(member(marker, "name"), name)) {
                        field.local = member(marker, "local") == true;
                        break;
                    }
                const Target* had = was.marker(name);
                add("marker:" + text(name), had ? place(*had).value_or("") : "", place(id), field);
            }
            if (isLinked(part)) {
                for (const Item& item : was.items) {
                    for (const char* kind : {"next", "back"}) {
                        const std::string key = item.id + " " + kind;
                        const Target* from = was.link(key);
                        const Target* to = now.link(key);
                        if ((!from && !to) || !shownNow(item.id))
                            continue;
                        const Target had = from ? *from : std::nullopt;
                        const Target has = to ? *to : std::nullopt;
                        if (has && (unknown(has) || (had == has && !place(has))))
                            continue;
                        Field field;
                        field.from = numberText(item.index);
                        add((std::string(kind) == "next" ? "link:" : "back:") + numberText(item.index),
                            from ? place(*from).value_or("") : "", place(has), field);
                    }
                }
                // A node gone from the window is freed where the structure
                // shrank or it stood apart; otherwise it left the window.
                std::vector<const Item*> freed;
                for (const Item& item : was.items)
                    if (!shownNow(item.id) && (item.apart || countOf(part) < countOf(*old)))
                        freed.push_back(&item);
                if (freed.size() > 1)
                    return std::nullopt;
                add("free", "", freed.size() == 1 ? numberText(freed[0]->index) : "", Field());
            } else if (isCells(part)) {
                for (const Item& item : was.items) {
                    const Item* then = lastWithId(now.items, item.id);
                    if (!then)
                        continue;
                    Field field;
                    field.cell = item.index;
                    add("cell:" + numberText(item.index), valueText(item.value), valueText(then->value), field);
                }
            }
        } catch (const Unaskable&) {
            return std::nullopt;
        }
    }
    if (std::none_of(fields.begin(), fields.end(), [](const Field& field) { return field.was != field.is; }))
        return std::nullopt;
    return fields;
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

// The named mistake a wrong answer makes, or "": read from the fields the
// program's step changes and those the learner changed.
std::string misconception(const std::vector<Field>& fields, const Answer& answer, const json& shape)
{
    const auto value = [&](const Field& field) { return valueOf(field, answer); };
    std::vector<const Field*> changed;
    std::vector<const Field*> wrong;
    for (const Field& field : fields) {
        if (value(field) != field.was)
            changed.push_back(&field);
        if (value(field) != field.is)
            wrong.push_back(&field);
    }
    const Field* free = nullptr;
    for (const Field& field : fields)
        if (field.name.substr(0, field.name.find('@')) == "free") {
            free = &field;
            break;
        }
    // What the learner's picture still reaches: links and the structure's
    // own markers, as the learner left them.
    const auto reached = [&](const std::string& index, const Field* except) {
        return std::any_of(fields.begin(), fields.end(), [&](const Field& field) {
            return &field != except &&
                   (startsWith(field.name, "link:") || startsWith(field.name, "back:") ||
                    (field.marker && !field.local)) &&
                   value(field) == index;
        });
    };
    if (free && !value(*free).empty() && value(*free) != free->is && reached(value(*free), nullptr))
        return "freed-while-linked";
    if (free && !free->is.empty() && value(*free).empty())
        return "never-freed";
    for (const Field* field : changed) {
        if (!field->from || field->is == value(*field) || field->is != field->was)
            continue;
        // A link the program leaves alone, turned away from a node nothing
        // else reaches.
        if (!field->was.empty() && !reached(field->was, field))
            return "link-overwritten-first";
    }
    // The ring's first node: where its own "first" marker (or the like) points.
    std::string first = "0";
    for (const Field& field : fields)
        if (field.marker && !field.local && startsWith(field.name, "marker:first")) {
            first = field.is;
            break;
        }
    for (const Field* field : wrong) {
        // A ring has no null link.
        if (shape == "ring" && field->from && (value(*field).empty() || field->is == first))
            return "ring-not-closed";
    }
    std::vector<const Field*> own;
    std::copy_if(wrong.begin(), wrong.end(), std::back_inserter(own),
                 [](const Field* field) { return field->marker && !field->local; });
    if (std::any_of(own.begin(), own.end(),
                    [&](const Field* field) { return field->is != field->was && value(*field) == field->was; }))
        return "pointer-not-moved";
    if (std::any_of(own.begin(), own.end(), [](const Field* field) { return field->is == field->was; }))
        return "pointer-moved-early";
    std::vector<const Field*> cells;
    for (const Field& field : fields)
        if (field.cell)
            cells.push_back(&field);
    const auto cellValue = [&](double index) -> std::optional<std::string> {
        for (const Field* field : cells)
            if (*field->cell == index)
                return field->was;
        return std::nullopt;
    };
    // A neighbour's value moved into a cell the program's step does not
    // write: the shift started from the wrong end, over a value not yet moved.
    const bool written =
        std::any_of(cells.begin(), cells.end(), [](const Field* field) { return field->is != field->was; });
    for (const Field* field : wrong) {
        if (!field->cell || field->is != field->was || !written)
            continue;
        if (cellValue(*field->cell - 1) == value(*field) || cellValue(*field->cell + 1) == value(*field))
            return "shift-wrong-way";
    }
    for (const Field* field : wrong) {
        if (field->marker && !field->is.empty() && !value(*field).empty() &&
            std::fabs(scriptNumber(value(*field)) - scriptNumber(field->is)) == 1)
            return "index-one-off";
        // The value put one cell off where the program puts it.
        if (field->cell && field->is != field->was) {
            const bool beside = std::any_of(cells.begin(), cells.end(), [&](const Field* other) {
                return std::fabs(*other->cell - *field->cell) == 1 && value(*other) == field->is &&
                       other->is == other->was;
            });
            if (beside)
                return "index-one-off";
        }
    }
    return "";
}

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
        answer.emplace_back(name, value.get<std::string>());
    }
    return answer;
}

// The values as the prediction form's text field holds them.
std::string valuesText(const std::vector<json>& values)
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

}  // namespace

std::optional<Judgement> Judge::prediction(const json& before, const json& after, const std::string& text)
{
    const std::optional<std::vector<Predicted>> said = readPrediction(text);
    if (!said)
        return std::nullopt;
    const std::optional<std::vector<Predicted>> asked = question(before, after);
    if (!asked || !answersQuestion(*said, *asked))
        return std::nullopt;
    return Judgement{differences(*said, after) == 0, ""};
}

std::optional<Judgement> Judge::step(const json& before, const json& after, const std::string& text)
{
    const std::optional<Answer> answer = readStep(text);
    if (!answer)
        return std::nullopt;
    const std::optional<std::vector<Field>> fields = stepAsked(before, after);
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
    return Judgement{false, misconception(*fields, *answer, parts.empty() ? json() : member(parts[0], "shape"))};
}

std::string Judge::describe(const std::string& text)
{
    if (const std::optional<std::vector<Predicted>> said = readPrediction(text)) {
        std::string described;
        for (const Predicted& part : *said) {
            described +=
                (described.empty() ? "" : " | ") + part.title.get<std::string>() + ": " + valuesText(part.values);
            for (std::size_t at = 0; at < part.markers.size(); ++at) {
                const Marker& marker = part.markers[at];
                described += (at == 0 ? "; " : " ") + marker.name.get<std::string>() + "=" +
                             (marker.at.is_null() ? "null" : numberText(marker.at.get<double>() + 1));
            }
        }
        return described;
    }
    if (const std::optional<Answer> answer = readStep(text)) {
        std::string described;
        for (const auto& [name, value] : *answer) {
            const bool cell = startsWith(name, "cell:");
            const std::string none = cell || startsWith(name, "free") ? "none" : "null";
            described += (described.empty() ? "" : ", ") + name + "=" +
                         (value.empty() ? none
                          : cell        ? value
                                        : "item " + value);
        }
        return described;
    }
    return text;
}
