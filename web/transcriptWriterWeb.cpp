// The page's side of the suite's transcript writer: LiveTranscript behind
// a few C functions for web/session.js, which hands it what happened in a
// session and takes its transcript's lines back.  Every text given back
// is the format's, printable ASCII, so a C string carries it whole.
#include <cstddef>
#include <cstdint>
#include <string>

#include <emscripten.h>

#include "LiveTranscript.h"

namespace {

struct Session {
    LiveTranscript transcript;
    std::string text;  // the last text given back, alive until the next call
};

const char* given(Session* session, std::string text)
{
    session->text = std::move(text);
    return session->text.c_str();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE Session* transcriptOpen(const char* command)
{
    return new Session{LiveTranscript(command), {}};
}

EMSCRIPTEN_KEEPALIVE void transcriptClose(Session* session)
{
    delete session;
}

// Events one after another, each its kind (a byte: session.js's kinds; a
// capital one for an answer typed ahead, before the program waited),
// the length of its bytes (four bytes, little-endian) and its bytes.
EMSCRIPTEN_KEEPALIVE void transcriptAdd(Session* session, const unsigned char* events, std::size_t size)
{
    LiveTranscript& transcript = session->transcript;
    // One buffer for every event's bytes: most are a few bytes, and a
    // string of their own each was a good share of an answer's cost.
    std::string bytes;
    for (std::size_t at = 0; at + 5 <= size;) {
        char kind = static_cast<char>(events[at]);
        std::uint32_t length = events[at + 1] | events[at + 2] << 8 | events[at + 3] << 16 |
                               static_cast<std::uint32_t>(events[at + 4]) << 24;
        at += 5;
        if (length > size - at)
            return;
        bytes.assign(reinterpret_cast<const char*>(events + at), length);
        at += length;
        switch (kind) {
        case 'o':
            transcript.addOutput(bytes);
            break;
        case 'e':
            transcript.addError(bytes);
            break;
        case 'l':
        case 'L':
            transcript.addTyped(bytes, kind == 'L');
            break;
        case 'd':
        case 'D':
            transcript.addEndOfInput(bytes, kind == 'D');
            break;
        case 'c':
            transcript.addInterrupt(bytes);
            break;
        default:
            break;
        }
    }
}

// The exercise the session came from: its set-up answers each ended by
// a line feed; does: "predict", "perform" or "both".
EMSCRIPTEN_KEEPALIVE void transcriptExercise(Session* session, const char* program, const char* title,
                                             const char* instructions, const char* setup, const char* does, int fresh,
                                             int attempts)
{
    Exercise exercise{program, title, instructions, {}, does, fresh != 0, attempts};
    std::string answers = setup;
    for (std::size_t at = 0, end; (end = answers.find('\n', at)) != std::string::npos; at = end + 1)
        exercise.setup.push_back(answers.substr(at, end - at));
    session->transcript.setExercise(exercise);
}

// A prediction checked, or a step performed, after typed answer `after`.
EMSCRIPTEN_KEEPALIVE void transcriptPrediction(Session* session, int performed, long after, int right,
                                               const char* mistake, const char* said)
{
    session->transcript.addPrediction({performed != 0, after, right != 0, mistake, said});
}

EMSCRIPTEN_KEEPALIVE const char* transcriptHeader(Session* session)
{
    return given(session, session->transcript.header());
}

EMSCRIPTEN_KEEPALIVE const char* transcriptTake(Session* session)
{
    return given(session, session->transcript.take());
}

// signal: the signal's name ("SIGINT") where one ended the program, or empty.
EMSCRIPTEN_KEEPALIVE const char* transcriptEnding(Session* session, int waiting, int status, const char* signal)
{
    int number = Transcript::signalNumber(signal);
    Ending ending{number != 0 ? 128 + number : status, number, waiting != 0};
    return given(session, session->transcript.ending(ending));
}
}
