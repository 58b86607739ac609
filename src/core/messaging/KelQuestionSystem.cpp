#include "core/messaging/KelQuestionSystem.h"

#include <string>
#include <utility>

#include "engine/base/Log.h"

namespace tarn {

GuidMap<std::vector<QuestionWait>>& KelQuestionSystem::WaitTable() {
    // Shared by the whole process and never cleared: a wait outlives the screen it was
    // registered in.
    static GuidMap<std::vector<QuestionWait>>* const table =
        new GuidMap<std::vector<QuestionWait>>();
    return *table;
}

void KelQuestionSystem::AddProducer(const Guid& questionId, const QuestionAnswer& answerProducer) {
    _answerProducers.InsertOrAssign(questionId, answerProducer);

    GuidMap<std::vector<QuestionWait>>& table = WaitTable();
    std::vector<QuestionWait>* found = table.Find(questionId);
    if (found == nullptr) {
        return;
    }
    // The waits are taken off the table while they run: a wait may register other waits (the
    // table may move) or register this producer again (its list must not run twice).
    std::vector<QuestionWait> waits = std::move(*found);
    table.Erase(questionId);
    std::size_t next = 0;
    try {
        for (; next < waits.size(); ++next) {
            waits[next]();
        }
    } catch (...) {
        // The list stays as it was, ahead of anything registered for it meanwhile, to be
        // released by the next producer.
        std::vector<QuestionWait>& again = table[questionId];
        waits.insert(waits.end(), again.begin(), again.end());
        again = std::move(waits);
        throw;
    }
}

void KelQuestionSystem::WaitQuestion(const Guid& questionId, const QuestionWait& questionWait) {
    if (_answerProducers.Contains(questionId)) {
        questionWait();
        return;
    }
    WaitTable()[questionId].push_back(questionWait);
}

void KelQuestionSystem::Clear() {
    _answerProducers.Clear();
}

std::size_t KelQuestionSystem::WaitCount(const Guid& questionId) const {
    const std::vector<QuestionWait>* waits = WaitTable().Find(questionId);
    return waits != nullptr ? waits->size() : 0;
}

Value KelQuestionSystem::Ask(const Guid& questionId, const Value& arg) {
    if (detail::questionTraceHook) [[unlikely]] {
        detail::questionTraceHook(QuestionTrace{questionId, arg});
    }
    const QuestionAnswer* producer = _answerProducers.Find(questionId);
    if (producer == nullptr) {
        std::string id = questionId.ToString();
        Log::Message("Not find answer producers for question " + id);
        throw QuestionError("Unknown question id: " + id);
    }
    // A copy: the answer may replace or clear the producers while it runs.
    QuestionAnswer answer = *producer;
    return answer(arg);
}

}  // namespace tarn
