/*
 * Edits the keywords of a remote profile through a switch, a token field and a tree of the shared
 * keywords. Names reach the field by typing or, through addKeyword, from the tree's selection, and
 * either way the switch goes on. Reloading replaces the tokens with the profile's, and applying
 * stores them or none, as the switch says. While observations run, changes followed in the tree's
 * model repaint the outline.
 */
#include "Lumora/Photos/RCEditImageKeywordsWindowController.hpp"

#include "Lumora/Photos/RCEditImageKeywordTableCellView.hpp"
#include "Lumora/Photos/RCViewParts.hpp"
#include "Lumora/Shared/TL.hpp"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

RCEditImageKeywordsWindowController::RCEditImageKeywordsWindowController()
    : RCEditPropertyWindowController("RemoteProfileFileKeywords") {
    addAction("changeKeywordsValue:", [this](QObject*) { changeKeywordsValue(); });
    addAction("addKeyword:", [this](QObject*) { addKeyword(); });
}

QWidget* RCEditImageKeywordsWindowController::makeContentView() {
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    SwitchButton* made = nullptr;
    layout->addWidget(makeSwitchRow("RemoteEditImageKeywordsSwitch", "useEditionSwitch", made));
    useEditionSwitch_ = made;

    auto* panes = new QGridLayout;
    panes->setHorizontalSpacing(12);
    panes->setVerticalSpacing(6);
    keywordsTokenField_ = new TokenField;
    keywordsTokenField_->setObjectName("keywordsTokenField");
    keywordsTokenField_->setMinimumWidth(260);
    keywordsTokenField_->tokenize = TokenField::splitAtCommas;
    keywordsTokenField_->editor()->setPlaceholderText(QString::fromStdString(TL("RemoteEditImageKeywordsPlaceholder")));
    keywordsOutlineView_ = new RightClickOutlineView;
    keywordsOutlineView_->setObjectName("keywordsOutlineView");
    keywordsOutlineView_->setMinimumSize(220, 220);
    keywordsOutlineView_->setHeaderHidden(true);
    keywordsOutlineView_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    keywordsOutlineView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A Qt view owns neither its model nor its delegates, so the outline is passed to both as the
    // parent that deletes them with it.
    keywordsModel_ = new KeywordTreeModel(KeywordManager::shared(), keywordsOutlineView_);
    keywordsOutlineView_->setModel(keywordsModel_);
    keywordsOutlineView_->setItemDelegateForColumn(0, new RCEditImageKeywordTableCellView(keywordsOutlineView_));
    addKeywordButton_ = new QPushButton(QString::fromStdString(TL("RemoteEditImageKeywordsAddButton")));
    addKeywordButton_->setObjectName("addKeywordButton");
    // In a dialog, an auto-default button can be pressed by Return, which would add keywords while
    // the user is typing.
    addKeywordButton_->setAutoDefault(false);
    auto* treeTitle = new QLabel(QString::fromStdString(TL("RemoteEditImageKeywordsTreeTitle")));
    treeTitle->setForegroundRole(QPalette::PlaceholderText);
    panes->addWidget(keywordsTokenField_, 1, 0, Qt::AlignTop);
    panes->addWidget(treeTitle, 0, 1);
    panes->addWidget(keywordsOutlineView_, 1, 1);
    panes->addWidget(addKeywordButton_, 2, 1, Qt::AlignLeft);
    panes->setColumnStretch(0, 1);
    panes->setColumnStretch(1, 1);
    layout->addLayout(panes, 1);
    return content;
}

void RCEditImageKeywordsWindowController::setupComponents() {
    keywordsOutlineView_->reset();
    keywordsTokenField_->onChange = [this] { changeKeywordsValue(); };
    // onChange is not enough alone: text still being typed must turn the switch on too.
    QObject::connect(keywordsTokenField_->editor(), &QLineEdit::textEdited, keywordsTokenField_,
                     [this] { changeKeywordsValue(); });
    QObject::connect(addKeywordButton_, &QPushButton::clicked, addKeywordButton_, [this] { addKeyword(); });
}

void RCEditImageKeywordsWindowController::startObservations() {
    RCEditPropertyWindowController::startObservations();
    // Without a content view there is no model to follow. The callback keeps its own pointer to
    // the outline instead of this, and tests it at each call.
    if (keywordsModel_)
        keywordsFollower_.start(*keywordsModel_, [outline = keywordsOutlineView_] {
            if (outline)
                outline->viewport()->update();
        });
}

void RCEditImageKeywordsWindowController::stopObservations() {
    RCEditPropertyWindowController::stopObservations();
    keywordsFollower_.stop();
}

void RCEditImageKeywordsWindowController::changeKeywordsValue() {
    if (useEditionSwitch_)
        useEditionSwitch_->setChecked(true);
}

void RCEditImageKeywordsWindowController::addKeyword() {
    // The action can also be invoked by name, without the button, so the state of the outline is
    // checked here.
    if (!keywordsOutlineView_ || !keywordsOutlineView_->isEnabled())
        return;
    auto names = keywordsModel_->selectedNames(*keywordsOutlineView_);
    if (names.empty())
        return;
    // Typed text is committed before the tokens are read, so that it is kept and comes before the
    // added names. With the token A, B being typed and C selected in the tree, the field ends with
    // A, B, C.
    keywordsTokenField_->commitEditor();
    auto tokens = keywordsTokenField_->tokens();
    for (auto& name : names)
        tokens.push_back(std::move(name));
    keywordsTokenField_->setTokens(std::move(tokens));
    changeKeywordsValue();
}

void RCEditImageKeywordsWindowController::reloadPropertyComponents() {
    if (!useEditionSwitch_)
        return;
    const auto* set = profile()
                          ? std::get_if<PhotosRemoteProfile::KeywordsValue::Keywords>(&profile()->keywordsValue().value)
                          : nullptr;
    useEditionSwitch_->setChecked(set != nullptr);
    // Text left in the editor is not among the tokens; it is cleared separately, or the next
    // commit would add it to the keywords of the newly loaded profile.
    keywordsTokenField_->editor()->clear();
    keywordsTokenField_->setTokens(set ? set->keywords : std::vector<std::string>{});
    keywordsTokenField_->asyncUnselectAll();
}

void RCEditImageKeywordsWindowController::applyPropertyEdition() {
    if (!profile() || !useEditionSwitch_)
        return;
    // Commits a keyword the user typed without finishing it, which would otherwise be missing from
    // the stored tokens. With the switch on and no tokens, an empty keyword list is stored, which
    // is distinct from none.
    keywordsTokenField_->commitEditor();
    profile()->setKeywordsValue(useEditionSwitch_->isChecked()
                                    ? PhotosRemoteProfile::KeywordsValue::keywords(keywordsTokenField_->tokens())
                                    : PhotosRemoteProfile::KeywordsValue::none());
}
