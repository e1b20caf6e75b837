// dsdemos-transcript: records a session of a program at a terminal as a
// transcript, checks programs against transcripts, records transcripts
// again from their own answers, and scores a class's handed-in exercises.

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <getopt.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Batch.h"
#include "ClassResults.h"
#include "PipeChild.h"
#include "ProgramLookup.h"
#include "Recorder.h"
#include "Replay.h"
#include "ResultsCsv.h"
#include "ResultsFile.h"
#include "ResultsHtml.h"
#include "Transcript.h"
#include "TranscriptFiles.h"
#include "Verdicts.h"
#include "endsWith.h"
#include "lineDiff.h"
#include "textFile.h"

namespace {

// Each command: how it is called, and what it does.
struct Command {
    const char* name;
    const char* synopsis;
    const char* description;
};

const Command commands[] = {
    {"record", "record [--timeout SECONDS] [--max-output SIZE] [--piped] PROGRAM [ANSWERS]",
     "Runs PROGRAM at a pseudo-terminal, types each line of ANSWERS (or of standard\n"
     "input) once it waits for input, then Ctrl-D, and writes the transcript to\n"
     "standard output.  --piped: gives it ANSWERS all at once through a pipe, and\n"
     "writes a [piped] transcript.\n"},
    {"check", "check [--timeout SECONDS] [--max-output SIZE] [-j N] [--junit FILE] [--tap] TRANSCRIPT... PROGRAM...",
     "Replays each transcript (a .t file, or every .t in a folder and below) into\n"
     "each program (an executable file, or a name of the suite's) that its \"$ PROGRAM\"\n"
     "line names, piped and at a pseudo-terminal (a [piped] one piped only), N pairs\n"
     "at a time (-j N or --jobs N; the machine's cores by default).  One pair: its\n"
     "first difference, if any.  More: a summary.\n"
     "--junit FILE writes JUnit XML, --tap writes TAP to standard output.\n"
     "Exit status 0 all agree, 1 a difference, 2 something that could not be used.\n"},
    {"update", "update [--timeout SECONDS] [--max-output SIZE] [--program PROGRAM] TRANSCRIPT...",
     "Records each transcript again from its own answers, against PROGRAM or the\n"
     "suite's program its \"$ PROGRAM\" line names, shows the difference, and writes\n"
     "it back; a [piped] transcript is recorded piped.\n"},
    {"results", "results [--timeout SECONDS] [--max-output SIZE] [-j N] [--csv FILE] [--html FILE] FILE|FOLDER...",
     "Scores a class's handed-in exercises (each file, or every .t in a folder and\n"
     "below): replays each session through its program's pictured build, judges\n"
     "every prediction and performed step again, and prints each learner's score\n"
     "and each question's right and wrong answers.  A file whose written verdicts\n"
     "differ, whose session does not replay, or from another exercise, is named\n"
     "with why and not scored.  --csv FILE writes a gradebook's table, --html FILE\n"
     "a page with a chart a question.\n"
     "Exit status 0 all scored, 1 some not, 2 none could be read.\n"},
    {"help", "help [COMMAND]", ""},
};

const Command* commandNamed(const std::string& name)
{
    for (const Command& command : commands)
        if (name == command.name)
            return &command;
    return nullptr;
}

std::string helpOf(const Command& command)
{
    return std::string("usage: dsdemos-transcript ") + command.synopsis + "\n" + command.description;
}

// Every command's synopsis.
std::string usage()
{
    std::string text;
    for (const Command& command : commands)
        text += std::string(text.empty() ? "usage: " : "       ") + "dsdemos-transcript " + command.synopsis + "\n";
    return text;
}

constexpr std::size_t largestOutputCap = std::size_t{1} << 30;
constexpr double longestTimeout = 3600;
constexpr long mostJobs = 1024;

int fail(const std::string& what, int status)
{
    std::cout.flush();
    std::cerr << "dsdemos-transcript: " << what << "\n";
    return status;
}

struct Options {
    Replay::Limits limits;  // Replay's defaults unless given
    unsigned jobs = 0;
    std::string junit;
    std::string csv;
    std::string html;
    bool tap = false;
    bool piped = false;
    std::string program;
    bool help = false;
    std::vector<std::string> operands;
};

bool parseTimeout(const std::string& text, std::chrono::milliseconds& wait)
{
    char* end = nullptr;
    errno = 0;
    double seconds = std::strtod(text.c_str(), &end);
    if (errno != 0 || end == text.c_str() || *end != '\0' || !(seconds > 0) || seconds > longestTimeout)
        return false;
    wait = std::chrono::milliseconds(std::lround(seconds * 1000));
    // A limit that rounds to nothing would report every program as hung.
    return wait.count() > 0;
}

// A size in bytes, with K, M or G for 1024, 1024^2 or 1024^3 of them.
bool parseSize(const std::string& text, std::size_t& size)
{
    char* end = nullptr;
    errno = 0;
    unsigned long long count = std::strtoull(text.c_str(), &end, 10);
    if (errno != 0 || end == text.c_str() || std::isdigit(static_cast<unsigned char>(text[0])) == 0)
        return false;
    std::string unit = end;
    int shift = unit.empty() ? 0 : unit == "K" ? 10 : unit == "M" ? 20 : unit == "G" ? 30 : -1;
    if (shift < 0 || count < 1 || count > (largestOutputCap >> shift))
        return false;
    size = static_cast<std::size_t>(count) << shift;
    return true;
}

bool parseJobs(const std::string& text, unsigned& jobs)
{
    char* end = nullptr;
    errno = 0;
    long count = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || end == text.c_str() || *end != '\0' || count < 1 || count > mostJobs)
        return false;
    jobs = static_cast<unsigned>(count);
    return true;
}

