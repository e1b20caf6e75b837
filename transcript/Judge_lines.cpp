// The judge on cases given as JSON lines, for web/tests/judgeAgreement_test.mjs
// to set beside the page's own verdicts.  A line {"picture":PICTURE} keeps
// a picture, numbered from 0; a line {"kind":KIND,"before":N,"after":N,"text":TEXT}
// (N a kept picture's number, or null for none) gives one line: for the
// kinds "prediction" and "step", null or {"right":BOOL,"mistake":NAME};
// for "rightPrediction" and "rightStep", null or the right answer's TEXT.
#include <iostream>
#include <string>
#include <vector>

#include "Judge.h"

using nlohmann::json;

namespace {

const json* kept(const std::vector<json>& pictures, const json& number)
{
    static const json none;
    if (number.is_null())
        return &none;
    if (!number.is_number_unsigned() || number.get<std::size_t>() >= pictures.size())
        return nullptr;
    return &pictures[number.get<std::size_t>()];
}

std::optional<json> judged(const std::string& kind, const json& before, const json& after, const std::string& text)
{
    const auto verdict = [](const std::optional<Judgement>& judgement) {
        return judgement ? json({{"right", judgement->right}, {"mistake", judgement->mistake}}) : json();
    };
    const auto answer = [](const std::optional<std::string>& right) { return right ? json(*right) : json(); };
    if (kind == "prediction")
        return verdict(Judge::prediction(before, after, text));
    if (kind == "step")
        return verdict(Judge::step(before, after, text));
    if (kind == "rightPrediction")
        return answer(Judge::rightPrediction(before, after));
    if (kind == "rightStep")
        return answer(Judge::rightStep(before, after, 1));
    return std::nullopt;
}

int judgeLines()
{
    std::vector<json> pictures;
    std::string line;
    while (std::getline(std::cin, line)) {
        json given = json::parse(line, nullptr, false);
        if (given.is_object() && given.contains("picture")) {
            pictures.push_back(std::move(given["picture"]));
            continue;
        }
        const json* before = given.is_object() ? kept(pictures, given.value("before", json())) : nullptr;
        const json* after = given.is_object() ? kept(pictures, given.value("after", json())) : nullptr;
        const std::optional<json> out =
            before != nullptr && after != nullptr && given["text"].is_string() && given["kind"].is_string()
                ? judged(given["kind"].get<std::string>(), *before, *after, given["text"].get<std::string>())
                : std::nullopt;
        if (!out) {
            std::cerr << "judge-lines: not a case: " << line.substr(0, 80) << "\n";
            return 2;
        }
        std::cout << out->dump(-1, ' ', false, json::error_handler_t::replace) << '\n';
    }
    return std::cout.flush() ? 0 : 1;
}

}  // namespace

int main()
{
    try {
        return judgeLines();
    } catch (const std::exception& error) {
        std::cerr << "judge-lines: " << error.what() << "\n";
        return 2;
    }
}
