// A transcript written as its session goes, in bounded memory: what
// happened is handed in as it comes, the lines it ended can be taken at
// once, and the lines that end the transcript asked for at any time.  The
// page saves its sessions through it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Transcript.h"
#include "TranscriptWriter.h"

class LiveTranscript {
public:
    explicit LiveTranscript(std::string command);

    void addOutput(const std::string& bytes);
    void addError(const std::string& bytes);
    // An answer with its line end; ahead: typed before the program waited
    // for it, which a terminal would show elsewhere.
    void addTyped(const std::string& bytes, bool ahead);
    // Ctrl-D: after the text typed so far, which it hands to the program
    // with no line end, or at the start of a line, where input ends.
    void addEndOfInput(const std::string& typed, bool ahead);
    // Ctrl-C, with the text typed before it, which it drops.
    void addInterrupt(const std::string& dropped);

    // The exercise the session came from, written after the header, and
    // each prediction as it is checked, written before the status.
    void setExercise(Exercise given) { exercise = std::move(given); }
    void addPrediction(Prediction prediction) { predictions.push_back(std::move(prediction)); }

    // The command line, and [piped] where the session is replayed piped
    // only: answers typed ahead or untypable (TranscriptWriter::typable).
    std::string header() const;
    // The lines ended since the last take.
    std::string take();
    // The lines that would follow those take gives, were the session to
    // end now as `ending` says: what is still open, and the status.
    std::string ending(const Ending& ending);

private:
    static constexpr std::size_t batchEntries = 256;

    void added();
    void flush();
    void answer(const std::string& bytes, bool ahead);

    std::string command;
    Exercise exercise;
    std::vector<Prediction> predictions;
    Transcript pending;  // entries that more of the session can still join
    TranscriptWriter writer;
    bool inputEnded = false;
    bool piped = false;
    // Text Ctrl-D handed over with no line end, held back: the format has
    // it as an answer that input ends right after, where a Ctrl-D at the
    // start of a line or the end of the session follows; where more is
    // typed, the two are one answer, the bytes the program read, of a
    // session then replayed piped, as is one with output after the text.
    std::string handedOver;
};
