// A class's handed-in files, judged, as an instructor reads them: the
// exercise most of them came from, each learner's score in it, each
// question with how many got it right and the class's wrong answers and
// mistakes; and the files that were not scored, each with why.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ResultsFile.h"

class ClassResults {
public:
    // The most common first: what was answered or named, and how often.
    using Counts = std::vector<std::pair<std::string, int>>;

    struct Question {
        bool performed = false;
        long after = 0;
        long step = 0;
        int asked = 0;             // the learners who answered it
        int right = 0;             // of them, those whose last attempt was right
        Counts wrongAnswers;       // over every wrong attempt
        Counts mistakes;           // the same attempts' named mistakes
        std::string name() const;  // "predicted after answer 3", "performed answer 3, step 2"
    };

    struct Learner {
        std::string file;
        int right = 0;
        int asked = 0;
        // One a question, in questions' order: 1 right, 0 wrong, -1 not asked.
        std::vector<int> marks;
    };

    struct Apart {
        std::string file;
        std::string why;
    };

    explicit ClassResults(const std::vector<ResultsFile>& files);

    // The class's exercise; none (an empty program) where no file has one.
    const Exercise& exercise() const { return chosen; }
    const std::vector<Learner>& learners() const { return scored; }
    const std::vector<Question>& questions() const { return asked; }
    const std::vector<Apart>& apart() const { return notScored; }

    // The report for a person.
    std::string text() const;

    // 0 every file scored, 1 some not, 2 none could be read.
    int status() const;

private:
    Exercise chosen;
    std::vector<Learner> scored;
    std::vector<Question> asked;
    std::vector<Apart> notScored;
    bool anyRead = false;
};
