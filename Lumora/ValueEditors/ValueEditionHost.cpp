/*
 * Maps windows to their hosts in one process-wide table that owns neither.
 */
#include "Lumora/ValueEditors/ValueEditionHost.hpp"

#include <QWidget>

#include <map>

namespace {

std::map<const QWidget*, std::weak_ptr<ValueEditionHost>>& hosts() {
    static std::map<const QWidget*, std::weak_ptr<ValueEditionHost>> attached;
    return attached;
}

} // namespace

void ValueEditionHost::attach(QWidget* window, const std::weak_ptr<ValueEditionHost>& host) {
    if (!window)
        return;
    // An entry goes only with its window, so attaching again replaces the host without connecting
    // a second time.
    if (!hosts().count(window))
        QObject::connect(window, &QObject::destroyed, [window] { hosts().erase(window); });
    hosts()[window] = host;
}

std::shared_ptr<ValueEditionHost> ValueEditionHost::of(const QWidget* window) {
    // A null window is never a key, so it finds no host.
    const auto found = hosts().find(window);
    return found == hosts().end() ? nullptr : found->second.lock();
}
