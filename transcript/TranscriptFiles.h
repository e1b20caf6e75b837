// The transcripts that the command line names: a file stands for itself,
// a folder for every .t in it and below, in name order.  Each file is
// taken once, however many names or links lead to it, and a link that
// leads back up a folder is not walked again.
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include <sys/types.h>

class TranscriptFiles {
public:
    // False with `why` for a folder that holds no transcript: it was
    // given for a reason.
    bool add(const std::string& operand, std::string& why);

    const std::vector<std::string>& found() const { return files; }

private:
    using Identity = std::pair<dev_t, ino_t>;

    // Whether what `path` names is new; true too for what cannot be
    // looked at, which its reading then reports.
    bool firstTime(const std::string& path);
    // Whether any .t stands below the folder, counted before or now.
    bool below(const std::string& folder);

    std::set<Identity> seen;
    std::vector<std::string> files;
};
