// The verdicts of a learner's predictions and performed steps, recomputed
// from the program's pictures (the JSON descriptions of web/drawing.js) as
// the page computes them (web/prediction.js, web/stepExercise.js), so that
// a handed-in file's written verdicts need not be trusted.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Judgement.h"

class Judge {
public:
    // A [predicted] line's TEXT against the pictures at the waits before and after its answer.
    // nullopt: the TEXT cannot be read, or the answer asked nothing (question() would be null),
    // or its parts and markers are not the ones asked, or it is the form as the page filled it
    // (the structure before the answer), which the page does not score.
    static std::optional<Judgement> prediction(const nlohmann::json& before, const nlohmann::json& after,
                                               const std::string& text);
    // A [performed] line's TEXT's "fields" against the pictures around the step asked, each
    // value trimmed as the page reads its form; a step that makes one node is asked on the
    // picture before with that node added, apart (as the page's stepQuestion asks it).
    // nullopt: the TEXT cannot be read, or the step asks nothing (stepQuestion would be null),
    // or the fields are not the ones asked.
    static std::optional<Judgement> step(const nlohmann::json& before, const nlohmann::json& after,
                                         const std::string& text);
    // The TEXT of the right answer, for a report to set beside the learners': the prediction
    // the program's picture after the answer bears out, or the program's own step, numbered
    // step; nullopt where nothing is asked.
    static std::optional<std::string> rightPrediction(const nlohmann::json& before, const nlohmann::json& after);
    static std::optional<std::string> rightStep(const nlohmann::json& before, const nlohmann::json& after,
                                                long long step);
    // A [predicted] or [performed] TEXT as a reader takes it in: "list: 1 3 5 7; head=1"
    // (places counted from 1, as the page shows them), "link:0=item 1, free=none"; the
    // TEXT itself where it cannot be read.
    static std::string describe(const std::string& text);
};
