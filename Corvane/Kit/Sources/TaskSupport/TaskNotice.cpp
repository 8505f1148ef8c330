/*
 * Rethrows each exception to learn its type, as an exception pointer cannot be inspected directly;
 * classes derived from `TaskNotice` count as notices too.
 */
#include "Corvane/Kit/Sources/TaskSupport/TaskNotice.hpp"

#include <algorithm>

bool TaskNotice::areAllNotices(const std::vector<std::exception_ptr>& errors) {
    return !errors.empty() && std::all_of(errors.begin(), errors.end(), [](const std::exception_ptr& error) {
        try {
            std::rethrow_exception(error);
        } catch (const TaskNotice&) {
            return true;
        } catch (...) {
            return false;
        }
    });
}