// The long options; those with no short form have a value past any char.
enum LongOnly {
    timeoutOption = 256,
    junitOption,
    tapOption,
    pipedOption,
    programOption,
    maxOutputOption,
    csvOption,
    htmlOption
};

// The options a command takes: getopt_long's table, and its short ones.
std::vector<option> optionsOf(const std::string& command, std::string& shortOptions)
{
    std::vector<option> table = {{"timeout", required_argument, nullptr, timeoutOption},
                                 {"max-output", required_argument, nullptr, maxOutputOption},
                                 {"help", no_argument, nullptr, 'h'}};
    // A leading ':' tells a missing value from an unknown option.
    shortOptions = ":h";
    if (command == "record")
        table.push_back({"piped", no_argument, nullptr, pipedOption});
    if (command == "check" || command == "results") {
        table.push_back({"jobs", required_argument, nullptr, 'j'});
        shortOptions += "j:";
    }
    if (command == "check") {
        table.push_back({"junit", required_argument, nullptr, junitOption});
        table.push_back({"tap", no_argument, nullptr, tapOption});
    }
    if (command == "results") {
        table.push_back({"csv", required_argument, nullptr, csvOption});
        table.push_back({"html", required_argument, nullptr, htmlOption});
    }
    if (command == "update")
        table.push_back({"program", required_argument, nullptr, programOption});
    table.push_back({nullptr, 0, nullptr, 0});
    return table;
}

// What an option that takes a value wants, for when its value is missing
// or bad.
std::string valueWanted(int option, const std::string& command)
{
    switch (option) {
    case timeoutOption:
        return "--timeout takes a number of seconds from 0.001 to 3600";
    case 'j':
        return std::string("-j (--jobs) takes a number of ") + (command == "results" ? "files" : "pairs") +
               " at a time from 1 to " + std::to_string(mostJobs);
    case junitOption:
        return "--junit takes a file to write";
    case csvOption:
        return "--csv takes a file to write";
    case htmlOption:
        return "--html takes a file to write";
    case maxOutputOption:
        return "--max-output takes a number of bytes, with K, M or G for KiB, MiB or GiB, up to 1G";
    default:
        return "--program takes a program";
    }
}

// Stores the option; false with `why` when its value is bad.
bool takeOption(const std::string& command, int option, const char* value, Options& options, std::string& why)
{
    switch (option) {
    case 'h':
        options.help = true;
        return true;
    case tapOption:
        options.tap = true;
        return true;
    case pipedOption:
        options.piped = true;
        return true;
    case timeoutOption:
        if (parseTimeout(value, options.limits.wait))
            return true;
        break;
    case 'j':
        if (parseJobs(value, options.jobs))
            return true;
        break;
    case maxOutputOption:
        if (parseSize(value, options.limits.outputCap))
            return true;
        break;
    case junitOption:
        options.junit = value;
        return true;
    case csvOption:
        options.csv = value;
        return true;
    case htmlOption:
        options.html = value;
        return true;
    case programOption:
        options.program = value;
        return true;
    default:
        break;
    }
    why = valueWanted(option, command);
    return false;
}

