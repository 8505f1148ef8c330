#pragma once

#include "Lumora/Kestrel/Views/SwitchButton.hpp"
#include "Lumora/Kestrel/Views/TokenField.hpp"
#include "Lumora/Photos/RCEditPropertyWindowController.hpp"
#include "Lumora/SharedViews/RightClickViews.hpp"
#include "Lumora/ValueEditors/KeywordTreeFollower.hpp"
#include "Lumora/ValueEditors/KeywordTreeModel.hpp"

#include <QPointer>
#include <QPushButton>

/// The sheet of the keywords a remote profile gives the Photos items: a switch (off: keywords are left alone), a
/// token field of the keywords (split at commas) and, beside it, the user's keyword tree, read-only and kept in step
/// with the keyword store, whose selected keywords Add appends to the tokens (again when already there). Editing
/// the tokens turns the switch on; with the switch on an empty field stores an empty list, clearing the keywords.
class RCEditImageKeywordsWindowController : public RCEditPropertyWindowController {
public:
    RCEditImageKeywordsWindowController();

    const char* defaultNibName() const override { return "RCEditImageKeywordsWindow"; }
    SwitchButton* useEditionSwitch() const { return useEditionSwitch_; }
    TokenField* keywordsTokenField() const { return keywordsTokenField_; }
    RightClickOutlineView* keywordsOutlineView() const { return keywordsOutlineView_; }
    KeywordTreeModel* keywordsModel() const { return keywordsModel_; }
    QPushButton* addKeywordButton() const { return addKeywordButton_; }

    void reloadPropertyComponents() override;
    void applyPropertyEdition() override;
    void startObservations() override;
    void stopObservations() override;

    /// "changeKeywordsValue:", and the user's changes of the tokens or of the text being typed: the switch goes on.
    void changeKeywordsValue();
    /// "addKeyword:": the names of the selected keywords, in row order, after the tokens; nothing while the outline
    /// is disabled or has no selection.
    void addKeyword();

protected:
    QWidget* makeContentView() override;
    void setupComponents() override;

private:
    QPointer<SwitchButton> useEditionSwitch_;
    QPointer<TokenField> keywordsTokenField_;
    QPointer<RightClickOutlineView> keywordsOutlineView_;
    QPointer<KeywordTreeModel> keywordsModel_;
    QPointer<QPushButton> addKeywordButton_;
    KeywordTreeFollower keywordsFollower_;
};
