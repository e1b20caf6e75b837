#include "Batch.h"

#include <atomic>
#include <chrono>
#include <exception>
#include <thread>
#include <utility>

#include "ProgramLookup.h"
#include "Transcript.h"
#include "textFile.h"

namespace {

// The program a transcript's first line names, read from the text itself
// so that a malformed transcript still finds its program, and its parse
// error is reported against it: a byte order mark before it and a CR
// after it, as an editor may save them, do not hide the name.
std::string namedProgram(const std::string& text)
{
    const std::string byteOrderMark = "\xEF\xBB\xBF";
    std::size_t start = text.compare(0, byteOrderMark.size(), byteOrderMark) == 0 ? byteOrderMark.size() : 0;
    if (text.compare(start, 2, "$ ") != 0)
        return "";
    std::string line = text.substr(start + 2, text.find('\n') - start - 2);
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return ProgramLookup::fileName(line);
}

// The terminal's differences go with the piped ones only where they tell
// something more: a difference of its own, at another place.
void addWhereTheyDiffer(Replay::Differences& piped, const Replay::Differences& atTerminal)
{
    if (!piped.empty() && !atTerminal.empty() && piped.front().where == atTerminal.front().where)
        return;
    piped.insert(piped.end(), atTerminal.begin(), atTerminal.end());
}

Verdict unusableVerdict(const std::string& transcript, const std::string& program, const std::string& why)
{
    Verdict verdict;
    verdict.transcript = transcript;
    verdict.program = program;
    verdict.kind = Verdict::Kind::unusable;
    verdict.report = why + "\n";
    return verdict;
}

}  // namespace

Batch::Batch(Replay::Limits limits, unsigned jobs) : limits(limits), jobs(jobs > 0 ? jobs : 1) {}

void Batch::addTranscript(const std::string& path)
{
    std::string text;
    std::string why;
    transcripts.push_back(path);
    // Only the name is kept: each pair reads the file again, so that a
    // class's transcripts are not all held at once.
    readFailures.push_back(readTextFile(path, text, why) ? "" : why);
    names.push_back(namedProgram(text));
}

void Batch::addProgram(const Program& program)
{
    programs.push_back(program);
}

void Batch::addUnusable(const std::string& argument, const std::string& why)
{
    unusableArguments.push_back(unusableVerdict(argument, argument, why));
}

void Batch::pairUp()
{
    pairs.clear();
    std::vector<bool> paired(transcripts.size(), false);
    std::vector<std::string> lonelyPrograms;
    for (std::size_t p = 0; p < programs.size(); ++p) {
        bool any = false;
        for (std::size_t t = 0; t < transcripts.size(); ++t)
            if (names[t] == ProgramLookup::fileName(programs[p].name)) {
                pairs.push_back({t, p});
                paired[t] = any = true;
            }
        if (!any)
            lonelyPrograms.push_back(programs[p].name);
    }
    if (pairs.empty() && programs.size() == 1) {
        lonelyPrograms.clear();
        for (std::size_t t = 0; t < transcripts.size(); ++t) {
            pairs.push_back({t, 0});
            paired[t] = true;
        }
    }
    for (const std::string& program : lonelyPrograms)
        unusableArguments.push_back(unusableVerdict(program, program, program + ": no transcript names it"));
    for (std::size_t t = 0; t < transcripts.size(); ++t) {
        if (paired[t])
            continue;
        if (readFailures[t].empty())
            lonelyTranscripts.push_back(transcripts[t]);
        else
            unusableArguments.push_back(unusableVerdict(transcripts[t], transcripts[t], readFailures[t]));
    }
}

Verdict Batch::check(const Pair& pair) const
{
    Verdict verdict;
    verdict.transcript = transcripts[pair.transcript];
    verdict.program = programs[pair.program].name;
    auto start = std::chrono::steady_clock::now();
    try {
        std::string text;
        std::string why;
        if (!readTextFile(verdict.transcript, text, why))
            throw std::runtime_error(why);
        Transcript transcript = Transcript::parse(std::move(text));
        Replay replay(transcript, verdict.transcript, programs[pair.program].path, limits);
        // Where the piped replay differs, the one at a terminal is reported
        // too: the screen shows where a stream's extra bytes came.  A
        // program that the piped replay had to stop is not given a second
        // limit.  A piped transcript is replayed piped alone.
        Replay::Differences differences = replay.piped();
        if (!replay.stalled() && !transcript.piped)
            addWhereTheyDiffer(differences, replay.atTerminal());
        verdict.report = replay.report(differences);
        verdict.kind = differences.empty() ? Verdict::Kind::passed : Verdict::Kind::differs;
    } catch (const Transcript::Malformed& malformed) {
        verdict.kind = Verdict::Kind::unusable;
        verdict.report = malformed.in(verdict.transcript) + "\n";
    } catch (const CannotRun& e) {
        // Many pairs may fail so: each says which transcript it is.
        verdict.kind = Verdict::Kind::unusable;
        verdict.report = verdict.transcript + ": " + e.what() + "\n";
    } catch (const std::exception& e) {
        verdict.kind = Verdict::Kind::unusable;
        verdict.report = std::string(e.what()) + "\n";
    }
    verdict.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return verdict;
}

std::vector<Verdict> Batch::run()
{
    pairUp();
    std::vector<Verdict> verdicts(pairs.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < pairs.size(); i = next++) {
            verdicts[i] = check(pairs[i]);
            endOrphans();
        }
    };
    std::vector<std::thread> workers;
    for (unsigned j = 0; j < jobs && j < pairs.size(); ++j)
        workers.emplace_back(work);
    for (std::thread& worker : workers)
        worker.join();
    if (!pairs.empty())
        verdicts.insert(verdicts.end(), unusableArguments.begin(), unusableArguments.end());
    return verdicts;
}