// The options of `command` (argv[0] here), anywhere among its operands up
// to a "--", as getopt_long(3) reads them; false with `why` on one it
// does not take or a bad value.
bool parseOptions(const std::string& command, int argc, char** argv, Options& options, std::string& why)
{
    std::string shortOptions;
    std::vector<option> table = optionsOf(command, shortOptions);
    opterr = 0;  // the messages are this command's own
    for (;;) {
        int found = getopt_long(argc, argv, shortOptions.c_str(), table.data(), nullptr);
        if (found == -1)
            break;
        if (found == '?') {
            // A short option by its letter; a long one as it was given.
            std::string given = argv[optind - 1];
            given = optopt > 0 && optopt < 256 ? std::string("-") + static_cast<char>(optopt)
                                               : given.substr(0, given.find('='));
            if (optopt == 'h' || optopt >= 256) {
                why = given + " takes no value";
            } else {
                why = command + " takes no option ";
                why += given;
            }
            return false;
        }
        if (found == ':') {
            why = valueWanted(optopt, command);
            return false;
        }
        if (!takeOption(command, found, optarg, options, why))
            return false;
    }
    options.operands.assign(argv + optind, argv + argc);
    return true;
}

std::string programPath(const ProgramLookup& lookup, const std::string& program, std::string& why)
{
    std::string path = lookup.find(program);
    if (path.empty())
        why = lookup.why(program);
    return path;
}

// The transcript of `command`, run from `path` with `answers` piped or at
// a terminal, into `text`: 0, or the status of a failure already reported,
// a stall after `stalledWho`.
int recordSession(const std::string& path, const std::string& command, const std::string& answers, bool piped,
                  const Options& options, const std::string& stalledWho, std::string& text)
{
    try {
        Recorder recorder(path, options.limits.wait, options.limits.outputCap);
        text = (piped ? recorder.recordPiped(answers, command) : recorder.record(answers, command)).write();
    } catch (const CannotRun& e) {
        return fail(e.what(), 2);
    } catch (const Recorder::Stalled& stalled) {
        return fail(stalledWho + stalled.what(), 1);
    }
    return 0;
}

int record(const Options& options)
{
    if (options.operands.size() != 1 && options.operands.size() != 2)
        return fail(std::string("wrong arguments\n") + helpOf(*commandNamed("record")), 2);
    ProgramLookup lookup;
    std::string why;
    const std::string& program = options.operands[0];
    std::string path = programPath(lookup, program, why);
    if (path.empty())
        return fail(why, 2);
    std::string answers;
    if (!readTextFile(options.operands.size() == 2 ? options.operands[1] : "-", answers, why))
        return fail(why, 2);
    std::string text;
    if (int status = recordSession(path, program, answers, options.piped, options, program + ": ", text))
        return status;
    std::cout << text << std::flush;
    return std::cout ? 0 : fail("cannot write the transcript", 1);
}

bool isFolder(const std::string& path)
{
    struct stat file {};
    return ::stat(path.c_str(), &file) == 0 && S_ISDIR(file.st_mode);
}

// The operands of check told apart: a folder stands for the transcripts
// below it, a .t file is a transcript, anything else a program.  One that
// cannot be used (a folder with no transcript, a path that is not there,
// a name found nowhere) goes to the batch as an error of its own, and the
// rest still run.
void sortOperands(const std::vector<std::string>& operands, Batch& batch, TranscriptFiles& transcripts)
{
    ProgramLookup lookup;
    std::string why;
    for (const std::string& operand : operands) {
        if (isFolder(operand) || endsWith(operand, ".t")) {
            if (!transcripts.add(operand, why))
                batch.addUnusable(operand, why);
            continue;
        }
        struct stat file {};
        bool there = ::stat(operand.c_str(), &file) == 0;
        if (operand.find('/') != std::string::npos && !there) {
            batch.addUnusable(operand, operand + ": no such file or folder");
            continue;
        }
        // A FIFO or a device is neither run nor waited on: the reading
        // side says what it is.
        std::string ignored;
        if (there && !S_ISREG(file.st_mode) && !readTextFile(operand, ignored, why)) {
            batch.addUnusable(operand, why);
            continue;
        }
        std::string path = programPath(lookup, operand, why);
        if (path.empty())
            batch.addUnusable(operand, why);
        else
            batch.addProgram({operand, path});
    }
    for (const std::string& transcript : transcripts.found())
        batch.addTranscript(transcript);
}

// The summary, then the transcripts that named none of the programs.
void showSummary(const Verdicts& verdicts, const Batch& batch)
{
    std::cout << verdicts.summary();
    for (const std::string& transcript : batch.unpairedTranscripts())
        std::cout << transcript << ": names none of the programs given\n";
}

