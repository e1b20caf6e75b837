// A session as its transcript has it: what the program wrote on standard
// output and standard error, what was typed, where input ended, and how the
// program ended.  Parsed from the suite's transcript text and written back
// to it; dsdemos-transcript(5) describes the text.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// A place in the transcript text, both counted from 1.  A text is at most
// 4 GiB, so 32 bits hold either, and unsigned a column past 2^31 stays
// positive.
struct Place {
    std::uint32_t line = 0;
    std::uint32_t column = 0;

    bool operator==(const Place& other) const { return line == other.line && column == other.column; }
};

// Every entry's text, one string for all, and which bytes of an entry's
// output are an address, which any address matches: a table beside the
// text, as most entries have none and a transcript of many short entries
// is mostly their fixed size.
struct TextStore {
    std::string bytes;
    // By the offset where an entry's text starts.
    std::unordered_map<std::uint32_t, std::vector<bool>> addresses;
};

// One entry of a transcript: a run of output or of standard error, an
// answer typed, ^D or ^C.  Its bytes stand in its transcript's store, one
// text for all the entries, and its transcript gives them
// (Transcript::text): an answer of a few bytes costs those bytes and 20
// more, not a string of its own.
struct Entry {
    // endOfInput is ^D; interrupt is ^C, pressed after the typed text
    // before it, which it throws away.
    enum class Kind : unsigned char { output, typed, endOfInput, error, interrupt };
    Kind kind = Kind::output;
    // The line end a program writes to a terminal when its input ends
    // there: on the screen, but not in a piped replay.
    bool terminalOnly = false;
    Place place;  // where the entry begins; Transcript::placeOf finds each byte

    // The same entry cut after its first `count` bytes.
    Entry prefix(std::size_t count) const
    {
        Entry cut = *this;
        cut.length = static_cast<std::uint32_t>(std::min<std::size_t>(length, count));
        return cut;
    }

private:
    friend class Transcript;
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
};

// How the program ended: an exit status, or the signal that killed it;
// or it had not ended, and waited for input, when the session was saved.
struct Ending {
    int status = 0;
    int signal = 0;
    bool waiting = false;
    bool operator==(const Ending& other) const
    {
        return status == other.status && signal == other.signal && waiting == other.waiting;
    }
    bool operator!=(const Ending& other) const { return !(*this == other); }
};

// The exercise a session came from, as the page's "Make an exercise" set
// it: none where program is empty.  A replay ignores it.
struct Exercise {
    std::string program;
    std::string title;
    std::string instructions;
    std::vector<std::string> setup;  // the answers that set the structure up, in order
    std::string does = "predict";    // "predict", "perform" or "both"
    bool fresh = false;              // fresh values at each opening, or the set-up's fixed ones
    int attempts = 1;
    bool operator==(const Exercise& other) const
    {
        return program == other.program && title == other.title && instructions == other.instructions &&
               setup == other.setup && does == other.does && fresh == other.fresh && attempts == other.attempts;
    }
};

// One prediction, or one performed step, of the learner's, with its
// verdict.  A replay ignores it.
struct Prediction {
    bool performed = false;
    long after = 0;  // the typed answer it followed, counted from 1
    bool right = false;
    std::string mistake;  // the mistake it was named, a word such as "lost-link"; may be empty
    std::string said;     // what the learner answered, as the page writes it
    bool operator==(const Prediction& other) const
    {
        return performed == other.performed && after == other.after && right == other.right &&
               mistake == other.mistake && said == other.said;
    }
};

class Transcript {
public:
    Transcript() = default;

    class Malformed : public std::runtime_error {
    public:
        Malformed(Place where, const std::string& what) : std::runtime_error(what), place(where) {}
        // "FILE:LINE:COL: not a transcript: WHAT", for the transcript in `file`.
        std::string in(const std::string& file) const;
        Place place;
    };

    // Throws Malformed at the first place the text breaks the format.
    // The text is kept, for the lines a report shows: given by value, it
    // can be moved in rather than copied.
    static Transcript parse(std::string text);

    // The transcript text: parse(write()) gives the same session back.
    std::string write() const;

    // Building a session entry by entry, as it is recorded.
    void addOutput(const std::string& bytes);
    void addError(const std::string& bytes);
    void addTyped(const std::string& bytes);
    void addEndOfInput();
    // Ctrl-C, after the text typed before it (addTyped), which it drops.
    void addInterrupt();

    // An entry of `bytes` added at the end, its text in this store.
    // Throws std::length_error past 4 GiB of text, more than any
    // transcript file or recording holds.
    // `address` marks its bytes that are an address, none where empty.
    Entry& append(Entry::Kind kind, std::string_view bytes, Place place = {}, const std::vector<bool>& address = {});
    // More bytes at the end of an entry of this transcript (the last, in
    // the order it is built), and which of them are an address.
    void extend(Entry& entry, std::string_view bytes, const std::vector<bool>& address = {});
    // Drops every entry but the last, and the first `written` bytes of
    // that one (all of it where nothing is left), and frees the store of
    // what they held.
    void keepLast(std::size_t written);
    // The bytes an entry of this transcript wrote or typed; empty at ^D
    // and ^C.  The view holds until the transcript next grows, which may
    // move the store, or is moved.
    std::string_view text(const Entry& entry) const;
    // Whether each byte of the entry is an address: empty where none is,
    // and no byte past its end is one.  Holds as text()'s view does.
    const std::vector<bool>& addresses(const Entry& entry) const;

    // Marks every address (0x and hex digits) in the output as one.
    void markAddresses();
    void markAddresses(const Entry& entry);

    // What a piped replay feeds the program: every answer with its line
    // end, up to the end of input; not the text that ^C throws away.
    std::string input() const;
    bool interrupted() const;

    // The transcript's own line (counted from 1), for showing context.
    std::string line(long number) const;
    long lineCount() const { return static_cast<long>(lineStarts.size()); }
    // Where byte `at` of an entry parsed from the text stands; the entry's
    // own place for one recorded.  It is found again from the text, so
    // that a transcript costs no place a byte.
    Place placeOf(const Entry& entry, std::size_t at) const;

    std::string command;  // the program named on the first line, if it is
    // Replayed piped only: its input is none a terminal could type, or
    // answers typed ahead that a terminal would show elsewhere.
    bool piped = false;
    // A deque: one long session grows it without a copy of all it holds.
    std::deque<Entry> entries;
    Exercise exercise;
    std::vector<Prediction> predictions;
    Ending ending;
    Place endingPlace;  // the status line

    // "[exit 0]", "[signal SIGSEGV]", "[waiting]"
    static std::string describe(const Ending& ending);
    // The number of the signal a status line names ("SIGINT"); 0 for none.
    static int signalNumber(const std::string& name);

    // The length of the address (0x and lower-case hex digits) at
    // bytes[at], or 0 where none starts.
    static std::size_t addressAt(std::string_view bytes, std::size_t at);

    // A line's worth of output, or of typed text, in the transcript's
    // escapes, as it stands at the start of a transcript line.
    static std::string escaped(const std::string& bytes, bool typed);

private:
    void add(Entry::Kind kind, const std::string& bytes);
    // Where `bytes` stand once copied to the end of the store.
    std::uint32_t stored(std::string_view bytes);

    TextStore store;
    std::string source;                     // the text parsed, whole
    std::vector<std::uint32_t> lineStarts;  // where each of its lines starts
};
