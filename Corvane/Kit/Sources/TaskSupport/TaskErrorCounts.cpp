/*
 * Counts the distinct lines of a task's errors by kind and turns the counts into localized text.
 * `of` passes the exceptions to `taskErrorLines` one at a time, because whether a line is a notice
 * depends on the exception it came from, while warning or error depends on the line's own prefix.
 * `description` works from the three counts alone.
 */
#include "Corvane/Kit/Sources/TaskSupport/TaskErrorCounts.hpp"

#include "Corvane/Kit/Sources/Kit/Localizer.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskErrorLines.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskNotice.hpp"

#include <set>
#include <utility>

namespace {

/// The texts of one kind's count: a single line of all, one line among other kinds, several lines.
struct KindTexts {
    const char* alone;
    const char* one;
    const char* several;
};

// Any count but 1 takes the plural text with the number filled in; the texts for one take no
// number. Zero would read as a plural, so the caller leaves out kinds that have no lines.
std::string countText(std::size_t count, bool alone, const KindTexts& texts) {
    if (count != 1)
        return TL(texts.several, count);
    return TL(alone ? texts.alone : texts.one);
}

} // namespace

TaskErrorCounts TaskErrorCounts::of(const std::vector<std::exception_ptr>& errors) {
    TaskErrorCounts counts;
    // The lines as the alert lists them: each once over all the errors, counted where it is first said.
    std::set<std::string> listed;
    // `taskErrorLines` drops repeats only within one call, so `listed` has to carry them from one
    // exception to the next.
    for (const auto& error : errors) {
        const bool isNotice = TaskNotice::areAllNotices({error});
        for (auto& line : taskErrorLines({error})) {
            // Read before the line is moved into the set below.
            const bool isWarning = line.starts_with("Warning:");
            if (!listed.insert(std::move(line)).second)
                continue;
            // The notice test comes first: a notice's line that starts with "Warning:" still
            // counts as a notice.
            ++(isNotice ? counts.notices : isWarning ? counts.warnings : counts.errors);
        }
    }
    return counts;
}

std::string TaskErrorCounts::description() const {
    static const KindTexts errorTexts{"TaskErrorCountsOneErrorAlone", "TaskErrorCountsOneError",
                                      "TaskErrorCountsErrors"};
    static const KindTexts warningTexts{"TaskErrorCountsOneWarningAlone", "TaskErrorCountsOneWarning",
                                        "TaskErrorCountsWarnings"};
    static const KindTexts noticeTexts{"TaskErrorCountsOneNoticeAlone", "TaskErrorCountsOneNotice",
                                       "TaskErrorCountsNotices"};
    // True only when the total is 1. One error gives `alone`; one error and one warning total 2,
    // so each uses its `one` text and the two are joined by the two-kinds text.
    const bool alone = errors + warnings + notices == 1;
    std::vector<std::string> parts;
    for (const auto& [count, texts] :
         {std::pair{errors, &errorTexts}, std::pair{warnings, &warningTexts}, std::pair{notices, &noticeTexts}})
        if (count > 0)
            parts.push_back(countText(count, alone, *texts));
    switch (parts.size()) {
    case 0:
        return TL("AbstractTaskNoErrors");
    case 1:
        return parts[0];
    case 2:
        return TL("TaskErrorCountsTwoKinds", parts[0], parts[1]);
    default:
        return TL("TaskErrorCountsThreeKinds", parts[0], parts[1], parts[2]);
    }
}
