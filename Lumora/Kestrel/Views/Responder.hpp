#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QObject;

/// The name of an action, as menus and buttons send it ("copy:", "saveAllEditedFiles:").
using Selector = std::string;

/// A menu item or toolbar item being validated: its action and tag; a validator may also set its check mark, and
/// whether a menu item is hidden (other items ignore it).
struct ValidatedItem {
    ValidatedItem(Selector action_, int tag_ = 0, std::optional<bool> checked_ = std::nullopt)
        : action(std::move(action_))
        , tag(tag_)
        , checked(checked_) {}

    Selector action;
    int tag = 0;
    std::optional<bool> checked;
    std::optional<bool> hidden;
};

/// Something that answers actions: a controller registers a handler per selector, optionally with the test that
/// enables it. Actions without a test of their own are asked of the family validators, in the order added: the
/// first that claims the item (answers true or false) decides, an unclaimed item is disabled. A responder without
/// any validator enables its actions.
class Responder {
public:
    using Handler = std::function<void(QObject* sender)>;
    using Validator = std::function<bool(ValidatedItem&)>;
    /// Answers true or false for the items of its family, none for the others.
    using FamilyValidator = std::function<std::optional<bool>(ValidatedItem&)>;

    virtual ~Responder() = default;

    void addAction(const Selector& selector, Handler handler, Validator validator = {});
    void addValidator(FamilyValidator validator);

    bool respondsTo(const Selector& selector) const { return actions_.count(selector) != 0; }
    /// Whether the item is enabled; only for a selector the responder has.
    bool validate(ValidatedItem& item) const;
    void perform(const Selector& selector, QObject* sender) const;

private:
    struct Action {
        Handler handler;
        Validator validator;
    };
    std::map<Selector, Action> actions_;
    std::vector<FamilyValidator> validators_;
};