// Whether the report that `option` names can go to `path`, before any
// pair runs: it is neither a transcript nor a program (an option's value
// forgotten takes the next operand), and a file can be made beside it.
bool reportWritable(const std::string& option, const std::string& path, std::string& why)
{
    struct stat file {};
    bool there = ::stat(path.c_str(), &file) == 0;
    if (there && (S_ISDIR(file.st_mode) || endsWith(path, ".t") || ProgramLookup::runnable(path))) {
        why = option + " takes the report's file; " + path + " is " +
              (S_ISDIR(file.st_mode)  ? "a folder"
               : endsWith(path, ".t") ? "a transcript"
                                      : "a program");
        return false;
    }
    std::string fresh = path + ".new";
    int fd = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        why = "cannot write " + fresh + ": " + std::strerror(errno);
        return false;
    }
    ::close(fd);
    ::unlink(fresh.c_str());
    return true;
}

unsigned jobsOf(const Options& options)
{
    return options.jobs > 0 ? options.jobs : std::max(1u, std::thread::hardware_concurrency());
}

int check(const Options& options)
{
    std::string why;
    if (!options.junit.empty() && !reportWritable("--junit", options.junit, why))
        return fail(why, 2);
    Batch batch(options.limits, jobsOf(options));
    TranscriptFiles files;
    sortOperands(options.operands, batch, files);
    // Nothing can run: the first reason, and TAP's bail-out for a reader
    // that waits for a plan.
    auto nothingRuns = [&](const std::string& why) {
        if (options.tap)
            std::cout << "TAP version 13\n1..0\nBail out! " << why.substr(0, why.find('\n')) << "\n";
        return fail(why, 2);
    };
    if (!batch.unusable().empty() && (files.found().empty() || batch.programCount() == 0))
        return nothingRuns(batch.unusable().front().report.substr(0, batch.unusable().front().report.size() - 1));
    if (files.found().empty() || batch.programCount() == 0)
        return nothingRuns(std::string(files.found().empty() ? "no transcript given" : "no program given") + "\n" +
                           helpOf(*commandNamed("check")));
    auto start = std::chrono::steady_clock::now();
    std::vector<Verdict> all = batch.run();
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (all.empty())
        return nothingRuns("nothing to check: no transcript names any of the programs given");
    Verdicts verdicts(all, seconds);
    if (!options.junit.empty() && !writeTextFile(options.junit, verdicts.junit(), why))
        return fail(why, 2);
    bool single = all.size() == 1 && batch.unpairedTranscripts().empty();
    if (options.tap) {
        std::cout << verdicts.tap();
    } else if (single && all[0].kind == Verdict::Kind::unusable) {
        return fail(all[0].headline(), 2);
    } else if (single) {
        std::cout << all[0].report;
    } else {
        showSummary(verdicts, batch);
    }
    std::cout.flush();
    return std::cout ? verdicts.status() : fail("cannot write the report", 2);
}

