/*
 * Loads a program's recorded session from the transcripts folder under the source tree, and joins
 * from its parsed entries the bytes that one stream carries in a piped run. Entries marked as
 * terminal-only are left out of both streams.
 */
#include "programTranscript.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

Transcript programTranscript(const std::string& program, const std::string& name)
{
    std::string path = std::string(DSDEMOS_SOURCE_DIR) + "/" + program + "/transcripts/" + name + ".t";
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    // An empty file fails here too, as does one that did not open: inserting a stream buffer that
    // yields no characters sets failbit.
    if (!(text << file.rdbuf()))
        throw std::runtime_error("cannot read " + path);
    try {
        return Transcript::parse(text.str());
    } catch (const Transcript::Malformed& malformed) {
        throw std::runtime_error(path + ":" + std::to_string(malformed.place.line) + ": " + malformed.what());
    }
}

namespace {

std::string joined(const Transcript& transcript, Entry::Kind kind)
{
    std::string bytes;
    for (const Entry& entry : transcript.entries)
        if (entry.kind == kind && !entry.terminalOnly)
            bytes += transcript.text(entry);
    return bytes;
}

}  // namespace

std::string pipedOutput(const Transcript& transcript)
{
    return joined(transcript, Entry::Kind::output);
}

std::string errorOutput(const Transcript& transcript)
{
    return joined(transcript, Entry::Kind::error);
}