// Whether two paths name one file.
bool sameFile(const std::string& one, const std::string& other)
{
    struct stat a {};
    struct stat b {};
    return ::stat(one.c_str(), &a) == 0 && ::stat(other.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

// Whether results' reports can go where their options say, before any
// file is replayed: neither onto a file handed in, nor both onto one.
bool resultsWritable(const Options& options, const std::vector<std::string>& files, std::string& why)
{
    const std::pair<const char*, const std::string*> reports[] = {{"--csv", &options.csv}, {"--html", &options.html}};
    for (const auto& [option, path] : reports) {
        if (path->empty())
            continue;
        if (!reportWritable(option, *path, why))
            return false;
        for (const std::string& file : files)
            if (sameFile(*path, file)) {
                why = std::string(option) + " takes the report's file; " + *path + " is a transcript given";
                return false;
            }
    }
    if (!options.csv.empty() && (options.csv == options.html || sameFile(options.csv, options.html))) {
        why = "--csv and --html name the same file, " + options.csv;
        return false;
    }
    return true;
}

int results(const Options& options)
{
    if (options.operands.empty())
        return fail(std::string("no transcript given\n") + helpOf(*commandNamed("results")), 2);
    TranscriptFiles found;
    std::vector<ResultsFile> judged;
    std::string why;
    for (const std::string& operand : options.operands)
        if (!found.add(operand, why)) {
            ResultsFile unusable;
            unusable.path = operand;
            unusable.standing = ResultsFile::Standing::unread;
            unusable.why = why;
            judged.push_back(unusable);
        }
    const std::vector<std::string>& files = found.found();
    if (!resultsWritable(options, files, why))
        return fail(why, 2);
    ProgramLookup lookup;
    std::vector<ResultsFile> all(files.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < files.size(); i = next++) {
            all[i] = ResultsFile::judge(files[i], lookup, options.limits);
            endOrphans();
        }
    };
    std::vector<std::thread> workers;
    for (unsigned j = 0; j < jobsOf(options) && j < files.size(); ++j)
        workers.emplace_back(work);
    for (std::thread& worker : workers)
        worker.join();
    all.insert(all.end(), judged.begin(), judged.end());
    ClassResults results(all);
    std::cout << results.text() << std::flush;
    if (!options.csv.empty() && !writeTextFile(options.csv, resultsCsv(results), why))
        return fail(why, 2);
    if (!options.html.empty() && !writeTextFile(options.html, resultsHtml(results), why))
        return fail(why, 2);
    return std::cout ? results.status() : fail("cannot write the report", 2);
}

// One transcript recorded again from its own answers: 0 when it is the
// same or was written back, 1 when the program stalled, 2 when it could
// not be read, run or written.
int updateOne(const std::string& file, const Options& options, const ProgramLookup& lookup)
{
    std::string text;
    std::string why;
    if (!readTextFile(file, text, why))
        return fail(why, 2);
    Transcript old;
    try {
        old = Transcript::parse(text);
    } catch (const Transcript::Malformed& malformed) {
        return fail(malformed.in(file), 2);
    }
    // record types Ctrl-D once the answers are used up; what the page
    // saved mid-way or ended with Ctrl-C it does not make again.
    if (old.ending.waiting || old.interrupted())
        return fail(file + ": update records no session saved while the program waited "
                           "([waiting]) or ended with Ctrl-C (^C)",
                    2);
    // A transcript names a program by its name alone, as check pairs it:
    // what a file holds never picks a path to run.  A path runs only when
    // the command line gives it.
    std::string program = !options.program.empty() ? options.program : ProgramLookup::fileName(old.command);
    if (program.empty())
        return fail(file + ": names no program; give one with --program", 2);
    if (options.program.empty() && !ProgramLookup::isSuiteProgram(program))
        return fail(file + ": names " + program + ", not one of the suite's programs; give its path with --program", 2);
    std::string path = programPath(lookup, program, why);
    if (path.empty())
        return fail(why, 2);
    // What a piped replay sends is what record takes: an answer a line,
    // the last with no line end where it was typed with none.  A piped
    // transcript is recorded piped again.
    std::string fresh;
    if (int status =
            recordSession(path, old.command, old.input(), old.piped, options, file + ": " + program + ": ", fresh))
        return status;
    // The exercise the session came from, and the learner's predictions,
    // are no part of what is recorded: they are kept as they were.
    if (!old.exercise.program.empty() || !old.predictions.empty()) {
        Transcript recorded = Transcript::parse(fresh);
        recorded.exercise = old.exercise;
        recorded.predictions = old.predictions;
        fresh = recorded.write();
    }
    std::cout << lineDiff(text, fresh, file, file + " (recorded again)") << std::flush;
    if (fresh != text && !writeTextFile(file, fresh, why))
        return fail(why, 2);
    return 0;
}

int update(const Options& options)
{
    if (options.operands.empty())
        return fail(std::string("no transcript given\n") + helpOf(*commandNamed("update")), 2);
    TranscriptFiles files;
    std::string why;
    for (const std::string& operand : options.operands)
        if (!files.add(operand, why))
            return fail(why, 2);
    ProgramLookup lookup;
    int status = 0;
    for (const std::string& file : files.found())
        status = std::max(status, updateOne(file, options, lookup));
    return status;
}

int help(const std::vector<std::string>& operands)
{
    if (operands.empty()) {
        std::cout << usage() << "Run 'dsdemos-transcript help COMMAND' for one command.\n";
        return 0;
    }
    const Command* command = commandNamed(operands[0]);
    if (operands.size() > 1 || command == nullptr)
        return fail("no command " + operands[0] + "\n" + usage(), 2);
    std::cout << helpOf(*command);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return fail("no command\n" + usage(), 2);
    std::string command = argv[1];
    if (command == "--help" || command == "-h" || command == "help")
        return help(std::vector<std::string>(argv + 2, argv + argc));
    if (commandNamed(command) == nullptr)
        return fail("no command " + command + "\n" + usage(), 2);
    Options options;
    std::string why;
    if (!parseOptions(command, argc - 1, argv + 1, options, why))
        return fail(why + "\n" + helpOf(*commandNamed(command)), 2);
    if (options.help)
        return help({command});
    // What a program forks, even a daemon that leaves its session, is
    // ended before this command is.
    adoptOrphans();
    endAllWhenStopped();
    // Each pair in flight holds a few descriptors: as many as may be.
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &files);
    }
    int status = command == "record"    ? record(options)
                 : command == "check"   ? check(options)
                 : command == "results" ? results(options)
                                        : update(options);
    endLeftovers();
    return status;
}
